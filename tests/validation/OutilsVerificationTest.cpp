#include <gtest/gtest.h>

#include "validation/OutilsVerification.h"
#include "AffichageQt.h"

namespace {

TEST(OutilsVerification, NombreEnTeteLitLeNombreDuDebut)
{
    struct Cas {
        const char* texte;
        double attendu;
    };
    const Cas cas[] = {
        {"2019", 2019},      {"  12.5abc", 12.5}, {"1 234,56", 1234}, {"", 0},        {"abc", 0},
        {"-3", -3},          {"+7", 7},           {"1.2.3", 1.2},     {"/1990", 0},   {"1990", 1990},
        {"0.", 0},           {"- 5", -5},         {"\t12", 12},       {"12,5", 12},   {"1e5", 1},
    };
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(nombreEnTete(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

TEST(OutilsVerification, EstNombreAccepteLePointOuLaVirgule)
{
    struct Cas {
        const char* texte;
        bool attendu;
    };
    const Cas cas[] = {
        {"123", true},   {"1500.75", true}, {"1500,75", true}, {"-1", true},   {" 12 ", true},
        {"", false},     {"12a", false},    {"1.2.3", false},  {"1,2.3", false}, {"12 34", false},
        {"-", false},    {".", false},      {".5", true},      {"000000000000", true},
        {"\t12", false}, {"- 1", false},    {"+5", true},      {"1.", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(estNombre(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

TEST(OutilsVerification, EnTeteNegatifEtMontantEnTete)
{
    EXPECT_TRUE(enTeteNegatif(u"-1"));
    EXPECT_TRUE(enTeteNegatif(u"-0,5"));
    EXPECT_TRUE(enTeteNegatif(u" - 123456789012345678901234"));
    EXPECT_FALSE(enTeteNegatif(u"-0"));
    EXPECT_FALSE(enTeteNegatif(u"-abc"));
    EXPECT_FALSE(enTeteNegatif(u"12"));

    struct Cas {
        const char* texte;
        qint64 dixMilliemes;
    };
    const Cas cas[] = {
        {"1500.75", 15007500}, {"1500,75", 15007500},   {"150abc", 1500000}, {"", 0},
        {"  1 000 000.00", 10000000000LL},                {"-5", -50000},      {"1.23456", 12346},
        {"1,500.75", 15000},   {"abc", 0},             {"\t-0,5", -5000},   {"99999999999999999999", INT64_MAX / 100},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(montantEnTete(QString::fromUtf8(c.texte)).dixMilliemes(), c.dixMilliemes) << c.texte;
}

TEST(OutilsVerification, EntierEnTeteSArreteALaMarqueDecimale)
{
    struct Cas {
        const char* texte;
        qint64 unites;
        bool negatif;
    };
    const Cas cas[] = {
        {"1500", 1500, false}, {"1 500", 1500, false}, {"-0", 0, true},   {"-", 0, true},
        {"abc", 0, false},     {"", 0, false},         {"12.5", 12, false}, {"-7x", -7, true},
    };
    for (const Cas& c : cas) {
        bool negatif = false;
        const std::optional<Monnaie> m = entierEnTete(QString::fromUtf8(c.texte), &negatif);
        ASSERT_TRUE(m.has_value()) << c.texte;
        EXPECT_EQ(m->dixMilliemes(), c.unites * 10000) << c.texte;
        EXPECT_EQ(negatif, c.negatif) << c.texte;
    }
    // Beyond the currency's range: no value, rather than one wrapped round.
    EXPECT_FALSE(entierEnTete(u"99999999999999999999").has_value());
}

TEST(OutilsVerification, MontantTronqueAuCentimeEtLectureDUnMontant)
{
    struct Cas {
        const char* texte;
        qint64 dixMilliemes;
    };
    const Cas cas[] = {{"12,345", 123400}, {"12", 120000}, {"12.5", 125000}, {"-12,5", -125000}, {"-0,5", -5000},
                       {"", 0},            {"x,5", 5000},  {"12,", 120000}};
    for (const Cas& c : cas)
        EXPECT_EQ(montantTronqueAuCentime(QString::fromUtf8(c.texte)).dixMilliemes(), c.dixMilliemes) << c.texte;
    EXPECT_THROW(montantTronqueAuCentime(u"12,3x"), AnomalieExecution);
    EXPECT_THROW(montantTronqueAuCentime(u"99999999999999999999"), AnomalieExecution);
    EXPECT_THROW(sommeOuAnomalie(Monnaie::depuisDixMilliemes(INT64_MAX), Monnaie::depuisDixMilliemes(1)), AnomalieExecution);

    EXPECT_EQ(lireMontant(u" 648,1125 "), Monnaie::depuisDixMilliemes(6481125));
    for (const char* faux : {"", "1 500", "12a", "1.2.3", "99999999999999999999"})
        EXPECT_FALSE(lireMontant(QString::fromUtf8(faux)).has_value()) << faux;
    EXPECT_THROW(montantOuAnomalie(u"12a"), AnomalieExecution);
}

TEST(OutilsVerification, LireDateJourMoisAnnee)
{
    EXPECT_EQ(lireDate(u"01/07/2019"), QDate(2019, 7, 1));
    EXPECT_EQ(lireDate(u" 1/7/2019 "), QDate(2019, 7, 1));
    EXPECT_EQ(lireDate(u"29/02/2020"), QDate(2020, 2, 29));
    for (const char* faux : {"29/02/2019", "31/04/2019", "", "01/01/19", "2019-01-01", "01/13/2019", "aa/bb/cccc", "01/01/2019/"})
        EXPECT_FALSE(lireDate(QString::fromUtf8(faux)).has_value()) << faux;
    EXPECT_THROW(dateOuAnomalie(u"31/02/2019"), AnomalieExecution);
}

TEST(OutilsVerification, DecouperChampsRogneEtExigeChaqueSeparateur)
{
    QString champs[3];
    decouperChamps(u" a ; b;c ;reste", champs, 3);
    EXPECT_EQ(champs[0], QStringLiteral("a"));
    EXPECT_EQ(champs[1], QStringLiteral("b"));
    EXPECT_EQ(champs[2], QStringLiteral("c"));
    EXPECT_THROW(decouperChamps(u"a;b;", champs, 3), AnomalieExecution);
    EXPECT_THROW(decouperChamps(u"", champs, 1), AnomalieExecution);
}

TEST(OutilsVerification, Majuscules)
{
    for (const char* cas : {"", "BENALI", "benali", "Ben Ali-2", "élodie", "a.b@mail.com"}) {
        QString t = QString::fromUtf8(cas);
        majuscules(t);
        EXPECT_EQ(t, QString::fromUtf8(cas).toUpper()) << cas;
    }
}

TEST(OutilsVerification, MorceauxDeTexte)
{
    EXPECT_EQ(gauche(QStringLiteral("abc"), 5).toString(), QStringLiteral("abc"));
    EXPECT_EQ(droite(QStringLiteral("abc"), 2).toString(), QStringLiteral("bc"));
    EXPECT_EQ(milieu(QStringLiteral("12345678_DAS_2019.TXT"), 14, 4).toString(), QStringLiteral("2019"));
    EXPECT_EQ(milieu(QStringLiteral("abc"), 5, 2).toString(), QString());
    EXPECT_EQ(rogner(u"\t a \t"), QStringLiteral("\t a \t"));
    EXPECT_EQ(rogner(u"  a b  "), QStringLiteral("a b"));
}

} // namespace
