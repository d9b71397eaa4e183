#pragma once

#include <QString>
#include <QVariantList>
#include <QWidget>

#include "employees/CascadeSalarie.h"

class GrilleDonnees;
class MDI_princ;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frm_mod_sal;

// The employee list ("Table salariés"): a child window of the main window
// whose grid shows the shared record set rsSalarie. It finds employees by the
// beginning of their surname or SS number, sorts on a header click, shows the
// selected employee's details, opens the creation window and the
// modification window, and deletes an employee no declaration line names.
//
//   frmsalarie::afficher(principale, true);   // as the menu entry opens it
class frmsalarie : public QWidget {
    Q_OBJECT
public:
    explicit frmsalarie(QWidget* parent = nullptr);
    ~frmsalarie() override;

    // The open list, or nullptr.
    static frmsalarie* ouverte();
    // Loads the list (or brings the open one to the front), shows it as a
    // child of the main window and centres it. From the menu, "Modifier" and
    // "Supprimer" are greyed on an empty register and "Raffraichir" always.
    static frmsalarie* afficher(MDI_princ* principale, bool depuisMenu);

    // The modification window opened without waiting by a double click and
    // still open, or nullptr.
    static frm_mod_sal* modificationOuverte();

    // --- Controls ---------------------------------------------------------------
    QRadioButton* Optionnom;
    QRadioButton* Optionnum_salarie;
    QLineEdit* cherchedit;
    QPushButton* Cmdchr;
    QPushButton* cmdend;
    QGroupBox* Frame3;
    GrilleDonnees* DataGrid1;
    QPushButton* cmdajt;
    QPushButton* cmdmodif;
    QPushButton* cmdsup;
    QPushButton* cmdclose;
    QLabel* lab1;
    QLabel* lab2;
    QLabel* lab3;
    QLabel* Lab14;
    QLabel* Lab13;
    QLabel* lab4;
    QLabel* lab5;
    QLabel* lab6;
    QLabel* lab7;
    QLabel* lab8;
    QLabel* lab9;
    QLabel* Lab10;
    QLabel* Lab11;
    QLabel* Lab15;
    QLabel* Lab16;
    QLabel* Lab17;

public slots:
    void Cmdchr_Click();
    void cmdend_Click();
    void cmdajt_Click();
    void cmdmodif_Click();
    void cmdsup_Click();
    void cmdclose_Click();

private slots:
    void Option_Click();
    void DataGrid1_Click(int ligne);
    void DataGrid1_DblClick(int ligne);
    void DataGrid1_HeadClick(const QString& champ);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void construire();
    void charger();
    void decharger();
    void Lier_Detail();
    void afficherDetail();
    void Charger_Modif(frm_mod_sal* fenetre);
    void rouvrir(const RequeteSalaries& requete);

    RequeteSalaries SqlSalaries;
    int PositionCourante = 0;
    bool detailLie_ = false;
    bool decharge_ = false;
};
