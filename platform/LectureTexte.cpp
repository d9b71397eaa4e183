#include "platform/LectureTexte.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <string_view>

#include <QVarLengthArray>

namespace {
bool estBlanc(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == 0x00A0 || u == 0x202F;
}

bool estEspace(QChar c) { return c == u' '; }

// How a number written in a text is read: which characters may serve as its
// decimal mark, and whether blanks are skipped wherever they stand (the
// leading number) or only around the number (a text that is a number).
struct Lecture {
    QStringView marques;
    bool blancsPartout;
    bool (*blanc)(QChar);
};
const Lecture LecturePoint{u".", true, estBlanc};
const Lecture LectureMontant{u".,", true, estBlanc};
const Lecture LectureEntier{QStringView(), true, estBlanc};
// A text that is a number may have spaces around it, nothing else.
const Lecture LectureNombre{u".,", false, estEspace};

// The number at the start of a text, as the readings above see it.
struct NombreLu {
    std::string ecrit;      // the sign, digits and "." as decimal mark, as read
    bool chiffre = false;   // at least one digit
    bool nonNul = false;    // a digit other than 0
    bool negatif = false;   // a "-" sign
    bool complet = false;   // nothing but blanks follows the number
    // The digits before the decimal mark as a whole number of currency
    // units, as Monnaie reads them: depasse once they exceed its range.
    std::int64_t unites = 0;
    bool depasse = false;
};

// The one scan of a number that every reading shares: blanks, an optional
// sign, digits with at most one decimal mark; it stops at the first other
// character. A reading that needs only the flags leaves ecrit empty.
template <bool Ecrire = true> NombreLu scannerNombre(QStringView texte, const Lecture& lecture)
{
    NombreLu r;
    // The two blank rules, called inline rather than through the pointer.
    const bool espacesSeuls = lecture.blanc == estEspace;
    auto blanc = [espacesSeuls](QChar c) { return espacesSeuls ? c == u' ' : estBlanc(c); };
    bool debut = true;
    bool separateur = false;
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n && blanc(texte[i]))
        ++i;
    for (; i < n; ++i) {
        const QChar c = texte[i];
        if (blanc(c)) {
            if (lecture.blancsPartout)
                continue;
            break;
        }
        if (debut && (c == u'-' || c == u'+')) {
            r.negatif = c == u'-';
            if (Ecrire && r.negatif)
                r.ecrit += '-';
            debut = false;
            continue;
        }
        debut = false;
        if (estChiffre(c)) {
            r.chiffre = true;
            r.nonNul = r.nonNul || c != u'0';
            if (Ecrire)
                r.ecrit += char(c.unicode());
            if (!separateur && !r.depasse) {
                r.unites = r.unites * 10 + (c.unicode() - u'0');
                r.depasse = r.unites > INT64_MAX / 10000;
            }
        } else if (!separateur && lecture.marques.contains(c)) {
            separateur = true;
            if (Ecrire)
                r.ecrit += '.';
        } else {
            break;
        }
    }
    while (i < n && blanc(texte[i]))
        ++i;
    r.complet = i == n;
    return r;
}

// The view without the blanks at both ends.
QStringView sansBlancsAutour(QStringView texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == u' ')
        ++debut;
    while (fin > debut && texte[fin - 1] == u' ')
        --fin;
    return texte.sliced(debut, fin - debut);
}

double valeurDe(const NombreLu& lu)
{
    if (!lu.chiffre)
        return 0.0;
    // A whole number of at most 15 digits is exact as a double: no need of
    // the general conversion ("-0" keeps its sign, as strtod gives it).
    std::string_view chiffres(lu.ecrit);
    if (!chiffres.empty() && chiffres.front() == '-')
        chiffres.remove_prefix(1);
    if (chiffres.size() <= 15 && chiffres.find('.') == std::string_view::npos) {
        std::int64_t v = 0;
        for (char c : chiffres)
            v = v * 10 + (c - '0');
        return lu.negatif ? -double(v) : double(v);
    }
    char* fin = nullptr;
    return std::strtod(lu.ecrit.c_str(), &fin);
}

