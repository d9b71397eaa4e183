#pragma once

#include "ci/DialogueLigneCi.h"

// The correction of a CI line ("Modifier Ligne CI"), opened modally by the
// lines window's "Modifier" or a double click on a line: the dates, hours and
// hourly wage of the selected line, its employee shown and never changed.
// Leaving a date puts the hours of the stoppage into the hours, leaving the
// hours makes a negative count 0, and either recomputes the indemnity.
// "Enregistrer" checks the line as the entry does, and also that its
// stoppage is not before the site's; only then is the line rewritten (its
// indemnity computed from its hours and hourly wage), the declaration's
// totals written and the dialog closed. "Fermer" changes nothing.
//
//   frm_modif_lnCi f(lignes, &lignes);   // filled from the selected line
//   f.exec();
class frm_modif_lnCi : public DialogueLigneCi {
    Q_OBJECT
public:
    explicit frm_modif_lnCi(frmlnCi& lignes, QWidget* parent = nullptr);

public slots:
    void cmdok_Click();
    void cmdanul_Click();

protected:
    void champLaisse(QObject* champ) override;

private:
    // The fields and the employee's labels from the selected line.
    void remplir();
    void dates_LostFocus();
    void TxtNbHeure_LostFocus();

    // The line the dialog was filled from (its row in Detail_CI).
    qint64 ligne_ = -1;
};
