/*
 * Implements the readers declared in OutilsVerification.h. Each ...OuAnomalie reader wraps a
 * reader from LectureTexte or Monnaie and turns its nullopt into an AnomalieExecution thrown by
 * anomalieExecution, which ends the check's run. The slicing helpers clamp lengths instead of
 * failing. Both field splitters share one walk over the ';' separators. The currency arithmetic
 * works on ten-thousandths and checks for overflow.
 */
#include "validation/OutilsVerification.h"

#include <algorithm>
#include <cmath>

#include "core/Main1.h"

void anomalieExecution(const char* cause) { throw AnomalieExecution(cause); }

// n is clamped to 0..size: gauche("ABC", 5) gives "ABC" and a negative n gives an empty view.
QStringView gauche(QStringView texte, qsizetype n) { return texte.first(std::clamp<qsizetype>(n, 0, texte.size())); }

QStringView droite(QStringView texte, qsizetype n) { return texte.last(std::clamp<qsizetype>(n, 0, texte.size())); }

QStringView milieu(QStringView texte, qsizetype debut, qsizetype n)
{
    // debut is 1-based. milieu("ABCDE", 4, 5) starts at index 3 and keeps min(5, 2) = 2
    // characters, "DE". A start past the end, or a count of zero or less, gives an empty view.
    if (debut < 1 || n <= 0 || debut > texte.size())
        return {};
    return texte.sliced(debut - 1, std::min(n, texte.size() - (debut - 1)));
}

void majuscules(QString& texte)
{
    // The first character that is a small ASCII letter or not ASCII at all;
    // a text with neither stays as it is.
    const char16_t* const debut = reinterpret_cast<const char16_t*>(texte.constData());
    const char16_t* const fin = debut + texte.size();
    const char16_t* p = debut;
    // Below 'a', char16_t(*p - u'a') wraps to a large value, so one comparison with 26 tests for
    // 'a'..'z'.
    while (p != fin && *p < 128 && char16_t(*p - u'a') >= 26)
        ++p;
    if (p == fin)
        return;
    // The characters before p are ASCII and not small letters, so only the rest is scanned for
    // non-ASCII.
    for (const char16_t* q = p; q != fin; ++q)
        if (*q >= 128) {
            // A single non-ASCII character sends the whole text to QString::toUpper.
            texte = texte.toUpper();
            return;
        }
    // This is the ASCII-only path, which shifts each small letter by 32; the non-const loop
    // detaches a shared text before writing.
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

bool seulementParmi(QStringView texte, const JeuAscii& permis)
{
    for (QChar c : texte)
        if (!permis.contient(c))
            return false;
    return true;
}

double nombreOuAnomalie(QStringView texte)
{
    const std::optional<double> v = valeurNombre(texte);
    // An infinite or NaN value also counts as unconvertible.
    if (!v || !std::isfinite(*v))
        anomalieExecution("nombre non convertible");
    return *v;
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

int comparerOuAnomalie(QStringView texte, qint64 valeur)
{
    const std::optional<int> r = comparerNombre(texte, valeur);
    if (!r)
        anomalieExecution("nombre non convertible");
    return *r;
}

qint64 entierOuAnomalie(QStringView texte)
{
    // Under the default rounding mode, nearbyint rounds halves to even: 2.5 gives 2 and 3.5 gives
    // 4.
    const double v = std::nearbyint(nombreOuAnomalie(texte));
    // 2^63 is the first double beyond the range.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
        anomalieExecution("dépassement de capacité");
    return qint64(v);
}

bool telephoneValideOuAnomalie(const QString& telephone)
{
    // The rule reads the second character as a digit, and the third one too
    // unless the second is 1 to 4.
    if (telephone.size() == 10 && telephone[0] == u'0') {
        const QChar deuxieme = telephone[1];
        if (!estChiffre(deuxieme))
            anomalieExecution("téléphone non convertible");
        if ((deuxieme < u'1' || deuxieme > u'4') && !estChiffre(telephone[2]))
            anomalieExecution("téléphone non convertible");
    }
    return TelephoneValide(telephone);
}

QDate dateOuAnomalie(QStringView texte)
{
    const std::optional<QDate> d = lireDate(texte);
    if (!d)
        anomalieExecution("date non convertible");
    return *d;
}

namespace {
// Field k of a ";" line, trimmed, given to poser(k, view) for each of the
// nombre fields.
template <class Poser> void parcourirChamps(QStringView ligne, int nombre, Poser poser)
{
    qsizetype debut = 0;
    for (int k = 0; k < nombre; ++k) {
        // Each field must end in ';'. With nombre 3, "a ; b;c;d" gives "a", "b" and "c" and
        // ignores "d", while "a;b" throws.
        const qsizetype p = ligne.indexOf(u';', debut);
        if (p < 0)
            anomalieExecution("séparateur manquant");
        poser(k, rognerVue(ligne.sliced(debut, p - debut)));
        debut = p + 1;
    }
}
} // namespace

void decouperChamps(QStringView ligne, QString* champs, int nombre)
{
    parcourirChamps(ligne, nombre, [champs](int k, QStringView champ) { champs[k] = champ.toString(); });
}

void decouperChampsSurLigne(const QString& ligne, QString* champs, int nombre)
{
    // The fields point into ligne's buffer, so ligne must stay unmodified and alive while they are
    // used.
    parcourirChamps(ligne, nombre,
                    [champs](int k, QStringView champ) { champs[k] = QString::fromRawData(champ.data(), champ.size()); });
}

Monnaie montantTronqueAuCentime(QStringView texte)
{
    qsizetype p = -1;
    // The first '.' or ',' ends the whole part, and only the two characters after it are read as
    // decimals.
    for (qsizetype i = 0; i < texte.size() && p < 0; ++i)
        if (texte[i] == u'.' || texte[i] == u',')
            p = i;
    const QStringView entier = p >= 0 ? texte.left(p) : texte;
    std::int64_t centimes = 0;
    if (p >= 0) {
        // The loop stops early when the text ends: "12,5" gives 50 cents and "12,567" gives 56.
        for (qsizetype k = 1; k <= 2 && p + k < texte.size(); ++k) {
            const QChar c = texte[p + k];
            if (!estChiffre(c))
                anomalieExecution("décimale non numérique");
            centimes += (k == 1 ? 10 : 1) * (c.unicode() - u'0');
        }
    }
    bool negatif = false;
    // The sign comes from the whole part alone, so "-3,25" gives -3 units and -25 cents, -3.25 in
    // all.
    const std::optional<Monnaie> unites = entierEnTete(entier, &negatif);
    if (!unites)
        anomalieExecution("dépassement de capacité");
    // Cents become ten-thousandths: 25 cents are 2500.
    const std::int64_t cents = centimes * 100;
    return Monnaie::depuisDixMilliemes(unites->dixMilliemes() + (negatif ? -cents : cents));
}

Monnaie sommeOuAnomalie(Monnaie a, Monnaie b)
{
    std::int64_t somme = 0;
    // The builtin reports a wrapped 64-bit sum instead of letting it overflow silently.
    if (__builtin_add_overflow(a.dixMilliemes(), b.dixMilliemes(), &somme))
        anomalieExecution("dépassement de capacité");
    return Monnaie::depuisDixMilliemes(somme);
}

Monnaie differenceOuAnomalie(Monnaie a, Monnaie b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.dixMilliemes(), b.dixMilliemes(), &difference))
        anomalieExecution("dépassement de capacité");
    return Monnaie::depuisDixMilliemes(difference);
}
