/*
 * Checks the rules of one CI line without a window: the hours of a stoppage at eight per day, the
 * indemnity of hours times wage times 0.75 to the cent, the reading of hours and hourly wage under
 * the regional settings, and the ordered checks of verifierLigneCi for added and corrected lines
 * against the site's stoppage. A question or a missing header stops the checks, and a call can
 * resume them from the step after it. The fixture sets French settings for each test. Each case
 * starts from ligne() and kChantier and changes one field.
 */
#include <QLocale>
#include <gtest/gtest.h>

#include "MessagesLigneCi.h"
#include "ci/ControlesLigneCi.h"
#include "platform/ParametresRegionaux.h"

namespace {

// The site stopped from 1 to 15 February 2024.
const ChantierCi kChantier{QDate(2024, 2, 1), QDate(2024, 2, 15)};

// SetUp and TearDown switch to French settings and back for each test; a test may still switch the
// locale midway, as LectureDesHeuresEtDuSalaire does.
class ParametresFrancais : public ::testing::Test {
protected:
    void SetUp() override { ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France)); }
    void TearDown() override { ParametresRegionaux::definirLocale(QLocale::system()); }
};

// A line of the site's whole stoppage: 112 hours at 150,50.
SaisieLigneCi ligne()
{
    // Hire date, stoppage, resumption, hours and hourly wage. The stoppage is the site's whole
    // one: 14 days times 8 gives the 112 hours, and 112 times 150.50 times 0.75 gives an indemnity
    // of 12642.
    return {"01/01/2020", "01/02/2024", "15/02/2024", "112", "150,50"};
}

using ReglesLigneCi = ParametresFrancais;

TEST_F(ReglesLigneCi, HeuresDUnArret)
{
    // Eight hours per day of difference: 3 to 8 February is 5 days, so 40; 28 February to 1 March
    // 2024 is 2 days, so 16. The days are not ordered, so reversed dates give a negative count.
    EXPECT_EQ(heuresArret(QDate(2024, 2, 3), QDate(2024, 2, 8)), 40);
    EXPECT_EQ(heuresArret(QDate(2024, 2, 28), QDate(2024, 3, 1)), 16);   // 2024 is a leap year
    EXPECT_EQ(heuresArret(QDate(2024, 2, 8), QDate(2024, 2, 3)), -40);
}

// hours x wage x 0.75, to the cent, halves away from zero.
TEST_F(ReglesLigneCi, IndemniteAuCentime)
{
    struct Cas {
        qint64 heures;
        const char* salaire;
        const char* indemnite;
    };
    // Each row gives hours, wage and expected indemnity; the comments give the exact product
    // before rounding to the cent, so 0.0075 rounds up to 0.01 while 0.00495 falls to 0.
    const Cas cas[] = {
        {40, "100", "3000"},
        {112, "150.5", "12642"},
        {1, "0.01", "0.01"},          // 0.0075
        {1, "0.0066", "0"},           // 0.00495
        {3, "0.1", "0.23"},           // 0.225
        {7, "33.33", "174.98"},       // 174.9825
        {0, "150", "0"},
        {201, "1234.5678", "186111.10"},   // 186111.0959
    };
    for (const Cas& c : cas) {
        // Both texts use a decimal point, read under French settings, which relies on the other
        // mark also being accepted.
        const auto i = indemniteCi(c.heures, *Monnaie::lire(QString::fromLatin1(c.salaire)));
        ASSERT_TRUE(i.has_value()) << c.salaire;
        EXPECT_EQ(*i, *Monnaie::lire(QString::fromLatin1(c.indemnite))) << c.heures << " x " << c.salaire;
    }
    // A product too large for the type gives no value rather than a wrapped amount.
    EXPECT_FALSE(indemniteCi(HeuresMaximum, Monnaie::depuisEntier(900'000'000'000'000)).has_value());
    // The indemnity is written with French grouping and two decimals.
    EXPECT_EQ(texteIndemnite(Monnaie::depuisEntier(3000)), "3 000,00");
}

