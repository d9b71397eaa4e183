#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;
class GrilleDonnees;
class MDI_princ;

// The period window: lists the declaration periods and creates them a whole
// quarter at a time (its three months and the quarter).
class frmPeriode : public QWidget {
    Q_OBJECT
public:
    explicit frmPeriode(QWidget* parent = nullptr);
    ~frmPeriode() override;

    static frmPeriode* ouverte();
    static frmPeriode* afficher(MDI_princ* principale);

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
    QComboBox* CmbMois;
    QPushButton* cmb_add;
    QPushButton* Command1;
    GrilleDonnees* DataGrid1;
    bool decharge_ = false;
};
