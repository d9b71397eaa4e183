// The entry rules of a CI header, with no window: the 24 checks of a new
// header, the checks of its correction, the charges and the reference.

#include <functional>
#include <gtest/gtest.h>

#include "ci/ControlesEnteteCi.h"
#include "core/AideFenetresReference.h"
#include "core/Declarations.h"
#include "platform/ParametresRegionaux.h"

namespace {

// The fixed "today" passed to every check, 1 March 2024, so the date steps do not depend on the
// clock. A resumption on 01/03/2024 passes and one on 02/03/2024 is refused at step 13. Counting
// back 90 days from it gives 2 December 2023 as the earliest accepted resumption.
const QDate kAujourdhui(2024, 3, 1);

// Sets French regional settings for the length of each test, so a comma is the decimal mark in the
// entries below, and puts the system's settings back afterwards.
class ReglesCi : public ::testing::Test {
protected:
    // This is done in the constructor rather than in SetUp, so the locale is already French before
    // any entry of the test is built.
    ReglesCi() { ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France)); }
    ~ReglesCi() override { ParametresRegionaux::definirLocale(QLocale::system()); }
};

// A new header that passes every check: 1000 of indemnities for 2 employees,
// charges 260, 122,10 and 3,75.
SaisieEnteteCi enteteValide()
{
    // Each field is text as typed in a masked box, not a parsed value, so each case can alter one
    // text and see which step rejects it.
    SaisieEnteteCi s;
    s.employeur = "12345678";
    // The employer number 12345678 followed by five digits, which satisfies step 2 (same employer)
    // and step 3 (one to ten digits after it).
    s.reference = "1234567800001";
    s.banque = "001";
    s.agence = "12345";
    s.compte = "00112345678901234561";
    s.libelleAgence = "BNA BIR MOURAD RAIS";
    s.dateArret = "01/02/2024";
    s.dateReprise = "15/02/2024";
    // The three charges are exactly 26%, 12.21% and 0.375% of 1000, so steps 20 to 22 pass without
    // a question.
    s.montant = "1000";
    s.charge26 = "260";
    s.charge1221 = "122,1";
    s.charge0375 = "3,75";
    // The count is padded with blanks to five places, as a masked box gives it;
    // ValeursDUneEnteteAcceptee shows it read as 2.
    s.nombre = "    2";
    s.heures = "40";
    s.telephone = "0215512345";
    return s;
}

// A case of a check: a valid entry changed, and the first step that does not
// pass (0: every step passes) with its message, its field to focus, and for a
// question its title and the charge field it is about.
template <class Saisie> struct CasControle {
    // Used both as the gtest parameter name and as what PrintTo shows, so it must be a valid,
    // unique identifier.
    const char* nom;
    // Applied to a fresh valid entry, so each case differs from enteteValide or modificationValide
    // only by what it changes here.
    std::function<void(Saisie&)> changer;
    // The step number expected in ControleCi::etape, with 0 meaning the whole entry is accepted.
    int etape;
    QString message;
    QString focus = {};
    // Only read when etape is non-zero; the three last fields are left empty for plain refusals.
    ControleCi::Issue issue = ControleCi::Refus;
    QString titre = {};
    // The name of the charge field a question is about, such as SS26; it stays empty for a
    // refusal.
    QString champ = {};
};

// Lets gtest print a case by its name instead of dumping the bytes of the struct, which holds a
// std::function.
template <class Saisie> void PrintTo(const CasControle<Saisie>& c, std::ostream* os) { *os << c.nom; }

// Compares every reported field, so a case also fails when a check gives the right step but the
// wrong message, focus or title.
template <class Saisie> void verifierCas(const ControleCi& r, const CasControle<Saisie>& c)
{
    EXPECT_EQ(r.etape, c.etape);
    // For an accepted case the outcome must be Accepte whatever issue the case holds, since the
    // issue defaults to Refus.
    EXPECT_EQ(r.issue, c.etape ? c.issue : ControleCi::Accepte);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.focus, c.focus);
    EXPECT_EQ(r.titre, c.titre);
    EXPECT_EQ(r.champ, c.champ);
}

