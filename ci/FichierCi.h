#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include "core/FichierDeclaration.h"
#include "core/DonneesDeclaration.h"
#include "platform/BoiteMessage.h"

class Connexion;

// The CI file (version 2.0) that the employer hands to the fund for one
// declaration, with no widget:
//   line 1  "DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 2.0"
//   line 2  the header's 12 fields: reference, stoppage and resumption
//           dates, declared indemnity and count, the three charges, weekly
//           hours, bank account, agency label, telephone;
//   then one line of 11 fields per line of the declaration: SS number, the
//   employee's surname, first name, birth date and profession, the line's
//   hiring, stoppage and resumption dates, hours, hourly wage, indemnity.
// Every field is followed by ";"; texts are trimmed, whole numbers plain,
// amounts in the regional form without grouping and with the decimals they
// have, dates dd/mm/yyyy; Windows-1252 with CR LF (platform/FichierTexte).
//
// Every line of the declaration is written or the export is refused: a line
// whose employee is no longer in salarie, a value holding ";" or a line break
// (which would shift the fields after it) or a character that Windows-1252
// cannot hold, and an empty value other than the profession each refuse it,
// naming the line's employee (or the header) and the field (the field writer
// of the declaration files, core/FichierDeclaration.h).
//
// The export, as "Exporter Fichier" runs it:
//   PreparationExportCi p = preparerExportCi(cn, reference);
//   refused: show p.refus; otherwise write p.lignes into the export folder
//   under nomFichierCi(reference, Fixe), or where the save dialog that
//   proposed nomFichierCi(reference, Choisi) says, with ecrireFichierTexte.

inline const QString PremiereLigneCi = QStringLiteral("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 2.0");

// Where the file goes: the fixed export folder, or a path chosen in the save
// dialog.
enum class DossierExportCi { Fixe, Choisi };
// The file's name, made of the reference alone once it is a reference (the
// 8-digit employer number followed by 1 to 10 digits, blanks around it left
// out): "<reference>_CI .txt" in the fixed folder, "<reference>_CI.txt"
// elsewhere; nothing for any other text, so that no stored value makes a
// path.
std::optional<QString> nomFichierCi(const QString& reference, DossierExportCi dossier);

// A declaration as the export reads it, by its own queries.
struct DonneesCi {
    bool lue = false;        // false when a table could not be read (erreur)
    bool trouvee = false;    // false when no header has the reference
    QString erreur;
    QVariantList entete;     // the header's 12 values, in the file's order
    QVariant sommeCalculee;  // sum_calc
    QVariant nombreCalcule;  // total_calc
    // The lines with their employee's columns (N_SecSoc trimmed, cpt_z), in
    // the order they were entered.
    QList<LigneDeclaration> lignes;
};
DonneesCi lireDonneesCi(Connexion& cn, const QString& reference);

using ContenuFichierCi = ContenuFichier;
ContenuFichierCi contenuFichierCi(const DonneesCi& ci);

// The export up to the choice of the folder: the header's bank account,
// agency label and telephone, the computed totals (present, and equal to the
// declared ones to the cent), the file's lines and its name. When not ready,
// refus is the box to show.
struct PreparationExportCi {
    bool prete = false;
    BoiteMontree refus;
    QString reference;       // the checked reference the file is named after
    QStringList lignes;
};
PreparationExportCi preparerExportCi(Connexion& cn, const QString& reference);

// The boxes of the export.
inline const QString TitreAbandonExportCi = QStringLiteral("Abandon de la génération du fichier");
inline const QString TitreTotauxExportCi = QStringLiteral(" Intérruption de génération du Bordereau de paiement");
QString messageTotauxExportCi();
QString messageExportCiReussi(const QString& chemin);
