#pragma once

#include <QDate>

#include "core/FenetreLignes.h"

// The CI lines window ("Modification et saisie des déclarations chômage
// intempérie"): the lines of one CI header, one a stopped employee, with the
// lines-window interface of FenetreLignes (SqlLignes, SommeLignes, totaux,
// reinit, changeSal). The header window opens it, modally from "Saisie et
// Modification Lignes" and without waiting from a double click.
//
// "Ajouter" and "Modifier" (or a double click on a line) open the line
// dialogs registered with definirOuvertureAjout and
// definirOuvertureModification (see LignesAvecDialogues). The dialogs read the header through reference() (a
// second line of an employee is looked for in it) and datesChantier() (the
// site's stoppage and resumption dates, which bound a line's).
class frmlnCi : public LignesAvecDialogues<frmlnCi> {
    Q_OBJECT
public:
    explicit frmlnCi(const CleEntete& cle, QWidget* parent = nullptr);

    // The reference (N_Identifiant) of the header the window works on.
    QString reference() const;

    struct DatesChantier {
        bool lues = false;   // false when the header could not be read
        QDate arret;
        QDate reprise;
    };
    // The stoppage and resumption dates of the window's header, read in the
    // table.
    DatesChantier datesChantier() const;

protected:
    // A double click on a line does what "Modifier" does; elsewhere nothing.
    void DataGrid1_DblClick() override;
};
