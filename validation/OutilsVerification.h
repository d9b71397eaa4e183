#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <exception>
#include <optional>

#include "platform/Monnaie.h"

// Readings of the texts of a declaration file, shared by the three file
// checks. None of them depends on the machine's regional settings: a file
// carries its own decimal mark ("." or ","), and a check must judge it the
// same way on every machine.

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

// The text without the blanks at both ends (blanks only: a TAB stays).
QString rogner(QStringView texte);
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
bool seulementChiffres(QStringView texte);

// The leading number of a text: blanks anywhere are skipped, then an optional
// sign and digits with "." as the only decimal point; reading stops at the
// first other character; a text that does not begin with a number gives 0.
double nombreEnTete(QStringView texte);
// Whether the leading number, read with "." or "," as decimal mark, is below
// zero ("-0,5" is). Exact, whatever the number of digits.
bool enTeteNegatif(QStringView texte);
// The leading amount of a text, exact to four decimals, with "." or "," as
// decimal mark (the first one met); 0 when the text does not begin with a
// number. Never fails: an amount too large for the currency type saturates.
Monnaie montantEnTete(QStringView texte);

// The leading whole number of a text as an amount: blanks skipped, an
// optional sign and digits, reading stops at the first other character (a
// decimal mark included); 0 when the text does not begin with digits,
// nullopt when the number is too large for the currency type. negatif, when
// given, tells whether a "-" sign was read (so that "-0" is known negative).
std::optional<Monnaie> entierEnTete(QStringView texte, bool* negatif = nullptr);

// The amount a line adds to its file's total: the whole part and the first two
// decimals only ("," or "." as decimal mark, further decimals dropped), a
// negative amount keeping its sign on its decimals. A whole part that does not
// begin with digits counts 0; a non-digit among the two decimals read, or a
// whole part beyond the currency's range, is a run-time fault.
Monnaie montantTronqueAuCentime(QStringView texte);
// The sum of two amounts; a run-time fault when it leaves the currency's range.
Monnaie sommeOuAnomalie(Monnaie a, Monnaie b);

// Whether a text is a number: blanks around it, an optional sign, digits with
// at most one decimal mark ("." or ","), at least one digit.
bool estNombre(QStringView texte);
// The value of a text that estNombre accepts; a run-time fault otherwise.
double nombreOuAnomalie(QStringView texte);
// The amount of a text that estNombre accepts, exact to four decimals;
// nullopt for any other text and beyond the currency's range.
std::optional<Monnaie> lireMontant(QStringView texte);
// The same, with a run-time fault where lireMontant gives nothing.
Monnaie montantOuAnomalie(QStringView texte);

// A date written day/month/year (one or two digits for the day and the month,
// four for the year, "/" between them, blanks around it); nullopt when the
// text is no such date or names a day that does not exist.
std::optional<QDate> lireDate(QStringView texte);
// The same, with a run-time fault when the text is no date.
QDate dateOuAnomalie(QStringView texte);

// Splits a line of ";"-terminated fields: field k (0-based) is the text up to
// its ";", trimmed of blanks. A line with fewer than nombre ";" is a run-time
// fault; text after the last expected ";" is ignored.
void decouperChamps(QStringView ligne, QString* champs, int nombre);
