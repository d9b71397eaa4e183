#pragma once

#include <QList>
#include <QString>

class Connexion;
class JeuEnregistrements;
struct ChampFixe;

// Seeding of a reference table from its file.
struct FichierReference {
    QString fichier;               // "Banques.txt", ...
    QString table;                 // "Banque", ...
    QList<ChampFixe> champs;       // its fixed columns (platform/ChampFixe.h)
    QString messageAbsent;         // shown when the file is missing or empty
};
const FichierReference& referenceBanques();
const FichierReference& referenceCommunes();
const FichierReference& referenceWilayas();

enum class ResultatAmorcage { Fait, FichierAbsent, Echec };
// Fills the table from its file through the record set (re-opened on the
// whole table) in one transaction, each line stored as it is read. Data lines
// run up to the "End" line (or to the end of the file, the last line
// included); blank lines are skipped. On failure (a row refused, a line that
// is not text) everything is rolled back and *erreur names the file, the line
// and the cause.
ResultatAmorcage amorcerTable(Connexion& cn, JeuEnregistrements& rs, const FichierReference& ref,
                              const QString& chemin, QString* erreur);
