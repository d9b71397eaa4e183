/*
 * Tests the reading helpers used by the file checks. It covers integers and comparisons, amounts
 * in ten-thousandths truncated to the cent, overflow-checked sums and differences, the optional
 * and throwing forms of amount reading, decimal numbers, dates, field splitting, capitals and
 * substrings. The helpers ending in "OuAnomalie", and montantTronqueAuCentime and decouperChamps,
 * are expected to throw AnomalieExecution on text they cannot read or on a result out of range.
 */
#include <gtest/gtest.h>

#include "validation/OutilsVerification.h"
#include "AffichageQt.h"

namespace {

TEST(OutilsVerification, EntierEtComparaisonOuAnomalie)
{
    // Surrounding blanks are dropped. A comma part is cut off ("2,5" gives 2), while a dot is
    // rounded ("3.5" gives 4).
    EXPECT_EQ(entierOuAnomalie(u"40000"), 40000);
    EXPECT_EQ(entierOuAnomalie(u" -2 "), -2);
    EXPECT_EQ(entierOuAnomalie(u"2,5"), 2);
    EXPECT_EQ(entierOuAnomalie(u"3.5"), 4);
    for (const char* texte : {"", "abc", "99999999999999999999"})
        EXPECT_THROW(entierOuAnomalie(QString::fromUtf8(texte)), AnomalieExecution) << texte;
    // Text above the number compares as 1, as 90.01 against 90 shows. An inner blank makes the
    // text unreadable.
    EXPECT_EQ(comparerOuAnomalie(u"90.01", 90), 1);
    EXPECT_THROW(comparerOuAnomalie(u"9 0", 90), AnomalieExecution);
}

TEST(OutilsVerification, MontantTronqueAuCentimeEtLectureDUnMontant)
{
    struct Cas {
        const char* texte;
        qint64 dixMilliemes;
    };
    // Each amount is cut to the cent: "12,345" gives 12.34, that is 123400 ten-thousandths. An
    // empty text gives 0, a non-digit integer part counts as nothing ("x,5" gives 5000), and a
    // trailing comma is allowed.
    const Cas cas[] = {{"12,345", 123400}, {"12", 120000}, {"12.5", 125000}, {"-12,5", -125000}, {"-0,5", -5000},
                       {"", 0},            {"x,5", 5000},  {"12,", 120000}};
    for (const Cas& c : cas)
        EXPECT_EQ(montantTronqueAuCentime(QString::fromUtf8(c.texte)).dixMilliemes(), c.dixMilliemes) << c.texte;
    EXPECT_THROW(montantTronqueAuCentime(u"12,3x"), AnomalieExecution);
    EXPECT_THROW(montantTronqueAuCentime(u"99999999999999999999"), AnomalieExecution);
    // The sum and difference throw rather than wrap. INT64_MAX + 1, INT64_MAX - (-1) and 0 -
    // INT64_MIN all overflow, while 5 - (-7) gives 12.
    EXPECT_THROW(sommeOuAnomalie(Monnaie::depuisDixMilliemes(INT64_MAX), Monnaie::depuisDixMilliemes(1)), AnomalieExecution);
    EXPECT_EQ(differenceOuAnomalie(Monnaie::depuisDixMilliemes(5), Monnaie::depuisDixMilliemes(-7)),
              Monnaie::depuisDixMilliemes(12));
    EXPECT_THROW(differenceOuAnomalie(Monnaie::depuisDixMilliemes(INT64_MAX), Monnaie::depuisDixMilliemes(-1)),
                 AnomalieExecution);
    EXPECT_THROW(differenceOuAnomalie(Monnaie(), Monnaie::depuisDixMilliemes(INT64_MIN)), AnomalieExecution);

    // lireMontant keeps all four decimals, so 648,1125 gives 6481125. It returns an empty optional
    // where montantOuAnomalie throws.
    EXPECT_EQ(lireMontant(u" 648,1125 "), Monnaie::depuisDixMilliemes(6481125));
    for (const char* faux : {"", "1 500", "12a", "1.2.3", "99999999999999999999"})
        EXPECT_FALSE(lireMontant(QString::fromUtf8(faux)).has_value()) << faux;
    EXPECT_THROW(montantOuAnomalie(u"12a"), AnomalieExecution);
}

TEST(OutilsVerification, LecturesAvecAnomalie)
{
    // A comma is read as the decimal mark, and blanks around the text are dropped.
    EXPECT_DOUBLE_EQ(nombreOuAnomalie(u" 1500,75 "), 1500.75);
    EXPECT_THROW(nombreOuAnomalie(u"12a"), AnomalieExecution);
    EXPECT_THROW(nombreOuAnomalie(u""), AnomalieExecution);
    EXPECT_EQ(dateOuAnomalie(u"01/07/2019"), QDate(2019, 7, 1));
    // A day that does not exist in its month is refused.
    EXPECT_THROW(dateOuAnomalie(u"31/02/2019"), AnomalieExecution);
}

TEST(OutilsVerification, DecouperChampsRogneEtExigeChaqueSeparateur)
{
    QString champs[3];
    // Fields are trimmed and split at ';'. Only the first three are kept, and "reste" after the
    // third separator is ignored.
    decouperChamps(u" a ; b;c ;reste", champs, 3);
    EXPECT_EQ(champs[0], QStringLiteral("a"));
    EXPECT_EQ(champs[1], QStringLiteral("b"));
    EXPECT_EQ(champs[2], QStringLiteral("c"));
    // Each kept field needs its own ';' after it: "a;b;" lacks the third one, and "" lacks the
    // first.
    EXPECT_THROW(decouperChamps(u"a;b;", champs, 3), AnomalieExecution);
    EXPECT_THROW(decouperChamps(u"", champs, 1), AnomalieExecution);
}

TEST(OutilsVerification, Majuscules)
{
    for (const char* cas : {"", "BENALI", "benali", "Ben Ali-2", "élodie", "a.b@mail.com"}) {
        QString t = QString::fromUtf8(cas);
        // The result must equal QString::toUpper, including accented letters, for every case.
        majuscules(t);
        EXPECT_EQ(t, QString::fromUtf8(cas).toUpper()) << cas;
    }
}

TEST(OutilsVerification, MorceauxDeTexte)
{
    // A length past the end gives the whole text.
    EXPECT_EQ(gauche(QStringLiteral("abc"), 5).toString(), QStringLiteral("abc"));
    EXPECT_EQ(droite(QStringLiteral("abc"), 2).toString(), QStringLiteral("bc"));
    // Positions count from 1: position 14 of the file name is the first digit of 2019.
    EXPECT_EQ(milieu(QStringLiteral("12345678_DAS_2019.TXT"), 14, 4).toString(), QStringLiteral("2019"));
    // A start past the end gives an empty text.
    EXPECT_EQ(milieu(QStringLiteral("abc"), 5, 2).toString(), QString());
}

} // namespace