TEST_F(ReglesLigneCi, LectureDesHeuresEtDuSalaire)
{
    EXPECT_EQ(lireHeures(" 40 "), 40);
    EXPECT_EQ(lireHeures("0"), 0);
    // Refused: empty text, a sign, either decimal mark, the letter O for a zero, and 2147483648,
    // one more than the largest 32-bit signed integer.
    for (const char* refuse : {"", "-5", "12,5", "12.5", "4O", "2147483648"})
        EXPECT_FALSE(lireHeures(QString::fromLatin1(refuse)).has_value()) << refuse;

    struct Cas {
        const char* texte;
        const char* valeur;      // nullptr: refused
        const char* regional;    // the text the box receives
    };
    // Each row gives the typed text, the value expected (nullptr when refused) and the text
    // rewritten with the regional mark.
    const Cas francais[] = {
        {"12,5", "12.5", "12,5"},
        {"12.5", "12.5", "12,5"},   // the other mark, read once it is made the regional one
        {"00000000.00", "0", "00000000,00"},
        {"0", "0", "0"},
        {"-3", nullptr, nullptr},
        {"1.2.3", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"abc", nullptr, nullptr},
    };
    // Checks the value and the rewritten text, which is written to the pointer passed as second
    // argument.
    auto verifier = [](const Cas& c) {
        QString regional;
        const auto m = lireSalaireHoraire(QString::fromLatin1(c.texte), &regional);
        if (!c.valeur) {
            EXPECT_FALSE(m.has_value()) << c.texte;
            return;
        }
        ASSERT_TRUE(m.has_value()) << c.texte;
        EXPECT_EQ(*m, *Monnaie::lire(QString::fromLatin1(c.valeur))) << c.texte;
        EXPECT_EQ(regional, QString::fromLatin1(c.regional)) << c.texte;
    };
    for (const Cas& c : francais)
        verifier(c);
    // Under US settings the comma groups thousands, so "1,234.5" is 1234.5 and its text is kept as
    // it is.
    ParametresRegionaux::definirLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // A comma is the thousands separator there.
    for (const Cas& c : {Cas{"12.5", "12.5", "12.5"}, Cas{"1,234.5", "1234.5", "1,234.5"}})
        verifier(c);
}

// The checks of a line, in their order, for a new line and for a corrected
// one: the dates among themselves and against the site's, the hours, the 200
// hours question, the wage and the indemnity.
TEST_F(ReglesLigneCi, ControlesDUneLigne)
{
    // Each case gives the expected message for an added line and for a corrected one, an empty
    // message meaning accepted.
    struct Cas {
        const char* nom;
        SaisieLigneCi saisie;
        QString ajout;          // "" : accepted
        QString modification;
    };
    auto avec = [](auto modifier) {
        SaisieLigneCi s = ligne();
        modifier(s);
        return s;
    };
    // Rows follow the order of the steps: dates among themselves, dates against the site's, hours,
    // the 200-hour question, wage, then indemnity. The last two rows sit on the cent: 0.006 times
    // 0.75 is 0.0045, which rounds to 0, while 0.007 gives 0.00525, which rounds to 0.01.
    const Cas cas[] = {
        {"valide", ligne(), "", ""},
        {"embauche vide", avec([](auto& s) { s.dateEmbauche = "__/__/____"; }), kDates, kDates},
        {"31 février", avec([](auto& s) { s.dateReprise = "31/02/2024"; }), kDates, kDates},
        {"reprise le jour de l'arrêt", avec([](auto& s) { s.dateReprise = "01/02/2024"; }), kRepriseAvantArret,
         kRepriseAvantArret},
        {"reprise avant l'arrêt", avec([](auto& s) { s.dateReprise = "31/01/2024"; }), kRepriseAvantArret,
         kRepriseAvantArret},
        {"embauche le jour de l'arrêt", avec([](auto& s) { s.dateEmbauche = "01/02/2024"; }), kEmbauche, kEmbauche},
        // The stoppage before the site's: only a corrected line is refused.
        {"arrêt la veille du chantier", avec([](auto& s) { s.dateArret = "31/01/2024"; }), "", kArretChantier},
        {"arrêt le jour du chantier", avec([](auto& s) { s.dateArret = "01/02/2024"; }), "", ""},
        {"reprise le jour du chantier", avec([](auto& s) { s.dateReprise = "15/02/2024"; }), "", ""},
        {"reprise le lendemain du chantier", avec([](auto& s) { s.dateReprise = "16/02/2024"; }), kRepriseChantier,
         kRepriseChantier},
        {"heures négatives", avec([](auto& s) { s.heures = "-8"; }), kHeures, kHeures},
        {"heures décimales", avec([](auto& s) { s.heures = "7,5"; }), kHeures, kHeures},
        {"heures en lettres", avec([](auto& s) { s.heures = "huit"; }), kHeures, kHeures},
        {"200 heures", avec([](auto& s) { s.heures = "200"; }), "", ""},
        {"201 heures", avec([](auto& s) { s.heures = "201"; }), kQuestion200, kQuestion200},
        {"salaire négatif", avec([](auto& s) { s.salaireHoraire = "-150"; }), kSalaire, kSalaire},
        {"salaire illisible", avec([](auto& s) { s.salaireHoraire = "1,2,3"; }), kSalaire, kSalaire},
        {"salaire à l'autre séparateur", avec([](auto& s) { s.salaireHoraire = "150.50"; }), "", ""},
        {"aucune heure", avec([](auto& s) { s.heures = "0"; }), kIndemnite, kIndemnite},
        {"indemnité sous le centime", avec([](auto& s) { s.heures = "1"; s.salaireHoraire = "0,006"; }), kIndemnite,
         kIndemnite},
        {"indemnité d'un centime", avec([](auto& s) { s.heures = "1"; s.salaireHoraire = "0,007"; }), "", ""},
    };
    for (const Cas& c : cas) {
        const ControleCi ajout = verifierLigneCi(c.saisie, kChantier, OperationLigneCi::Ajout);
        const ControleCi modification = verifierLigneCi(c.saisie, kChantier, OperationLigneCi::Modification);
        EXPECT_EQ(ajout.message, c.ajout) << c.nom;
        EXPECT_EQ(modification.message, c.modification) << c.nom;
        // No check of an added line names a field to focus.
        EXPECT_TRUE(ajout.focus.isEmpty()) << c.nom;
    }
}

