#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <utility>

class Connexion;
class JeuEnregistrements;
class LecteurLignes;

// Reading of fixed-column text files: a field is the text at its columns
// (counted from 1) with blanks removed at both ends; a line that ends before
// the field gives an empty field, one that ends inside it the part there is.
struct ChampFixe {
    QString colonne;   // where it is stored
    int debut;         // first column, from 1
    int largeur;
};
QString lireChampFixe(QStringView ligne, int debut, int largeur);
inline QString lireChampFixe(const QString& ligne, int debut, int largeur)
{
    return lireChampFixe(QStringView(ligne), debut, largeur);
}
inline QString lireChampFixe(QStringView ligne, const ChampFixe& champ)
{
    return lireChampFixe(ligne, champ.debut, champ.largeur);
}

// The fixed columns of an import file: each field with the column it is
// stored in and the member of the record it is read into. A field may be
// treated once read (upper case, blanks removed...) and, when it reads
// empty, take a default.
template <class T> struct ColonneFichier {
    ChampFixe champ;
    QString T::*membre;
    QString (*traitement)(const QString&) = nullptr;
    const QString* defaut = nullptr;
};

// Reads one line of an import file into its record.
template <class T, size_t N> void lireColonnes(QStringView ligne, const ColonneFichier<T> (&colonnes)[N], T& valeurs)
{
    for (const ColonneFichier<T>& c : colonnes) {
        QString texte = lireChampFixe(ligne, c.champ);
        if (c.traitement)
            texte = c.traitement(texte);
        if (texte.isEmpty() && c.defaut)
            texte = *c.defaut;
        valeurs.*c.membre = std::move(texte);
    }
}
template <class T, size_t N> T lireColonnes(QStringView ligne, const ColonneFichier<T> (&colonnes)[N])
{
    T valeurs;
    lireColonnes(ligne, colonnes, valeurs);
    return valeurs;
}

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

// Reads on to the next data line of a reference file: false at the "End"
// line, at the end of the file, or at a line that is not text
// (lecteur.enFaute() then says so). Blank lines are skipped.
bool lireLigneDonnees(LecteurLignes& lecteur);

enum class ResultatAmorcage { Fait, FichierAbsent, Echec };
// Fills the table from its file through the record set (re-opened on the
// whole table) in one transaction, each line stored as it is read. Data lines
// run up to the "End" line (or to the end of the file, the last line
// included); blank lines are skipped. On failure (a row refused, a line that
// is not text) everything is rolled back and *erreur names the file, the line
// and the cause.
ResultatAmorcage amorcerTable(Connexion& cn, JeuEnregistrements& rs, const FichierReference& ref,
                              const QString& chemin, QString* erreur);
