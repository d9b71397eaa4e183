#pragma once

#include <QDialog>

#include "das/ChampsLigneDas.h"

class QLabel;
class frmlndas;

// The DAS line modification dialog ("Modifier Ligne DAS"): changes the wage,
// the worked duration and the movement with its date of the line selected in
// the lines window that opened it; the employee of a line is not changed
// here. "Enregistrer" runs the checks of controlerModificationLigneDas before
// anything is written, then writes the line's row, which the lines window
// totals again; a refused or failed save leaves the row as it was.
//
//   frm_modif_lndas d(lignes);   // as "Modifier" of the lines window does
//   d.remplir();
//   d.exec();
class frm_modif_lndas : public QDialog, public ChampsLigneDas {
    Q_OBJECT
public:
    explicit frm_modif_lndas(frmlndas& lignes, QWidget* parent = nullptr);

    // Fills the fields from the current line of the lines window, and the
    // three labels from its employee in the register.
    void remplir();

    // --- Controls (and those of ChampsLigneDas) ----------------------------------------
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* LabNom;
    QLabel* LabPrenom;
    QLabel* Lab_date_naiss;
    QPushButton* cmdok;
    QPushButton* cmdanul;

public slots:
    void cmdok_Click();
    void cmdanul_Click();
    void sal_annueledit_LostFocus();

private:
    void construire();
    // Whether the lines window still stands on the line the dialog was
    // filled from.
    bool surLaLigne() const;

    frmlndas& lignes_;
    qint64 ligne_ = -1;
};
