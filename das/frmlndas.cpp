/*
 * Builds the DAS lines window from a description given to LignesAvecDialogues, together with the
 * header key and the search caption computed from that key. The accessors read the key by
 * position, in the order employer, year, DAS number, and give an empty string or 0 when a position
 * is missing.
 */
#include "das/frmlndas.h"

#include "das/DeclarationDas.h"

namespace {
DescriptionLignes descriptionLignesDas()
{
    DescriptionLignes d;
    d.nom = QStringLiteral("frmlndas");
    d.titre = QStringLiteral("Modification et saisie de la DAS");
    d.legendeGrille = QStringLiteral("Lignes de la DAS");
    d.cadreLignes = QStringLiteral("Ligne Das");
    d.largeurTwips = 9550;
    d.hauteurTwips = 7400;
    d.questionSuppression = QStringLiteral("Confirmez la suppression de cette ligne DAS ?");
    d.aucuneLigne = QStringLiteral("Veuillez sélectionner une ligne DAS SVP");
    d.genreLignes = QStringLiteral("DAS");
    d.prefixeNom = QStringLiteral("Nom      :");
    d.prefixePrenom = QStringLiteral("Prénom  : ");
    d.prefixeCcp = QStringLiteral("N° Compte CCP   : ");
    d.prefixeBanque = QStringLiteral("N° Compte Banque   : ");
    d.declaration = &declarationDas();
    d.entetes = &MDI_princ::rsEnteteDas;
    return d;
}
} // namespace

// The caption is computed from the key before the base class is constructed, since it is passed to
// the base constructor.
frmlndas::frmlndas(const CleEntete& cle, QWidget* parent)
    : LignesAvecDialogues(descriptionLignesDas(), cle,
                          legendeRecherche(cle.valeurs.value(1).toInt(), cle.valeurs.value(2).toInt()), parent)
{
}

QString frmlndas::numEmp() const { return cle().valeurs.value(0).toString(); }
int frmlndas::annee() const { return cle().valeurs.value(1).toInt(); }
int frmlndas::typeDas() const { return cle().valeurs.value(2).toInt(); }

QString frmlndas::legendeRecherche(int annee, int typeDas)
{
    // Any number above 1 reads as complementary; 1, 0 or a missing number read as principal.
    // Example: annee 2023, typeDas 2 gives a caption naming campaign 2023 and "DAS
    // Complémentaire".
    return QStringLiteral("Recherche    : ") + QStringLiteral(" Campagne     :   ") + QString::number(annee)
        + QStringLiteral("     ") + (typeDas > 1 ? QStringLiteral("DAS Complémentaire") : QStringLiteral("DAS Principale"));
}
