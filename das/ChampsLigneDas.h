#pragma once

#include <QString>

#include "core/FenetreReference.h"
#include "das/ControleLigneDas.h"

class ChampMasque;
class QBoxLayout;
class CtrlDuree;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// The entry fields that the two DAS line dialogs (frm_add_lndas,
// frm_modif_lndas) share, with their names, formats and handlers: the annual
// wage, the worked duration, the movement and its date, and the calendar that
// mirrors the date. Each dialog is a QDialog that also derives from this
// class, so that the controls are its own public members; it lays them out
// itself.
class ChampsLigneDas {
public:
    // The movement chosen; Aucun when neither option is.
    MouvementDas mouvement() const;
    // Chooses an option, or neither for Aucun.
    void choisirMouvement(MouvementDas mouvement);

    // The date field is left: a text that is neither empty nor a date is
    // refused with "Veuillez saisir une date correcte SVP" and the focus comes
    // back to the field; a date goes to the calendar.
    void mskdate_LostFocus();
    // "Calendar": shows the calendar frame, or hides it.
    void Command1_Click();
    // A day chosen in the calendar goes to the date field.
    void clend_naiss_Click();

    // --- Controls -------------------------------------------------------------------
    ChampMasque* sal_annueledit = nullptr;
    CtrlDuree* nbj_travailctrl = nullptr;
    QRadioButton* EOption = nullptr;
    QRadioButton* SOption = nullptr;
    ChampMasque* mskdate = nullptr;
    QPushButton* Command1 = nullptr;
    QGroupBox* frmcal = nullptr;
    QCalendarWidget* clend_naiss = nullptr;

protected:
    ChampsLigneDas() = default;
    ~ChampsLigneDas() = default;

    // Creates the controls as children of the dialog and wires their
    // handlers; the calendar frame starts hidden.
    void construireChamps(QWidget* fenetre);
    // Lays the fields out at the end of the column: the wage, the duration,
    // the two options (in cadreMouvement when given, else on a row of their
    // own), the date with "Calendar", each beside its label, then the
    // calendar frame.
    void disposerChamps(QBoxLayout* colonne, QLabel* libelleSalaire, QLabel* libelleDuree, QGroupBox* cadreMouvement,
                        QLabel* libelleDate);
    // The fields the checks read (the employee's number, key and counter
    // are the add dialog's own).
    SaisieLigneDas saisieChamps() const;
    // Shows the answer of a check chain: the question when the chain got to
    // it (a No ends there without a message), then the refusal in its box,
    // the focus on its field (champNumero for the employee's number). True
    // when the line may be written.
    bool conclure(const VerdictLigneDas& verdict, QWidget* champNumero = nullptr);
    // The columns of the line that the entry writes (not its keys nor its
    // employee): wage, duration and unit, date and movement.
    static ValeursChamps valeursSaisies(const SaisieLigneDas& saisie, const VerdictLigneDas& verdict);
};
