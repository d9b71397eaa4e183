#pragma once

#include "ci/DialogueLigneCi.h"

class QCheckBox;
class QGroupBox;

// The entry of CI lines ("Ajouter Ligne Chômage Intempérie"), opened modally
// by the lines window's "Ajouter": one line per stopped employee of the
// declaration the lines window was opened for. The employee is picked in the
// picker ("Inserer...") or typed as a 10-digit SS number with its key, which
// must be the one CalculCle gives; the line's fields open once he is known.
// The stoppage and resumption dates start as the site's, and the hours follow
// them (eight a day) when the resumption date is left; the indemnity is hours
// x hourly wage x 0.75, computed again from them when the line is stored.
//
// "Créer" checks the line (Valider_Saisie), looks the employee up in salarie
// (offering to create him when he is not there: no line is stored then),
// refuses a second line of the employee in the declaration, stores the line
// through the lines window (which shows it and writes the totals) and gets
// ready for the next one; the boxes beside the hiring date, the hours and the
// wage keep those values. "Fermer" closes the dialog and shows all the lines
// of the declaration again.
//
//   frm_add_LnCi f(lignes, &lignes);   // the lines window
//   f.exec();
class frm_add_LnCi : public DialogueLigneCi {
    Q_OBJECT
public:
    explicit frm_add_LnCi(frmlnCi& lignes, QWidget* parent = nullptr);

    // The counter (cpt_z) of the line's employee: 1 unless the picker gave
    // another and the number was not changed since.
    qint64 CptZChoisi = 1;
    // The number in num_saledit was taken from the picker (and not changed
    // since).
    bool NumeroDeLaListe = false;

    // --- Controls ----------------------------------------------------------------------
    ChampMasque* num_saledit;
    ChampMasque* mskcle;
    QPushButton* cmdins;
    QGroupBox* Frame1;
    QCheckBox* ChkDE;
    QCheckBox* ChKNbh;
    QCheckBox* ChkMth;

public slots:
    void cmdins_Click();
    void cmdok_Click();
    void cmdanul_Click();

protected:
    void champLaisse(QObject* champ) override;

private:
    void num_saledit_Change();
    void num_saledit_LostFocus();
    void mskcle_LostFocus();
    void MskDateReprise_LostFocus();
    void TxtNbHeure_LostFocus();
    // "Inserer..." serves while salarie holds employees.
    void activerChoixSalarie();
    // The fields after a stored line, ready for the next one.
    void preparerSuivante();
};