using CasEntete = CasControle<SaisieEnteteCi>;

// Combines the French-locale fixture with the parameter, so each instantiated case runs under
// French settings.
class VerifEntete : public ReglesCi, public ::testing::WithParamInterface<CasEntete> {};

TEST_P(VerifEntete, PremiereEtapeQuiNePassePas)
{
    const CasEntete& c = GetParam();
    SaisieEnteteCi s = enteteValide();
    // One change per case, then a single run from step 1, so the reported step is the first one
    // that fails.
    c.changer(s);
    verifierCas(Verif_entete(s, kAujourdhui), c);
}

// Messages shared by several cases are kept as constants; the expected texts, spaces and
// punctuation included, must match the checks exactly.
const QString kRib = "erreur au niveau du RIB, vérifier le code de la banque SVP !";
const QString kAgence = "erreur au niveau du RIB, vérifier le code de l'agence bancaire SVP !";
const QString kModulo = " Numèro de compte bancaire incorrecte  SVP !";
const QString kReference = "le numéro de référence est incorrecte !!";
const QString kNombre = "Veuillez saisir un nombre de salariés correct!";
const QString kCharge26 = "charges SS patronales '26%' incorrectes,  Voulez vous continuer ?";
const QString kCharge1221 = "charges CP '12.21%' TREVAQUIN incorrectes,  Voulez vous continuer ?";
const QString kCharge0375 = "charges CI '0.375%' TREVAQUIN incorrectes,  Voulez vous continuer ?";

