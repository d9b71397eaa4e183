/*
 * Tests fixed-point amounts kept as a 64-bit count of ten-thousandths. They cover reading from
 * text with either decimal mark and several kinds of group space, exact sums, rates, rounding to
 * the cent, and conversion to text and from QVariant. Each case checks the count itself through
 * dixMilliemes, so a wrong rounding shows as an integer off by one.
 */
#include <gtest/gtest.h>

#include <QVariant>

#include "platform/Monnaie.h"

namespace {
// Gives the parsed count, or nullopt when the text is refused, so that each case compares against
// a single optional.
std::optional<std::int64_t> lu(const char* texte)
{
    const auto m = Monnaie::lire(QString::fromUtf8(texte));
    return m ? std::optional<std::int64_t>(m->dixMilliemes()) : std::nullopt;
}
} // namespace

TEST(Monnaie, Lire)
{
    struct Cas {
        const char* texte;
        std::optional<std::int64_t> attendu;   // ten-thousandths
    };
    // Both ',' and '.' mark the decimals, but a comma next to a dot is refused. For example,
    // "12.34565" is 123456.5 ten-thousandths, which rounds to 123457.
    const Cas cas[] = {
        {"123", 1230000},
        {"-12.5", -125000},
        {"-0.5", -5000},
        {"+7", 70000},
        {"1 234,56", 12345600},
        {"1\u00A0234,56", 12345600},
        {"1\u202F234.56", 12345600},
        {"  42  ", 420000},
        {".5", 5000},
        {"5.", 50000},
        {"0,0001", 1},
        // Beyond four decimals: rounded to the nearest, halves away from zero.
        {"12.34567", 123457},
        {"12.34564", 123456},
        {"12.34565", 123457},
        {"-12.34565", -123457},
        {"0.99995", 10000},
        {"12.345649999", 123456},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,234.56", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"12-", std::nullopt},
        {"1e3", std::nullopt},
        {"--1", std::nullopt},
        // Too large for four decimals in 64 bits: refused, never wrapped.
        {"922337203685479", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"922337203685477", 9223372036854770000},
    };
    // 922337203685479 times 10000 is 9223372036854790000, which is past INT64_MAX
    // (9223372036854775807), so it is refused. 922337203685477 gives 9223372036854770000, which
    // fits.
    for (const Cas& c : cas)
        EXPECT_EQ(lu(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(Monnaie, SommesExactes)
{
    // A default amount is zero. Ten additions of 1000 ten-thousandths give exactly 10000, where
    // ten double additions of 0.1 do not give 1.0.
    Monnaie somme;
    const Monnaie dixieme = *Monnaie::lire(QStringLiteral("0.1"));
    for (int i = 0; i < 10; ++i)
        somme += dixieme;
    EXPECT_EQ(somme, Monnaie::depuisEntier(1));
    EXPECT_EQ(Monnaie::depuisDouble(0.1) + Monnaie::depuisDouble(0.2), Monnaie::depuisDouble(0.3));
    EXPECT_EQ(somme - dixieme, *Monnaie::lire(QStringLiteral("0.9")));
    EXPECT_LT(-somme, Monnaie());
    // A rate applied to an amount, rounded to four decimals.
    EXPECT_EQ(Monnaie::lire(QStringLiteral("103.85"))->fois(0.75), *Monnaie::lire(QStringLiteral("77.8875")));
    EXPECT_EQ(Monnaie::depuisEntier(1000).fois(0.12210), *Monnaie::lire(QStringLiteral("122.1")));
    // 0.00005 is half a ten-thousandth, and rounding away from zero turns it into 1 or -1.
    EXPECT_EQ(Monnaie::depuisDouble(0.00005).dixMilliemes(), 1);
    EXPECT_EQ(Monnaie::depuisDouble(-0.00005).dixMilliemes(), -1);
}

TEST(Monnaie, AuCentimeLesMoitiesLoinDeZero)
{
    struct Cas {
        std::int64_t dixMilliemes;
        std::int64_t attendu;
    };
    // 33750 is 337.5 cents, which rounds to 338, giving 33800. INT64_MAX ends in 07, which rounds
    // down to ...800, that is INT64_MAX - 7.
    const Cas cas[] = {{33750, 33800}, {33749, 33700}, {-33750, -33800}, {-33749, -33700}, {1234500, 1234500}, {49, 0},
                       {-50, -100}, {INT64_MAX, INT64_MAX - 7}};
    for (const Cas& c : cas)
        EXPECT_EQ(Monnaie::depuisDixMilliemes(c.dixMilliemes).auCentime().dixMilliemes(), c.attendu) << c.dixMilliemes;
}

TEST(Monnaie, TexteEtVariant)
{
    struct Cas {
        std::int64_t dixMilliemes;
        const char* texte;
    };
    // Trailing zeros of the decimals are dropped (12345000 gives "1234.5"). INT64_MIN is written
    // in full, even though its magnitude has no positive int64.
    const Cas cas[] = {{12345000, "1234.5"}, {0, "0"}, {-5000, "-0.5"}, {1, "0.0001"}, {10000, "1"}, {-12345678, "-1234.5678"},
                       {-10, "-0.001"}, {1020300, "102.03"}, {INT64_MAX, "922337203685477.5807"},
                       {INT64_MIN, "-922337203685477.5808"}};
    for (const Cas& c : cas)
        EXPECT_EQ(Monnaie::depuisDixMilliemes(c.dixMilliemes).texte(), QString::fromUtf8(c.texte));

    EXPECT_EQ(Monnaie::depuisVariant(QVariant(3)), Monnaie::depuisEntier(3));
    EXPECT_EQ(Monnaie::depuisVariant(QVariant(qlonglong(-4))), Monnaie::depuisEntier(-4));
    // The double 0.1 becomes 1000, and the text "12,5" is read with a comma as its decimal mark.
    EXPECT_EQ(Monnaie::depuisVariant(QVariant(0.1)), Monnaie::depuisDixMilliemes(1000));
    EXPECT_EQ(Monnaie::depuisVariant(QVariant(QStringLiteral("12,5"))), Monnaie::depuisDixMilliemes(125000));
    EXPECT_EQ(Monnaie::depuisVariant(QVariant::fromValue(Monnaie::depuisDixMilliemes(7))), Monnaie::depuisDixMilliemes(7));
    EXPECT_FALSE(Monnaie::depuisVariant(QVariant()).has_value());
    // A variant of type double that holds no value gives no amount, as an empty variant or
    // unreadable text does.
    EXPECT_FALSE(Monnaie::depuisVariant(QVariant(QMetaType::fromType<double>())).has_value());
    EXPECT_FALSE(Monnaie::depuisVariant(QVariant(QStringLiteral("x"))).has_value());
}