// The value of a text of 1 to maximum ASCII digits and nothing else (the
// common field), read without a scan of the general rules; nullopt for any
// other text. maximum is at most 18, so the value always fits.
std::optional<std::int64_t> chiffresSeuls(QStringView texte, qsizetype maximum)
{
    const qsizetype n = texte.size();
    if (n == 0 || n > maximum)
        return std::nullopt;
    std::int64_t v = 0;
    for (const QChar c : texte) {
        const unsigned chiffre = unsigned(c.unicode()) - u'0';
        if (chiffre > 9)
            return std::nullopt;
        v = v * 10 + chiffre;
    }
    return v;
}

// A plain amount: 1 to 12 digits, then optionally a decimal mark ("." or
// ",") and 1 to 4 digits, nothing else (the common amount field), read
// without a scan of the general rules.
struct MontantSimple {
    std::int64_t unites = 0;
    std::int64_t dixMilliemes = 0;   // the decimals
};
std::optional<MontantSimple> montantSimple(QStringView texte)
{
    static constexpr std::int64_t echelle[5] = {10000, 1000, 100, 10, 1};
    MontantSimple m;
    int avant = 0, apres = 0;
    bool marque = false;
    for (const QChar c : texte) {
        const unsigned chiffre = unsigned(c.unicode()) - u'0';
        if (chiffre <= 9) {
            if (!marque) {
                if (++avant > 12)
                    return std::nullopt;
                m.unites = m.unites * 10 + chiffre;
            } else {
                if (++apres > 4)
                    return std::nullopt;
                m.dixMilliemes = m.dixMilliemes * 10 + chiffre;
            }
        } else if (!marque && avant > 0 && (c == u'.' || c == u',')) {
            marque = true;
        } else {
            return std::nullopt;
        }
    }
    if (avant == 0 || (marque && apres == 0))
        return std::nullopt;
    m.dixMilliemes *= echelle[apres];
    return m;
}

// The amount that Monnaie reads from the sign, digits and "." of a scan.
std::optional<Monnaie> montantDe(const NombreLu& lu)
{
    QVarLengthArray<char16_t, 40> texte(qsizetype(lu.ecrit.size()));
    for (size_t i = 0; i < lu.ecrit.size(); ++i)
        texte[qsizetype(i)] = char16_t(static_cast<unsigned char>(lu.ecrit[i]));
    return Monnaie::lire(QStringView(texte.constData(), texte.size()));
}
} // namespace

bool seulementChiffres(QStringView texte)
{
    for (QChar c : texte)
        if (!estChiffre(c))
            return false;
    return true;
}

QString rogner(QStringView texte) { return sansBlancsAutour(texte).toString(); }

QStringView rognerVue(QStringView texte) { return sansBlancsAutour(texte); }

bool nombreEnTeteNul(QStringView texte)
{
    for (QChar c : texte) {
        if (c == u' ')
            continue;
        if (!estChiffre(c))
            return true;
        if (c != u'0')
            return false;
    }
    return true;
}

bool estNombre(QStringView texte)
{
    const NombreLu lu = scannerNombre<false>(texte, LectureNombre);
    return lu.chiffre && lu.complet;
}

bool estNombreNonNegatif(QStringView texte)
{
    // Of a text that is a number, the leading number is read from the same
    // sign and digits: below zero when it has a "-" and a digit other than 0.
    const NombreLu lu = scannerNombre<false>(texte, LectureNombre);
    return lu.chiffre && lu.complet && !(lu.negatif && lu.nonNul);
}

std::optional<double> valeurNombre(QStringView texte)
{
    const NombreLu lu = scannerNombre(texte, LectureNombre);
    if (!lu.chiffre || !lu.complet)
        return std::nullopt;
    return valeurDe(lu);
}

