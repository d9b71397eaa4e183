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
