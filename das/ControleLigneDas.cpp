/*
 * Runs the entry checks of a DAS line for the add and modification dialogs and returns one
 * VerdictLigneDas. The private helpers build refusals (refus), carry one into a verdict that
 * already holds what was read (bloquer), and hold the movement, maximum and duration-against-date
 * checks that both chains call. The public rules (maximum per unit, days left in a campaign, fit
 * of a duration, months worked) are the arithmetic under those checks. Only the add chain reads
 * the database, through the Connexion it is given.
 */
#include "das/ControleLigneDas.h"

#include "das/DeclarationDas.h"
#include "employees/SalarieDeLigne.h"
#include "platform/BoiteMessage.h"
#include "platform/Connexion.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

// Hours in a month, for the monthly average of a duration in hours.
constexpr double HeuresParMois = 173.33;
constexpr int JoursParMoisTravailles = 26;
constexpr int HeuresParJour = 8;

const QString Mois = QStringLiteral("M");
const QString Jours = QStringLiteral("J");
const QString Heures = QStringLiteral("H");

// The default style is an OK box with an exclamation; the key checks pass a plain BoutonOK.
VerdictLigneDas refus(ControleLigneDas controle, const QString& message, ChampLigneDas champ = ChampLigneDas::Aucun,
                      int style = BoutonOK | IconeExclamation)
{
    VerdictLigneDas v;
    v.controle = controle;
    v.message = message;
    v.style = style;
    v.champ = champ;
    return v;
}

// Carries the refusal of a check into the verdict being built, keeping what
// the chain already read.
VerdictLigneDas& bloquer(VerdictLigneDas& v, const VerdictLigneDas& refusDuControle)
{
    // numSalarie, salaire, date and any question stay as they were, so a question set earlier is
    // still asked before this refusal.
    v.controle = refusDuControle.controle;
    v.message = refusDuControle.message;
    v.style = refusDuControle.style;
    v.champ = refusDuControle.champ;
    return v;
}

VerdictLigneDas erreurLecture(const QString& erreur) { return refus(ControleLigneDas::ErreurLecture, erreur); }

// The question on the monthly average wage; blancs stand between the amount
// and "Da" (the two dialogs word it each their own way).
QString questionSalaireMoyen(double salaire, Monnaie mois, const QString& blancs)
{
    // E.g. salaire 120000 over 12 months divides to 10000, printed through the given format, then
    // the blanks and "Da".
    return QStringLiteral("le salaire déclaré mensuel moyen est de : ")
        + FormatNombre(salaire / mois.versDouble(), QStringLiteral("## ### ### ###.00")) + blancs
        + QStringLiteral("Da, Voulez vous valider ses données ?");
}

// The checks of the movement's date that the two chains share, in their
// order once the date reads as one: a movement chosen, and a date within the
// campaign, whose last day is 30 June of annee.
std::optional<VerdictLigneDas> controlerMouvement(const SaisieLigneDas& s, const QDate& date, int annee)
{
    // Called only once the date has been read; both chains refuse an unreadable date before this.
    if (s.mouvement == MouvementDas::Aucun)
        return refus(ControleLigneDas::DateSansMouvement,
                     QStringLiteral("Vous avez rempli le champ date sans indiquer s'il s'agit d'une date d'entrée ou "
                                    "de sortie!"));
    // With annee 2023, a date of 1 July 2023 is refused and 30 June 2023 passes.
    if (date > QDate(annee, 6, 30))
        return refus(ControleLigneDas::DateApresCampagne, QStringLiteral("La date est superieure à l'année de compagne!"));
    return std::nullopt;
}

std::optional<VerdictLigneDas> controlerMaximum(const SaisieLigneDas& s)
{
    // A unit with no maximum skips this check.
    const std::optional<qint64> maximum = dureeMaximale(s.unite);
    if (maximum && s.duree > *maximum)
        return refus(ControleLigneDas::DureeAuDelaDuMaximum, QStringLiteral("Durée de travail superieure au maximum autorisé!"));
    return std::nullopt;
}

std::optional<VerdictLigneDas> controlerDureeEtDate(const SaisieLigneDas& s, const QDate& date, int annee)
{
    // E.g. an entry on 1 March 2023 in campaign 2023 leaves 122 days: 5 months need 26 × 5 = 130
    // and are refused, while 122 days pass.
    if (dureeTientDansLesJours(s.duree, s.unite, joursDisponibles(date, s.mouvement, annee)))
        return std::nullopt;
    return refus(ControleLigneDas::DureeEtDate,
                 QStringLiteral("Date entrée ou durée travaillée erronée, veuillez rectifier SVP!"));
}

