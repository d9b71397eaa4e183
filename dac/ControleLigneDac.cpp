#include "dac/ControleLigneDac.h"

#include <cmath>

#include "core/Main1.h"
#include "core/Zeros.h"
#include "platform/LectureTexte.h"

namespace {

// A duration read beyond this is past every limit of a line; it is held
// there so that its hours cannot overflow.
constexpr double DureeLueMaximale = 1e9;

const QString DureeJoursAuDela =
    QStringLiteral("la durée travaillée en jours dépasse le seuil autorisé, veuillez rectifier SVP !");

VerdictLigneDac& refuser(VerdictLigneDac& v, ControleLigneDac controle, const QString& message, ChampLigneDac champ)
{
    v.controle = controle;
    v.message = message;
    v.champ = champ;
    return v;
}

} // namespace

const MessagesPlafondDac& messagesPlafondAjout()
{
    static const MessagesPlafondDac m{
        DureeJoursAuDela, DureeJoursAuDela,
        QStringLiteral("la durée travaillée en jours dépasse le seuil autorisé 528 H ou 66J par trimestre, veuillez "
                       "rectifier SVP !"),
        QStringLiteral("la durée travaillée en jours dépasse le seuil autorisé 176H par mois, veuillez rectifier SVP !")};
    return m;
}

const MessagesPlafondDac& messagesPlafondModification()
{
    static const MessagesPlafondDac m{
        QStringLiteral("la durée travaillée en jours dépasse le seuil autorisé, 528 H par trimestre veuillez rectifier "
                       "SVP !"),
        QStringLiteral("la durée travaillée en jours dépasse le seuil autorisé, 176 H ou 22 jours par mois veuillez "
                       "rectifier SVP !"),
        DureeJoursAuDela, DureeJoursAuDela};
    return m;
}

