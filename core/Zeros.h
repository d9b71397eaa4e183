#pragma once

#include <QString>

// The all-zero values that stand for "none" in the register and in the
// declaration files. Each has its one home here.

// The SS number of an employee without one, as the number field shows it
// (ten digits, without the key).
inline const QString NumeroSSVide = QStringLiteral("0000000000");
// The stored number of an employee without SS number (number and key); his
// counter cpt_z tells him apart from the others.
inline const QString NumeroSalarieVide = QStringLiteral("000000000000");
// The NIN of an employee who has none (a foreigner).
inline const QString NinVide = QString(18, QLatin1Char('0'));
// The bank account (RIB) of an employee who has none.
inline const QString CompteBancaireVide = QString(20, QLatin1Char('0'));
// The postal account (CCP) of an employee who has none, as the declaration
// files write it.
inline const QString CompteCcpVide = CompteBancaireVide;
// The file values of an employee's missing telephone, identity-card number,
// nationality code, birth-certificate number and commune of birth.
inline const QString TelephoneVide = QString(10, QLatin1Char('0'));
inline const QString CinVide = QString(15, QLatin1Char('0'));
inline const QString NationaliteVide = QStringLiteral("000");
inline const QString ActeNaissanceVide = QStringLiteral("00000");
inline const QString CommuneVide = QStringLiteral("0000");