// The cases follow the steps in order: each failing case breaks one rule, and the passing ones sit
// on a boundary, such as two or ten digits after the employer number, 90 days, today, or a count
// of 32767.
INSTANTIATE_TEST_SUITE_P(
    Ci, VerifEntete,
    ::testing::Values(
        CasEntete{"valide", [](SaisieEnteteCi&) {}, 0, "", ""},
        // 1 and 2: employer and reference.
        CasEntete{"sans_employeur", [](SaisieEnteteCi& s) { s.employeur.clear(); }, 1,
                  "Veuillez spécifier le numéro employeur SVP", "cmbemp"},
        CasEntete{"reference_d_un_autre_employeur", [](SaisieEnteteCi& s) { s.reference = "8765432100001"; }, 2,
                  "le numéro de référence ne correspond pas à cet employeur", "Mskreference"},
        // 3: the employer number followed by 1 to 10 digits, blanks around it left out.
        CasEntete{"numero_employeur_seul", [](SaisieEnteteCi& s) { s.reference = "12345678"; }, 3, kReference,
                  "Mskreference"},
        CasEntete{"suivi_de_deux_chiffres", [](SaisieEnteteCi& s) { s.reference = "  1234567812  "; }, 0, "", ""},
        CasEntete{"suivi_de_dix_chiffres", [](SaisieEnteteCi& s) { s.reference = "123456781234567890"; }, 0, "", ""},
        CasEntete{"suivi_de_onze_chiffres", [](SaisieEnteteCi& s) { s.reference = "1234567812345678901"; }, 3,
                  kReference, "Mskreference"},
        CasEntete{"suivi_d_un_nombre_decimal", [](SaisieEnteteCi& s) { s.reference = "1234567812,5"; }, 3, kReference,
                  "Mskreference"},
        CasEntete{"suivi_d_un_blanc", [](SaisieEnteteCi& s) { s.reference = "12345678 12"; }, 3, kReference,
                  "Mskreference"},
        CasEntete{"employeur_non_numerique", [](SaisieEnteteCi& s) {
                      // The reference is the employer followed by two digits, yet it is refused at
                      // step 3, so the employer part of the reference must itself be digits.
                      s.employeur = "ABCDEFGH";
                      s.reference = "ABCDEFGH12";
                  }, 3, kReference, "Mskreference"},
        // 4 to 8: bank, account, agency.
        CasEntete{"sans_banque", [](SaisieEnteteCi& s) { s.banque.clear(); }, 4, "Veuillez indiquer la banque SVP !",
                  "CmbBnq"},
        CasEntete{"compte_d_une_autre_banque", [](SaisieEnteteCi& s) { s.banque = "007"; }, 5, kRib, "MskNCompteBnq"},
        CasEntete{"agence_incomplete", [](SaisieEnteteCi& s) { s.agence = "123_5"; }, 6, kAgence, "MskNCompteBnq"},
        CasEntete{"intitule_d_agence_blanc", [](SaisieEnteteCi& s) { s.libelleAgence = "   "; }, 7,
                  "Veuillez saisir l'intitulé de votre agence bancaire SVP !", "txtAgBnq"},
        CasEntete{"compte_non_multiple_de_97", [](SaisieEnteteCi& s) { s.compte = "00112345678901234562"; }, 8, kModulo,
                  "txtAgBnq"},
        CasEntete{"compte_incomplet", [](SaisieEnteteCi& s) { s.compte = "0011234567890123456_"; }, 8, kModulo,
                  "txtAgBnq"},
        // 9 to 13: dates.
        CasEntete{"date_d_arret_vide", [](SaisieEnteteCi& s) { s.dateArret = "__/__/____"; }, 9,
                  "Veuillez saisir correctement la date d'arrêt du chantier SVP", "MskDateArret"},
        CasEntete{"date_de_reprise_vide", [](SaisieEnteteCi& s) { s.dateReprise = "__/__/____"; }, 10,
                  "Veuillez saisir correctement la date de reprise du chantier SVP", "MskDateReprise"},
        CasEntete{"date_de_reprise_inexistante", [](SaisieEnteteCi& s) { s.dateReprise = "30/02/2024"; }, 10,
                  "Veuillez saisir correctement la date de reprise du chantier SVP", "MskDateReprise"},
        CasEntete{"reprise_90_jours_avant", [](SaisieEnteteCi& s) {
                      // 2 December 2023 is exactly 90 days before 1 March 2024 (30 days left in
                      // December, 31 in January, 29 in the leap February), so this passes.
                      s.dateArret = "01/11/2023";
                      s.dateReprise = "02/12/2023";
                  }, 0, "", ""},
        CasEntete{"reprise_91_jours_avant", [](SaisieEnteteCi& s) {
                      // 1 December 2023 is 91 days before 1 March 2024, one day too many, so step
                      // 11 refuses it.
                      s.dateArret = "01/11/2023";
                      s.dateReprise = "01/12/2023";
                  }, 11, "LE Délai de complément du dossier doit être inféieur à 90j de la date de reprise!",
                  "MskDateReprise"},
        CasEntete{"arret_le_jour_de_la_reprise", [](SaisieEnteteCi& s) { s.dateArret = "15/02/2024"; }, 12,
                  "la date d'arrêt ne peut être ultérieure ou égale à la date de reprise du chantier", ""},
        CasEntete{"reprise_aujourd_hui", [](SaisieEnteteCi& s) { s.dateReprise = "01/03/2024"; }, 0, "", ""},
        CasEntete{"reprise_demain", [](SaisieEnteteCi& s) { s.dateReprise = "02/03/2024"; }, 13,
                  "la date de reprise ne peut être ultérieure à la date du jour ! ", ""},
        // 14 to 19: amounts and count.
        CasEntete{"montant_en_lettres", [](SaisieEnteteCi& s) { s.montant = "mille"; }, 14,
                  "Veuillez saisir une valeur correcte pour la somme des salaires!", ""},
        CasEntete{"montant_negatif", [](SaisieEnteteCi& s) { s.montant = "-1"; }, 14,
                  "Veuillez saisir une valeur correcte pour la somme des salaires!", ""},
        CasEntete{"charge_26_vide", [](SaisieEnteteCi& s) { s.charge26.clear(); }, 15,
                  "Veuillez saisir une valeur correcte pour les charges SS patronales!", ""},
        CasEntete{"charge_1221_negative", [](SaisieEnteteCi& s) { s.charge1221 = "-122,1"; }, 16,
                  "Veuillez saisir une valeur correcte pour les charges CP TREVAQUIN!", ""},
        CasEntete{"charge_0375_point_decimal", [](SaisieEnteteCi& s) { s.charge0375 = "3.75"; }, 17,
                  "Veuillez saisir une valeur correcte pour les charges CI TREVAQUIN!", ""},
        CasEntete{"nombre_vide", [](SaisieEnteteCi& s) { s.nombre = "     "; }, 18, kNombre, ""},
        CasEntete{"nombre_maximum", [](SaisieEnteteCi& s) { s.nombre = "32767"; }, 0, "", ""},
        CasEntete{"nombre_trop_grand", [](SaisieEnteteCi& s) { s.nombre = "32768"; }, 18,
                  "Le nombre de salariés ne peut dépasser 32767 !", ""},
        CasEntete{"cinq_neufs", [](SaisieEnteteCi& s) { s.nombre = "99999"; }, 18,
                  "Le nombre de salariés ne peut dépasser 32767 !", ""},
        CasEntete{"zero_et_zero", [](SaisieEnteteCi& s) {
                      // Amount and count both zero pass step 19, unlike the next two cases, where
                      // only one of them is zero.
                      s.montant = "0";
                      s.nombre = "00000";
                      s.charge26 = s.charge1221 = s.charge0375 = "0";
                  }, 0, "", ""},
        CasEntete{"zero_et_cinq", [](SaisieEnteteCi& s) {
                      // A zero amount with five employees fails step 19, and so does 1000 with
                      // zero employees below: the two must be zero together or non-zero together.
                      s.montant = "0";
                      s.nombre = "    5";
                  }, 19, "Valeurs incorrectes !", ""},
        CasEntete{"mille_et_zero", [](SaisieEnteteCi& s) { s.nombre = "00000"; }, 19, "Valeurs incorrectes !", ""},
        // 20 to 22: the charges to the cent, as questions.
        CasEntete{"charge_26_un_centime_de_plus", [](SaisieEnteteCi& s) { s.charge26 = "260,01"; }, 20, kCharge26, "",
                  ControleCi::Question, "controle charges SS", "SS26"},
        CasEntete{"charge_26_un_dixieme_de_centime", [](SaisieEnteteCi& s) { s.charge26 = "260,001"; }, 20, kCharge26,
                  "", ControleCi::Question, "controle charges SS", "SS26"},
        CasEntete{"charge_1221", [](SaisieEnteteCi& s) { s.charge1221 = "122"; }, 21, kCharge1221, "",
                  ControleCi::Question, "controle charges TREVAQUIN ", "SS1221"},
        CasEntete{"charge_0375", [](SaisieEnteteCi& s) { s.charge0375 = "3,7"; }, 22, kCharge0375, "",
                  ControleCi::Question, "controle charges TREVAQUIN ", "SS0375"},
        CasEntete{"charges_groupees", [](SaisieEnteteCi& s) {
                      // Group separators are accepted in amounts. The charges are the products
                      // rounded to the cent: 1234567.89 times 0.26 is 320987.6514, giving
                      // 320987.65; times 0.1221 is 150740.739369, giving 150740.74; times 0.00375
                      // is 4629.6295875, giving 4629.63.
                      s.montant = "1 234 567,89";
                      s.charge26 = "320 987,65";
                      s.charge1221 = "150 740,74";
                      s.charge0375 = "4 629,63";
                  }, 0, "", ""},
        // 23 and 24.
        CasEntete{"sans_heures", [](SaisieEnteteCi& s) { s.heures.clear(); }, 23,
                  "Veuillez indiquer le nombre d'heures travaillées par semaine SVP", "CmbHS"},
        CasEntete{"telephone_blanc", [](SaisieEnteteCi& s) { s.telephone = "  "; }, 24,
                  "Veuillez saisir le numéro du téléphone de cet employeur dans la table employeur SVP!", ""},
        // The first failing step is the one reported.
        CasEntete{"premiere_de_plusieurs", [](SaisieEnteteCi& s) {
                      // Three rules are broken, at steps 24, 9 and 4; only step 4 is reported.
                      s.telephone.clear();
                      s.dateArret = "__/__/____";
                      s.banque.clear();
                  }, 4, "Veuillez indiquer la banque SVP !", "CmbBnq"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A question answered Yes goes on with the next step; the others still run.
TEST_F(ReglesCi, QuestionsDesChargesPuisEtapesSuivantes)
{
    // Charges 26% and 0.375% are wrong and the telephone is empty, so the entry meets two
    // questions and then a refusal.
    SaisieEnteteCi s = enteteValide();
    s.charge26 = "1";
    s.charge0375 = "1";
    s.telephone.clear();
    // The first run stops at the 26% question and gives the expected charge, 260 for an amount of
    // 1000, so the caller can show it.
    ControleCi r = Verif_entete(s, kAujourdhui);
    EXPECT_EQ(r.etape, 20);
    EXPECT_EQ(r.champ, "SS26");
    EXPECT_EQ(r.attendue, Monnaie::depuisEntier(260));
    // Resuming from the step after the question stands for the answer Yes. Step 21 passes because
    // 122,1 is right, so the next stop is the 0.375% question, expecting 3.75, that is 37500
    // ten-thousandths.
    r = Verif_entete(s, kAujourdhui, r.etape + 1);
    EXPECT_EQ(r.etape, 22);
    EXPECT_EQ(r.attendue, Monnaie::depuisDixMilliemes(37500));
    // Resuming at 23 passes the hours and stops at the empty telephone, a refusal, not a question.
    r = Verif_entete(s, kAujourdhui, r.etape + 1);
    EXPECT_EQ(r.etape, 24);
    EXPECT_EQ(r.issue, ControleCi::Refus);
    // Refusals before the step of departure still count.
    s.dateArret.clear();
    // Starting at 23 skips no refusal: the date of stoppage, made empty, is still caught at step
    // 9, so the starting step only passes over the questions before it.
    EXPECT_EQ(Verif_entete(s, kAujourdhui, 23).etape, 9);
}

// One amount as text, with its three expected charges.
struct CasCharge {
    QString montant;
    Monnaie ss26;
    Monnaie cp1221;
    Monnaie ci0375;
};

// Exact, and rounded half away from zero, where a product in floating point
// falls on either side of the half cent.
TEST(ChargesCi, AuCentime)
{
    // Builds an amount from ten-thousandths, so 2600000 is 260.00 and 37500 is 3.75.
    auto c = [](std::int64_t dixMilliemes) { return Monnaie::depuisDixMilliemes(dixMilliemes); };
    // Each row is checked for the three rates. For 1234.56: 320.9856 gives 320.99, 150.740 gives
    // 150.74 and 4.6296 gives 4.63. For 12.5, 1.52625 gives 1.53 and 0.046875 gives 0.05. The last
    // row checks that the largest amount with cents does not overflow: 25999999999.9974 rounds to
    // 26000000000.00.
    const CasCharge cas[] = {
        {"1000", c(2600000), c(1221000), c(37500)},
        {"1234.56", c(3209900), c(1507400), c(46300)},
        {"12.5", c(32500), c(15300), c(500)},        // 1.52625 and 0.046875
        {"1.4", c(3600), c(1700), c(100)},           // 0.364, 0.17094, 0.00525
        {"0", c(0), c(0), c(0)},
        {"99999999999.99", c(260000000000000), c(122100000000000), c(3750000000000)},
    };
    for (const CasCharge& k : cas) {
        // Dereferenced unchecked: every amount in the table is expected to be readable.
        const Monnaie montant = *Monnaie::lire(k.montant);
        EXPECT_EQ(chargeAttendue(montant, ChargeCi::Securite26), k.ss26) << k.montant.toStdString();
        EXPECT_EQ(chargeAttendue(montant, ChargeCi::Cp1221), k.cp1221) << k.montant.toStdString();
        EXPECT_EQ(chargeAttendue(montant, ChargeCi::Ci0375), k.ci0375) << k.montant.toStdString();
    }
}

// The charges a field proposes pass the checks, whatever the decimal mark of
// the regional settings.
TEST(ChargesCi, PropositionsAccepteesSousChaqueReglage)
{
    // The same entry is built under a comma and under a point as the decimal mark, to show that a
    // proposed charge is written in the mark the checks then read back.
    for (const QLocale& locale : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        ParametresRegionaux::definirLocale(locale);
        const QChar sep = ParametresRegionaux::separateurDecimal();
        SaisieEnteteCi s = enteteValide();
        // The amount is written with the current decimal mark, so under both settings it is
        // 1234.56.
        s.montant = QString("1234") + sep + "56";
        s.charge26 = propositionCharge(s.montant, ChargeCi::Securite26);
        s.charge1221 = propositionCharge(s.montant, ChargeCi::Cp1221);
        s.charge0375 = propositionCharge(s.montant, ChargeCi::Ci0375);
        EXPECT_EQ(s.charge26, QString("320") + sep + "99");
        EXPECT_EQ(s.charge1221, QString("150") + sep + "74");
        EXPECT_EQ(s.charge0375, QString("4") + sep + "63");
        EXPECT_TRUE(Verif_entete(s, kAujourdhui).accepte()) << locale.name().toStdString();
        // An empty, zero or negative amount proposes the charge "0" rather than text the checks
        // would reject.
        EXPECT_EQ(propositionCharge("", ChargeCi::Securite26), "0");
        EXPECT_EQ(propositionCharge("0", ChargeCi::Securite26), "0");
        EXPECT_EQ(propositionCharge("-5", ChargeCi::Securite26), "0");
    }
    // This test uses no fixture, so it restores the system settings itself once both passes are
    // done.
    ParametresRegionaux::definirLocale(QLocale::system());
}

TEST_F(ReglesCi, ValeursDUneEnteteAcceptee)
{
    SaisieEnteteCi s = enteteValide();
    // Blanks around the reference are dropped on reading, as they are by step 3.
    s.reference = " 1234567800001 ";
    // A group blank with a decimal comma reads as 1000.50, that is 10005000 ten-thousandths.
    s.montant = "1 000,50";
    s.heures = "44";
    const EnteteCi e = lireEnteteCi(s);
    EXPECT_EQ(e.reference, "1234567800001");
    EXPECT_EQ(e.arret, QDate(2024, 2, 1));
    EXPECT_EQ(e.reprise, QDate(2024, 2, 15));
    // The charge 12.21% is read from the typed "122,1", giving 1221000 ten-thousandths, not
    // recomputed.
    EXPECT_EQ(e.montant, Monnaie::depuisDixMilliemes(10005000));
    EXPECT_EQ(e.nombre, 2);
    EXPECT_EQ(e.charge1221, Monnaie::depuisDixMilliemes(1221000));
    EXPECT_EQ(e.heures, 44);
}

TEST(ReferenceCi, SaisieEtForme)
{
    // The trailing underscores of the empty mask places are dropped, leaving the ten digits typed.
    EXPECT_EQ(referenceSaisie("1234567812________"), "1234567812");
    EXPECT_EQ(referenceSaisie("123456789012345678"), "123456789012345678");
    // A valid reference is the employer's eight digits plus one to ten more digits, so nine to
    // eighteen digits in all; a sign or a nineteenth digit makes it invalid.
    EXPECT_TRUE(referenceValide("123456781"));
    EXPECT_FALSE(referenceValide("12345678"));
    EXPECT_FALSE(referenceValide("1234567890123456789"));
    EXPECT_FALSE(referenceValide("12345678-1"));
    // An account must be twenty digits: the nineteen-digit form and the one ending in a mask
    // underscore are both refused.
    EXPECT_TRUE(compteModulo97("00112345678901234561"));
    EXPECT_FALSE(compteModulo97("0011234567890123456"));
    EXPECT_FALSE(compteModulo97("0011234567890123456_"));
}

// --- Correction of a header -------------------------------------------------------------

SaisieModificationCi modificationValide()
{
    // Unlike a new header, a correction holds no employer, bank or telephone; the employer number
    // is passed to the check separately.
    SaisieModificationCi s;
    // The reference as an eighteen-place mask gives it: thirteen digits, then underscores for the
    // empty places.
    s.reference = "1234567800001_____";
    // Leading blanks and a group blank in the amount are accepted, and it reads as 1000 (see
    // ModificationChargeGardee).
    s.montant = "  1 000,00";
    s.nombre = "2";
    s.charge26 = "260";
    s.charge1221 = "122,1";
    s.charge0375 = "3,75";
    s.dateArret = "01/02/2024";
    s.dateReprise = "15/02/2024";
    s.libelleAgence = "BNA BIR MOURAD RAIS";
    s.compte = "00112345678901234561";
    return s;
}

using CasModification = CasControle<SaisieModificationCi>;

class VerifModification : public ReglesCi, public ::testing::WithParamInterface<CasModification> {};

TEST_P(VerifModification, PremiereEtapeQuiNePassePas)
{
    const CasModification& c = GetParam();
    SaisieModificationCi s = modificationValide();
    c.changer(s);
    // The employer 12345678 matches the first eight digits of the valid reference, which step 1
    // compares.
    verifierCas(verifierModificationCi(s, "12345678", kAujourdhui), c);
}

// Step 3 refuses a zero amount, a zero count and a decimal count, so a correction cannot have zero
// employees the way a new header can.
const QString kValeurs = "Valeurs incorrectes!";
const QString kReferenceModifiee = "le numéro de référence est incorrecte";
const QString kDates = "la date d'arrêt ne peut être ultérieure ou égale à la date de reprise du chantier, ou supérieure "
                       "à la date du jour !!";

// A correction has twelve steps of its own, in a different order from a new header's, with
// different messages: charges come before dates, and the dates and the 90 days give other texts
// and focus.
INSTANTIATE_TEST_SUITE_P(
    Ci, VerifModification,
    ::testing::Values(
        CasModification{"valide", [](SaisieModificationCi&) {}, 0, ""},
        CasModification{"autre_employeur", [](SaisieModificationCi& s) { s.reference = "8765432100001_____"; }, 1,
                        "le numéro de référence ne correspond pas à cet employeur"},
        CasModification{"huit_chiffres", [](SaisieModificationCi& s) { s.reference = "12345678__________"; }, 2,
                        kReferenceModifiee},
        CasModification{"neuvieme_place_vide", [](SaisieModificationCi& s) { s.reference = "12345678_12_______"; }, 2,
                        kReferenceModifiee},
        CasModification{"neuf_chiffres", [](SaisieModificationCi& s) { s.reference = "123456781_________"; }, 0, ""},
        CasModification{"dix_huit_chiffres", [](SaisieModificationCi& s) { s.reference = "123456781234567890"; }, 0, ""},
        CasModification{"montant_nul", [](SaisieModificationCi& s) { s.montant = "0"; }, 3, kValeurs},
        CasModification{"montant_en_lettres", [](SaisieModificationCi& s) { s.montant = "mille"; }, 3, kValeurs},
        CasModification{"nombre_nul", [](SaisieModificationCi& s) { s.nombre = "0"; }, 3, kValeurs},
        CasModification{"nombre_decimal", [](SaisieModificationCi& s) { s.nombre = "2,5"; }, 3, kValeurs},
        CasModification{"nombre_trop_grand", [](SaisieModificationCi& s) { s.nombre = "99999"; }, 3,
                        "Le nombre de salariés ne peut dépasser 32767 !"},
        CasModification{"charge_26_fausse", [](SaisieModificationCi& s) { s.charge26 = "259,99"; }, 4,
                        "le montant des charges SS 26% est incorrecte, voulez vous Corriger ?", "",
                        ControleCi::Question, "controle charge", "SS26"},
        CasModification{"charge_26_en_lettres", [](SaisieModificationCi& s) { s.charge26 = "abc"; }, 4,
                        "Veuillez saisir un nombre!", "SS26"},
        CasModification{"charge_1221_fausse", [](SaisieModificationCi& s) { s.charge1221 = "0"; }, 5,
                        "le montant des charges TREVAQUIN CP 12.21% est incorrecte, voulez vous Corriger ?", "",
                        ControleCi::Question, "controle charge", "SS1221"},
        CasModification{"charge_0375_fausse", [](SaisieModificationCi& s) { s.charge0375 = "3,76"; }, 6,
                        "le montant des charges TREVAQUIN CP 0.375% est incorrecte, voulez vous Corriger ?", "",
                        ControleCi::Question, "controle charge", "SS0375"},
        CasModification{"date_d_arret_vide", [](SaisieModificationCi& s) { s.dateArret = "__/__/____"; }, 7,
                        "Veuillez saisir correctement la date d'arrêt du chantier SVP", "MskDateArret"},
        CasModification{"date_de_reprise_vide", [](SaisieModificationCi& s) { s.dateReprise = "__/__/____"; }, 8,
                        "Veuillez saisir correctement la date de reprise du chantier SVP", "MskDateReprise"},
        CasModification{"reprise_90_jours_avant", [](SaisieModificationCi& s) {
                            // 2 December 2023 is 90 days before 1 March 2024, accepted; 1 December
                            // is 91 days and is refused at step 9.
                            s.dateArret = "01/11/2023";
                            s.dateReprise = "02/12/2023";
                        }, 0, ""},
        CasModification{"reprise_91_jours_avant", [](SaisieModificationCi& s) {
                            // A wrong charge is a question, while an unreadable one is a refusal
                            // that focuses the SS26 field.
                            s.dateArret = "01/11/2023";
                            s.dateReprise = "01/12/2023";
                        }, 9, "dépassement de date de reprise du chantier (plus de 90j) SVP", "MskDateReprise"},
        CasModification{"arret_le_jour_de_la_reprise", [](SaisieModificationCi& s) { s.dateArret = "15/02/2024"; }, 10,
                        kDates},
        CasModification{"reprise_demain", [](SaisieModificationCi& s) { s.dateReprise = "02/03/2024"; }, 10, kDates},
        CasModification{"libelle_blanc", [](SaisieModificationCi& s) { s.libelleAgence = " "; }, 11,
                        "Veuillez saisir le libellé de votre agence bancaire SVP !", "txtAgBnq"},
        CasModification{"compte_non_multiple_de_97", [](SaisieModificationCi& s) { s.compte = "00112345678901234560"; },
                        12, " Numèro de compte bancaire incorrecte  SVP !", "txtAgBnq"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A charge kept as typed (the question answered) lets the later steps run.
TEST_F(ReglesCi, ModificationChargeGardee)
{
    // A charge one cent under 260 stops at the step 4 question, and the agency label is emptied to
    // be caught further on.
    SaisieModificationCi s = modificationValide();
    s.charge26 = "259,99";
    s.libelleAgence.clear();
    const ControleCi r = verifierModificationCi(s, "12345678", kAujourdhui);
    EXPECT_EQ(r.attendue, Monnaie::depuisEntier(260));
    // Resuming after the question, with the charge kept, gets past every later step up to the
    // empty agency label at step 11.
    EXPECT_EQ(verifierModificationCi(s, "12345678", kAujourdhui, r.etape + 1).etape, 11);
    // Only reading is tried here: underscores anywhere in the mask are removed, leaving
    // 1234567812, whereas the check refuses an empty ninth place.
    s.reference = "123456781_2_______";
    EXPECT_EQ(lireModificationCi(s).reference, "1234567812");
    EXPECT_EQ(lireModificationCi(s).montant, Monnaie::depuisEntier(1000));
    // The kept charge is stored as typed, 259.99, and not replaced by the expected 260.
    EXPECT_EQ(lireModificationCi(s).charge26, Monnaie::depuisDixMilliemes(2599900));
}

} // namespace
