#pragma once

#include <functional>

#include "core/FenetreLignes.h"

// The DAS lines window ("Modification et saisie de la DAS"): the lines of one
// DAS header, with the lines-window interface of FenetreLignes (SqlLignes,
// SommeLignes, totaux, reinit, changeSal). The header window opens it,
// modally from "Saisie et Modification Lignes" and without waiting from a
// double click.
//
// "Ajouter" and "Modifier" open the line dialogs that were registered here
// (nothing while none is): the add dialog stores each line with
// ajouterLigne, whose key columns come from this window's header; the
// modification dialog writes the current row of lignes() and calls
// ligneModifiee. Both read the header's campaign year through annee().
class frmlndas : public FenetreLignes {
    Q_OBJECT
public:
    explicit frmlndas(const CleEntete& cle, QWidget* parent = nullptr);

    // The header the window works on.
    QString numEmp() const;
    int annee() const;
    int typeDas() const;

    // What shows a line dialog for this window.
    using OuvertureDialogue = std::function<void(frmlndas&)>;
    static void definirOuvertureAjout(OuvertureDialogue ouverture);
    static void definirOuvertureModification(OuvertureDialogue ouverture);

    // The search frame's caption for a header: its campaign and whether the
    // DAS is the principal or a complementary one.
    static QString legendeRecherche(int annee, int typeDas);

protected:
    void ouvrirAjout() override;
    void ouvrirModification() override;
};
