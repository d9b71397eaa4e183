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
    // The sets are a few characters long: a plain walk beats a search per character.
    for (QChar c : texte) {
        bool trouve = false;
        for (QChar p : permis)
            if (p == c) {
                trouve = true;
                break;
            }
        if (!trouve)
            return false;
    }
    return true;
}

bool seulementChiffres(QStringView texte)
{
    for (QChar c : texte)
        if (!estChiffre(c))
            return false;
    return true;
}

namespace {
// How a number written in a text is read: which characters may serve as its
// decimal mark, and whether blanks are skipped wherever they stand (the
// leading number) or only around the number (a text that is a number).
struct Lecture {
    QStringView marques;
    bool blancsPartout;
    bool (*blanc)(QChar);
};
bool estEspace(QChar c) { return c == u' '; }
const Lecture LecturePoint{u".", true, estBlanc};
const Lecture LectureMontant{u".,", true, estBlanc};
// A text that is a number may have spaces around it, nothing else.
const Lecture LectureNombre{u".,", false, estEspace};

// The number at the start of a text, as the readings above see it.
struct NombreLu {
    std::string ecrit;      // the sign, digits and "." as decimal mark, as read
    bool chiffre = false;   // at least one digit
    bool nonNul = false;    // a digit other than 0
    bool negatif = false;   // a "-" sign
    bool complet = false;   // nothing but blanks follows the number
};

// The one scan of a number that every reading shares: blanks, an optional
// sign, digits with at most one decimal mark; it stops at the first other
// character.
NombreLu lireNombre(QStringView texte, const Lecture& lecture)
{
    NombreLu r;
    r.ecrit.reserve(size_t(std::min<qsizetype>(texte.size(), 32)));
    bool debut = true;
    bool separateur = false;
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n && lecture.blanc(texte[i]))
        ++i;
    for (; i < n; ++i) {
        const QChar c = texte[i];
        if (lecture.blanc(c)) {
            if (lecture.blancsPartout)
                continue;
            break;
        }
        if (debut && (c == u'-' || c == u'+')) {
            r.negatif = c == u'-';
            if (r.negatif)
                r.ecrit += '-';
            debut = false;
            continue;
        }
        debut = false;
        if (estChiffre(c)) {
            r.chiffre = true;
            r.nonNul = r.nonNul || c != u'0';
            r.ecrit += char(c.unicode());
        } else if (!separateur && lecture.marques.contains(c)) {
            separateur = true;
            r.ecrit += '.';
        } else {
            break;
        }
    }
    while (i < n && lecture.blanc(texte[i]))
        ++i;
    r.complet = i == n;
    return r;
}

double valeurDe(const NombreLu& lu)
{
    if (!lu.chiffre)
        return 0.0;
    char* fin = nullptr;
    return std::strtod(lu.ecrit.c_str(), &fin);
}
} // namespace

double nombreEnTete(QStringView texte) { return valeurDe(lireNombre(texte, LecturePoint)); }

bool enTeteNegatif(QStringView texte)
{
    const NombreLu lu = lireNombre(texte, LectureMontant);
    return lu.negatif && lu.nonNul;
}

Monnaie montantEnTete(QStringView texte)
{
    // A hundredth of the type's range, so that the sum of the few amounts of
    // one comparison cannot overflow.
    constexpr std::int64_t plafond = INT64_MAX / 100;
    const NombreLu lu = lireNombre(texte, LectureMontant);
    if (!lu.chiffre)
        return Monnaie();
    const std::optional<Monnaie> m = Monnaie::lire(QString::fromLatin1(lu.ecrit));
    std::int64_t v = m ? m->dixMilliemes() : (lu.negatif ? -plafond : plafond);
    v = std::clamp(v, -plafond, plafond);
    return Monnaie::depuisDixMilliemes(v);
}

bool estNombre(QStringView texte)
{
    const NombreLu lu = lireNombre(texte, LectureNombre);
    return lu.chiffre && lu.complet;
}

double nombreOuAnomalie(QStringView texte)
{
    const NombreLu lu = lireNombre(texte, LectureNombre);
    if (!lu.chiffre || !lu.complet)
        anomalieExecution("nombre non convertible");
    const double v = valeurDe(lu);
    if (!std::isfinite(v))
        anomalieExecution("nombre non convertible");
    return v;
}

std::optional<Monnaie> lireMontant(QStringView texte)
{
    if (!estNombre(texte))
        return std::nullopt;
    return Monnaie::lire(texte);
}

Monnaie montantOuAnomalie(QStringView texte)
{
    const std::optional<Monnaie> m = lireMontant(texte);
    if (!m)
        anomalieExecution("montant non convertible");
    return *m;
}

std::optional<Monnaie> entierEnTete(QStringView texte, bool* negatif)
{
    const NombreLu lu = lireNombre(texte, Lecture{QStringView(), true, estBlanc});
    if (negatif)
        *negatif = lu.negatif;
    if (!lu.chiffre)
        return Monnaie();
    return Monnaie::lire(QString::fromLatin1(lu.ecrit));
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

Monnaie montantTronqueAuCentime(QStringView texte)
{
    qsizetype p = -1;
    for (qsizetype i = 0; i < texte.size() && p < 0; ++i)
        if (texte[i] == u'.' || texte[i] == u',')
            p = i;
    const QStringView entier = p >= 0 ? texte.left(p) : texte;
    std::int64_t centimes = 0;
    if (p >= 0) {
        for (qsizetype k = 1; k <= 2 && p + k < texte.size(); ++k) {
            const QChar c = texte[p + k];
            if (!estChiffre(c))
                anomalieExecution("décimale non numérique");
            centimes += (k == 1 ? 10 : 1) * (c.unicode() - u'0');
        }
    }
    bool negatif = false;
    const std::optional<Monnaie> unites = entierEnTete(entier, &negatif);
    if (!unites)
        anomalieExecution("dépassement de capacité");
    const std::int64_t cents = centimes * 100;
    return Monnaie::depuisDixMilliemes(unites->dixMilliemes() + (negatif ? -cents : cents));
}

Monnaie sommeOuAnomalie(Monnaie a, Monnaie b)
{
    std::int64_t somme = 0;
    if (__builtin_add_overflow(a.dixMilliemes(), b.dixMilliemes(), &somme))
        anomalieExecution("dépassement de capacité");
    return Monnaie::depuisDixMilliemes(somme);
}