std::optional<int> comparerNombre(QStringView texte, qint64 valeur)
{
    // Digits alone, or a plain amount: a number not below zero.
    if (const std::optional<std::int64_t> v = chiffresSeuls(texte, 18))
        return valeur < 0 || *v > valeur ? 1 : *v < valeur ? -1 : 0;
    if (const std::optional<MontantSimple> m = montantSimple(texte)) {
        if (valeur < 0 || m->unites != valeur)
            return valeur < 0 || m->unites > valeur ? 1 : -1;
        return m->dixMilliemes != 0 ? 1 : 0;
    }
    const NombreLu lu = scannerNombre(texte, LectureNombre);
    if (!lu.chiffre || !lu.complet)
        return std::nullopt;
    // The magnitude as its whole part and whether decimals follow, compared
    // with |valeur| when both have the same sign.
    std::string_view ecrit(lu.ecrit);
    if (!ecrit.empty() && ecrit.front() == '-')
        ecrit.remove_prefix(1);
    const size_t point = ecrit.find('.');
    std::string_view entier = ecrit.substr(0, point);
    const bool fraction =
        point != std::string_view::npos && ecrit.substr(point + 1).find_first_not_of('0') != std::string_view::npos;
    while (!entier.empty() && entier.front() == '0')
        entier.remove_prefix(1);
    auto comparerGrandeurs = [&](std::uint64_t grandeur) {
        std::uint64_t e = 0;
        for (char c : entier)
            if (__builtin_mul_overflow(e, 10u, &e) || __builtin_add_overflow(e, std::uint64_t(c - '0'), &e))
                return 1;
        if (e != grandeur)
            return e < grandeur ? -1 : 1;
        return fraction ? 1 : 0;
    };
    if (!(lu.negatif && lu.nonNul))
        return valeur < 0 ? 1 : comparerGrandeurs(std::uint64_t(valeur));
    return valeur >= 0 ? -1 : -comparerGrandeurs(std::uint64_t(-(valeur + 1)) + 1);
}

double nombreEnTete(QStringView texte)
{
    // Digits alone, at most 15 of them: exact as a double.
    if (const std::optional<std::int64_t> v = chiffresSeuls(texte, 15))
        return double(*v);
    return valeurDe(scannerNombre(texte, LecturePoint));
}

bool enTeteNegatif(QStringView texte)
{
    const NombreLu lu = scannerNombre<false>(texte, LectureMontant);
    return lu.negatif && lu.nonNul;
}

Monnaie montantEnTete(QStringView texte)
{
    // A hundredth of the type's range, so that the sum of the few amounts of
    // one comparison cannot overflow.
    constexpr std::int64_t plafond = INT64_MAX / 100;
    // A plain amount: at most 12 digits of units, far below the ceiling.
    if (const std::optional<MontantSimple> m = montantSimple(texte))
        return Monnaie::depuisDixMilliemes(m->unites * 10000 + m->dixMilliemes);
    const NombreLu lu = scannerNombre(texte, LectureMontant);
    if (!lu.chiffre)
        return Monnaie();
    const std::optional<Monnaie> m = montantDe(lu);
    std::int64_t v = m ? m->dixMilliemes() : (lu.negatif ? -plafond : plafond);
    v = std::clamp(v, -plafond, plafond);
    return Monnaie::depuisDixMilliemes(v);
}

std::optional<Monnaie> entierEnTete(QStringView texte, bool* negatif)
{
    const NombreLu lu = scannerNombre<false>(texte, LectureEntier);
    if (negatif)
        *negatif = lu.negatif;
    if (!lu.chiffre)
        return Monnaie();
    if (lu.depasse)
        return std::nullopt;
    const std::int64_t v = lu.unites * 10000;
    return Monnaie::depuisDixMilliemes(lu.negatif ? -v : v);
}

