#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;
class GrilleDonnees;
class MDI_princ;

// The campaign window: lists the campaign years and adds a new one. Adding
// the first campaign makes "Traitement des DAS" available once an employer
// exists.
class frmannee : public QWidget {
    Q_OBJECT
public:
    explicit frmannee(QWidget* parent = nullptr);
    ~frmannee() override;

    static frmannee* ouverte();
    static frmannee* afficher(MDI_princ* principale);

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void cmb_add_Click();
    void Command1_Click();
    void DataGrid1_HeadClick(const QString& champ);

private:
    void charger();
    void decharger();

    QComboBox* cmbannee;
    QPushButton* cmb_add;
    QPushButton* Command1;
    GrilleDonnees* DataGrid1;
    bool decharge_ = false;
};
