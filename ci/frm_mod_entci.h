#pragma once

#include <QDialog>
#include <QString>

#include "ci/ControlesEnteteCi.h"
#include "core/Declarations.h"

class ChampMasque;
class JeuEnregistrements;
class QComboBox;
class QLineEdit;
class QPushButton;

// The correction of a CI header ("Modifier en-tête déclaration CI"): its
// reference, dates, declared count and indemnity, three charges, weekly
// hours, bank account and agency label. "Enregistrer" runs the checks of
// verifierModificationCi, offers to correct each charge that is not the one
// due, then rewrites the header it was filled from (found again by its row,
// whatever row the list stands on by then) and, when the reference changed,
// gives the new reference to the header's lines: all in one transaction. A
// reference that another header carries is refused before anything is
// written. The employer, the telephone and the computed totals are never
// changed here.
//
//   frm_mod_entci f(this);
//   f.remplir(*rsEnteteCi);     // from the current row
//   f.exec();
class frm_mod_entci : public QDialog {
    Q_OBJECT
public:
    explicit frm_mod_entci(QWidget* parent = nullptr);

    // Fills the fields from the current row of the header set.
    void remplir(JeuEnregistrements& entetes);
    // The fields as typed.
    SaisieModificationCi saisie() const;
    // After a save: whether the header got a new reference.
    bool referenceChangee() const { return referenceChangee_; }

    ChampMasque* Mskreference;
    ChampMasque* totaledit;
    ChampMasque* sumedit;
    ChampMasque* SS26;
    ChampMasque* SS1221;
    ChampMasque* SS0375;
    ChampMasque* MskDateArret;
    ChampMasque* MskDateReprise;
    QComboBox* CmbHS;
    ChampMasque* MskNCompteBnq;
    QLineEdit* txtAgBnq;
    QPushButton* cmdok;
    QPushButton* cmdcancel;

public slots:
    void cmdok_Click();
    void cmdcancel_Click();

private:
    void sumedit_LostFocus();
    // Runs the checks, asking each charge question; false at a refusal.
    bool verifier();

    JeuEnregistrements* entetes_ = nullptr;
    CleEntete cle_;
    QString employeur_;
    bool referenceChangee_ = false;
};
