#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "core/Declarations.h"
#include "core/FichierDeclaration.h"
#include "dac/DonneesDac.h"
#include "platform/BoiteMessage.h"

class Connexion;

// The DAC file that the employer hands to the fund, with no widget:
//   line 1  "DAC NOMINATIVE TREVAQUIN VER 1.0"
//   line 2  NumEmployeur (trimmed, in 8 characters);Periode;Type_dac;
//           Assiette;Effectif_Total;effectif_reel;
//   then one line of 25 fields per line of the DAC, each field followed by
//   ";": amounts in the regional form without grouping, dates dd/mm/yyyy,
//   texts trimmed or as stored, and a missing value written as its field's
//   default (zeros, "Non fournie", empty) or refusing the export.
// Every line of the DAC is written or the export is refused: a line whose
// employee is missing, a value holding ";", a line break or a character
// that Windows-1252 cannot hold, and a missing value that the file
// requires each refuse it, naming the employee and the
// field. The file is named from the 8-digit employer number and the period
// code: 12345678_DAC_NOMINATIVE_202001.txt in the export folder; the name
// the save dialog proposes carries the declaration number after the period
// (12345678_DAC_NOMINATIVE_202001_2.txt).

inline const QString PremiereLigneDac = QStringLiteral("DAC NOMINATIVE TREVAQUIN VER 1.0");

// The file's name; with a declaration number, the name the save dialog
// proposes. Nothing unless the employer number, blanks around it left out,
// is 8 digits and the period a valid period code.
std::optional<QString> nomFichierDac(const QVariant& numEmployeur, const QVariant& periode,
                                     std::optional<int> numero = std::nullopt);

using ContenuFichierDac = ContenuFichier;
// The lines of the file of a DAC read by lireDonneesDac.
ContenuFichierDac contenuFichierDac(const DonneesDac& dac);

// The export up to the choice of the file: the name, the totals (computed
// afresh from the lines), the pre-export checks and the file's lines.
// nomFichier is the name in the export folder.
struct PreparationExportDac : PreparationExport {
    // The pre-export checks passed (the file may still be refused).
    bool controlesPasses = false;
    QString numEmployeur;   // trimmed
    QString periode;
    QString nomPropose;     // in the folder the clerk chooses
};
PreparationExportDac preparerExportDac(Connexion& cn, const CleEntete& cle);

// Marks the period as exported: Etat "O". False when the database refused
// (*erreur says why).
bool marquerPeriodeExportee(Connexion& cn, const QString& periode, QString* erreur);

// The boxes of the export.
QString messageTotauxExportDac();
inline const QString MessageEchecExportDac =
    QStringLiteral("Une erreur s'est produite, le fichier DAC NOMINATIVE n'a pas été généré, veuillez rectifier "
                   "l'erreur SVP");
QString messageExportDacReussi(const QString& chemin);
QString messagePeriodeNonMarquee(const QString& periode, const QString& erreur);
