/*
 * Tests the helpers that turn text typed in fields or read from files into digits, numbers,
 * amounts and dates, and turn dates back into text. Each test runs a table of cases through one or
 * two free functions and prints the input text on failure. Amounts come back as a Monnaie counted
 * in ten-thousandths of a unit. Dates are read either as d/m/yyyy or in the stored yyyy-mm-dd
 * form, and are written in both forms.
 */
#include <gtest/gtest.h>

#include "core/Main1.h"
#include "platform/LectureTexte.h"

namespace {

// The two digit checks differ only on the empty text. Any character other than an ASCII digit, a
// space or sign included, makes both of them false.
TEST(LectureTexte, ChiffresAsciiSeulement)
{
    struct Cas {
        const char* texte;
        bool seulement;   // seulementChiffres
        bool que;         // queDesChiffres: the same, the empty text refused
    };
    // The Arabic-Indic three is a digit in Unicode, but it is not an ASCII digit, so both checks
    // refuse it.
    const Cas cas[] = {
        {"0123456789", true, true}, {"", true, false},   {"12 3", false, false},
        {"-1", false, false},       {"1.5", false, false}, {"\u0663", false, false},   // an Arabic-Indic three
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(seulementChiffres(QString::fromUtf8(c.texte)), c.seulement) << c.texte;
        EXPECT_EQ(queDesChiffres(QString::fromUtf8(c.texte)), c.que) << c.texte;
    }
}

TEST(LectureTexte, RognerNeRetireQueLesBlancs)
{
    // Only spaces are trimmed. A tab at either end stops the trim, so the spaces inside it stay,
    // and a text of spaces alone comes back as a null QString.
    EXPECT_EQ(rogner(u"\t a \t"), QStringLiteral("\t a \t"));
    EXPECT_EQ(rogner(u"  a b  "), QStringLiteral("a b"));
    EXPECT_EQ(rogner(u"   "), QString());
}

// The value of the leading digits, blanks skipped: a text that does not begin
// with an ASCII digit (an untouched mask, a sign) reads as zero.
TEST(LectureTexte, NombreEnTeteNul)
{
    // Reading stops at the first character that is neither a digit nor a blank. So "0A1" stops at
    // A with zero, and "-5" stops at once.
    for (const char* nul : {"", "00000000000000000000", "____________________", " 0 0 ", "-5", "0A1", "\u0663"})
        EXPECT_TRUE(nombreEnTeteNul(QString::fromUtf8(nul))) << nul;
    // The blanks between digits are skipped, so " 0 7" reads as 07, which is not zero.
    for (const char* non : {"0001", " 0 7", "00710000000000000035"})
        EXPECT_FALSE(nombreEnTeteNul(QString::fromUtf8(non))) << non;
}

TEST(LectureTexte, NombreEnTeteLitLeNombreDuDebut)
{
    struct Cas {
        const char* texte;
        double attendu;
    };
    // A comma never counts as a decimal mark here, and an exponent is not read. So "1 234,56"
    // gives 1234 and "1e5" gives 1. A blank after the sign is skipped, so "- 5" gives -5. Sixteen
    // digits still come back exact as a double.
    const Cas cas[] = {
        {"2019", 2019},      {"  12.5abc", 12.5}, {"1 234,56", 1234}, {"", 0},        {"abc", 0},
        {"-3", -3},          {"+7", 7},           {"1.2.3", 1.2},     {"/1990", 0},   {"1990", 1990},
        {"0.", 0},           {"- 5", -5},         {"\t12", 12},       {"12,5", 12},   {"1e5", 1},
        {"123456789012345", 123456789012345.0},  {"1234567890123456", 1234567890123456.0}, {"0042", 42},
    };
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(nombreEnTete(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

TEST(LectureTexte, EstNombreAccepteLePointOuLaVirgule)
{
    struct Cas {
        const char* texte;
        bool attendu;
    };
    // A whole number is accepted with one point or one comma, a leading + or -, and surrounding
    // spaces. A tab, or a blank after the sign, is refused, though nombreEnTete skips both.
    const Cas cas[] = {
        {"123", true},   {"1500.75", true}, {"1500,75", true}, {"-1", true},   {" 12 ", true},
        {"", false},     {"12a", false},    {"1.2.3", false},  {"1,2.3", false}, {"12 34", false},
        {"-", false},    {".", false},      {".5", true},      {"000000000000", true},
        {"\t12", false}, {"- 1", false},    {"+5", true},      {"1.", true},
        // As the employee windows read a postal code or an account.
        {"16000", true}, {" 16000 ", true}, {"2,5", true},      {" ", false},    {"16A00", false},
        {"1 6", false},  {"..", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(estNombre(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

TEST(LectureTexte, NombreNonNegatifEnUneLecture)
{
    // A negative zero such as "-0" or "-0,0" counts as not negative, while "-0,5" does not.
    for (const char* texte : {"12", "-0", "-0,0", " 1,5 ", "+3", "1.", ".5", "100000,00"})
        EXPECT_TRUE(estNombreNonNegatif(QString::fromUtf8(texte))) << texte;
    for (const char* texte : {"-0,5", "-1", "1 5", "", "-", "12a", "1.2.3", "- 1"})
        EXPECT_FALSE(estNombreNonNegatif(QString::fromUtf8(texte))) << texte;
}

TEST(LectureTexte, EnTeteNegatifEtMontantEnTete)
{
    // True only when the leading value is below zero. "-0" is zero, and "-abc" has no digits. A
    // run of digits too long for any integer is still seen as negative.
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
    // The value is rounded to four decimals: 1.23456 gives 12346 ten-thousandths. The first point
    // or comma is the decimal mark, so "1,500.75" reads as 1.5, which is 15000. Twenty nines stop
    // at INT64_MAX / 100.
    const Cas cas[] = {
        {"1500.75", 15007500}, {"1500,75", 15007500},   {"150abc", 1500000}, {"", 0},
        {"  1 000 000.00", 10000000000LL},                {"-5", -50000},      {"1.23456", 12346},
        {"1,500.75", 15000},   {"abc", 0},             {"\t-0,5", -5000},   {"99999999999999999999", INT64_MAX / 100},
        // Plain amounts, around the limits of their short reading.
        {"123456789012", 1234567890120000LL}, {"1234567890123", 12345678901230000LL}, {"12.3456", 123456},
        {"12.34567", 123457}, {"0,5", 5000}, {"007.50", 75000}, {"5.", 50000}, {".5", 5000}, {"5,,5", 50000},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(montantEnTete(QString::fromUtf8(c.texte)).dixMilliemes(), c.dixMilliemes) << c.texte;
}

TEST(LectureTexte, EntierEnTeteSArreteALaMarqueDecimale)
{
    struct Cas {
        const char* texte;
        qint64 unites;
        bool negatif;
    };
    // Reading stops at the decimal mark, so "12.5" gives 12 units, that is 120000 ten-thousandths.
    // A leading minus sets negatif even when the value is zero, as with "-" or "-0".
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
    EXPECT_EQ(entierEnTete(u"-922337203685477").value().dixMilliemes(), -9223372036854770000LL);
    EXPECT_FALSE(entierEnTete(u"922337203685478").has_value());
    EXPECT_FALSE(entierEnTete(u"0000922337203685478x").has_value());
}

TEST(LectureTexte, ComparaisonExacteAvecUnEntier)
{
    struct Cas {
        const char* texte;
        qint64 valeur;
        int attendu;
    };
    // The result is -1, 0 or 1, and it is exact beyond the precision of a double:
    // "90.0000000000000000001" is above 90, and "89,9999999999999999999" is below it. Runs of
    // digits longer than a qint64 still compare correctly.
    const Cas cas[] = {
        {"90", 90, 0},       {"90.0000000000000000001", 90, 1}, {"89,9999999999999999999", 90, -1}, {"0", 0, 0},
        {"-0", 0, 0},        {"-0,0001", 0, -1},                {" 720 ", 720, 0},                  {"721", 720, 1},
        {"-1", 0, -1},       {"-1", -1, 0},                     {"-2.5", -2, -1},                   {"007", 7, 0},
        {"99999999999999999999999", 720, 1},                     {"-99999999999999999999999", -720, -1},
        // Plain amounts and long digit runs, read the short way.
        {"100000,00", 0, 1}, {"0,00", 0, 0}, {"0.0001", 0, 1}, {"720.5", 720, 1}, {"719,9999", 720, -1},
        {"5", -3, 1},        {"0", -1, 1},   {"999999999999999999", 720, 1}, {"1000000000000000000", 999999999999999999LL, 1},
        {"007.50", 7, 1},    {"12", 12, 0},  {"12.00000", 12, 0}, {"1234567890123.5", 1234567890123LL, 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(comparerNombre(QString::fromUtf8(c.texte), c.valeur), c.attendu) << c.texte << " / " << c.valeur;
    // A text that estNombre refuses gives no result at all, rather than a comparison.
    for (const char* texte : {"", "abc", "1 2", "1.2.3"})
        EXPECT_FALSE(comparerNombre(QString::fromUtf8(texte), 0).has_value()) << texte;
}

TEST(LectureTexte, LireDateJourMoisAnnee)
{
    // Day and month may have one or two digits, and blanks around the whole text are allowed.
    EXPECT_EQ(lireDate(u"01/07/2019"), QDate(2019, 7, 1));
    EXPECT_EQ(lireDate(u" 1/7/2019 "), QDate(2019, 7, 1));
    EXPECT_EQ(lireDate(u"29/02/2020"), QDate(2020, 2, 29));
    for (const char* faux : {"29/02/2019", "31/04/2019", "", "01/01/19", "2019-01-01", "01/13/2019", "aa/bb/cccc", "01/01/2019/"})
        EXPECT_FALSE(lireDate(QString::fromUtf8(faux)).has_value()) << faux;
}

// Every day written d/m/yyyy, in years whose leap rule differs, reads as the
// calendar's own day, and a day the calendar lacks (day or month 0, year 0,
// past the month's end) reads as none.
TEST(LectureTexte, LireDateSuitLeCalendrier)
{
    // QDate itself decides what is valid here, and it has no year 0. Each day is written both with
    // and without zero padding of day and month; the year is always padded to four digits.
    for (int annee : {0, 1, 4, 100, 400, 1582, 1600, 1900, 1999, 2000, 2023, 2024, 2100, 9999}) {
        for (int mois = 0; mois <= 13; ++mois) {
            for (int jour = 0; jour <= 32; ++jour) {
                const QDate attendue(annee, mois, jour);
                for (const QString& texte :
                     {QStringLiteral("%1/%2/%3").arg(jour).arg(mois).arg(annee, 4, 10, QLatin1Char('0')),
                      QStringLiteral("%1/%2/%3").arg(jour, 2, 10, QLatin1Char('0')).arg(mois, 2, 10, QLatin1Char('0')).arg(annee, 4, 10, QLatin1Char('0'))}) {
                    const std::optional<QDate> lue = lireDate(texte);
                    if (attendue.isValid())
                        EXPECT_EQ(lue, attendue) << texte.toStdString();
                    else
                        EXPECT_FALSE(lue.has_value()) << texte.toStdString();
                }
            }
        }
    }
    // The year must have exactly four digits, and day or month at most two. A blank, sign or other
    // separator inside the text is refused.
    for (const char* faux : {"1//12019", "//1/2019", "12/1/20190", "1/123/2019", "123/1/2019", " 1/ 1/2019", "1/1/ 2019",
                             "1-1-2019", "+1/1/2019", "01/01/201x"})
        EXPECT_FALSE(lireDate(QString::fromUtf8(faux)).has_value()) << faux;
}

TEST(LectureTexte, ValeurNombre)
{
    // Works like estNombre, but gives the value: the comma is a decimal mark and blanks around the
    // text are dropped. Anything else gives no value.
    EXPECT_EQ(valeurNombre(u" 1500,75 "), 1500.75);
    EXPECT_EQ(valeurNombre(u"-3"), -3.0);
    EXPECT_FALSE(valeurNombre(u"12a").has_value());
    EXPECT_FALSE(valeurNombre(u"").has_value());
}

} // namespace

// A stored date is yyyy-mm-dd, with two-digit month and day. A time after it is dropped. Padding
// of fewer digits or another layout gives no date.
TEST(LectureTexte, DatesStockeesEtTexteDesDates)
{
    const struct {
        const char* texte;
        QDate attendue;
    } cas[] = {
        {"2019-07-01", QDate(2019, 7, 1)},
        {"2019-07-01 00:00:00", QDate(2019, 7, 1)},
        {"2020-02-29", QDate(2020, 2, 29)},
        {"2019-02-29", QDate()},
        {"2019-13-01", QDate()},
        {"2019-7-01", QDate()},
        {"01/07/2019", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(lireDateStockee(QString::fromUtf8(c.texte)).value_or(QDate()), c.attendue);
    }
    // The displayed form pads day and month to two digits, and a null date gives an empty text.
    EXPECT_EQ(texteDate(QDate(2019, 7, 1)), QStringLiteral("01/07/2019"));
    EXPECT_EQ(texteDate(QDate(1905, 12, 31)), QStringLiteral("31/12/1905"));
    EXPECT_EQ(texteDate(QDate()), QString());
    EXPECT_EQ(texteDateStockee(QDate(2019, 7, 1)), QStringLiteral("2019-07-01"));
    // The stored form pads the year to four digits, so year 905 is written 0905.
    EXPECT_EQ(texteDateStockee(QDate(905, 12, 31)), QStringLiteral("0905-12-31"));
    EXPECT_EQ(texteDateStockee(QDate()), QString());
    // A stored date read back is the date written.
    EXPECT_EQ(lireDateStockee(texteDateStockee(QDate(2024, 2, 29))), QDate(2024, 2, 29));
}
