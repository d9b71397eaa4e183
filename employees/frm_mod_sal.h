#pragma once

#include <QDialog>
#include <QString>

#include "employees/ChampsSalarie.h"

class JeuEnregistrements;
class QLabel;

// The employee modification window ("MODIFICATION AFFILIATION SALARIE"): a
// dialog that corrects one employee of the register and carries a changed SS
// number into the lines of the three declarations.
//
// Only the employee list opens it: it fills the window from its current row
// and shows it, modally from "Modifier" and without waiting from a double
// click; a further double click fills the open window again.
//
//   auto* f = new frm_mod_sal(parent);
//   f->chargerSalarie(*rsSalarie);     // every filling captures the employee
//   f->exec();                         // or show()
//
// The window remembers the employee it was filled for (his row, number, key
// and counter) at each filling; "Enregistrer" writes into that employee only,
// whatever row the list stands on by then.
class frm_mod_sal : public QDialog, public ChampsSalarie {
    Q_OBJECT
public:
    explicit frm_mod_sal(QWidget* parent = nullptr);

    // Fills every field from the current row of the employee record set, with
    // the wilaya and commune of birth, and captures that employee.
    void chargerSalarie(const JeuEnregistrements& rs);
    // The employee the last filling captured.
    const SalarieCapture& salarie() const { return salarie_; }

    // --- Controls of this window only (the shared ones come from ChampsSalarie)
    QLabel* LblCpt_z;

public slots:
    void cmdok_Click();
    void cmdanul_Click();

private slots:
    void CmbWilaya_Click(int index);
    void blancCheck_Click(bool coche);
    void etrangerCheck_Click(bool coche);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void charger();
    void selectionnerNaissance(const QString& communeNaiss);
    void remplirNationalites(const JeuEnregistrements& rs);
    void CmbCommune_GotFocus();
    void restaurerNumero();
    void relireJeuxPartages();

    SalarieCapture salarie_;
};
