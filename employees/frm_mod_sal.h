#pragma once

#include <QDialog>
#include <QString>

#include "employees/CascadeSalarie.h"
#include "employees/Controle_Saisie.h"

class ChampMasque;
class JeuEnregistrements;
class MDI_princ;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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
class frm_mod_sal : public QDialog {
    Q_OBJECT
public:
    explicit frm_mod_sal(QWidget* parent = nullptr);

    // Fills every field from the current row of the employee record set, with
    // the wilaya and commune of birth, and captures that employee.
    void chargerSalarie(const JeuEnregistrements& rs);
    // The employee the last filling captured.
    const SalarieCapture& salarie() const { return salarie_; }

    // The values the checks read, taken from the controls.
    SaisieSalarie saisie() const;
    // The ID of the chosen nationality (three digits), empty when none.
    QString codeNationaliteChoisie() const;

    // --- Controls ---------------------------------------------------------------
    QCheckBox* blancCheck;
    ChampMasque* num_salmask;
    ChampMasque* clemask;
    QLabel* LblCpt_z;
    QLineEdit* nomedit;
    QLineEdit* prenomedit;
    ChampMasque* mskdate;
    QCheckBox* presumeCheck;
    QComboBox* sfedit;
    QComboBox* CmbSexe;
    QCheckBox* etrangerCheck;
    QComboBox* CmbNationalite;
    QLineEdit* profesedit;
    QPlainTextEdit* adredit;
    QLineEdit* villeEdit;
    QLineEdit* c_postalEdit;
    ChampMasque* MskNTel;
    QLineEdit* TxtEmail;
    QLineEdit* TxtPIN;
    ChampMasque* MskNumActeNaiss;
    ChampMasque* MskNin;
    QComboBox* CmbWilaya;
    QComboBox* CmbCommune;
    QLineEdit* PrenomPere;
    QLineEdit* NomMere;
    QLineEdit* PrenomMere;
    QLineEdit* num_cpt_ccpedit;
    ChampMasque* cle_ccpmask;
    ChampMasque* num_cpt_bancedit;
    QPushButton* cmdok;
    QPushButton* cmdanul;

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
    void construire();
    void charger();
    void selectionnerNaissance(const QString& communeNaiss);
    void remplirNationalites(const JeuEnregistrements& rs);
    void selectionnerNational();
    void num_salmask_GotFocus();
    void CmbCommune_GotFocus();
    void mskdate_LostFocus();
    void focaliser(ChampSalarie champ);
    void restaurerNumero();
    ValeursSalarie valeursAStocker(const QString& codeNat) const;
    void relireJeuxPartages();

    MDI_princ* principale_;
    SalarieCapture salarie_;
    bool fermeture_ = false;
};
