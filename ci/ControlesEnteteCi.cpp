/*
 * Implements the widget-free checks and readings of a CI header. Verif_entete and
 * verifierModificationCi walk their steps in order and return the first one that fails, built by
 * the local refus and question helpers. The charges table ties each ChargeCi to its field and
 * texts, so both checks loop over the three charges by index. chargeAttendue computes each charge
 * in whole numbers from the rate table. lireEnteteCi and lireModificationCi read the stored values
 * once a check has passed, sharing lireDatesEtCharges, while both checks share the date rules of
 * lireDates.
 */
#include "ci/ControlesEnteteCi.h"

#include "core/Declarations.h"
#include "core/Main1.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

// The rates in hundred-thousandths, so that a charge is computed in whole
// numbers.
std::int64_t tauxCentMillemes(ChargeCi charge)
{
    // Example: 26 % is 26 000 hundred-thousandths and 0.375 % is 375. A value outside the three
    // enumerators falls through to 0, so its charge due is 0.
    switch (charge) {
    case ChargeCi::Securite26: return 26000;
    case ChargeCi::Cp1221: return 12210;
    case ChargeCi::Ci0375: return 375;
    }
    return 0;
}

// A refusal of the given step; the default empty focus leaves the focus where it is.
ControleCi refus(int etape, const QString& message, const QString& focus = QString())
{
    ControleCi c;
    c.issue = ControleCi::Refus;
    c.etape = etape;
    c.message = message;
    c.focus = focus;
    return c;
}

// A charge question: champ names the charge field and attendue carries the charge due, so the
// window can offer it as the correction.
ControleCi question(int etape, const QString& titre, const QString& message, const QString& champ, Monnaie attendue)
{
    ControleCi c;
    c.issue = ControleCi::Question;
    c.etape = etape;
    c.titre = titre;
    c.message = message;
    c.champ = champ;
    c.attendue = attendue;
    return c;
}

// A charge as each check knows it: its rate, the field it is typed in and
// the texts of its refusal and of its questions.
struct Charge {
    ChargeCi charge;
    QString champ;
    QString refusEntete;      // not a number, or negative, in a new header
    QString titreEntete;      // the question of a new header
    QString questionEntete;
    QString questionModification;   // the question of a correction
};

// Kept in the order of ChargeCi and of the saisiesCharges arrays in both checks: steps 15+i, 20+i
// and 4+i all read charges[i], so entry i must describe charge field i.
const Charge charges[] = {
    {ChargeCi::Securite26, QStringLiteral("SS26"),
     QStringLiteral("Veuillez saisir une valeur correcte pour les charges SS patronales!"),
     QStringLiteral("controle charges SS"), QStringLiteral("charges SS patronales '26%' incorrectes, "),
     QStringLiteral("le montant des charges SS 26% est incorrecte, ")},
    {ChargeCi::Cp1221, QStringLiteral("SS1221"),
     QStringLiteral("Veuillez saisir une valeur correcte pour les charges CP TREVAQUIN!"),
     QStringLiteral("controle charges TREVAQUIN "), QStringLiteral("charges CP '12.21%' TREVAQUIN incorrectes, "),
     QStringLiteral("le montant des charges TREVAQUIN CP 12.21% est incorrecte, ")},
    {ChargeCi::Ci0375, QStringLiteral("SS0375"),
     QStringLiteral("Veuillez saisir une valeur correcte pour les charges CI TREVAQUIN!"),
     QStringLiteral("controle charges TREVAQUIN "), QStringLiteral("charges CI '0.375%' TREVAQUIN incorrectes, "),
     QStringLiteral("le montant des charges TREVAQUIN CP 0.375% est incorrecte, ")},
};

// Messages shared by the checks of a new header and of a correction.
const QString kCompteIncorrect = QStringLiteral(" Numèro de compte bancaire incorrecte  SVP !");
const QString kDateArret = QStringLiteral("Veuillez saisir correctement la date d'arrêt du chantier SVP");
const QString kDateReprise = QStringLiteral("Veuillez saisir correctement la date de reprise du chantier SVP");
const QString kReferenceEmployeur = QStringLiteral("le numéro de référence ne correspond pas à cet employeur");

// The resumption may be at most 90 days before the day of entry.
constexpr qint64 DelaiRepriseJours = 90;