VerdictLigneDas dureeIncorrecte()
{
    return refus(ControleLigneDas::DureeIncorrecte,
                 QStringLiteral("Veuillez saisir une valeur correcte pour la durée de travail SVP"));
}

VerdictLigneDas salaireNegatif()
{
    return refus(ControleLigneDas::SalaireNegatif, QStringLiteral("Veuillez saisir une valeur positive de salaire annuel"));
}

} // namespace

// --- Rules the chains share -----------------------------------------------------------

std::optional<qint64> dureeMaximale(const QString& unite)
{
    // Compared as exact texts, so a unit in another case has no maximum.
    if (unite == Heures)
        return 2512;
    if (unite == Mois)
        return 12;
    if (unite == Jours)
        return 314;
    return std::nullopt;
}

qint64 joursDisponibles(const QDate& date, MouvementDas mouvement, int annee)
{
    // An entry on 30 June 2023 in campaign 2023 leaves 1 day, since daysTo stops at 1 July.
    if (mouvement == MouvementDas::Entree)
        return date.daysTo(QDate(annee, 7, 1));
    // E.g. an exit on 31 December 2022 in campaign 2023 gives 183 days from 1 July 2022. A date
    // before 1 July of annee - 1 gives a negative count, in which no duration in M, J or H fits,
    // not even zero.
    return QDate(annee - 1, 7, 1).daysTo(date);
}

bool dureeTientDansLesJours(qint64 duree, const QString& unite, qint64 jours)
{
    if (unite == Mois)
        return jours >= JoursParMoisTravailles * duree;
    if (unite == Jours)
        return jours >= duree;
    // Hours are weighed against 8 per day: 100 days allow up to 800 hours.
    if (unite == Heures)
        return HeuresParJour * jours >= duree;
    return true;
}

Monnaie moisTravailles(qint64 duree, const QString& unite, int joursParMois)
{
    // E.g. 2080 hours give 2080 / 173.33, about 12.0002 months; 300 days at 30 a month give 10.
    if (unite == Heures)
        return Monnaie::depuisDouble(double(duree) / HeuresParMois);
    if (unite == Jours)
        return Monnaie::depuisDouble(double(duree) / joursParMois);
    if (unite == Mois)
        return Monnaie::depuisEntier(duree);
    // Monnaie() for another unit, which both chains take as no question to ask.
    return Monnaie();
}

// --- The employee of a line -------------------------------------------------------------

VerdictLigneDas controlerCleLigneDas(const QString& numero, const QString& cle, bool numeroDeLaListe)
{
    // Correcte gives an empty verdict that blocks nothing; both refusals take their text from
    // messageCleSalarie, NumeroIncorrect putting the focus on the number field and NumeroABlanc on
    // none.
    const VerdictCleSalarie verdict = controlerCleSalarie(numero, cle, numeroDeLaListe);
    switch (verdict) {
    case VerdictCleSalarie::Correcte: return {};
    case VerdictCleSalarie::ABlanc:
        return refus(ControleLigneDas::NumeroABlanc, messageCleSalarie(verdict), ChampLigneDas::Aucun, BoutonOK);
    case VerdictCleSalarie::Incorrecte:
        return refus(ControleLigneDas::NumeroIncorrect, messageCleSalarie(verdict), ChampLigneDas::Numero, BoutonOK);
    }
    return {};
}

// --- "Créer" --------------------------------------------------------------------------------

