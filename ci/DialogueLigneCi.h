#pragma once

#include <QDialog>
#include <optional>

#include "ci/ControlesLigneCi.h"

class ChampMasque;
class QLabel;
class QPushButton;
class frmlnCi;

// What the two dialogs of a CI line (frm_add_LnCi, frm_modif_lnCi) have in
// common: the lines window they work for, whose declaration a line belongs
// to; the employee's three labels; the line's fields (hiring, stoppage and
// resumption dates, hours, hourly wage) and its indemnity; the checks of
// Valider_Saisie with the 200 hours question; the indemnity shown from the
// hours and the wage as typed (CalculMontant); the leaving of the hourly
// wage. Each dialog lays the controls out and adds its own.
class DialogueLigneCi : public QDialog {
    Q_OBJECT
public:
    // The lines window the dialog was opened from.
    frmlnCi& fenetreLignes() const { return lignes_; }
    // The line's fields as typed.
    SaisieLigneCi saisie() const;
    // The checks of the line (verifierLigneCi) against the dates of the
    // declaration's site: the first refusal shows its message; above 200
    // hours the user is asked. True when the line may be stored.
    bool Valider_Saisie();
    // Shows the indemnity computed from the hours and the hourly wage as
    // typed; 0 while either is not a number from 0.
    void CalculMontant();

    // --- Controls ----------------------------------------------------------------------
    QLabel* Lab_nom;
    QLabel* lab_prenom;
    QLabel* Lab_date_naiss;
    ChampMasque* MskDateEmbauche;
    ChampMasque* MskDateArret;
    ChampMasque* MskDateReprise;
    ChampMasque* TxtNbHeure;
    ChampMasque* TxtMtHoraire;
    QLabel* LblMontantIndemnise;
    QPushButton* cmdok;
    QPushButton* cmdanul;

protected:
    DialogueLigneCi(frmlnCi& lignes, OperationLigneCi operation, const QString& nom, const QString& titre,
                    const QString& legendeValider, QWidget* parent);

    // A field left by the user (see surChampQuitte: moving to "Fermer", or
    // to another window, is not leaving it): the hourly wage here; a dialog
    // adds its own fields, each watched with suivre.
    virtual void champLaisse(QObject* champ);
    void suivre(ChampMasque* champ);

    // The dates of the site of the window's declaration; nothing when its
    // header cannot be read.
    std::optional<ChantierCi> chantier() const;
    // Puts the hours of the stoppage into TxtNbHeure when both dates are
    // dates; false otherwise.
    bool heuresDesDates();
    // Leaving the hourly wage: a text of anything but digits, ".", "," and
    // blanks is refused and the field taken back; a wage typed with the other
    // decimal mark is rewritten with the regional one; a wage that is still
    // not a number says so once. Then CalculMontant.
    void TxtMtHoraire_LostFocus();
    // The name, first name and birth date of that employee of salarie in the
    // three labels; a missing employee leaves them as they are.
    void montrerSalarie(const QString& numSalarie, qint64 cptZ);

private:
    frmlnCi& lignes_;
    OperationLigneCi operation_;
};
