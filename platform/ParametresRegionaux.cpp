/*
 * Reads the regional separators and date form from one locale, held in a function-local static
 * that definirLocale replaces, and formats numbers with pattern strings. FormatNombre reduces
 * either input to ten-thousandths. formater picks the positive, negative or zero section and the
 * sign. formaterSection rounds to the pattern's decimal places and lays the digits into its
 * places. The conversions check or rewrite the marks around Monnaie's own reading and writing,
 * which knows only '.' and ','.
 */
#include "platform/ParametresRegionaux.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/LectureTexte.h"

namespace {
QLocale& localeCourante()
{
    static QLocale l = QLocale::system();
    return l;
}

// Formats the absolute value of v (in units of 10^-4) with one section.
QString formaterSection(std::int64_t dixMilliemes, const QString& section)
{
    const int point = section.indexOf(QLatin1Char('.'));
    QString motifEntier = point < 0 ? section : section.left(point);
    const QString motifDecimal = point < 0 ? QString() : section.mid(point + 1);

    // Every '0' or '#' after the point counts as a shown decimal; literal characters do not.
    int decimales = 0;
    for (QChar c : motifDecimal)
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            ++decimales;

    // Grouping: a comma with a digit place on each side in the integer part.
    bool groupement = false;
    {
        // Commas that pass the test are removed, so the integer pattern left holds only places and
        // literals: "#,##0" becomes "###0" with grouping on.
        QString sansVirgules;
        for (int i = 0; i < motifEntier.size(); ++i) {
            const QChar c = motifEntier[i];
            if (c == QLatin1Char(',')) {
                const bool avant = i > 0 && (motifEntier[i - 1] == QLatin1Char('#') || motifEntier[i - 1] == QLatin1Char('0'));
                const bool apres = i + 1 < motifEntier.size()
                    && (motifEntier[i + 1] == QLatin1Char('#') || motifEntier[i + 1] == QLatin1Char('0'));
                if (avant && apres) {
                    groupement = true;
                    continue;
                }
            }
            sansVirgules.append(c);
        }
        motifEntier = sansVirgules;
    }

    // Round to the decimals shown, halves away from zero; the half is added
    // to the remainder, not to the amount, which may be the largest there is.
    std::int64_t echelle = 1;
    // echelle is 10^(4 - decimales). With two decimals it is 100 and the half is 50, so 1234.5
    // (12345000) becomes 123450, with partieEntiere 1234 and partieDecimale 50; with four or more
    // decimals nothing is dropped.
    for (int i = decimales; i < 4; ++i)
        echelle *= 10;
    std::int64_t arrondi =
        decimales >= 4 ? dixMilliemes : dixMilliemes / echelle + (dixMilliemes % echelle >= (echelle + 1) / 2 ? 1 : 0);
    std::int64_t puissance = 1;
    for (int i = 0; i < std::min(decimales, 4); ++i)
        puissance *= 10;
    const std::int64_t partieEntiere = arrondi / puissance;
    const std::int64_t partieDecimale = arrondi % puissance;

    // A zero whole part has no digit of its own, so only '0' places show it: "#.00" gives ".50"
    // for 0.5.
    QString chiffres = partieEntiere == 0 ? QString() : QString::number(partieEntiere);

    QString entier;
    if (groupement) {
        int zeros = 0;
        int premier = -1, dernier = -1;
        for (int i = 0; i < motifEntier.size(); ++i) {
            if (motifEntier[i] == QLatin1Char('0'))
                ++zeros;
            if (motifEntier[i] == QLatin1Char('0') || motifEntier[i] == QLatin1Char('#')) {
                if (premier < 0)
                    premier = i;
                dernier = i;
            }
        }
        // Zeros pad the digits to the count of '0' places. The grouped digits replace the whole
        // run from the first to the last place, so literals between places are dropped and those
        // outside are kept.
        while (chiffres.size() < zeros)
            chiffres.prepend(QLatin1Char('0'));
        QString groupe;
        const QChar sep = ParametresRegionaux::separateurMilliers();
        for (int i = 0; i < chiffres.size(); ++i) {
            if (i > 0 && (chiffres.size() - i) % 3 == 0)
                groupe.append(sep);
            groupe.append(chiffres[i]);
        }
        entier = (premier < 0 ? motifEntier : motifEntier.left(premier)) + groupe
            + (dernier < 0 ? QString() : motifEntier.mid(dernier + 1));
    } else {
        // Places are filled from the right, one digit each, and the first place takes every digit
        // still left, so "#0" shows 12345 whole. Once the digits run out, a '0' place writes 0 and
        // a '#' place nothing.
        int reste = chiffres.size();
        int premierePlace = -1;
        for (int i = 0; i < motifEntier.size(); ++i)
            if (motifEntier[i] == QLatin1Char('0') || motifEntier[i] == QLatin1Char('#')) {
                premierePlace = i;
                break;
            }
        for (int i = motifEntier.size() - 1; i >= 0; --i) {
            const QChar c = motifEntier[i];
            if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                if (i == premierePlace && reste > 0) {
                    entier.prepend(chiffres.left(reste));
                    reste = 0;
                } else if (reste > 0) {
                    entier.prepend(chiffres[--reste]);
                } else if (c == QLatin1Char('0')) {
                    entier.prepend(QLatin1Char('0'));
                }
            } else {
                entier.prepend(c);
            }
        }
        if (premierePlace < 0 && reste > 0)
            entier.append(chiffres.left(reste));
    }