VerdictLigneDas controlerAjoutLigneDas(Connexion& cn, const CleEntete& cle, const SaisieLigneDas& s)
{
    VerdictLigneDas v;
    // The wage is read first, so a non-numeric wage is refused before the employee is looked at.
    const std::optional<Monnaie> salaire = lireMontantSaisi(s.salaire);
    if (!salaire)
        return refus(ControleLigneDas::SalaireNonNumerique, QStringLiteral("Veuillez saisir un montant monètaire SVP"),
                     ChampLigneDas::Salaire);
    v.salaire = salaire->versDouble();

    if (rogner(s.numero).isEmpty())
        return refus(ControleLigneDas::SalarieNonChoisi, QStringLiteral("Vous n'avez pas sélectionné de salarié ! "));
    // The key check of the key field again: the field can be left with a
    // refused key, and ten zeros name nobody unless he was picked.
    const VerdictLigneDas numeroControle = controlerCleLigneDas(s.numero, s.cle, s.numeroDeLaListe);
    if (numeroControle.bloque())
        return numeroControle;
    v.numSalarie = rogner(s.numero) + s.cle;

    // The employee is in the register; with none at all, he is to be created
    // whatever was typed.
    bool ok = true;
    const std::optional<bool> vide = registreVide(cn);
    if (!vide)
        return erreurLecture(cn.derniereErreur());
    const bool registreSansSalarie = *vide;
    // With an empty register the count query is not run and ok stays true, so only a failed count
    // is a read error.
    const bool existe = !registreSansSalarie
        && cn.valeur(QStringLiteral("select count(*) from salarie where num_salarie = ? and cpt_z = ?"),
                     {v.numSalarie, s.cptZ}, &ok)
                   .toLongLong()
            > 0;
    if (!ok)
        return erreurLecture(cn.derniereErreur());
    if (!existe) {
        // With an empty register the message is empty, and registreVide tells the dialog to offer
        // the creation itself.
        bloquer(v, refus(ControleLigneDas::SalarieInconnu,
                         registreSansSalarie ? QString()
                                             : QStringLiteral("ce salarié n'existe pas! Nous vous invitons à le créer")));
        v.registreVide = registreSansSalarie;
        return v;
    }

    // One line per employee in a declaration, whatever the lines window shows.
    const PresenceLignes lignes = presenceLignesSalarie(cn, declarationDas(), cle, v.numSalarie, s.cptZ);
    if (!lignes.lue)
        return erreurLecture(lignes.erreur);
    if (lignes.presentes)
        return bloquer(v, refus(ControleLigneDas::LigneExistante, QStringLiteral("une ligne das existe déja pour ce salarié!")));

    // A line always has its movement and its date.
    v.date = lireDate(s.date);
    if (!v.date)
        return bloquer(v, refus(ControleLigneDas::DateIncorrecte, QStringLiteral("Date d'Entree / Sortie incorrecte !")));
    const int annee = cle.valeurs.value(1).toInt();
    if (const auto r = controlerMouvement(s, *v.date, annee))
        return bloquer(v, *r);

    // Zero is refused here; the modification chain refuses only a negative duration.
    if (s.duree <= 0)
        return bloquer(v, dureeIncorrecte());
    if (const auto r = controlerMaximum(s))
        return bloquer(v, *r);
    if (const auto r = controlerDureeEtDate(s, *v.date, annee))
        return bloquer(v, *r);

    // Days count 30 to the month here; an unknown unit gives Monnaie() and no question.
    const Monnaie mois = moisTravailles(s.duree, s.unite, 30);
    if (mois != Monnaie())
        v.question = questionSalaireMoyen(v.salaire, mois, QStringLiteral("  "));

    // The question is already set, so any wage refusal from here on is shown after it.
    if (v.salaire < 0)
        return bloquer(v, salaireNegatif());
    if (v.salaire == 0 && s.duree > 0)
        return bloquer(v, refus(ControleLigneDas::SalaireNulAvecDuree,
                                QStringLiteral("Vous devez accompagner un salaire nul d'une durée de travail nulle!")));
    return v;
}

// --- "Enregistrer" ----------------------------------------------------------------------------

VerdictLigneDas controlerModificationLigneDas(const SaisieLigneDas& s, int annee, bool surUneLigne)
{
    VerdictLigneDas v;
    const std::optional<Monnaie> salaire = lireMontantSaisi(s.salaire);
    // No focus is given here, unlike the same refusal in the add chain.
    if (!salaire)
        return refus(ControleLigneDas::SalaireNonNumerique, QStringLiteral("Veuillez saisir un nombre!"));
    v.salaire = salaire->versDouble();
    // A wage equal to Monnaie() is refused in this chain only, with the focus on the wage.
    if (*salaire == Monnaie())
        return bloquer(v, refus(ControleLigneDas::SalaireNul, QStringLiteral("Veuillez saisir un montant SVP!"),
                                ChampLigneDas::Salaire));
    if (!surUneLigne)
        return bloquer(v, refus(ControleLigneDas::AucuneLigne, QStringLiteral("Aucun élément à modifier")));

    // A line always keeps a movement and its date.
    v.date = lireDate(s.date);
    if (!v.date)
        return bloquer(v, refus(ControleLigneDas::DateIncorrecte, QStringLiteral("Date incorrecte !")));
    if (const auto r = controlerMouvement(s, *v.date, annee))
        return bloquer(v, *r);

    if (s.duree < 0)
        return bloquer(v, dureeIncorrecte());
    if (const auto r = controlerMaximum(s))
        return bloquer(v, *r);
    if (v.salaire < 0)
        return bloquer(v, salaireNegatif());

    // Days count 22 to the month here, against 30 when adding, so 220 days give 10 months.
    const Monnaie mois = moisTravailles(s.duree, s.unite, 22);
    if (mois != Monnaie())
        v.question = questionSalaireMoyen(v.salaire, mois, QStringLiteral("   "));

    // Unlike the add chain, this check follows the question, so the clerk may answer it and then
    // meet this refusal; a negative wage has already been refused before it.
    if (const auto r = controlerDureeEtDate(s, *v.date, annee))
        return bloquer(v, *r);
    return v;
}
