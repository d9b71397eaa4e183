#pragma once

#include <QString>

class Connexion;

// Import of the nationality table from "Country.txt": one nationality a line,
// its three-character code in columns 1-3 and its name in columns 4-46 (kept
// to its first 40 characters), up to the "End" line. The table is filled
// only when it is empty, in one transaction.

extern const QString FichierNationalites;   // "Country.txt"

struct NationaliteImportee {
    qsizetype ligne;    // line of the file, from 1
    QString id;
    QString libelle;
};
NationaliteImportee lireNationalite(const QString& ligne, qsizetype numero = 0);

struct ResultatImportNationalites {
    enum Etat {
        Fait,           // every nationality stored
        FichierAbsent,  // the file is missing, unreadable or empty, or the table cannot be read
        TableRemplie,   // the table already holds rows: nothing is done
        Echec,          // a row could not be stored, or a line is not text: everything rolled back
    };
    Etat etat = Echec;
    int ajoutees = 0;
    qsizetype ligne = 0;   // on Echec, the line of the file (0 for the commit)
    QString cause;         // on Echec, why: a clause, to follow the file and its line
};

// Reads the file line by line and stores each nationality as it is read.
// Blank lines are skipped; the last data line counts even without the "End"
// line after it.
ResultatImportNationalites importerNationalites(Connexion& cn, const QString& chemin);
