#pragma once

#include <QDialog>
#include <QString>

#include "dac/ChampsLigneDac.h"

class GrilleDonnees;
class JeuEnregistrements;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class frmlndac;

// The DAC line add dialog ("Saisie des déclarations nominatives"): creates
// the lines of the DAC of the lines window that opened it, one employee after
// another. The employee is taken from the dialog's list of all employees
// (">>" or a double click) or through the picker ("Chercher ..."), refused
// when he already has a line in this DAC; then the line is typed and "Créer"
// checks it with Valider_Saisie, asks before storing an employee who has a
// line in another DAC of the same employer and period, stores it through the
// lines window (one insert under the window's own header) and goes back to
// the choice of the next employee. The five keep boxes lock a field and keep
// its value from one line to the next.
//
//   frm_add_Lndac d(lignes);    // as "Ajouter" of the lines window does
//   d.CptZChoisi = 1;
//   d.NumeroDeLaListe = false;
//   d.exec();
class frm_add_Lndac : public QDialog, public ChampsLigneDac {
    Q_OBJECT
public:
    explicit frm_add_Lndac(frmlndac& lignes, QWidget* parent = nullptr);

    // The counter of the employee chosen for the new line.
    int CptZChoisi = 1;
    // Set by the opener; the dialog neither reads nor changes it.
    bool NumeroDeLaListe = false;
    // The number of the employee chosen for the new line; empty while the
    // dialog waits for the choice of an employee.
    QString numSalarieChoisi() const { return NumSalarieChoisi_; }

    // --- Controls (and those of ChampsLigneDac) ----------------------------------------
    QGroupBox* FramSalarie;
    GrilleDonnees* DataGrid1;
    QGroupBox* Frame3;
    QPushButton* CmdAff;
    QPushButton* cmdins;
    QLabel* Lab_nom;
    QLabel* lab_prenom;
    QLabel* Lab_date_naiss;
    QGroupBox* FramDec;
    GrilleDonnees* DataGrid2;
    QGroupBox* Frame1;
    QCheckBox* ChkDE;
    QCheckBox* ChkDA;
    QCheckBox* ChKDR;
    QCheckBox* ChKNbh;
    QCheckBox* ChkMth;
    QPushButton* CmdInit;
    QPushButton* cmdok;
    QPushButton* cmdanul;

public slots:
    void CmdAff_Click();
    void cmdins_Click();
    void CmdInit_Click();
    void cmdok_Click();
    void cmdanul_Click();
    // Gives every field whose keep box is unticked its empty value.
    void ViderSaisie();

private:
    void construire();
    void ChargerSalaries();
    void ChargerLignesCreees();
    // Takes the employee for the new line unless he already has one in this
    // DAC; the labels show him.
    void prendre(const QString& numSalarie, int cptZ, const QString& nom, const QString& prenom,
                 const QString& dateNaissance);
    void commencerSaisie();
    void afficherSalarie(const QString& nom, const QString& prenom, const QString& dateNaissance);

    frmlndac& lignes_;
    JeuEnregistrements* salaries_;
    JeuEnregistrements* creees_;
    QString NumSalarieChoisi_;
};
