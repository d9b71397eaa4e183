// The shared procedures of module Main1: check keys, account checks, text
// checks and padding, telephone and e-mail checks and period bounds.
// The public texts they use (DebutPeriode, FinPeriode, ...) are defined with
// the start-up code.
#include "core/Main1.h"

#include <QDate>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/BoiteMessage.h"
#include "platform/LectureTexte.h"

namespace {

int valeurChiffre(QChar c)
{
    return c.unicode() - '0';
}

// The remainder Modulo97 gives, or -1 when a piece is not a whole number.
// Each piece is read after the remainder so far, as its digits would be
// written after it: the first eight characters (digits only, at least one),
// then the next six, then the next three (digits only, possibly none).
int reste97(QStringView texte)
{
    auto morceau = [&texte](qsizetype debut, qsizetype n) {
        return debut >= texte.size() ? QStringView() : texte.sliced(debut, std::min(n, texte.size() - debut));
    };
    auto suite = [](qint64 reste, QStringView chiffres) {
        for (QChar c : chiffres)
            reste = reste * 10 + (c.unicode() - u'0');
        return reste % 97;
    };
    const QStringView premier = morceau(0, 8);
    if (premier.isEmpty() || !seulementChiffres(premier))
        return -1;
    qint64 reste = suite(0, premier);
    for (const auto& [debut, n] : {std::pair<qsizetype, qsizetype>{8, 6}, {14, 3}}) {
        const QStringView m = morceau(debut, n);
        if (!seulementChiffres(m))
            return -1;
        reste = suite(reste, m);
    }
    return int(reste);
}

void avertir(const QString& texte)
{
    BoiteMessage(texte, BoutonOK | IconeExclamation);
}

} // namespace

bool queDesChiffres(const QString& texte) { return !texte.isEmpty() && seulementChiffres(texte); }


// --- Check keys and accounts ----------------------------------------------

// 99 minus the weighted sum of the digits, with no modulus: a number whose sum
// exceeds 99 gets a negative key ("0-36") that no typed two-digit key equals,
// which is how such numbers are refused. A text holding anything but digits
// has no key at all: the empty result equals no typed key either.
QString CalculCle(const QString& numero) { return CalculCle(QStringView(numero)); }

namespace {
// The key as a number; nullopt when the text holds anything but digits.
std::optional<int> valeurCle(QStringView numero)
{
    int somme = 0;
    for (qsizetype i = 0; i < numero.size(); ++i) {
        const QChar c = numero.at(i);
        if (!estChiffre(c))
            return std::nullopt;
        // Positions are counted from 1: odd positions weigh twice.
        somme += (i % 2 == 0) ? 2 * valeurChiffre(c) : valeurChiffre(c);
    }
    return 99 - somme;
}
} // namespace

QString CalculCle(QStringView numero)
{
    const std::optional<int> cle = valeurCle(numero);
    if (!cle)
        return QString();
    const QString texte = QString::number(*cle);
    return *cle < 10 ? QLatin1Char('0') + texte : texte;
}

bool CleConcorde(QStringView numero, QStringView cle)
{
    const std::optional<int> v = valeurCle(numero);
    // A key from 0 to 99 is written in two digits; the other texts are rare
    // enough to be built.
    if (!v || *v < 0)
        return CalculCle(numero) == cle;
    return cle.size() == 2 && estChiffre(cle[0]) && estChiffre(cle[1])
        && valeurChiffre(cle[0]) * 10 + valeurChiffre(cle[1]) == *v;
}

// The remainder of the first 17 characters divided by 97, in three pieces so
// that no intermediate value exceeds eight digits. Any piece that is not a
// whole number gives "-1", which callers read as "not divisible".
QString Modulo97(const QString& texte)
{
    const int reste = reste97(texte);
    return reste < 0 ? QStringLiteral("-1") : QString::number(reste);
}

// The key of a postal account number: its first eight digits weighted 11 down
// to 4, and the last two characters of the sum written after one blank. The
// caller's text loses its blanks and, when short, gains leading zeros. A text
// holding anything but digits once its blanks are gone has no key (empty
// result), and is then not padded.
QString CleCcp(QString& compte)
{
    compte.remove(QLatin1Char(' '));
    if (compte.isEmpty())
        return QString();
    if (!queDesChiffres(compte))
        return QString();
    if (compte.size() < 8)
        compte = QString(8 - compte.size(), QLatin1Char('0')) + compte;
    int somme = 0;
    for (int position = 1; position <= 8; ++position)
        somme += valeurChiffre(compte.at(position - 1)) * (12 - position);
    return (QLatin1Char(' ') + QString::number(somme)).right(2);
}

