#include <gtest/gtest.h>

#include "platform/ParametresRegionaux.h"

namespace {
// Each case is checked under a locale whose decimal separator is "." and
// under one whose separator is ",". In the expected text "D" stands for the
// regional decimal separator and "G" for the regional thousands separator;
// every other character (blanks, parentheses, sign) is output as it stands.
struct CasFormat {
    const char* valeur;   // read with Monnaie::lire, also formatted as a double
    const char* format;
    const char* attendu;
};

const CasFormat casFormat[] = {
    // The system's amount pattern: blanks between the digit groups are literal
    // characters, shown even where no digit fills the places around them.
    {"1234.5", "## ### ### ###.00", "  1 234D50"},
    {"0", "## ### ### ###.00", "   D00"},
    {"0.004", "## ### ### ###.00", "   D00"},
    {"0.005", "## ### ### ###.00", "   D01"},
    {"7", "## ### ### ###.00", "   7D00"},
    {"999.995", "## ### ### ###.00", "  1 000D00"},
    {"12345678901.5", "## ### ### ###.00", "12 345 678 901D50"},
    {"-1234.5", "## ### ### ###.00", "-  1 234D50"},
    // More digits than places: the first place takes them all.
    {"123456789012345", "## ### ### ###.00", "123456 789 012 345D00"},
    {"1234.5", "## ### ### ### ###.00", "   1 234D50"},
    {"0", "## ### ### ### ###.00", "    D00"},
    {"12345678901234.5", "## ### ### ### ###.00", "12 345 678 901 234D50"},
    {"-5", "## ### ### ### ###.00", "-    5D00"},
    // Grouping by "," between digit places, with the regional separator; a
    // second section for negative amounts, shown without the sign.
    {"1234.5", "#,##0.00;(#,##0.00)", "1G234D50"},
    {"-1234.5", "#,##0.00;(#,##0.00)", "(1G234D50)"},
    {"0", "#,##0.00;(#,##0.00)", "0D00"},
    {"0.5", "#,##0.00;(#,##0.00)", "0D50"},
    {"-0.5", "#,##0.00;(#,##0.00)", "(0D50)"},
    {"999", "#,##0.00;(#,##0.00)", "999D00"},
    {"1000", "#,##0.00;(#,##0.00)", "1G000D00"},
    {"1234567.891", "#,##0.00;(#,##0.00)", "1G234G567D89"},
    {"-1234567", "#,##0", "-1G234G567"},
    {"1234.5", "## ###.00", "1 234D50"},
    {"12.5", "## ###.00", " 12D50"},
    {"0", "## ###.00", " D00"},
    {"123456.78", "## ###.00", "123 456D78"},
    {"1234567", "## ###.00", "1234 567D00"},
    {"1234.5", " ## ###.00", " 1 234D50"},
    {"0", " ## ###.00", "  D00"},
    {"99999.99", " ## ###.00", " 99 999D99"},
    // "0" always gives a digit, "#" only when there is one.
    {"5", "000", "005"},
    {"5.5", "00.00", "05D50"},
    {"0", "#", ""},
    {"0", "0", "0"},
    {"0.5", "0", "1"},
    {"5", "#.##", "5D"},
    {"5.1", "#.##", "5D1"},
    {"2.675", "0.00", "2D68"},
    {"-2.675", "0.00", "-2D68"},
    {"0", "0.00;(0.00);-", "-"},
};

QString attenduSous(const char* modele)
{
    QString s = QString::fromUtf8(modele);
    s.replace(QLatin1Char('D'), ParametresRegionaux::separateurDecimal());
    s.replace(QLatin1Char('G'), ParametresRegionaux::separateurMilliers());
    return s;
}

class FormatNombreLocale : public ::testing::TestWithParam<QLocale> {
protected:
    void SetUp() override { ParametresRegionaux::definirLocale(GetParam()); }
    void TearDown() override { ParametresRegionaux::definirLocale(QLocale::system()); }
};
} // namespace