// The site's dates as the checks read them, or the refusal of the first of
// three steps from etape: the stoppage date, the resumption date, the
// resumption at most 90 days before the day of entry.
struct DatesSaisies {
    std::optional<ControleCi> refus;
    QDate arret;
    QDate reprise;
};
// The three steps are etape, etape+1 and etape+2: 9, 10 and 11 for a new header, 7, 8 and 9 for a
// correction. Example: a resumption 91 days before today is refused, while 90 passes. A resumption
// after today gives a negative count and passes here; the callers refuse it afterwards.
DatesSaisies lireDates(const QString& arret, const QString& reprise, const QDate& aujourdhui, int etape,
                       const QString& messageDelai)
{
    DatesSaisies d;
    const auto a = lireDate(arret);
    const auto r = lireDate(reprise);
    // The stoppage is read first, so when both dates are wrong only the stoppage is reported.
    if (!a)
        d.refus = refus(etape, kDateArret, QStringLiteral("MskDateArret"));
    else if (!r)
        d.refus = refus(etape + 1, kDateReprise, QStringLiteral("MskDateReprise"));
    else if (r->daysTo(aujourdhui) > DelaiRepriseJours)
        d.refus = refus(etape + 2, messageDelai, QStringLiteral("MskDateReprise"));
    else {
        // The dates are set only when all three steps pass; after a refusal both stay null QDates.
        d.arret = *a;
        d.reprise = *r;
    }
    return d;
}

// The dates and the charges of an entry that passed its checks.
template <class Saisie> EnteteCi lireDatesEtCharges(const Saisie& s)
{
    EnteteCi e;
    e.arret = lireDate(s.dateArret).value_or(QDate());
    e.reprise = lireDate(s.dateReprise).value_or(QDate());
    e.charge26 = lireMontantSaisi(s.charge26).value_or(Monnaie());
    e.charge1221 = lireMontantSaisi(s.charge1221).value_or(Monnaie());
    e.charge0375 = lireMontantSaisi(s.charge0375).value_or(Monnaie());
    return e;
}

// A typed amount that is a number from zero.
std::optional<Monnaie> montantNonNegatif(const QString& texte)
{
    // Zero is accepted; a negative amount or unreadable text gives nothing.
    const auto m = lireMontantSaisi(texte);
    if (!m || *m < Monnaie())
        return std::nullopt;
    return m;
}

} // namespace

// Example: 1 000.00 is 10 000 000 ten-thousandths; times 26 000 this is 260 000 000 000, and
// divided by 10^7 it is 26 000 cents, returned as 260.00. The 128-bit product keeps a 64-bit
// amount times a rate of up to 26 000 from overflowing.
Monnaie chargeAttendue(Monnaie montant, ChargeCi charge)
{
    // Ten-thousandths times hundred-thousandths: cents are units of 10^7.
    const __int128 produit = static_cast<__int128>(montant.dixMilliemes()) * tauxCentMillemes(charge);
    const __int128 unite = 10'000'000;
    // Adding or subtracting half the unit before the truncating division rounds halves away from
    // zero on both signs. Multiplying by 100 turns the cents back into ten-thousandths.
    const __int128 centimes = produit >= 0 ? (produit + unite / 2) / unite : (produit - unite / 2) / unite;
    return Monnaie::depuisDixMilliemes(static_cast<std::int64_t>(centimes * 100));
}

// A zero, negative or unreadable amount gives the literal "0", not a regional zero.
QString propositionCharge(const QString& montantSaisi, ChargeCi charge)
{
    const auto montant = lireMontantSaisi(montantSaisi);
    if (!montant || !(*montant > Monnaie()))
        return QStringLiteral("0");
    return ParametresRegionaux::texteNombre(chargeAttendue(*montant, charge));
}

// Takes the first three characters off (the bank code compared at step 5), passes the other 17 to
// Modulo97 and compares its result as text with "0".
bool compteModulo97(const QString& compte)
{
    return compte.size() == 20 && queDesChiffres(compte) && Modulo97(compte.mid(3, 17)) == QLatin1String("0");
}

// Example: an 8-digit employer number followed by one digit makes 9 characters, the shortest
// accepted; 18 is the longest.
bool referenceValide(const QString& reference)
{
    return reference.size() >= 9 && reference.size() <= 18 && queDesChiffres(reference);
}

// The field is copied before its prompts are removed, then trimmed.
QString referenceSaisie(const QString& champ) { return rogner(QString(champ).remove(QLatin1Char('_'))); }

QString messageReferenceExistante() { return QStringLiteral("Une déclaration CI existe déja avec cette référence!"); }

