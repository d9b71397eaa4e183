/*
 * Tests the DAS/DAC comparison helpers: reading a typed amount, summing boxes, checking a quarter
 * against its months, and comparing the annual DAS total with the DACs total. Tests are
 * table-driven, and a row may first set the regional locale through ParametresRegionaux. TearDown
 * puts back the C locale, so a French-locale test cannot carry a comma separator into the next.
 * boites turns a name-to-value map into the full list in BoitesDac order.
 */
#include <QLocale>
#include <map>
#include <gtest/gtest.h>

#include "platform/ParametresRegionaux.h"
#include "validation/ComparaisonDasDac.h"
#include "AffichageQt.h"

namespace {

class ComparaisonDasDacTest : public ::testing::Test {
protected:
    void TearDown() override { ParametresRegionaux::definirLocale(QLocale::c()); }
};

TEST_F(ComparaisonDasDacTest, SaisieDUnMontant)
{
    struct Cas {
        bool virgule;   // regional decimal separator ","
        const char* saisi;
        const char* reecrit;
        bool refuse;
    };
    // Columns: comma locale, typed text, expected rewritten text, refused. "150abc" keeps its
    // leading digits as "150", the spaces of " 1 000 " are dropped, and "-5" is refused with empty
    // text while "-0" reads "0".
    const Cas cas[] = {
        {false, "", "0", false},           {false, "150abc", "150", false},    {false, "1500.75", "1500.75", false},
        {false, "1500,75", "1500.75", false}, {false, "-5", "", true},         {false, " 1 000 ", "1000", false},
        {false, "-0", "0", false},          {true, "1500,75", "1500,75", false}, {true, "1500.75", "1500,75", false},
        {true, "-5", "", true},
    };
    for (const Cas& c : cas) {
        // The locale is set for each row because rows mix the two separators; under the comma
        // locale either separator is rewritten as ",", under the C locale as ".".
        ParametresRegionaux::definirLocale(c.virgule ? QLocale(QLocale::French, QLocale::France) : QLocale::c());
        const SaisieMontantDac s = saisirMontantDac(QString::fromUtf8(c.saisi));
        EXPECT_EQ(s.texte, QString::fromUtf8(c.reecrit)) << c.saisi;
        EXPECT_EQ(s.refuse, c.refuse) << c.saisi;
    }
}

TEST_F(ComparaisonDasDacTest, SommeDesBoites)
{
    // 1500.75 + 0 + 100.25 = 1601: empty and non-numeric boxes count as 0, and a comma is read
    // even under the C locale.
    EXPECT_EQ(SommeDac({"1500.75", "0", "", "abc", "100,25"}), QStringLiteral("1601"));
    EXPECT_EQ(SommeDac({}), QStringLiteral("0"));
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
    // Under the French locale 1500,75 + 0,5 = 1501,25, written back with a comma.
    EXPECT_EQ(SommeDac({"1500,75", "0,5"}), QStringLiteral("1501,25"));
}

TEST_F(ComparaisonDasDacTest, TrimestreCoherent)
{
    struct Cas {
        const char *m1, *m2, *m3, *t;
        bool attendu;
    };
    // A quarter is expected to be incoherent only when both it and one of its months hold a
    // non-zero amount: {"0","0","1","1"} fails, while a quarter of "0", a quarter with no months,
    // or an "abc" month passes.
    const Cas cas[] = {
        {"", "", "", "", true},          {"100", "", "", "0", true},  {"", "", "", "100", true},
        {"100", "50", "25", "", true},   {"", "50", "", "100", false}, {"0", "0", "1", "1", false},
        {"abc", "", "", "100", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TrimestreCoherent(c.m1, c.m2, c.m3, c.t), c.attendu) << c.m1 << "|" << c.m2 << "|" << c.m3 << "|" << c.t;
}

QStringList boites(const std::map<QString, QString>& saisies)
{
    QStringList t;
    // Values follow BoitesDac order, with an empty string for every box the map does not name, so
    // each test gives only the boxes it fills.
    for (const QString& nom : BoitesDac) {
        const auto it = saisies.find(nom);
        t << (it == saisies.end() ? QString() : it->second);
    }
    return t;
}

TEST_F(ComparaisonDasDacTest, TrimestresSaisisAvecLeursMois)
{
    const QString fin = QStringLiteral("\rLa Période Trimestrielle + Mensuelle(s) !!!\rVeuillez Corriger l'Erreur S.V.P !!!");
    struct Cas {
        std::map<QString, QString> saisies;
        QString liste;
    };
    const Cas cas[] = {
        {{{"TxtT1", "100"}, {"Txt02", "50"}}, "  T1"},
        {{{"TxtT3", "1"}, {"Txt07", "1"}, {"TxtT1", "1"}, {"Txt03", "1"}}, "T3  T1"},
        {{{"TxtT3", "1"}, {"Txt09", "1"}, {"TxtT4", "1"}, {"Txt10", "1"}, {"TxtT1", "1"}, {"Txt01", "1"}, {"TxtT2", "1"}, {"Txt06", "1"}},
         "T3  T4  T1  T2"},
    };
    for (const Cas& c : cas) {
        const ComparaisonDasDac r = comparerDasDacs(QStringLiteral("  1 000.00"), QStringLiteral("4"), boites(c.saisies));
        // A conflict yields exactly one box and no label, so the totals, here 1 000.00 against 4,
        // are not compared.
        ASSERT_EQ(r.boites.size(), 1);
        EXPECT_EQ(r.boites[0].texte, QStringLiteral("Vous Avez Saisi Pour Le(s) Trimestre(s) ") + c.liste + fin);
        EXPECT_EQ(r.boites[0].titre, QStringLiteral("DAS"));
        EXPECT_EQ(r.boites[0].style, IconeExclamation);
        EXPECT_EQ(r.labDAS3, QString());
    }
    // A quarter at 0 beside its months is no conflict.
    EXPECT_EQ(comparerDasDacs("100", "100", boites({{"TxtT3", "0"}, {"Txt07", "100"}})).labDAS3,
              QStringLiteral("Montant DAS Annuelle Egal au Total DACs"));
}

TEST_F(ComparaisonDasDacTest, ComparaisonDesTotaux)
{
    struct Cas {
        const char* das;
        const char* dacs;
        QString boite;
        int style;
        QString label;
    };
    // The expected label gives the difference after "De :  ": 1 000 000 − 900 000 gives 100000.
    // For a greater DAS total the box says "du" where the label says "au", and equality shows the
    // information icon.
    const Cas cas[] = {
        {"        1 000 000.00", "1000000", "Montant DAS Annuelle Egal au Total DACs", IconeInformation,
         "Montant DAS Annuelle Egal au Total DACs"},
        {"        1 000 000.00", "900000", "Montant DAS Annuelle Supérieur du Total DACs", IconeExclamation,
         "Montant DAS Annuelle Supérieur au Total DACs\rDe :  100000"},
        {"        1 000 000.00", "1100000", "Montant DAS Annuelle Inférieur au Total DACs", IconeExclamation,
         "Montant DAS Annuelle Inférieur au Total DACs\rDe :  100000"},
        {"        1 000 000.50", "1000000.5", "Montant DAS Annuelle Egal au Total DACs", IconeInformation,
         "Montant DAS Annuelle Egal au Total DACs"},
        // Nothing typed: the DAS total against 0; an empty DAS total reads 0.
        {"       240 000.50", "", "Montant DAS Annuelle Supérieur du Total DACs", IconeExclamation,
         "Montant DAS Annuelle Supérieur au Total DACs\rDe :  240000.5"},
        {"", "", "Montant DAS Annuelle Egal au Total DACs", IconeInformation, "Montant DAS Annuelle Egal au Total DACs"},
    };
    for (const Cas& c : cas) {
        const ComparaisonDasDac r = comparerDasDacs(QString::fromUtf8(c.das), QString::fromUtf8(c.dacs), boites({}));
        ASSERT_EQ(r.boites.size(), 1) << c.das;
        EXPECT_EQ(r.boites[0].texte, c.boite) << c.das;
        EXPECT_EQ(r.boites[0].titre, QStringLiteral("DAS"));
        EXPECT_EQ(r.boites[0].style, c.style) << c.das;
        EXPECT_EQ(r.labDAS3, c.label) << c.das;
    }
}

TEST_F(ComparaisonDasDacTest, DecimalesGardeesSousUneVirguleDecimale)
{
    // The decimals take part whatever the regional separator.
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
    // 1 000 000,50 − 1000000,25 = 0,25: the fractions survive reading, and the difference is
    // written with the locale's comma.
    const ComparaisonDasDac r = comparerDasDacs(QStringLiteral("        1 000 000,50"), QStringLiteral("1000000,25"), boites({}));
    EXPECT_EQ(r.labDAS3, QStringLiteral("Montant DAS Annuelle Supérieur au Total DACs\rDe :  0,25"));
}

} // namespace