    if (point < 0)
        return entier;

    // Only four decimal digits exist, and further places get zeros: six places show 1.5 as
    // 1.500000.
    QString dec = decimales > 0 ? QStringLiteral("%1").arg(partieDecimale, std::min(decimales, 4), 10, QLatin1Char('0'))
                                : QString();
    while (dec.size() < decimales)
        dec.append(QLatin1Char('0'));
    // "#" places drop their trailing zeros.
    QString sortieDec;
    int k = 0;
    for (QChar c : motifDecimal) {
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            sortieDec.append(dec[k++]);
        else
            sortieDec.append(c);
    }
    // From the right, '#' places showing 0 are cut until a '0' place or a non-zero digit: "0.0#"
    // gives 1.5 for 1.5 and 1.25 for 1.25.
    int fin = sortieDec.size();
    for (int i = motifDecimal.size() - 1; i >= 0; --i) {
        const QChar c = motifDecimal[i];
        if (c == QLatin1Char('#') && sortieDec[i] == QLatin1Char('0'))
            fin = i;
        else if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            break;
    }
    sortieDec.truncate(fin);
    return entier + ParametresRegionaux::separateurDecimal() + sortieDec;
}

QString formater(std::int64_t dixMilliemes, const QString& format)
{
    const QStringList sections = format.split(QLatin1Char(';'));
    // The lowest 64-bit value has no opposite: it shows as the highest.
    const std::int64_t absolu = dixMilliemes == INT64_MIN ? INT64_MAX : dixMilliemes < 0 ? -dixMilliemes : dixMilliemes;
    // The zero section serves only an amount of exactly zero ten-thousandths; a value that merely
    // rounds to zero uses the others.
    if (dixMilliemes == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return formaterSection(0, sections[2]);
    if (dixMilliemes < 0) {
        // A negative section gets the absolute value and no minus sign, which the section must
        // write itself.
        if (sections.size() >= 2 && !sections[1].isEmpty())
            return formaterSection(absolu, sections[1]);
        const QString s = formaterSection(absolu, sections[0]);
        // A value that rounds to zero shows no sign.
        bool nul = true;
        for (QChar c : s)
            if (c.isDigit() && c != QLatin1Char('0'))
                nul = false;
        return nul ? s : QLatin1Char('-') + s;
    }
    return formaterSection(absolu, sections[0]);
}
} // namespace