// A default ControleCi means accepted. depuis skips only the charge questions of steps 20 to 22;
// every refusal is checked again on each run. Steps 9 to 11 come from lireDates.
ControleCi Verif_entete(const SaisieEnteteCi& s, const QDate& aujourdhui, int depuis)
{
    // Only the employer is taken untrimmed; the reference and the account are trimmed.
    const QString employeur = s.employeur;
    const QString reference = rogner(s.reference);
    const QString compte = rogner(s.compte);
    if (employeur.isEmpty())
        return refus(1, QStringLiteral("Veuillez spécifier le numéro employeur SVP"), QStringLiteral("cmbemp"));
    // The employer prefix is tested before referenceValide. A reference with the wrong prefix
    // therefore gets the employer message even when it is also malformed.
    if (reference.left(8) != employeur)
        return refus(2, kReferenceEmployeur, QStringLiteral("Mskreference"));
    if (!referenceValide(reference))
        return refus(3, QStringLiteral("le numéro de référence est incorrecte !!"), QStringLiteral("Mskreference"));
    if (s.banque.isEmpty())
        return refus(4, QStringLiteral("Veuillez indiquer la banque SVP !"), QStringLiteral("CmbBnq"));
    // The account must start with the 3-character bank code and then the 5-character agency code;
    // its remaining 12 characters are checked only through the modulo 97 at step 8.
    if (compte.left(3) != s.banque)
        return refus(5, QStringLiteral("erreur au niveau du RIB, vérifier le code de la banque SVP !"),
                     QStringLiteral("MskNCompteBnq"));
    if (compte.mid(3, 5) != s.agence)
        return refus(6, QStringLiteral("erreur au niveau du RIB, vérifier le code de l'agence bancaire SVP !"),
                     QStringLiteral("MskNCompteBnq"));
    if (rogner(s.libelleAgence).isEmpty())
        return refus(7, QStringLiteral("Veuillez saisir l'intitulé de votre agence bancaire SVP !"),
                     QStringLiteral("txtAgBnq"));
    if (!compteModulo97(compte))
        return refus(8, kCompteIncorrect, QStringLiteral("txtAgBnq"));

    const DatesSaisies dates = lireDates(
        s.dateArret, s.dateReprise, aujourdhui, 9,
        QStringLiteral("LE Délai de complément du dossier doit être inféieur à 90j de la date de reprise!"));
    if (dates.refus)
        return *dates.refus;
    // Equal dates are refused as well.
    if (dates.arret >= dates.reprise)
        return refus(12, QStringLiteral("la date d'arrêt ne peut être ultérieure ou égale à la date de reprise du chantier"));
    // A resumption on the day of entry itself is accepted.
    if (dates.reprise > aujourdhui)
        return refus(13, QStringLiteral("la date de reprise ne peut être ultérieure à la date du jour ! "));

    // The amount may be zero here; step 19 then ties it to the count.
    const auto montant = montantNonNegatif(s.montant);
    if (!montant)
        return refus(14, QStringLiteral("Veuillez saisir une valeur correcte pour la somme des salaires!"));
    // The pointers follow the order of the charges table, so step 15+i refuses charge i with its
    // own message.
    const QString* saisiesCharges[] = {&s.charge26, &s.charge1221, &s.charge0375};
    std::optional<Monnaie> typees[3];
    for (int i = 0; i < 3; ++i) {
        typees[i] = montantNonNegatif(*saisiesCharges[i]);
        if (!typees[i])
            return refus(15 + i, charges[i].refusEntete);
    }
    const auto nombre = lireNombreSaisi(s.nombre);
    if (!nombre)
        return refus(18, QStringLiteral("Veuillez saisir un nombre de salariés correct!"));
    // An unreadable count and a count that is too large both stop at step 18, with different
    // messages.
    if (*nombre > NombreSalariesMaximum)
        return refus(18, messageNombreTropGrand());
    // Both zero or both nonzero: a count of 0 with an amount of 5.00 is refused, and so is a count
    // of 3 with an amount of 0.
    if ((*nombre == 0) != (*montant == Monnaie()))
        return refus(19, QStringLiteral("Valeurs incorrectes !"));
    for (int i = 0; i < 3; ++i) {
        // The charge due is computed for every charge, but only steps from depuis on can ask.
        // Example: after a Yes at step 20, depuis is 21, and the 26 % charge is no longer
        // compared.
        const Monnaie due = chargeAttendue(*montant, charges[i].charge);
        if (20 + i >= depuis && *typees[i] != due)
            return question(20 + i, charges[i].titreEntete,
                            charges[i].questionEntete + QStringLiteral(" Voulez vous continuer ?"), charges[i].champ, due);
    }
    if (s.heures.isEmpty())
        return refus(23, QStringLiteral("Veuillez indiquer le nombre d'heures travaillées par semaine SVP"),
                     QStringLiteral("CmbHS"));
    if (rogner(s.telephone).isEmpty())
        return refus(24, QStringLiteral("Veuillez saisir le numéro du téléphone de cet employeur dans la table employeur SVP!"));
    return {};
}

