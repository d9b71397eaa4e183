#pragma once

#include <QString>
#include <QVariantList>
#include <QWidget>

#include "core/FenetreReference.h"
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
// Like the other lists, at most one is open and its menu entry "wsal" is
// greyed while it is.
//
//   frmsalarie::afficher(principale, true);   // as the menu entry opens it
//
// The creation window tells the open list what it did through
// salarieAjoute(), registreRouvert() and recharger().
class frmsalarie : public FenetreJeu {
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
    // Closes the open list, if any, and opens it afresh as the menu does; an
    // open list stays as it is when the register cannot be read again.
    static frmsalarie* recharger(MDI_princ* principale);

    // The modification window opened without waiting by a double click and
    // still open, or nullptr.
    static frm_mod_sal* modificationOuverte();

    // An employee was added: "Modifier" and "Supprimer" serve again.
    void salarieAjoute();
    // Another window re-opened rsSalarie: the grid shows it again, with the
    // captions this list gave its columns.
    void registreRouvert();

    // --- Controls ---------------------------------------------------------------
    QRadioButton* Optionnom;
    QRadioButton* Optionnum_salarie;
    QLineEdit* cherchedit;
    QPushButton* Cmdchr;
    QPushButton* cmdend;
    QGroupBox* Frame3;
    using FenetreJeu::DataGrid1;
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
    void DataGrid1_DblClick(int ligne);

protected:
    // A header click: the current search, sorted on that column of the grid.
    void trier(const QString& champ) override;
    // The unload puts the whole register back in rsSalarie and gives "wsal"
    // back.
    void decharger() override;

private:
    void construire();
    void charger();
    void Lier_Detail();
    // The details of the row the grid stands on.
    void afficherDetail();
    void Charger_Modif(frm_mod_sal* fenetre);
    // Shows the employees of the query (recherche: a search of the
    // clerk's); false when the database refused it.
    bool rouvrir(const RequeteSalaries& requete, bool recherche);

    RequeteSalaries SqlSalaries;
    // The position (from 1) of the row the grid stands on; 0 for none.
    int PositionCourante = 0;
    bool detailLie_ = false;
};
