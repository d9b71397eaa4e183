#pragma once

#include <QList>
#include <QString>

class Connexion;
class JeuEnregistrements;
class LecteurTexte;

// Reading of fixed-column text files: a field is the text at its columns
// (counted from 1) with blanks removed at both ends; a line that ends before
// the field gives an empty field, one that ends inside it the part there is.
struct ChampFixe {
    QString colonne;   // where it is stored
    int debut;         // first column, from 1
    int largeur;
};
QString lireChampFixe(const QString& ligne, int debut, int largeur);

// Seeding of a reference table from its file.
struct FichierReference {
    QString fichier;               // "Banques.txt", ...
    QString table;                 // "Banque", ...
    QList<ChampFixe> champs;
    QString messageAbsent;         // shown when the file is missing or empty
};
const FichierReference& referenceBanques();
const FichierReference& referenceCommunes();
const FichierReference& referenceWilayas();

// Whether a line ends the data: it begins with "End" exactly.
bool estLigneFin(const QString& ligne);
// Whether a line carries nothing in its first three columns.
bool estLigneBlanche(const QString& ligne);

// One data line of a fixed-column file with its number in the file (from 1).
struct LigneDonnees {
    qsizetype numero;
    QString texte;
};
// The data lines of a reference file, read from where the reader stands: up
// to the "End" line, or to the end of the file, the last line included.
// Blank lines are left out when sauterBlanches is true.
QList<LigneDonnees> lireLignesDonnees(LecteurTexte& lecteur, bool sauterBlanches);

enum class ResultatAmorcage { Fait, FichierAbsent, Echec };
// Fills the table from its file through the record set (re-opened on the
// whole table) in one transaction. Data lines run up to the "End" line (or to
// the end of the file); blank lines are skipped. On failure everything is
// rolled back and *erreur names the line and the cause.
ResultatAmorcage amorcerTable(Connexion& cn, JeuEnregistrements& rs, const FichierReference& ref,
                              const QString& chemin, QString* erreur);