VerdictLigneDac Valider_Saisie(const SaisieLigneDac& s, const QString& periode, const MessagesPlafondDac& plafond)
{
    VerdictLigneDac v;
    v.mouvement = s.mouvement;
    v.unite = s.unite;

    if (s.mouvement == MouvementDac::Aucun)
        return refuser(v, ControleLigneDac::MouvementNonChoisi,
                       QStringLiteral("Veuillez selectionner le type de mouvement SVP"), ChampLigneDac::Mouvement);
    const std::optional<QDate> date = lireDate(s.date);
    if (!date)
        return refuser(v, ControleLigneDac::DateIncorrecte, QStringLiteral("Veuillez saisir une date valide SVP"),
                       ChampLigneDac::Date);
    v.date = *date;
    if (s.unite == UniteDureeDac::Aucune)
        return refuser(v, ControleLigneDac::UniteNonChoisie,
                       QStringLiteral("Veuillez selectionner le type de durée travaillée SVP"), ChampLigneDac::Unite);

    // The duration is a whole number of days or hours, written with either
    // decimal mark; a fraction is refused rather than cut off, so that the
    // duration stored is the one checked.
    const std::optional<double> duree = valeurNombre(s.duree);
    if (!duree)
        return refuser(v, ControleLigneDac::DureeNonNumerique,
                       QStringLiteral("Veuillez saisir une valeur correcte, pour la durée travailée"),
                       ChampLigneDac::Duree);
    if (std::trunc(*duree) != *duree)
        return refuser(v, ControleLigneDac::DureeFractionnaire,
                       QStringLiteral("La durée travaillée doit être un nombre entier de jours ou d'heures, veuillez "
                                      "rectifier SVP !"),
                       ChampLigneDac::Duree);
    if (*duree <= 0)
        return refuser(v, ControleLigneDac::DureeIncorrecte, QStringLiteral("Valeur de la durée travaillée incorrecte !"),
                       ChampLigneDac::Duree);
    v.duree = qint64(std::min(*duree, DureeLueMaximale));

    // The wage base as it is stored: a currency amount, with either decimal
    // mark and blanks between the digits.
    const std::optional<Monnaie> assiette = Monnaie::lire(s.assiette);
    if (!assiette)
        return refuser(v, ControleLigneDac::AssietteNonNumerique,
                       QStringLiteral("Veuillez saisir une valeur correcte, pour la valeur de l'assiette SVP"),
                       ChampLigneDac::Assiette);
    v.assiette = *assiette;
    // A negative wage base passes here and meets the question on the
    // minimum wage.
    if (v.assiette == Monnaie())
        return refuser(v, ControleLigneDac::AssietteNulle, QStringLiteral("valeur de L'assiette déclarée incorrecte !"),
                       ChampLigneDac::Assiette);

    // The bounds of the header's own period, read right after they are set:
    // a code that names no period empties them and refuses the line.
    BornesPeriode(periode);
    const std::optional<QDate> debut = lireDate(DebutPeriode);
    const std::optional<QDate> fin = lireDate(FinPeriode);
    if (!debut || !fin)
        return refuser(v, ControleLigneDac::PeriodeInconnue,
                       QStringLiteral("La période de la déclaration (%1) n'est ni un mois ni un trimestre, la ligne ne "
                                      "peut pas être enregistrée !")
                           .arg(periode),
                       ChampLigneDac::Aucun);
    v.debutPeriode = *debut;
    v.finPeriode = *fin;

    // An employee without SS number may not leave, and is asked about when
    // he entered long before the end of the period.
    if (rogner(s.numSalarie).left(NumeroSSVide.size()) == NumeroSSVide) {
        if (s.mouvement == MouvementDac::Sortie)
            return refuser(v, ControleLigneDac::SortieSansNumeroSS,
                           QStringLiteral("Si Cet employé est sortant, alors vous devez fournir un numéro de sécurité "
                                          "sociale valide !"),
                           ChampLigneDac::Mouvement);
        if (v.date.daysTo(v.finPeriode) > JoursSansNumeroSS)
            v.questions.append({SujetQuestionDac::SansNumeroSS,
                                QStringLiteral("Cet employé n'a pas de numero SS, malgré qu'il est recruté depuis plus "
                                               "de 3 mois, voulez vous tout de même valider cette saisie ?")});
    }

    // The days of presence in the period: from the entry (or the period's
    // first day) to its last day, or from its first day to the exit.
    qint64 jours = 0;
    if (s.mouvement == MouvementDac::Entree) {
        if (v.date > v.finPeriode)
            return refuser(v, ControleLigneDac::EntreeHorsPeriode,
                           QStringLiteral("la date d'entrée est hors limite, veuillez réctifier SVP !"),
                           ChampLigneDac::Date);
        jours = std::max(v.date, v.debutPeriode).daysTo(v.finPeriode) + 1;
    } else {
        if (v.date < v.debutPeriode || v.date > v.finPeriode)
            return refuser(v, ControleLigneDac::SortieHorsPeriode,
                           QStringLiteral("la date de sortie est hors limite, veuillez réctifier SVP !"),
                           ChampLigneDac::Date);
        jours = v.debutPeriode.daysTo(v.date) + 1;
    }
    v.heuresPermises = HeuresParJour * jours;

    const bool enJours = s.unite == UniteDureeDac::Jours;
    const qint64 heures = enJours ? HeuresParJour * v.duree : v.duree;
    if (heures > v.heuresPermises)
        return refuser(v, ControleLigneDac::DureeAuDelaDesJours,
                       enJours ? DureeJoursAuDela
                               : QStringLiteral("la durée travaillée en heure dépasse le seuil autorisé, veuillez "
                                                "rectifier SVP !"),
                       ChampLigneDac::Duree);

    // assiette / heures < 103.85, compared exactly in ten-thousandths (the
    // hours are at most those of a quarter here).
    if (v.assiette.dixMilliemes() < SmigHoraireDixMilliemes * heures)
        v.questions.append({SujetQuestionDac::SousLeSmig,
                            QStringLiteral("l'assiette déclarée est en dessous du SMIG, voulez vous valider ses "
                                           "données ?")});

    const bool trimestre = periode.mid(4, 1) == QLatin1String("T");
    if (heures > (trimestre ? PlafondHeuresTrimestre : PlafondHeuresMois))
        return refuser(v, ControleLigneDac::DureeAuDelaDuPlafond,
                       enJours ? (trimestre ? plafond.joursTrimestre : plafond.joursMois)
                               : (trimestre ? plafond.heuresTrimestre : plafond.heuresMois),
                       ChampLigneDac::Duree);
    return v;
}
