#pragma once

#include "core/FenetreLignes.h"

// The DAC lines window ("Modification et saisie de la Déclaration
// nominatuve"): the lines of one DAC header, with the lines-window interface
// of FenetreLignes (SqlLignes, SommeLignes, totaux, reinit, changeSal). The
// header window frmDecNom opens it, modally from "Saisie et Modification
// Lignes" and without waiting from a double click.
//
// "Ajouter" opens the add dialog registered with definirOuvertureAjout;
// "Modifier" and a double click on a line open the modification dialog
// registered with definirOuvertureModification (nothing while none is). The
// add dialog stores each line with ajouterLigne (NumSalarie, cpt_z, Assiette,
// NbJt, type_Nbjt, date_es, type_es: the key columns come from this window's
// header); the modification dialog writes the current row of lignes() and
// calls ligneModifiee. Both read the header's period through periode().
class frmlndac : public LignesAvecDialogues<frmlndac> {
    Q_OBJECT
public:
    explicit frmlndac(const CleEntete& cle, QWidget* parent = nullptr);

    // The header the window works on: its employer number as stored, its
    // period code and its declaration number.
    QString numEmployeur() const;
    QString periode() const;
    int typeDac() const;

    // The search frame's caption for a header: its period and whether the
    // DAC is the principal or a complementary one.
    static QString legendeRecherche(const QString& periode, int typeDac);

protected:
    // A double click on a line modifies it, as "Modifier" does.
    void DataGrid1_DblClick() override;
};