// A postal account with its key (5 to 19 digits) or written as a 20-digit RIP
// beginning "007". A short account loses its leading zeros in the caller's
// text too, so that the same account is always stored the same way.
bool CompteCcpValide(QString& compte)
{
    // Compared without the padding of fixed-width columns; a view, copied
    // only where the caller's text is rewritten.
    QStringView t = rognerVue(compte);
    QString sansZeros;
    if (t.size() < 20) {
        if (t.isEmpty())
            return false;
        qsizetype zeros = 0;
        while (zeros < t.size() && t.at(zeros) == QLatin1Char('0'))
            ++zeros;
        if (zeros == t.size() || !estChiffre(t.at(zeros)))
            return false;
        if (zeros > 0) {
            sansZeros = t.mid(zeros).toString();
            compte = sansZeros;
            t = sansZeros;
        }
    }
    if (t.isEmpty() || !seulementChiffres(t) || t.size() < 5 || t.size() > 20)
        return false;
    if (t.size() == 20)
        return t.startsWith(QLatin1String("007")) && reste97(t.sliced(3, 17)) == 0;
    // A copy: the zeros CleCcp puts in front must not reach the caller.
    QString numero = t.left(t.size() - 2).toString();
    return CleCcp(numero) == t.right(2);
}

// A 20-character bank account (RIB): not the "no account" value (leading
// number 0), characters 4 to 20 divisible by 97, and not a postal bank code.
bool CompteBancaireValide(const QString& compte)
{
    if (compte.size() != 20 || nombreEnTeteNul(compte))
        return false;
    if (reste97(QStringView(compte).sliced(3, 17)) != 0)
        return false;
    return !compte.startsWith(QLatin1String("007"));
}

QString CompteSur20(const QString& compte) { return rogner(compte).leftJustified(20, QLatin1Char(' '), true); }

// --- Text checks and padding ------------------------------------------------

bool VerifChiffres(const QString& texte)
{
    static const QString permis = QStringLiteral("0123456789. ,");
    for (QChar c : texte)
        if (!permis.contains(c))
            return false;
    return true;
}

bool VerifAlphabetique(const QString& texte)
{
    // No digit, "." or ",".
    for (QChar c : texte)
        if (estChiffre(c) || c == u'.' || c == u',')
            return false;
    return true;
}

QString CompleterBlancs(QString& texte)
{
    if (texte.size() >= 5 && texte.size() <= 9)
        texte = texte.leftJustified(10, QLatin1Char(' '));
    return texte;
}

QString CompleterZeros(const QString& texte, int largeur)
{
    if (texte.size() >= largeur)
        return texte;
    return texte.rightJustified(largeur, QLatin1Char('0'));
}

QString CompleterZeros3(const QString& texte)
{
    if (texte.isEmpty() || texte.size() > 3)
        return QString();
    return texte.rightJustified(3, QLatin1Char('0'));
}

QString CompleterSoulignes(const QString& texte)
{
    if (texte.size() < 8 || texte.size() > 17)
        return QString();
    return texte.leftJustified(18, QLatin1Char('_'));
}

QString CompleterZeros15(const QString& texte)
{
    if (texte.size() >= 15)
        return QString();
    return texte.rightJustified(15, QLatin1Char('0'));
}

// --- Telephone and e-mail ----------------------------------------------------

namespace {
const char* const MsgTelSouligne =
    "Vous devez compléter le numéro de télephone SVP, ne laissez pas de caractère '_'   !";
const char* const MsgTelPremier = "le pemier chiffre doit impérativement commencer par zéro !";
const char* const MsgTelFixe = "le deuxième chiffre doit impérativement etre égal à zéro pour les lignes fixe ";
const char* const MsgTelMobile = "le deuxième chiffre ne doit pas etre égal à zéro pour les lignes mobile ";
const char* const MsgMailArobase = "EMail incorrecte, manque du caractère '@' !!";
const char* const MsgMailPoint = "Adresse Mail incorrecte , manque du caractère '.' !!";

bool pointEnFin(const QString& texte)
{
    return QStringView(texte).right(4).contains(QLatin1Char('.'));
}
} // namespace

