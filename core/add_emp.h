#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ChampMasque;
class MDI_princ;

// The new-employer dialog: checks the typed employer in a fixed order,
// stopping at the first refusal, and appends it to the shared record set of
// employers. Shown without waiting as a child of the main window.
class add_emp : public QWidget {
    Q_OBJECT
public:
    explicit add_emp(QWidget* parent = nullptr);
    ~add_emp() override;

    static add_emp* ouvert();
    // The open dialog brought to the front, or a new one shown and centred.
    static add_emp* afficher(MDI_princ* principale);

    // Puts every field back to its empty value.
    void vider();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private slots:
    void num_empmask_GotFocus();
    void num_empmask_LostFocus();
    void clemask_LostFocus();
    void telEdit_GotFocus();
    void Command1_Click();
    void Command2_Click();

private:
    void fermer();

    ChampMasque* num_empmask;
    ChampMasque* clemask;
    QPlainTextEdit* Rais_SocEdit;
    QPlainTextEdit* AdresseEdit;
    QLineEdit* telEdit;
    QLineEdit* mailEdit;
    QPushButton* Command1;
    QPushButton* Command2;
};
