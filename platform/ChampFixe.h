#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <utility>

// Reading of fixed-column text files: a field is the text at its columns
// (counted from 1) with blanks removed at both ends; a line that ends before
// the field gives an empty field, one that ends inside it the part there is.
// The imports read a file's lines (LecteurLignes), then their fixed columns
// here, then store the rows.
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
