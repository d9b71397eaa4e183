#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <exception>
#include <optional>

#include "platform/LectureTexte.h"
#include "platform/Monnaie.h"

// Readings of the texts of a declaration file, shared by the three file
// checks. The readers every subsystem shares (digits, trimming, numbers,
// leading numbers, dates) come with platform/LectureTexte.h; what is here
// is the file checks' own: the run-time fault and the readings that raise it,
// the pieces of a line and the split of its fields.

// A fault met while reading or checking a line (a missing ";", a number or a
// date that does not convert, an overflow). It ends the whole run through the
// run's error handler; it never leaves the run.
class AnomalieExecution : public std::exception {
public:
    explicit AnomalieExecution(const char* cause) : cause_(cause) {}
    const char* what() const noexcept override { return cause_; }

private:
    const char* cause_;
};

[[noreturn]] void anomalieExecution(const char* cause);

// The first n characters, the last n characters, and n characters from the
// 1-based position debut; each gives what there is when the text is shorter.
// They view the text they are given, which must outlive the result.
QStringView gauche(QStringView texte, qsizetype n);
QStringView droite(QStringView texte, qsizetype n);
QStringView milieu(QStringView texte, qsizetype debut, qsizetype n);

// Replaces a text by its upper-case form, in place (the common case of a text
// already in capitals costs no copy).
void majuscules(QString& texte);

// Whether every character is one of the given ones (the empty text passes).
bool seulementParmi(QStringView texte, QStringView permis);

// A set of ASCII characters, made once, for the tests run on every line.
class JeuAscii {
public:
    constexpr explicit JeuAscii(const char* caracteres)
    {
        for (; *caracteres; ++caracteres)
            masque_[(unsigned char)*caracteres >> 6] |= quint64(1) << ((unsigned char)*caracteres & 63);
    }
    constexpr bool contient(QChar c) const
    {
        const char16_t u = c.unicode();
        return u < 128 && ((masque_[u >> 6] >> (u & 63)) & 1);
    }

private:
    quint64 masque_[2] = {0, 0};
};
// Whether every character is in the set (the empty text passes).
bool seulementParmi(QStringView texte, const JeuAscii& permis);

// The amount a line adds to its file's total: the whole part and the first two
// decimals only ("," or "." as decimal mark, further decimals dropped), a
// negative amount keeping its sign on its decimals. A whole part that does not
// begin with digits counts 0; a non-digit among the two decimals read, or a
// whole part beyond the currency's range, is a run-time fault.
Monnaie montantTronqueAuCentime(QStringView texte);
// The sum of two amounts; a run-time fault when it leaves the currency's range.
Monnaie sommeOuAnomalie(Monnaie a, Monnaie b);
// The difference a - b; a run-time fault when it leaves the currency's range.
Monnaie differenceOuAnomalie(Monnaie a, Monnaie b);

// The value of a text that estNombre accepts; a run-time fault otherwise.
double nombreOuAnomalie(QStringView texte);
// The amount of a text that estNombre accepts, exact to four decimals;
// nullopt for any other text and beyond the currency's range.
std::optional<Monnaie> lireMontant(QStringView texte);
// The same, with a run-time fault where lireMontant gives nothing.
Monnaie montantOuAnomalie(QStringView texte);

// The exact comparison of a text that estNombre accepts with a whole number:
// -1, 0 or 1, whatever the number of digits; a run-time fault when the text
// is not a number.
int comparerOuAnomalie(QStringView texte, qint64 valeur);
// The whole number of a text that estNombre accepts, rounded to the nearest
// (a half to the even neighbour); a run-time fault when the text is not a
// number or is beyond the 64-bit range.
qint64 entierOuAnomalie(QStringView texte);

// The telephone rule on a file's field: TelephoneValide, with a run-time
// fault when a digit that the rule reads is not a digit.
bool telephoneValideOuAnomalie(const QString& telephone);

// The date lireDate reads, with a run-time fault when the text is no date.
QDate dateOuAnomalie(QStringView texte);

// Splits a line of ";"-terminated fields: field k (0-based) is the text up to
// its ";", trimmed of blanks. A line with fewer than nombre ";" is a run-time
// fault; text after the last expected ";" is ignored.
void decouperChamps(QStringView ligne, QString* champs, int nombre);
// The same split without copying: each field views the characters of the
// line (QString::fromRawData), so the line must outlive the fields, and a
// field kept beyond its line must be copied (ListesConstats copies what it
// keeps). A check that rewrites a field gets its own copy at that moment.
void decouperChampsSurLigne(const QString& ligne, QString* champs, int nombre);