// Reads without checking: unreadable text falls back to zero or empty. The hours come from toInt
// on the trimmed list item, which gives 0 when that item is not a plain integer.
EnteteCi lireEnteteCi(const SaisieEnteteCi& s)
{
    EnteteCi e = lireDatesEtCharges(s);
    e.reference = rogner(s.reference);
    e.montant = lireMontantSaisi(s.montant).value_or(Monnaie());
    e.nombre = lireNombreSaisi(s.nombre).value_or(0);
    e.heures = rogner(s.heures).toInt();
    return e;
}

// The order differs from Verif_entete: the charges come before the dates, the date steps start at
// 7, and the dates' order and the day of entry share step 10.
ControleCi verifierModificationCi(const SaisieModificationCi& s, const QString& employeurEntete,
                                  const QDate& aujourdhui, int depuis)
{
    const QString champReference = rogner(s.reference);
    // Both sides are trimmed here, unlike the employer of a new header.
    if (champReference.left(8) != rogner(employeurEntete))
        return refus(1, kReferenceEmployeur);
    // A prompt in the ninth place means no digit follows the employer number. Otherwise the
    // prompts are removed before the length and digit test.
    if (champReference.mid(8, 1) == QLatin1String("_") || !referenceValide(referenceSaisie(champReference)))
        return refus(2, QStringLiteral("le numéro de référence est incorrecte"));
    // controlerTotauxModifies judges the amount and the count together. Its verdict chooses
    // between the two step-3 refusals, and its amount is the base of the three charges.
    const TotauxSaisis totaux = controlerTotauxModifies(s.montant, s.nombre);
    if (totaux.verdict == TotauxSaisis::NombreTropGrand)
        return refus(3, messageNombreTropGrand());
    if (totaux.verdict != TotauxSaisis::Corrects)
        return refus(3, QStringLiteral("Valeurs incorrectes!"));

    const QString* saisiesCharges[] = {&s.charge26, &s.charge1221, &s.charge0375};
    for (int i = 0; i < 3; ++i) {
        // A charge is stored as typed once the user keeps it: it must be a number.
        const auto typee = lireMontantSaisi(*saisiesCharges[i]);
        if (!typee)
            return refus(4 + i, QStringLiteral("Veuillez saisir un nombre!"), charges[i].champ);
        const Monnaie due = chargeAttendue(totaux.montant, charges[i].charge);
        // A charge that is not a number is refused first, even before depuis; only the difference
        // from the charge due can be skipped.
        if (4 + i >= depuis && *typee != due)
            return question(4 + i, QStringLiteral("controle charge"),
                            charges[i].questionModification + QStringLiteral("voulez vous Corriger ?"), charges[i].champ, due);
    }

    // The date steps are 7, 8 and 9 here.
    const DatesSaisies dates = lireDates(s.dateArret, s.dateReprise, aujourdhui, 7,
                                         QStringLiteral("dépassement de date de reprise du chantier (plus de 90j) SVP"));
    if (dates.refus)
        return *dates.refus;
    if (dates.arret >= dates.reprise || dates.reprise > aujourdhui)
        return refus(10, QStringLiteral("la date d'arrêt ne peut être ultérieure ou égale à la date de reprise du "
                                        "chantier, ou supérieure à la date du jour !!"));
    if (rogner(s.libelleAgence).isEmpty())
        return refus(11, QStringLiteral("Veuillez saisir le libellé de votre agence bancaire SVP !"),
                     QStringLiteral("txtAgBnq"));
    if (!compteModulo97(rogner(s.compte)))
        return refus(12, kCompteIncorrect, QStringLiteral("txtAgBnq"));
    return {};
}

// Unlike lireEnteteCi, the amount and the count come from controlerTotauxModifies, so they are the
// values the check judged.
EnteteCi lireModificationCi(const SaisieModificationCi& s)
{
    EnteteCi e = lireDatesEtCharges(s);
    e.reference = referenceSaisie(s.reference);
    const TotauxSaisis totaux = controlerTotauxModifies(s.montant, s.nombre);
    e.montant = totaux.montant;
    e.nombre = totaux.nombre;
    return e;
}
