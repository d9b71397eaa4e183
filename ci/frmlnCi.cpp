/*
 * Specialises the generic lines window for CI declarations. descriptionLignesCi supplies the
 * texts, size, CI declaration description and header set, and LignesAvecDialogues does the rest.
 * For the line dialogs, it exposes the header's reference, taken from its first key value, and the
 * site's dates, read afresh from Entete_CI on each call.
 */
#include "ci/frmlnCi.h"

#include "ci/DeclarationCi.h"
#include "core/MDI_princ.h"
#include "platform/JeuEnregistrements.h"

namespace {
DescriptionLignes descriptionLignesCi()
{
    DescriptionLignes d;
    d.nom = QStringLiteral("frmlnCi");
    d.titre = QStringLiteral("Modification et saisie des déclarations chômage intempérie");
    d.legendeGrille = QStringLiteral("Lignes de la déclaration CI");
    d.cadreLignes = QStringLiteral("Ligne Das");
    d.largeurTwips = 9550;
    d.hauteurTwips = 7400;
    d.questionSuppression = QStringLiteral("Confirmez la suppression de cette déclaration ?");
    d.aucuneLigne = QStringLiteral("Veuillez sélectionner une ligne CI SVP");
    d.genreLignes = QStringLiteral("CI");
    d.prefixeNom = QStringLiteral("Nom      :");
    d.prefixePrenom = QStringLiteral("Prénom  : ");
    d.declaration = &declarationCi();
    d.entetes = &MDI_princ::rsEnteteCi;
    return d;
}
} // namespace

frmlnCi::frmlnCi(const CleEntete& cle, QWidget* parent)
    : LignesAvecDialogues(descriptionLignesCi(), cle, QStringLiteral("Rechercher"), parent)
{
}

// With an empty key, value(0) is an invalid variant, which gives an empty reference.
QString frmlnCi::reference() const { return cle().valeurs.value(0).toString(); }

frmlnCi::DatesChantier frmlnCi::datesChantier() const
{
    DatesChantier dates;
    JeuEnregistrements entete(&MDI_princ::instance()->cn);
    // The reference is bound as a parameter, and a header that cannot be read or is not found
    // returns the default with lues false and null dates.
    if (!entete.ouvrir(QStringLiteral("select date_arret, date_reprise from Entete_CI where N_Identifiant = ?"),
                       {reference()})
        || entete.nombre() == 0)
        return dates;
    // Set only once a row was read, so that callers can tell null dates from an unread header.
    dates.lues = true;
    dates.arret = entete.date(QStringLiteral("date_arret"));
    dates.reprise = entete.date(QStringLiteral("date_reprise"));
    return dates;
}

void frmlnCi::DataGrid1_DblClick()
{
    if (surUneLigne())
        ouvrirModification();
}
