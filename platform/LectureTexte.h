#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

#include "platform/Monnaie.h"

// The small readers of texts that every subsystem shares: digits, trimming,
// numbers, leading numbers and day/month/year dates. Each rule has its one
// home here; call it rather than writing a second copy.
//
// None of them depends on the machine's regional settings: a typed field or a
// file carries its own decimal mark ("." or ","), and a rule must judge it
// the same way on every machine. Only the ten ASCII digits count as digits,
// so that a number is never accepted because of a digit of another script.

// Whether a character is one of the ten ASCII digits.
inline bool estChiffre(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Whether every character is an ASCII digit (the empty text passes; see
// queDesChiffres in core/Main1.h for the form that refuses it).
bool seulementChiffres(QStringView texte);

// The text without the blanks at both ends (blanks only: a TAB stays).
QString rogner(QStringView texte);
// The same, as a view of the text it is given.
QStringView rognerVue(QStringView texte);

// Whether the number that the leading digits of a text form is 0: blanks are
// skipped and the reading stops at the first other character, so a text that
// begins with neither a digit nor a blank (an untouched mask, a sign) reads
// as 0, and so does the empty text.
bool nombreEnTeteNul(QStringView texte);

// Whether a text is a number: blanks around it, an optional sign, digits with
// at most one decimal mark ("." or ","), at least one digit.
bool estNombre(QStringView texte);
// Whether a text is a number (estNombre) whose leading number is not below
// zero (enTeteNegatif), in one reading.
bool estNombreNonNegatif(QStringView texte);
// The value of a text that estNombre accepts; nullopt for any other text.
std::optional<double> valeurNombre(QStringView texte);

// How a text that estNombre accepts compares with a whole number, exactly
// whatever its number of digits: -1, 0 or 1; nullopt for any other text.
std::optional<int> comparerNombre(QStringView texte, qint64 valeur);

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

// A date written day/month/year (one or two digits for the day and the month,
// four for the year, "/" between them, blanks around it); nullopt when the
// text is no such date or names a day that does not exist.
std::optional<QDate> lireDate(QStringView texte);
// The same form read month/day/year (12/25/1980 is the 25th of December).
std::optional<QDate> lireDateMoisDabord(QStringView texte);
// A date as the tables store it: yyyy-MM-dd at the start of the text (four,
// two and two digits); nullopt for any other text or a day that does not
// exist.
std::optional<QDate> lireDateStockee(QStringView texte);
// A date written dd/MM/yyyy; an empty text for an invalid date.
QString texteDate(const QDate& date);
// A date as the Date columns store it, yyyy-MM-dd; an empty text for an
// invalid date.
QString texteDateStockee(const QDate& date);
