#pragma once

#include <QDialog>

#include "das/ChampsLigneDas.h"

class QGroupBox;
class QLabel;
class frmlndas;

// The DAS line add dialog ("Ajouter à la DAS"): adds lines to the header of
// the lines window that opened it, one employee after another. The employee
// is named by his SS number and key, which the key check confirms, or taken
// through the picker; "Créer" runs the checks of controlerAjoutLigneDas,
// stores the line through the lines window (one insert, then the header's
// totals) and clears the entry for the next line. An employee who is not in
// the register is offered to the creation window (frm_add_sal) first.
//
//   frm_add_lndas d(lignes);    // as "Ajouter" of the lines window does
//   d.preparer();
//   d.exec();
class frm_add_lndas : public QDialog, public ChampsLigneDas {
    Q_OBJECT
public:
    explicit frm_add_lndas(frmlndas& lignes, QWidget* parent = nullptr);

    // What "Ajouter" sets before showing the dialog: a wage of zero, the
    // duration and the date empty, no employee shown, "Entrée" chosen,
    // "Inserer..." only while the register holds an employee, and no pick.
    void preparer();

    // The counter of the employee the line is for: 1, or the picked
    // employee's until the number changes or a line is stored.
    int CptZChoisi = 1;
    // The employee was taken through the picker, and the number not changed
    // since.
    bool NumeroDeLaListe = false;

    // --- Controls (and those of ChampsLigneDas) ----------------------------------------
    QLabel* Label1;
    ChampMasque* num_saledit;
    QLabel* Label4;
    ChampMasque* mskcle;
    QPushButton* cmdins;
    QGroupBox* Frame1;
    QLabel* Lab_nom;
    QLabel* lab_prenom;
    QLabel* Lab_date_naiss;
    QLabel* Label2;
    QLabel* Label6;
    QGroupBox* Frame3;
    QLabel* Label3;
    QGroupBox* Frame2;
    QPushButton* cmdok;
    QPushButton* cmdanul;

public slots:
    void cmdins_Click();
    void cmdok_Click();
    void cmdanul_Click();
    void num_saledit_LostFocus();
    void mskcle_LostFocus();

private:
    void construire();
    void num_saledit_Change();
    void montrerSalarie(const QString& numSalarie, int cptZ);
    // No such employee: says so and offers to create him.
    void proposerCreation(bool registreVide);
    void viderPourSuivante();
    bool registreNonVide() const;

    frmlndas& lignes_;
};
