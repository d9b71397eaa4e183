/*
 * Checks Valider_Saisie, the entry check of one DAC line, against a period code and the cap
 * messages of one dialog. Every case starts from saisieValide and applies a Modification, a
 * function that edits the SaisieLigneDac; ensemble chains several of them. The verdict gives a
 * ControleLigneDac code, a message and the field to focus, the SujetQuestionDac questions asked on
 * the way, the hours the movement leaves in the period, and the values read. Separate tests pin
 * the exact texts, the wording picked by messagesPlafondAjout or messagesPlafondModification, the
 * values stored, and that the period's bounds come from the code passed in.
 */
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "core/Main1.h"
#include "dac/ControleLigneDac.h"

// The entry checks of a DAC line, Valider_Saisie, as a table of cases: a
// line, the period of its DAC, the refusal expected (or none), the questions
// asked on the way, and the hours the movement leaves in the period.

namespace {

using C = ControleLigneDac;
using Q = SujetQuestionDac;
using Modification = std::function<void(SaisieLigneDac&)>;

// Twelve characters; SansNumero is what an entry without an SS number holds.
const QString Dupont = QStringLiteral("120000000012");
const QString SansNumero = QStringLiteral("000000000000");

// Dupont's entry on 15 January 2020: 17 days (136 hours) for 20 000, which
// January 2020 accepts without a question.
SaisieLigneDac saisieValide()
{
    // The date is text in day/month/year form, and duration and base are text too, as typed into
    // the dialog.
    SaisieLigneDac s;
    s.mouvement = MouvementDac::Entree;
    s.date = QStringLiteral("15/01/2020");
    s.unite = UniteDureeDac::Jours;
    s.duree = QStringLiteral("17");
    s.assiette = QStringLiteral("20000");
    s.numSalarie = Dupont;
    return s;
}

// The movement with its date, the duration in its unit.
Modification mouvement(MouvementDac m, const char* date)
{
    // [=] copies m and the pointer; callers pass string literals, which live for the whole
    // program.
    return [=](SaisieLigneDac& s) {
        s.mouvement = m;
        s.date = QString::fromLatin1(date);
    };
}
Modification entree(const char* date) { return mouvement(MouvementDac::Entree, date); }
Modification sortie(const char* date) { return mouvement(MouvementDac::Sortie, date); }
Modification duree(UniteDureeDac u, const char* texte)
{
    return [=](SaisieLigneDac& s) {
        s.unite = u;
        s.duree = QString::fromLatin1(texte);
    };
}
Modification jours(const char* texte) { return duree(UniteDureeDac::Jours, texte); }
Modification heures(const char* texte) { return duree(UniteDureeDac::Heures, texte); }
Modification assiette(const char* texte)
{
    // Read as UTF-8 while dates and durations are read as Latin-1.
    return [=](SaisieLigneDac& s) { s.assiette = QString::fromUtf8(texte); };
}
Modification salarie(const QString& numero)
{
    return [=](SaisieLigneDac& s) { s.numSalarie = numero; };
}
Modification ensemble(std::initializer_list<Modification> modifications)
{
    // Copied into a vector because an initializer_list's array does not outlive this call, while
    // the lambda is called later.
    std::vector<Modification> liste(modifications);
    return [liste](SaisieLigneDac& s) {
        // Applied in list order, so a later change overrides an earlier one to the same field.
        for (const Modification& m : liste)
            m(s);
    };
}

struct Cas {
    const char* nom;
    const char* periode;
    Modification modifier;
    C controle;
    std::vector<Q> questions;
    // The expected hours are compared only when this is 0 or more.
    qint64 heuresPermises = -1;   // -1: not looked at
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }
std::string nomDuCas(const ::testing::TestParamInfo<Cas>& info) { return info.param.nom; }

// A wage base high enough to ask nothing for a quarter's hours.
const Modification GrosseAssiette = assiette("200000");

// Allowed hours are the days from the movement to the period's edge times 8: 15 to 31 January is
// 17 days, 136 hours; a whole January is 248; February to the 29th is 232; the first quarter is
// 728 in 2020 and 720 in 2021.
const Cas cas[] = {
    {"Acceptee", "202001", {}, C::Aucun, {}, 136},

    // The fields, in the order they are checked.
    {"SansMouvement", "202001", [](SaisieLigneDac& s) { s.mouvement = MouvementDac::Aucun; }, C::MouvementNonChoisi, {}},
    {"SansMouvementNiRien", "202001",
     [](SaisieLigneDac& s) { s = SaisieLigneDac(); }, C::MouvementNonChoisi, {}},
    {"DateVide", "202001", entree("__/__/____"), C::DateIncorrecte, {}},
    {"DateIncomplete", "202001", entree("15/01/20__"), C::DateIncorrecte, {}},
    {"DateInexistante", "202001", entree("30/02/2020"), C::DateIncorrecte, {}},
    {"SansUnite", "202001", [](SaisieLigneDac& s) { s.unite = UniteDureeDac::Aucune; }, C::UniteNonChoisie, {}},
    {"DureeVide", "202001", jours(""), C::DureeNonNumerique, {}},
    {"DureeEnLettres", "202001", jours("dix"), C::DureeNonNumerique, {}},
    {"DureeFractionnaireVirgule", "202001", jours("1,5"), C::DureeFractionnaire, {}},
    {"DureeFractionnairePoint", "202001", jours("1.5"), C::DureeFractionnaire, {}},
    {"DemiJour", "202001", jours("0,5"), C::DureeFractionnaire, {}},
    {"DureeEntiereAvecDecimalesNulles", "202001", jours("17,00"), C::Aucun, {}},
    {"DureeNulle", "202001", jours("0"), C::DureeIncorrecte, {}},
    {"DureeNegative", "202001", jours("-3"), C::DureeIncorrecte, {}},
    {"AssietteEnLettres", "202001", assiette("vingt"), C::AssietteNonNumerique, {}},
    {"AssietteDeuxSeparateurs", "202001", assiette("20.000,50"), C::AssietteNonNumerique, {}},
    {"AssietteVide", "202001", assiette(""), C::AssietteNonNumerique, {}},
    {"AssietteNulle", "202001", assiette("0,00"), C::AssietteNulle, {}},
    {"AssietteVirguleEtBlancs", "202001", assiette("20 000,75"), C::Aucun, {}},
    {"AssiettePoint", "202001", assiette("20000.75"), C::Aucun, {}},
    // A negative wage base passes its own check and meets the question.
    {"AssietteNegative", "202001", assiette("-100"), C::Aucun, {Q::SousLeSmig}},

    // A period code that names no month nor quarter.
    {"PeriodeTreizieme", "202013", {}, C::PeriodeInconnue, {}},
    {"PeriodeT5", "2020T5", {}, C::PeriodeInconnue, {}},
    {"PeriodeMinuscule", "2020t1", {}, C::PeriodeInconnue, {}},

    // January of a leap and of a common year: the entry on the 15th leaves
    // 17 days (136 hours).
    {"Janvier2020DixSeptJours", "202001", jours("17"), C::Aucun, {}, 136},
    {"Janvier2020DixHuitJours", "202001", jours("18"), C::DureeAuDelaDesJours, {}, 136},
    {"Janvier2021DixSeptJours", "202101", ensemble({entree("15/01/2021"), jours("17")}), C::Aucun, {}, 136},
    {"Janvier2021CentTrenteSeptHeures", "202101", ensemble({entree("15/01/2021"), heures("137")}),
     C::DureeAuDelaDesJours, {}, 136},
    // An entry before the period counts the whole month; then the cap of
    // 176 hours a month.
    {"EntreeAvantLaPeriode22Jours", "202001", ensemble({entree("01/11/2019"), jours("22")}), C::Aucun, {}, 248},
    {"EntreeAvantLaPeriode23Jours", "202001", ensemble({entree("01/11/2019"), jours("23")}), C::DureeAuDelaDuPlafond,
     {}, 248},
    {"Mois176Heures", "202001", ensemble({entree("01/11/2019"), heures("176")}), C::Aucun, {}, 248},
    {"Mois177Heures", "202001", ensemble({entree("01/11/2019"), heures("177")}), C::DureeAuDelaDuPlafond, {}, 248},
    // February ends on the 29th of a leap year only.
    {"Fevrier2020SortieLe29", "202002", sortie("29/02/2020"), C::Aucun, {}, 232},
    {"Fevrier2021SortieLe28", "202102", ensemble({sortie("28/02/2021"), jours("17")}), C::Aucun, {}, 224},
    {"Fevrier2021SortieLe1erMars", "202102", sortie("01/03/2021"), C::SortieHorsPeriode, {}},

    // The first quarter: 91 days in 2020, 90 in 2021; the cap of 528 hours.
    {"T1_2020Sortie66Jours", "2020T1", ensemble({sortie("31/03/2020"), jours("66"), GrosseAssiette}), C::Aucun, {},
     728},
    {"T1_2020Sortie67Jours", "2020T1", ensemble({sortie("31/03/2020"), jours("67"), GrosseAssiette}),
     C::DureeAuDelaDuPlafond, {}, 728},
    {"T1_2021Sortie66Jours", "2021T1", ensemble({sortie("31/03/2021"), jours("66"), GrosseAssiette}), C::Aucun, {},
     720},
    {"T1_2021Sortie528Heures", "2021T1", ensemble({sortie("31/03/2021"), heures("528"), GrosseAssiette}), C::Aucun,
     {}, 720},
    {"T1_2021Sortie529Heures", "2021T1", ensemble({sortie("31/03/2021"), heures("529"), GrosseAssiette}),
     C::DureeAuDelaDuPlafond, {}, 720},
    {"T1_2021EntreeAvantLaPeriode", "2021T1", ensemble({entree("15/12/2020"), jours("66"), GrosseAssiette}), C::Aucun,
     {}, 720},

    // The movement's date against the period; its bounds are inside.
    {"EntreeLeDernierJour", "202001", ensemble({entree("31/01/2020"), jours("1")}), C::Aucun, {}, 8},
    {"EntreeApresLaPeriode", "202001", entree("01/02/2020"), C::EntreeHorsPeriode, {}},
    {"SortieLaVeilleDeLaPeriode", "202001", sortie("31/12/2019"), C::SortieHorsPeriode, {}},
    {"SortieApresLaPeriode", "202001", sortie("01/02/2020"), C::SortieHorsPeriode, {}},
    {"SortieLePremierJourUnJour", "202001", ensemble({sortie("01/01/2020"), jours("1")}), C::Aucun, {}, 8},
    {"SortieLePremierJourHuitHeures", "202001", ensemble({sortie("01/01/2020"), heures("8")}), C::Aucun, {}, 8},
    {"SortieLePremierJourNeufHeures", "202001", ensemble({sortie("01/01/2020"), heures("9")}),
     C::DureeAuDelaDesJours, {}, 8},

    // The minimum hourly wage, 103.85: 176 hours at 103.85 make 18 277.60.
    {"SmigAuCentime", "202001", ensemble({entree("01/01/2020"), jours("22"), assiette("18277,60")}), C::Aucun, {}},
    {"SmigUnCentimeDessous", "202001", ensemble({entree("01/01/2020"), jours("22"), assiette("18277.59")}), C::Aucun,
     {Q::SousLeSmig}},
    {"SmigDixHeures", "202001", ensemble({entree("01/01/2020"), heures("10"), assiette("1038,5")}), C::Aucun, {}},
    {"SmigDixHeuresDessous", "202001", ensemble({entree("01/01/2020"), heures("10"), assiette("1038,4999")}), C::Aucun,
     {Q::SousLeSmig}},
    {"VingtMilleEn22Jours", "202001", ensemble({entree("01/01/2020"), jours("22"), assiette("20000")}), C::Aucun, {}},
    {"QuinzeMilleEn22Jours", "202001", ensemble({entree("01/01/2020"), jours("22"), assiette("15000")}), C::Aucun,
     {Q::SousLeSmig}},
    // The question comes before the cap that follows it.
    {"SmigPuisPlafond", "202001", ensemble({entree("01/11/2019"), jours("23"), assiette("100")}),
     C::DureeAuDelaDuPlafond, {Q::SousLeSmig}},

    // An employee without SS number: never leaving; asked about when he
    // entered more than 90 days before the period's end.
    {"SansNumeroSortant", "2020T1", ensemble({salarie(SansNumero), sortie("31/03/2020"), GrosseAssiette}),
     C::SortieSansNumeroSS, {}},
    {"SansNumeroEntre90Jours", "2020T1", ensemble({salarie(SansNumero), entree("01/01/2020"), GrosseAssiette}),
     C::Aucun, {}},
    {"SansNumeroEntre91Jours", "2020T1", ensemble({salarie(SansNumero), entree("31/12/2019"), GrosseAssiette}),
     C::Aucun, {Q::SansNumeroSS}},
    {"SansNumeroEntre90JoursAnneeCommune", "2021T1",
     ensemble({salarie(SansNumero), entree("31/12/2020"), GrosseAssiette}), C::Aucun, {}},
    {"SansNumeroEntre91JoursAnneeCommune", "2021T1",
     ensemble({salarie(SansNumero), entree("30/12/2020"), GrosseAssiette}), C::Aucun, {Q::SansNumeroSS}},
    {"SansNumeroPuisSmig", "2020T1", ensemble({salarie(SansNumero), entree("31/12/2019"), assiette("100")}), C::Aucun,
     {Q::SansNumeroSS, Q::SousLeSmig}},
    {"SansNumeroPuisEntreeHorsPeriode", "202001", ensemble({salarie(SansNumero), entree("01/02/2020")}),
     C::EntreeHorsPeriode, {}},
    {"SansNumeroQuestionPuisDureeRefusee", "202001",
     ensemble({salarie(SansNumero), entree("01/06/2019"), jours("32")}), C::DureeAuDelaDesJours, {Q::SansNumeroSS}},
    // Ten zeros followed by a key of its own still name no SS number.
    {"SansNumeroAutreCle", "202001", ensemble({salarie("000000000099"), sortie("15/01/2020")}), C::SortieSansNumeroSS,
     {}},
};

class ValiderSaisie : public ::testing::TestWithParam<Cas> {};

// Each row starts from the valid entry, and only non-empty Modifications are applied.
TEST_P(ValiderSaisie, Cas)
{
    const Cas& c = GetParam();
    SaisieLigneDac s = saisieValide();
    if (c.modifier)
        c.modifier(s);
    const VerdictLigneDac v = Valider_Saisie(s, QString::fromLatin1(c.periode), messagesPlafondAjout());
    EXPECT_EQ(v.controle, c.controle) << v.message.toStdString();
    // bloque() and the message follow the code: a refusal has a message, and an acceptance has
    // none.
    EXPECT_EQ(v.bloque(), c.controle != C::Aucun);
    EXPECT_EQ(v.message.isEmpty(), c.controle == C::Aucun);
    std::vector<Q> sujets;
    for (const QuestionLigneDac& q : v.questions)
        sujets.push_back(q.sujet);
    EXPECT_EQ(sujets, c.questions);
    if (c.heuresPermises >= 0) {
        EXPECT_EQ(v.heuresPermises, c.heuresPermises);
    }
}

// ValuesIn takes the whole cas array, naming each instance by nomDuCas.
INSTANTIATE_TEST_SUITE_P(Table, ValiderSaisie, ::testing::ValuesIn(cas), nomDuCas);

// Each refusal and question has its own words, and puts the focus on the
// field it is about.
TEST(ValiderSaisieMessages, TextesEtChamps)
{
    struct Attendu {
        Modification modifier;
        const char* periode;
        QString message;
        ChampLigneDac champ;
    };
    // An unknown period focuses no field, and an SS-less exit focuses the movement.
    const Attendu attendus[] = {
        {[](SaisieLigneDac& s) { s.mouvement = MouvementDac::Aucun; }, "202001",
         "Veuillez selectionner le type de mouvement SVP", ChampLigneDac::Mouvement},
        {entree("__/__/____"), "202001", "Veuillez saisir une date valide SVP", ChampLigneDac::Date},
        {[](SaisieLigneDac& s) { s.unite = UniteDureeDac::Aucune; }, "202001",
         "Veuillez selectionner le type de durée travaillée SVP", ChampLigneDac::Unite},
        {jours("x"), "202001", "Veuillez saisir une valeur correcte, pour la durée travailée", ChampLigneDac::Duree},
        {jours("1,5"), "202001",
         "La durée travaillée doit être un nombre entier de jours ou d'heures, veuillez rectifier SVP !",
         ChampLigneDac::Duree},
        {jours("0"), "202001", "Valeur de la durée travaillée incorrecte !", ChampLigneDac::Duree},
        {assiette("x"), "202001", "Veuillez saisir une valeur correcte, pour la valeur de l'assiette SVP",
         ChampLigneDac::Assiette},
        {assiette("0"), "202001", "valeur de L'assiette déclarée incorrecte !", ChampLigneDac::Assiette},
        {{}, "202013",
         "La période de la déclaration (202013) n'est ni un mois ni un trimestre, la ligne ne peut pas être "
         "enregistrée !",
         ChampLigneDac::Aucun},
        {ensemble({salarie(SansNumero), sortie("15/01/2020")}), "202001",
         "Si Cet employé est sortant, alors vous devez fournir un numéro de sécurité sociale valide !",
         ChampLigneDac::Mouvement},
        {entree("01/02/2020"), "202001", "la date d'entrée est hors limite, veuillez réctifier SVP !",
         ChampLigneDac::Date},
        {sortie("01/02/2020"), "202001", "la date de sortie est hors limite, veuillez réctifier SVP !",
         ChampLigneDac::Date},
        {jours("18"), "202001", "la durée travaillée en jours dépasse le seuil autorisé, veuillez rectifier SVP !",
         ChampLigneDac::Duree},
        {heures("137"), "202001", "la durée travaillée en heure dépasse le seuil autorisé, veuillez rectifier SVP !",
         ChampLigneDac::Duree},
    };
    for (const Attendu& a : attendus) {
        SaisieLigneDac s = saisieValide();
        if (a.modifier)
            a.modifier(s);
        const VerdictLigneDac v = Valider_Saisie(s, QString::fromLatin1(a.periode), messagesPlafondAjout());
        EXPECT_EQ(v.message, a.message);
        EXPECT_EQ(v.champ, a.champ) << a.message.toStdString();
    }

    SaisieLigneDac s = saisieValide();
    // The base of 1 falls under the minimum, and the entry is 91 days before 31 March, so both
    // questions are asked.
    ensemble({salarie(SansNumero), entree("31/12/2019"), jours("1"), assiette("1")})(s);
    const VerdictLigneDac v = Valider_Saisie(s, QStringLiteral("2020T1"), messagesPlafondAjout());
    // The SS question comes before the minimum-wage question.
    ASSERT_EQ(v.questions.size(), 2);
    EXPECT_EQ(v.questions[0].texte, "Cet employé n'a pas de numero SS, malgré qu'il est recruté depuis plus de 3 mois, "
                                    "voulez vous tout de même valider cette saisie ?");
    EXPECT_EQ(v.questions[1].texte, "l'assiette déclarée est en dessous du SMIG, voulez vous valider ses données ?");
}

// The cap refusal in each dialog's words: days or hours, month or quarter.
TEST(ValiderSaisieMessages, PlafondSelonLeDialogue)
{
    const QString joursSeuls = "la durée travaillée en jours dépasse le seuil autorisé, veuillez rectifier SVP !";
    struct Attendu {
        const char* periode;
        Modification modifier;
        QString ajout;
        QString modification;
    };
    // In the add dialog, days over the cap give the plain days text and hours give the text with
    // the cap; the modification dialog does the reverse.
    const Attendu attendus[] = {
        {"202001", ensemble({entree("01/11/2019"), jours("23"), GrosseAssiette}), joursSeuls,
         "la durée travaillée en jours dépasse le seuil autorisé, 176 H ou 22 jours par mois veuillez rectifier SVP !"},
        {"2020T1", ensemble({sortie("31/03/2020"), jours("67"), GrosseAssiette}), joursSeuls,
         "la durée travaillée en jours dépasse le seuil autorisé, 528 H par trimestre veuillez rectifier SVP !"},
        {"202001", ensemble({entree("01/11/2019"), heures("177"), GrosseAssiette}),
         "la durée travaillée en jours dépasse le seuil autorisé 176H par mois, veuillez rectifier SVP !", joursSeuls},
        {"2020T1", ensemble({sortie("31/03/2020"), heures("529"), GrosseAssiette}),
         "la durée travaillée en jours dépasse le seuil autorisé 528 H ou 66J par trimestre, veuillez rectifier SVP !",
         joursSeuls},
    };
    for (const Attendu& a : attendus) {
        SaisieLigneDac s = saisieValide();
        a.modifier(s);
        const VerdictLigneDac ajout = Valider_Saisie(s, QString::fromLatin1(a.periode), messagesPlafondAjout());
        const VerdictLigneDac modification =
            Valider_Saisie(s, QString::fromLatin1(a.periode), messagesPlafondModification());
        EXPECT_EQ(ajout.controle, C::DureeAuDelaDuPlafond);
        EXPECT_EQ(ajout.message, a.ajout);
        EXPECT_EQ(modification.message, a.modification);
        // Both dialogs refuse with the same code; in the modification dialog the focus goes to the
        // duration.
        EXPECT_EQ(modification.champ, ChampLigneDac::Duree);
    }
}

// What the chain read is what a line stores: the wage base exact to the
// cent whatever the decimal mark, the whole duration, the date.
TEST(ValiderSaisieValeurs, ValeursLuesUneFois)
{
    SaisieLigneDac s = saisieValide();
    // Blanks around and inside the base are dropped, and the comma is read as the decimal mark.
    ensemble({sortie("20/01/2020"), heures("120"), assiette(" 20 000,75 ")})(s);
    const VerdictLigneDac v = Valider_Saisie(s, QStringLiteral("202001"), messagesPlafondAjout());
    ASSERT_FALSE(v.bloque()) << v.message.toStdString();
    // Monnaie::lire is dereferenced because it may find no amount; here the comparison is to the
    // exact cent.
    EXPECT_EQ(v.assiette, *Monnaie::lire(QStringLiteral("20000.75")));
    EXPECT_EQ(v.duree, 120);
    EXPECT_EQ(v.unite, UniteDureeDac::Heures);
    EXPECT_EQ(v.date, QDate(2020, 1, 20));
    EXPECT_EQ(v.mouvement, MouvementDac::Sortie);
    EXPECT_EQ(v.debutPeriode, QDate(2020, 1, 1));
    EXPECT_EQ(v.finPeriode, QDate(2020, 1, 31));

    // Reuses s from above: every field that counts is replaced, and the point reads the same
    // amount as the comma.
    ensemble({entree("15/01/2020"), jours("17,0"), assiette("20000.75")})(s);
    const VerdictLigneDac point = Valider_Saisie(s, QStringLiteral("202001"), messagesPlafondAjout());
    EXPECT_EQ(point.assiette, v.assiette);
    EXPECT_EQ(point.duree, 17);
}

// The bounds are those of the header's own period, never those that an
// earlier call of any window left behind.
TEST(ValiderSaisieValeurs, BornesDeLaPeriodeDeLaDeclaration)
{
    // Each call of BornesPeriode for another period must leave no mark on the next verdict.
    BornesPeriode(QStringLiteral("2019T4"));
    SaisieLigneDac s = saisieValide();
    EXPECT_EQ(Valider_Saisie(s, QStringLiteral("2020T5"), messagesPlafondAjout()).controle, C::PeriodeInconnue);
    BornesPeriode(QStringLiteral("202001"));
    // An exit on 15 November 2019 for 10 days is outside 202001 but inside 201911, the period
    // given to the accepted call.
    ensemble({sortie("15/11/2019"), jours("10")})(s);
    EXPECT_EQ(Valider_Saisie(s, QStringLiteral("202013"), messagesPlafondAjout()).controle, C::PeriodeInconnue);
    EXPECT_EQ(Valider_Saisie(s, QStringLiteral("201911"), messagesPlafondAjout()).controle, C::Aucun);
}

} // namespace
