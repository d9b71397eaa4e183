#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class ChampMasque;
class MDI_princ;

// The add-bank dialog: checks the typed bank and appends it to the shared
// record set of banks. Shown without waiting as a child of the main window.
class add_bnq : public QWidget {
    Q_OBJECT
public:
    explicit add_bnq(QWidget* parent = nullptr);
    ~add_bnq() override;

    static add_bnq* ouvert();
    static add_bnq* afficher(MDI_princ* principale);

    void vider();

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void CodeBnq_LostFocus();
    void Command1_Click();
    void Command2_Click();

private:
    void fermer();

    ChampMasque* CodeBnq;
    QLineEdit* AbreviatBnq;
    QLineEdit* LibelleBnq;
    QPushButton* Command1;
    QPushButton* Command2;
};
