#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

// A currency amount exact to four decimals, held in ten-thousandths.
// Amounts are never compared or summed as floating point.
class Monnaie {
public:
    constexpr Monnaie() = default;
    static constexpr Monnaie depuisDixMilliemes(std::int64_t v) { Monnaie m; m.v_ = v; return m; }
    static Monnaie depuisEntier(std::int64_t unites) { return depuisDixMilliemes(unites * 10000); }
    // Rounds to the nearest ten-thousandth, halves away from zero.
    static Monnaie depuisDouble(double d);
    // Reads a stored value (number or text); Null and unreadable give nullopt.
    static std::optional<Monnaie> depuisVariant(const QVariant& v);
    // Reads "123", "-12.5", "1 234,56" ... with either "." or "," as the decimal
    // separator; blanks and no-break spaces are ignored. Nullopt on anything else.
    static std::optional<Monnaie> lire(const QString& texte);
    static std::optional<Monnaie> lire(QStringView texte);

    constexpr std::int64_t dixMilliemes() const { return v_; }
    double versDouble() const { return double(v_) / 10000.0; }
    // "1234.5" style: "." separator, no grouping, trailing zeros of the
    // decimals removed (as a stored number is shown).
    QString texte() const;

    Monnaie operator+(Monnaie o) const { return depuisDixMilliemes(v_ + o.v_); }
    Monnaie operator-(Monnaie o) const { return depuisDixMilliemes(v_ - o.v_); }
    Monnaie operator-() const { return depuisDixMilliemes(-v_); }
    Monnaie& operator+=(Monnaie o) { v_ += o.v_; return *this; }
    Monnaie& operator-=(Monnaie o) { v_ -= o.v_; return *this; }
    // Product with a rate, rounded to four decimals.
    Monnaie fois(double facteur) const { return depuisDouble(versDouble() * facteur); }
    // Rounded to the cent, halves away from zero.
    Monnaie auCentime() const;
    auto operator<=>(const Monnaie&) const = default;

private:
    std::int64_t v_ = 0;
};
