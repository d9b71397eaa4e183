/*
 * Converts amounts to and from ten-thousandths. depuisDouble rounds a double, and depuisVariant
 * sends a stored value by its type to the integer, double or text reader. lire parses text digit
 * by digit with overflow checks. texte writes the value back with a point and no trailing decimal
 * zeros.
 */
#include "platform/Monnaie.h"

#include <algorithm>
#include <cmath>

#include "platform/LectureTexte.h"

Monnaie Monnaie::depuisDouble(double d)
{
    return depuisDixMilliemes(std::llround(d * 10000.0));
}

Monnaie Monnaie::auCentime() const
{
    // The remainder keeps the sign of v_, so the step goes the same way: 12350 gives reste 50 and
    // 12400, and -12350 gives -50 and -12400.
    const std::int64_t reste = v_ % 100;
    // The ends of the range are not whole hundreds: no step leaves it.
    const std::int64_t pas = reste >= 50 ? 100 : reste <= -50 ? -100 : 0;
    return depuisDixMilliemes(v_ - reste + pas);
}

std::optional<Monnaie> Monnaie::depuisVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    // A Monnaie held in the variant is taken first, since its type id would otherwise send it to
    // the text reading.
    if (v.metaType() == QMetaType::fromType<Monnaie>())
        return v.value<Monnaie>();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return depuisEntier(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return depuisDouble(v.toDouble());
    default:
        return lire(v.toString());
    }
}

std::optional<Monnaie> Monnaie::lire(const QString& texte) { return lire(QStringView(texte)); }

std::optional<Monnaie> Monnaie::lire(QStringView texte)
{
    auto blanc = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F); };
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n && blanc(texte[i]))
        ++i;
    if (i == n)
        return std::nullopt;
    bool negatif = false;
    // Blanks before and after the sign are skipped; only one sign is taken, and a second one ends
    // in nullopt.
    if (texte[i] == QLatin1Char('-') || texte[i] == QLatin1Char('+')) {
        negatif = texte[i] == QLatin1Char('-');
        ++i;
    }
    std::int64_t entier = 0;
    std::int64_t fraction = 0;
    int decimales = 0;
    bool separateur = false;
    bool chiffre = false;
    for (; i < n; ++i) {
        const QChar c = texte[i];
        if (blanc(c))
            continue;
        if (estChiffre(c)) {
            chiffre = true;
            const int d = c.unicode() - '0';
            if (!separateur) {
                // An amount that ten-thousandths cannot hold is refused
                // rather than wrapped round.
                entier = entier * 10 + d;
                if (entier > INT64_MAX / 10000)
                    return std::nullopt;
            } else if (decimales < 4) {
                fraction = fraction * 10 + d;
                ++decimales;
            } else if (decimales == 4) {
                // Fifth decimal: round half away from zero, ignore the rest.
                if (d >= 5)
                    ++fraction;
                ++decimales;
            }
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !separateur) {
            separateur = true;
        } else {
            return std::nullopt;
        }
    }
    if (!chiffre)
        return std::nullopt;
    // Fewer than four decimals are scaled up: "12,5" gives fraction 5 with one decimal, then 5000,
    // and the value 125000.
    for (int k = std::min(decimales, 4); k < 4; ++k)
        fraction *= 10;
    // Only the largest allowed whole part can still overflow through its decimals, including a
    // fraction carried to 10000 by a rounded fifth decimal.
    if (entier == INT64_MAX / 10000 && fraction > INT64_MAX % 10000)
        return std::nullopt;
    const std::int64_t v = entier * 10000 + fraction;
    return depuisDixMilliemes(negatif ? -v : v);
}

QString Monnaie::texte() const
{
    // The magnitude is taken unsigned, so that the smallest amount has one
    // too; the text is written from its last character back: the decimals
    // without their trailing zeros and the point, the units, the sign.
    const std::uint64_t a = v_ < 0 ? std::uint64_t(0) - std::uint64_t(v_) : std::uint64_t(v_);
    char16_t tampon[24];
    char16_t* const fin = tampon + 24;
    char16_t* c = fin;
    // For 12345000 the decimals 5000 lose three zeros and keep one digit, giving "1234.5"; 24
    // places hold the 15 whole digits of the largest magnitude, four decimals, the point and the
    // sign.
    std::uint64_t decimales = a % 10000;
    if (decimales != 0) {
        int chiffres = 4;
        while (decimales % 10 == 0) {
            decimales /= 10;
            --chiffres;
        }
        for (; chiffres > 0; --chiffres) {
            *--c = char16_t(u'0' + decimales % 10);
            decimales /= 10;
        }
        *--c = u'.';
    }
    std::uint64_t unites = a / 10000;
    do {
        *--c = char16_t(u'0' + unites % 10);
        unites /= 10;
    } while (unites != 0);
    if (v_ < 0)
        *--c = u'-';
    return QString(reinterpret_cast<const QChar*>(c), fin - c);
}
