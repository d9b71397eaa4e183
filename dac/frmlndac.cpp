/*
 * Builds the description of the DAC lines window for LignesAvecDialogues and reads the header key
 * the window was opened on: value 0 is the employer number, 1 the period, 2 the declaration
 * number.
 */
#include "dac/frmlndac.h"

#include "dac/DeclarationDac.h"
#include "platform/LectureTexte.h"

namespace {
DescriptionLignes descriptionLignesDac()
{
    DescriptionLignes d;
    d.nom = QStringLiteral("frmlndac");
    d.titre = QStringLiteral("Modification et saisie de la Déclaration nominatuve");
    d.legendeGrille = QStringLiteral("Lignes de la DAC");
    d.cadreLignes = QStringLiteral("Ligne Dac");
    d.largeurTwips = 9550;
    d.hauteurTwips = 7480;
    d.questionSuppression = QStringLiteral("Confirmez la suppression de cette ligne DAC ?");
    d.aucuneLigne = QStringLiteral("Veuillez sélectionner une ligne DAC SVP");
    // The buttons' tips name the lines as the DAS lines window does.
    d.genreLignes = QStringLiteral("DAS");
    d.prefixeNom = QStringLiteral("Nom        : ");
    d.prefixePrenom = QStringLiteral("Prénom   : ");
    d.prefixeCcp = QStringLiteral("N° Compte CCP   : ");
    d.prefixeBanque = QStringLiteral("N° Compte Banque   : ");
    d.declaration = &declarationDac();
    d.entetes = &MDI_princ::rsEnteteDac;
    return d;
}
} // namespace

// legendeRecherche is static because the caption is needed while the base is being built; it reads
// the same key values that periode() and typeDac() read.
frmlndac::frmlndac(const CleEntete& cle, QWidget* parent)
    : LignesAvecDialogues(descriptionLignesDac(), cle,
                             legendeRecherche(rogner(cle.valeurs.value(1).toString()), cle.valeurs.value(2).toInt()), parent)
{
}

// Returned as stored, not passed through rogner as periode() is.
QString frmlndac::numEmployeur() const { return cle().valeurs.value(0).toString(); }
QString frmlndac::periode() const { return rogner(cle().valeurs.value(1).toString()); }
int frmlndac::typeDac() const { return cle().valeurs.value(2).toInt(); }

QString frmlndac::legendeRecherche(const QString& periode, int typeDac)
{
    // For period "2023" and type 2 the caption ends with "2023     DAC Complémentaire"; a type of
    // 1 or below gives "DAC Principale".
    return QStringLiteral("Recherche    : ") + QStringLiteral(" Campagne     :   ") + periode + QStringLiteral("     ")
        + (typeDac > 1 ? QStringLiteral("DAC Complémentaire") : QStringLiteral("DAC Principale"));
}

void frmlndac::DataGrid1_DblClick() { cmdmod_Click(); }
