/*
 * Implements the widget-free rules of a CI line: the readings of the hours and of the hourly wage,
 * the arithmetic of the indemnity, and the ordered checks of verifierLigneCi. The checks and
 * lireLigneCi use the same readers, so a line that passes is stored with the values that were
 * checked and its indemnity is computed again by indemniteCi.
 */
#include "ci/ControlesLigneCi.h"

#include <limits>

#include "core/Declarations.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

// A line refusal carries no focus.
ControleCi refus(int etape, const QString& message)
{
    ControleCi c;
    c.issue = ControleCi::Refus;
    c.etape = etape;
    c.message = message;
    return c;
}

} // namespace

// A resumption before the stoppage gives a negative count, and the same day gives 0.
qint64 heuresArret(const QDate& arret, const QDate& reprise) { return arret.daysTo(reprise) * HeuresParJour; }

std::optional<qint64> lireHeures(const QString& texte)
{
    const auto heures = lireNombreSaisi(texte);
    // The upper bound keeps the hours within what the stored column holds.
    if (!heures || *heures > HeuresMaximum)
        return std::nullopt;
    return heures;
}

std::optional<Monnaie> lireSalaireHoraire(const QString& texte, QString* regional)
{
    QString t = texte;
    Monnaie m;
    if (!ParametresRegionaux::convertirMonnaie(t, &m)) {
        // One more reading with the decimal mark the settings accept; no
        // further attempt.
        ParametresRegionaux::separateurRegional(t);
        if (!ParametresRegionaux::convertirMonnaie(t, &m))
            return std::nullopt;
    }
    // Zero is accepted here; verifierLigneCi refuses it only through the zero indemnity it
    // produces.
    if (m < Monnaie())
        return std::nullopt;
    // regional receives t, which differs from the typed text only when the second reading was
    // needed.
    if (regional)
        *regional = t;
    return m;
}

// Example: 40 hours at 12.50 is 125 000 ten-thousandths; times 40 and times 3 this is 15 000 000,
// and divided by 400 it is 37 500 cents, that is 375.00.
std::optional<Monnaie> indemniteCi(qint64 heures, Monnaie salaireHoraire)
{
    // Ten-thousandths times hours times 3/4: the cent is 400 units of the
    // product before the division by 4 and the hundred.
    const __int128 produit = static_cast<__int128>(salaireHoraire.dixMilliemes()) * heures * 3;
    const __int128 unite = 400;
    const __int128 centimes = produit >= 0 ? (produit + unite / 2) / unite : (produit - unite / 2) / unite;
    const __int128 dixMilliemes = centimes * 100;
    // Only the final conversion to ten-thousandths can leave the 64-bit range; such a value gives
    // nothing instead of wrapping.
    if (dixMilliemes > std::numeric_limits<std::int64_t>::max() || dixMilliemes < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Monnaie::depuisDixMilliemes(static_cast<std::int64_t>(dixMilliemes));
}

QString texteIndemnite(Monnaie indemnite) { return rogner(FormatNombre(indemnite, QStringLiteral("## ### ### ###.00"))); }

ControleCi verifierLigneCi(const SaisieLigneCi& s, const std::optional<ChantierCi>& chantier, OperationLigneCi operation,
                           int depuis)
{
    const auto embauche = lireDate(s.dateEmbauche);
    const auto arret = lireDate(s.dateArret);
    const auto reprise = lireDate(s.dateReprise);
    if (!embauche || !arret || !reprise)
        return refus(1, QStringLiteral("Veuillez saisir des dates valide SVP"));
    if (*reprise <= *arret)
        return refus(2, QStringLiteral("la date d'arret ne peut être ultérieur à la date de reprise du chantier"));
    if (*embauche >= *arret)
        return refus(3, QStringLiteral("la date d'arret ne peut être antérieure à la date d'embauche de cet employé"));
    // The dates are compared among themselves before the header is needed, so a missing header is
    // reported only when the dates are otherwise valid.
    if (!chantier)
        return refus(4, QStringLiteral("Cette déclaration CI est introuvable, veuillez rouvrir ses lignes SVP"));
    if (operation == OperationLigneCi::Modification && *arret < chantier->arret)
        return refus(5, QStringLiteral("la date d'arret ne peut être antérieure à la date d'arrêt du chantier !"));
    if (*reprise > chantier->reprise)
        return refus(6, QStringLiteral("la date de reprise ne peut être ultérieur à la date de reprise du chantier !"));
    const auto heures = lireHeures(s.heures);
    if (!heures)
        return refus(7, QStringLiteral("Veuillez saisir une valeur correcte, pour le nombre d'heures à indemniser"));
    // Only step 8 is a question, so depuis changes nothing else.
    if (8 >= depuis && *heures > HeuresSansQuestion) {
        ControleCi c;
        c.issue = ControleCi::Question;
        c.etape = 8;
        c.message = QStringLiteral(
            "le nombre d'heures à indemniser est supérieur à 200, voulez vous valider cette information ?");
        return c;
    }
    const auto salaire = lireSalaireHoraire(s.salaireHoraire);
    if (!salaire)
        return refus(9, QStringLiteral("Veuillez saisir une valeur correcte, pour la valeur horaire"));
    const auto indemnite = indemniteCi(*heures, *salaire);
    // Zero hours or a zero wage give a zero indemnity, which is refused here.
    if (!indemnite || *indemnite == Monnaie())
        return refus(10, QStringLiteral("Erreur, montant à indemniser incorrecte"));
    return {};
}

// Unreadable text falls back to zero or a null date. The indemnity is computed from the hours and
// wage as read, not taken from the dialog's label.
LigneCi lireLigneCi(const SaisieLigneCi& s)
{
    LigneCi l;
    l.embauche = lireDate(s.dateEmbauche).value_or(QDate());
    l.arret = lireDate(s.dateArret).value_or(QDate());
    l.reprise = lireDate(s.dateReprise).value_or(QDate());
    l.heures = lireHeures(s.heures).value_or(0);
    l.salaireHoraire = lireSalaireHoraire(s.salaireHoraire).value_or(Monnaie());
    l.indemnite = indemniteCi(l.heures, l.salaireHoraire).value_or(Monnaie());
    return l;
}

QString messageLigneExistante() { return QStringLiteral("une ligne Ci existe déja pour ce salarié!"); }
