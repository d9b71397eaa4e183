#pragma once

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

#include "platform/Monnaie.h"

// The regional settings the system reads: decimal separator, thousands
// separator and short date form. They come from the system locale; tests set
// them with definirLocale.
namespace ParametresRegionaux {
QLocale locale();
void definirLocale(const QLocale& locale);
QChar separateurDecimal();
QChar separateurMilliers();
QString formatDateCourte();

// The regional number conversion: accepts the regional decimal separator only
// (and the thousands separator), as a currency conversion of the settings does.
bool convertirMonnaie(const QString& texte, Monnaie* resultat = nullptr);

// The regional date conversion: the short date form, day/month/year
// (lireDate), and, for a text that names no day that way, month/day/year as
// the conversion also accepts (12/25/1980); nullopt when neither reads.
std::optional<QDate> convertirDate(QStringView texte);

// A number written the regional way with no grouping ("1234,5" under a comma
// locale), as a number converted to text is written.
QString texteNombre(double valeur);
QString texteNombre(Monnaie valeur);
// Replaces, in place, every decimal mark of the pair "." and "," that the
// regional settings do not accept by the one they accept.
void separateurRegional(QString& texte);
} // namespace ParametresRegionaux

// Number formatting with the system's format patterns: "#" a digit when there
// is one, "0" a digit always, "." the regional decimal separator, "," between
// digit places thousands grouping, any other character shown as it stands
// (blanks included, even left of the first digit), ";" separating the positive,
// negative and zero sections. "## ### ### ###.00" gives "  1 234.50" for 1234.5
// and "   .00" for 0.
QString FormatNombre(double valeur, const QString& format);
QString FormatNombre(Monnaie valeur, const QString& format);