TEST_P(FormatNombreLocale, MotifsDuSysteme)
{
    for (const CasFormat& c : casFormat) {
        const QString format = QString::fromUtf8(c.format);
        const auto m = Monnaie::lire(QString::fromUtf8(c.valeur));
        ASSERT_TRUE(m.has_value()) << c.valeur;
        const QString attendu = attenduSous(c.attendu);
        EXPECT_EQ(FormatNombre(*m, format), attendu) << c.valeur << " | " << c.format;
        EXPECT_EQ(FormatNombre(QString::fromUtf8(c.valeur).toDouble(), format), attendu)
            << c.valeur << " | " << c.format << " (double)";
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatNombreLocale,
                         ::testing::Values(QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                           QLocale(QLocale::French, QLocale::France)),
                         [](const ::testing::TestParamInfo<QLocale>& info) {
                             return info.param.name().replace(QLatin1Char('_'), QString()).toStdString();
                         });

// Computed doubles carry binary noise that must not reach the shown digits.
TEST(FormatNombre, DoublesCalcules)
{
    ParametresRegionaux::definirLocale(QLocale::c());
    EXPECT_EQ(FormatNombre(0.1 + 0.2, "0.00"), QStringLiteral("0.30"));
    EXPECT_EQ(FormatNombre(1.005, "0.00"), QStringLiteral("1.01"));
    EXPECT_EQ(FormatNombre(103.85 * 8 * 0.75, "## ###.00"), QStringLiteral(" 623.10"));
    EXPECT_EQ(FormatNombre(-0.0, "0.00"), QStringLiteral("0.00"));
    ParametresRegionaux::definirLocale(QLocale::system());
}

// The regional date conversion reads day first, and month first only what
// day first does not read.
TEST(ParametresRegionaux, ConversionDesDates)
{
    struct Cas {
        const char* texte;
        QDate attendue;   // invalid: not a date
    };
    const Cas cas[] = {
        {"02/03/2020", QDate(2020, 3, 2)},  {" 1/12/1980 ", QDate(1980, 12, 1)}, {"12/25/1980", QDate(1980, 12, 25)},
        {"2/29/2020", QDate(2020, 2, 29)},  {"2/29/2019", QDate()},              {"13/25/1980", QDate()},
        {"31/02/2020", QDate()},            {"__/__/____", QDate()},             {"", QDate()},
    };
    for (const Cas& c : cas) {
        const std::optional<QDate> lue = ParametresRegionaux::convertirDate(QString::fromUtf8(c.texte));
        EXPECT_EQ(lue.value_or(QDate()), c.attendue) << c.texte;
        EXPECT_EQ(lue.has_value(), c.attendue.isValid()) << c.texte;
    }
}

TEST(ParametresRegionaux, SeparateursSelonLaLocale)
{
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(ParametresRegionaux::separateurDecimal(), QLatin1Char(','));
    EXPECT_EQ(ParametresRegionaux::texteNombre(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(ParametresRegionaux::texteNombre(*Monnaie::lire(QStringLiteral("-0.25"))), QStringLiteral("-0,25"));
    Monnaie m;
    EXPECT_TRUE(ParametresRegionaux::convertirMonnaie(QStringLiteral("1234,5"), &m));
    EXPECT_EQ(m, *Monnaie::lire(QStringLiteral("1234.5")));
    // The other mark is not the regional decimal separator.
    EXPECT_FALSE(ParametresRegionaux::convertirMonnaie(QStringLiteral("1234.5")));
    QString texte = QStringLiteral("1.5;2,5");
    ParametresRegionaux::separateurRegional(texte);
    EXPECT_EQ(texte, QStringLiteral("1,5;2,5"));

    ParametresRegionaux::definirLocale(QLocale::c());
    EXPECT_EQ(ParametresRegionaux::separateurDecimal(), QLatin1Char('.'));
    EXPECT_EQ(ParametresRegionaux::texteNombre(1234.5), QStringLiteral("1234.5"));
    EXPECT_TRUE(ParametresRegionaux::convertirMonnaie(QStringLiteral("1,234.5"), &m));
    EXPECT_EQ(m, *Monnaie::lire(QStringLiteral("1234.5")));
    EXPECT_FALSE(ParametresRegionaux::convertirMonnaie(QStringLiteral("abc")));
    ParametresRegionaux::separateurRegional(texte);
    EXPECT_EQ(texte, QStringLiteral("1.5;2.5"));
    ParametresRegionaux::definirLocale(QLocale::system());
}

// The extreme amounts round and take their sign without leaving the 64-bit
// range (a file may declare the largest amount there is).
TEST(FormatNombre, MontantsExtremes)
{
    ParametresRegionaux::definirLocale(QLocale::c());
    const Monnaie plusGrand = Monnaie::depuisDixMilliemes(INT64_MAX);
    EXPECT_EQ(FormatNombre(plusGrand, "0.00"), QStringLiteral("922337203685477.58"));
    EXPECT_EQ(FormatNombre(plusGrand, "0"), QStringLiteral("922337203685478"));
    EXPECT_EQ(FormatNombre(plusGrand, "## ### ### ### ###.00"), QStringLiteral("922 337 203 685 477.58"));
    EXPECT_EQ(FormatNombre(-plusGrand, "0.00"), QStringLiteral("-922337203685477.58"));
    EXPECT_EQ(FormatNombre(Monnaie::depuisDixMilliemes(INT64_MIN), "0.0000"), QStringLiteral("-922337203685477.5807"));
    ParametresRegionaux::definirLocale(QLocale::system());
}