namespace {
// One or two digits of the day, "/", one or two of the month, "/", four of
// the year: 8 to 10 characters once the blanks around are gone. With
// moisDabord the first two numbers are the month and the day.
std::optional<QDate> lireDateEnTroisNombres(QStringView texte, bool moisDabord)
{
    const QStringView t = sansBlancsAutour(texte);
    const qsizetype n = t.size();
    if (n < 8 || n > 10)
        return std::nullopt;
    const char16_t* c = t.utf16();
    const qsizetype barre1 = c[1] == u'/' ? 1 : c[2] == u'/' ? 2 : -1;
    if (barre1 < 0)
        return std::nullopt;
    const qsizetype barre2 = c[barre1 + 2] == u'/' ? barre1 + 2 : c[barre1 + 3] == u'/' ? barre1 + 3 : -1;
    if (barre2 < 0 || n - barre2 - 1 != 4)
        return std::nullopt;
    // The digits from debut to fin (excluded), all of them digits.
    auto nombre = [c](qsizetype debut, qsizetype fin, int& valeur) {
        valeur = 0;
        for (qsizetype i = debut; i < fin; ++i) {
            const unsigned chiffre = unsigned(c[i]) - u'0';
            if (chiffre > 9)
                return false;
            valeur = valeur * 10 + int(chiffre);
        }
        return true;
    };
    int jour = 0, mois = 0, annee = 0;
    if (!nombre(0, barre1, moisDabord ? mois : jour) || !nombre(barre1 + 1, barre2, moisDabord ? jour : mois)
        || !nombre(barre2 + 1, n, annee))
        return std::nullopt;
    // The days of the Gregorian calendar, which has no year 0; the day is
    // made from its Julian day number (years 1 to 9999 here).
    static constexpr int joursDuMois[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (annee < 1 || mois < 1 || mois > 12 || jour < 1)
        return std::nullopt;
    const bool bissextile = annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0);
    if (jour > joursDuMois[mois] + (mois == 2 && bissextile ? 1 : 0))
        return std::nullopt;
    const qint64 a = (14 - mois) / 12;
    const qint64 y = annee + 4800 - a;
    const qint64 m = mois + 12 * a - 3;
    return QDate::fromJulianDay(jour + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045);
}
} // namespace

std::optional<QDate> lireDate(QStringView texte) { return lireDateEnTroisNombres(texte, false); }

std::optional<QDate> lireDateMoisDabord(QStringView texte) { return lireDateEnTroisNombres(texte, true); }

std::optional<QDate> lireDateStockee(QStringView texte)
{
    if (texte.size() < 10 || texte[4] != u'-' || texte[7] != u'-')
        return std::nullopt;
    auto nombre = [&texte](qsizetype debut, qsizetype n, int* valeur) {
        *valeur = 0;
        for (qsizetype i = debut; i < debut + n; ++i) {
            if (!estChiffre(texte[i]))
                return false;
            *valeur = *valeur * 10 + (texte[i].unicode() - u'0');
        }
        return true;
    };
    int annee, mois, jour;
    if (!nombre(0, 4, &annee) || !nombre(5, 2, &mois) || !nombre(8, 2, &jour))
        return std::nullopt;
    const QDate d(annee, mois, jour);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

namespace {
// A date in ten characters, day first with "/" (dd/MM/yyyy) or year first
// with "-" (yyyy-MM-dd), written without a format parser (the exports and
// the bulk writers write one or two a line).
QString ecrireDate(const QDate& date, bool anneeDabord)
{
    if (!date.isValid())
        return QString();
    int annee, mois, jour;
    date.getDate(&annee, &mois, &jour);
    if (annee < 0 || annee > 9999)
        return date.toString(anneeDabord ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd/MM/yyyy"));
    QString t(10, Qt::Uninitialized);
    QChar* c = t.data();
    auto deux = [&c](int n) {
        *c++ = QChar(u'0' + n / 10);
        *c++ = QChar(u'0' + n % 10);
    };
    const QChar separateur = anneeDabord ? u'-' : u'/';
    if (!anneeDabord) {
        deux(jour);
        *c++ = separateur;
        deux(mois);
        *c++ = separateur;
    }
    deux(annee / 100);
    deux(annee % 100);
    if (anneeDabord) {
        *c++ = separateur;
        deux(mois);
        *c++ = separateur;
        deux(jour);
    }
    return t;
}
} // namespace

QString texteDate(const QDate& date) { return ecrireDate(date, false); }

QString texteDateStockee(const QDate& date) { return ecrireDate(date, true); }