// The entry form of the telephone rule: the first fault found is shown and the
// check stops there. A second or third character that is missing or not a
// digit (possible from a plain text box) is refused with the fixed-line
// message, since the number then cannot be a fixed line either.
bool VerifTelephone(const QString& telephone)
{
    if (telephone.contains(QLatin1Char('_'))) {
        avertir(QString::fromUtf8(MsgTelSouligne));
        return false;
    }
    if (!telephone.startsWith(QLatin1Char('0'))) {
        avertir(QString::fromUtf8(MsgTelPremier));
        return false;
    }
    if (telephone.size() < 2 || !estChiffre(telephone.at(1))) {
        avertir(QString::fromUtf8(MsgTelFixe));
        return false;
    }
    const int deuxieme = valeurChiffre(telephone.at(1));
    if (deuxieme >= 1 && deuxieme <= 4) {
        avertir(QString::fromUtf8(MsgTelFixe));
        return false;
    }
    if (telephone.size() < 3 || !estChiffre(telephone.at(2))) {
        avertir(QString::fromUtf8(MsgTelFixe));
        return false;
    }
    const int troisieme = valeurChiffre(telephone.at(2));
    if (deuxieme == 0 && troisieme >= 5) {
        avertir(QString::fromUtf8(MsgTelMobile));
        return false;
    }
    return true;
}

// The file-check form: silent, and a number must have exactly 10 characters.
bool TelephoneValide(const QString& telephone)
{
    if (!telephone.startsWith(QLatin1Char('0')) || telephone.size() != 10)
        return false;
    if (!estChiffre(telephone.at(1)))
        return false;
    const int deuxieme = valeurChiffre(telephone.at(1));
    if (deuxieme >= 1 && deuxieme <= 4)
        return false;
    if (!estChiffre(telephone.at(2)))
        return false;
    const int troisieme = valeurChiffre(telephone.at(2));
    return !(deuxieme == 0 && troisieme >= 5);
}

bool VerifEmail(const QString& email)
{
    if (!email.isEmpty() && !email.contains(QLatin1Char('@'))) {
        avertir(QString::fromUtf8(MsgMailArobase));
        return false;
    }
    // An empty text ends here too: it has no "." among its last characters.
    if (!pointEnFin(email)) {
        avertir(QString::fromUtf8(MsgMailPoint));
        return false;
    }
    return true;
}

bool EmailValide(const QString& email)
{
    if (email.isEmpty() || !email.contains(QLatin1Char('@')) || !email.contains(QLatin1Char('.')))
        return false;
    return pointEnFin(email);
}

// --- Period bounds -----------------------------------------------------------

// The first and last day of a month ("01" to "12") or quarter ("T1" to "T4")
// named by the last two characters of the code, in the year named by its
// first four. A code that names no period empties both bounds, so that a
// caller never compares dates with the bounds of another period.
void BornesPeriode(const QString& code)
{
    struct Ligne {
        const char* code;
        const char* debut;
        const char* fin;
    };
    static const Ligne lignes[] = {
        {"01", "01/01/", "31/01/"}, {"02", "01/02/", "29/02/"}, {"03", "01/03/", "31/03/"},
        {"04", "01/04/", "30/04/"}, {"05", "01/05/", "31/05/"}, {"06", "01/06/", "30/06/"},
        {"07", "01/07/", "31/07/"}, {"08", "01/08/", "31/08/"}, {"09", "01/09/", "30/09/"},
        {"10", "01/10/", "31/10/"}, {"11", "01/11/", "30/11/"}, {"12", "01/12/", "31/12/"},
        {"T1", "01/01/", "31/03/"}, {"T2", "01/04/", "30/06/"}, {"T3", "01/07/", "30/09/"},
        {"T4", "01/10/", "31/12/"},
    };
    const QString mois = code.right(2);
    const QString annee = code.left(4);
    for (const Ligne& l : lignes) {
        if (mois != QLatin1String(l.code))
            continue;
        DebutPeriode = QLatin1String(l.debut) + annee;
        FinPeriode = QLatin1String(l.fin) + annee;
        if (mois == QLatin1String("02")) {
            const bool anneeLue = !annee.isEmpty() && queDesChiffres(annee);
            if (!anneeLue || !QDate::isLeapYear(annee.toInt()) || annee.toInt() == 0)
                FinPeriode = QStringLiteral("28/02/") + annee;
        }
        return;
    }
    DebutPeriode.clear();
    FinPeriode.clear();
}

bool CodePeriodeValide(const QString& code)
{
    if (code.size() != 6 || !seulementChiffres(QStringView(code).left(4)))
        return false;
    const QStringView fin = QStringView(code).right(2);
    if (fin.front() == u'T')
        return fin.back() >= u'1' && fin.back() <= u'4';
    if (!seulementChiffres(fin))
        return false;
    const int mois = fin.toInt();
    return mois >= 1 && mois <= 12;
}
