#pragma once

#include "core/FenetreLignes.h"

// The DAS lines window ("Modification et saisie de la DAS"): the lines of one
// DAS header, with the lines-window interface of FenetreLignes (SqlLignes,
// SommeLignes, totaux, reinit, changeSal). The header window opens it,
// modally from "Saisie et Modification Lignes" and without waiting from a
// double click.
//
// "Ajouter" and "Modifier" open the line dialogs registered with
// definirOuvertureAjout and definirOuvertureModification (see
// LignesAvecDialogues); both read the header's campaign year through annee().
class frmlndas : public LignesAvecDialogues<frmlndas> {
    Q_OBJECT
public:
    explicit frmlndas(const CleEntete& cle, QWidget* parent = nullptr);

    // The header the window works on.
    QString numEmp() const;
    int annee() const;
    int typeDas() const;

    // The search frame's caption for a header: its campaign and whether the
    // DAS is the principal or a complementary one.
    static QString legendeRecherche(int annee, int typeDas);
};