namespace ParametresRegionaux {
QLocale locale() { return localeCourante(); }
void definirLocale(const QLocale& l) { localeCourante() = l; }
QChar separateurDecimal()
{
    const QString s = localeCourante().decimalPoint();
    return s.isEmpty() ? QLatin1Char('.') : s[0];
}
QChar separateurMilliers()
{
    const QString s = localeCourante().groupSeparator();
    return s.isEmpty() ? QLatin1Char(' ') : s[0];
}
QString formatDateCourte() { return localeCourante().dateFormat(QLocale::ShortFormat); }

std::optional<QDate> convertirDate(QStringView texte)
{
    // Day first is tried first, so a text that both readings accept is taken day first.
    if (std::optional<QDate> d = lireDate(texte))
        return d;
    return lireDateMoisDabord(texte);
}

bool convertirMonnaie(const QString& texte, Monnaie* resultat)
{
    const QChar dec = separateurDecimal();
    const QChar autre = dec == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    QString t = texte.trimmed();
    // The thousands separator may appear; the other decimal mark may not,
    // unless it is the thousands separator itself.
    if (separateurMilliers() != autre && t.contains(autre))
        return false;
    // Under a comma locale with a blank as thousands mark, "1 234,5" reads 1234.5 and "1.5" is
    // refused. Under a point locale grouping with commas, "1,234.5" loses its commas first. The
    // check above is needed because lire alone takes either mark.
    if (separateurMilliers() == autre)
        t.remove(autre);
    t.remove(separateurMilliers());
    auto m = Monnaie::lire(t);
    if (!m)
        return false;
    if (resultat)
        *resultat = *m;
    return true;
}

QString texteNombre(Monnaie valeur)
{
    QString s = valeur.texte();
    s.replace(QLatin1Char('.'), separateurDecimal());
    return s;
}

void separateurRegional(QString& texte)
{
    const QChar local = separateurDecimal();
    if (local == QLatin1Char('.'))
        texte.replace(QLatin1Char(','), local);
    else if (local == QLatin1Char(','))
        texte.replace(QLatin1Char('.'), local);
}

QString texteNombre(double valeur)
{
    // Below 1e14 the ten-thousandths stay under 1e18, within a 64-bit integer. A value within 1e-6
    // of a whole ten-thousandth is written exactly, so 0.1 shows as 0.1, while 1e-05 keeps the
    // 15-digit 'g' form, exponent included.
    if (std::isfinite(valeur) && std::fabs(valeur) < 1e14 && std::fabs(valeur * 10000 - std::round(valeur * 10000)) < 1e-6)
        return texteNombre(Monnaie::depuisDouble(valeur));
    QString s = QString::number(valeur, 'g', 15);
    s.replace(QLatin1Char('.'), separateurDecimal());
    return s;
}
} // namespace ParametresRegionaux

QString FormatNombre(Monnaie valeur, const QString& format) { return formater(valeur.dixMilliemes(), format); }
// A double is shown from its first fifteen significant digits, all that a
// double holds reliably: the binary noise beyond them (a 15-digit
// amount times 10^4 exceeds what a double holds exactly) must not show up in
// the decimals.
QString FormatNombre(double valeur, const QString& format)
{
    if (std::isfinite(valeur)) {
        // chiffres counts the whole digits, and decimales is the rest of fifteen: 1234.5 has 4, so
        // 11 decimals give "1234.50000000000", of which lire keeps four, rounding on the fifth.
        // Below 1 the decimals stay at 15.
        const int chiffres = valeur == 0 ? 1 : int(std::floor(std::log10(std::fabs(valeur)))) + 1;
        const int decimales = std::clamp(15 - chiffres, 0, 15);
        if (const auto m = Monnaie::lire(QString::number(valeur, 'f', decimales)))
            return formater(m->dixMilliemes(), format);
    }
    return formater(std::llround(valeur * 10000.0), format);
}
