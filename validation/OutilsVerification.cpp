#include "validation/OutilsVerification.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {
bool estBlanc(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == 0x00A0 || u == 0x202F;
}

bool estChiffre(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
} // namespace

void anomalieExecution(const char* cause) { throw AnomalieExecution(cause); }

QString rogner(QStringView texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == u' ')
        ++debut;
    while (fin > debut && texte[fin - 1] == u' ')
        --fin;
    return texte.sliced(debut, fin - debut).toString();
}

QStringView gauche(QStringView texte, qsizetype n) { return texte.first(std::clamp<qsizetype>(n, 0, texte.size())); }

QStringView droite(QStringView texte, qsizetype n) { return texte.last(std::clamp<qsizetype>(n, 0, texte.size())); }

QStringView milieu(QStringView texte, qsizetype debut, qsizetype n)
{
    if (debut < 1 || n <= 0 || debut > texte.size())
        return {};
    return texte.sliced(debut - 1, std::min(n, texte.size() - (debut - 1)));
}

void majuscules(QString& texte)
{
    bool ascii = true;
    bool minuscule = false;
    for (QChar c : std::as_const(texte)) {
        const char16_t u = c.unicode();
        if (u >= 128) {
            ascii = false;
            break;
        }
        if (u >= u'a' && u <= u'z')
            minuscule = true;
    }
    if (!ascii) {
        texte = texte.toUpper();
        return;
    }
    if (!minuscule)
        return;
    for (QChar& c : texte)
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
}

bool seulementParmi(QStringView texte, QStringView permis)
{
    for (QChar c : texte)
        if (!permis.contains(c))
            return false;
    return true;
}

bool seulementChiffres(QStringView texte)
{
    for (QChar c : texte)
        if (!estChiffre(c))
            return false;
    return true;
}

double nombreEnTete(QStringView texte)
{
    std::string s;
    bool point = false;
    bool debut = true;
    for (QChar c : texte) {
        if (estBlanc(c))
            continue;
        if (debut && (c == u'-' || c == u'+')) {
            s += char(c.unicode());
            debut = false;
            continue;
        }
        debut = false;
        if (estChiffre(c)) {
            s += char(c.unicode());
        } else if (c == u'.' && !point) {
            point = true;
            s += '.';
        } else {
            break;
        }
    }
    if (s.empty())
        return 0.0;
    char* fin = nullptr;
    const double v = std::strtod(s.c_str(), &fin);
    return fin == s.c_str() ? 0.0 : v;
}

bool enTeteNegatif(QStringView texte)
{
    bool debut = true;
    bool negatif = false;
    bool separateur = false;
    for (QChar c : texte) {
        if (estBlanc(c))
            continue;
        if (debut && (c == u'-' || c == u'+')) {
            negatif = c == u'-';
            debut = false;
            continue;
        }
        debut = false;
        if (estChiffre(c)) {
            if (c != u'0')
                return negatif;
        } else if ((c == u'.' || c == u',') && !separateur) {
            separateur = true;
        } else {
            break;
        }
    }
    return false;
}

Monnaie montantEnTete(QStringView texte)
{
    constexpr std::int64_t plafond = INT64_MAX / 100;
    bool debut = true;
    bool negatif = false;
    bool separateur = false;
    int decimales = 0;
    std::int64_t v = 0;   // ten-thousandths once the decimals are in
    std::int64_t entier = 0;
    std::int64_t fraction = 0;
    bool sature = false;
    for (QChar c : texte) {
        if (estBlanc(c))
            continue;
        if (debut && (c == u'-' || c == u'+')) {
            negatif = c == u'-';
            debut = false;
            continue;
        }
        debut = false;
        if (estChiffre(c)) {
            const int d = c.unicode() - u'0';
            if (!separateur) {
                if (entier > (plafond / 10000 - d) / 10)
                    sature = true;
                else
                    entier = entier * 10 + d;
            } else if (decimales < 4) {
                fraction = fraction * 10 + d;
                ++decimales;
            } else if (decimales == 4) {
                if (d >= 5)
                    ++fraction;
                ++decimales;
            }
        } else if ((c == u'.' || c == u',') && !separateur) {
            separateur = true;
        } else {
            break;
        }
    }
    for (int k = decimales; k < 4; ++k)
        fraction *= 10;
    v = sature ? plafond : entier * 10000 + fraction;
    return Monnaie::depuisDixMilliemes(negatif ? -v : v);
}

bool estNombre(QStringView texte)
{
    qsizetype i = 0;
    qsizetype n = texte.size();
    while (i < n && texte[i] == u' ')
        ++i;
    while (n > i && texte[n - 1] == u' ')
        --n;
    if (i < n && (texte[i] == u'-' || texte[i] == u'+'))
        ++i;
    bool chiffre = false;
    bool separateur = false;
    for (; i < n; ++i) {
        const QChar c = texte[i];
        if (estChiffre(c))
            chiffre = true;
        else if ((c == u'.' || c == u',') && !separateur)
            separateur = true;
        else
            return false;
    }
    return chiffre;
}

double nombreOuAnomalie(QStringView texte)
{
    if (!estNombre(texte))
        anomalieExecution("nombre non convertible");
    // estNombre leaves only blanks, a sign, digits and one decimal mark.
    std::string s;
    s.reserve(size_t(texte.size()));
    for (QChar c : texte)
        if (c != u' ')
            s += c == u',' ? '.' : char(c.unicode());
    char* fin = nullptr;
    const double v = std::strtod(s.c_str(), &fin);
    if (fin != s.c_str() + s.size() || !std::isfinite(v))
        anomalieExecution("nombre non convertible");
    return v;
}

std::optional<QDate> lireDate(QStringView texte)
{
    qsizetype i = 0;
    qsizetype n = texte.size();
    while (i < n && texte[i] == u' ')
        ++i;
    while (n > i && texte[n - 1] == u' ')
        --n;
    int parties[3] = {0, 0, 0};
    int longueurs[3] = {0, 0, 0};
    int k = 0;
    for (; i < n; ++i) {
        const QChar c = texte[i];
        if (estChiffre(c)) {
            if (++longueurs[k] > 4)
                return std::nullopt;
            parties[k] = parties[k] * 10 + (c.unicode() - u'0');
        } else if (c == u'/' && k < 2) {
            ++k;
        } else {
            return std::nullopt;
        }
    }
    if (k != 2 || longueurs[0] < 1 || longueurs[0] > 2 || longueurs[1] < 1 || longueurs[1] > 2 || longueurs[2] != 4)
        return std::nullopt;
    const QDate d(parties[2], parties[1], parties[0]);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDate dateOuAnomalie(QStringView texte)
{
    const std::optional<QDate> d = lireDate(texte);
    if (!d)
        anomalieExecution("date non convertible");
    return *d;
}

void decouperChamps(QStringView ligne, QString* champs, int nombre)
{
    qsizetype debut = 0;
    for (int k = 0; k < nombre; ++k) {
        const qsizetype p = ligne.indexOf(u';', debut);
        if (p < 0)
            anomalieExecution("séparateur manquant");
        qsizetype a = debut;
        qsizetype b = p;
        while (a < b && ligne[a] == u' ')
            ++a;
        while (b > a && ligne[b - 1] == u' ')
            --b;
        champs[k] = ligne.sliced(a, b - a).toString();
        debut = p + 1;
    }
}