TEST_F(ReglesLigneCi, QuestionDes200HeuresPuisLaSuite)
{
    SaisieLigneCi s = ligne();
    s.heures = "201";
    // 201 hours raises a question with no title.
    const ControleCi question = verifierLigneCi(s, kChantier, OperationLigneCi::Ajout);
    EXPECT_EQ(question.issue, ControleCi::Question);
    EXPECT_TRUE(question.titre.isEmpty());
    // Answered Yes, the checks go on from the next step.
    EXPECT_TRUE(verifierLigneCi(s, kChantier, OperationLigneCi::Ajout, question.etape + 1).accepte());
    // Resuming after the question still checks the wage, so the wage step comes after the 200-hour
    // one.
    s.salaireHoraire = "x";
    EXPECT_EQ(verifierLigneCi(s, kChantier, OperationLigneCi::Ajout, question.etape + 1).message, kSalaire);

    // A declaration whose header could not be read gets no line.
    const ControleCi sansEntete = verifierLigneCi(ligne(), std::nullopt, OperationLigneCi::Ajout);
    // With no site dates, a line is refused at step 4.
    EXPECT_EQ(sansEntete.issue, ControleCi::Refus);
    EXPECT_EQ(sansEntete.etape, 4);
}

TEST_F(ReglesLigneCi, ValeursStockees)
{
    // The wage is typed with a point under French settings; the stored values are parsed once, the
    // stoppage from 3 to 8 February counting as 40 hours.
    const LigneCi l = lireLigneCi({"01/01/2020", "03/02/2024", "08/02/2024", "40", "100.25"});
    EXPECT_EQ(l.embauche, QDate(2020, 1, 1));
    EXPECT_EQ(l.arret, QDate(2024, 2, 3));
    EXPECT_EQ(l.reprise, QDate(2024, 2, 8));
    EXPECT_EQ(l.heures, 40);
    EXPECT_EQ(l.salaireHoraire, *Monnaie::lire("100.25"));
    // The indemnity is computed on reading: 40 times 100.25 times 0.75 is 3007.50.
    EXPECT_EQ(l.indemnite, *Monnaie::lire("3007.50"));
}

} // namespace
