#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/Declarations.h"
#include "core/FichierDeclaration.h"
#include "das/DonneesDas.h"
#include "platform/BoiteMessage.h"

class Connexion;

// The DAS file (version 3.0) that the employer hands to the fund, with no
// widget:
//   line 1  "DAS TREVAQUIN VER 3.0"
//   line 2  num_emp;annee;Type;sum_annuel;total_salarie;
//   then one line of 31 fields per line of the DAS, each field followed by
//   ";": numbers in the regional form without grouping, dates dd/mm/yyyy,
//   texts trimmed or as stored, and a value that holds none written as its
//   field's rule says (empty, "M", eighteen zeros) or refusing the export.
// Every line of the DAS is written or the export is refused: a line whose
// employee is missing, a value holding ";" or a line break (which would shift
// the fields after it) or a character that Windows-1252 cannot hold, and a
// missing value that the file requires each refuse it, naming the employee
// and the field. The file is named from the
// employer number and the campaign year alone: 12345678_DAS_2019.txt.

inline const QString PremiereLigneDas = QStringLiteral("DAS TREVAQUIN VER 3.0");

// "12345678_DAS_2019.txt"; nothing unless the employer number is 8 digits and
// the year 4 digits.
std::optional<QString> nomFichierDas(const QVariant& numEmp, const QVariant& annee);

using ContenuFichierDas = ContenuFichier;
// The lines of the file of a DAS read by lireDonneesDas.
ContenuFichierDas contenuFichierDas(const DonneesDas& das);

// The export up to the choice of the file: the name, the totals (computed
// afresh from the lines), the line checks and the file's lines.
using PreparationExportDas = PreparationExport;
PreparationExportDas preparerExportDas(Connexion& cn, const CleEntete& cle);

// The boxes of the export.
QString messageTotauxExport();
inline const QString MessageEchecExport =
    QStringLiteral("Une erreur s'est produite, le fichier n'a pas été totalement généré, veuillez rectifier l'erreur SVP");
QString messageExportReussi(const QString& chemin);
