#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "employees/ImportSalaries.h"

class Connexion;

// Import of a DAS file of the two older fixed-column formats ("DAS TREVAQUIN
// VER 1.0" and "VER 2.0"): line 1 names the format, line 2 is the header of
// the declaration (employer, campaign, declaration number, declared totals),
// every later line one employee with his DAS line. The current DAS file
// ("VER 3.0") is not one of them.
//
// As with the employee file, the whole file is read and checked first, with
// no database (lireFichierDas, analyserFichierDas: bytes in, records and
// faults out), then written in one transaction (importerFichierDas): the
// employer and the campaign when they are missing, the header, the employees
// the register does not hold yet and one line each.
//
//   const LectureFichierDas lu = lireFichierDas(chemin);
//   if (lu.issue == LectureFichierDas::Lu)
//       const ResultatImportDas r = importerFichierDas(cn, lu.fichier);

extern const QString EnteteDasV1;   // "DAS TREVAQUIN VER 1.0"
extern const QString EnteteDasV2;   // "DAS TREVAQUIN VER 2.0"

// Line 2, each field trimmed (the three numbers also without any blank).
struct EnteteDasLue {
    QString numEmp;        // 1-8
    QString annee;         // 9-12
    QString type;          // 13-14
    QString sumAnnuel;     // 15-29, "," read as "."
    QString totalSalarie;  // 30-34
};

// An employee line, each field trimmed, upper-cased or stripped of its
// blanks as the format says, with its default when empty. The last four
// fields exist in the second format only (empty in the first).
struct LigneDasLue {
    QString numSalarie;    // 1-12, "000000000000" when empty
    QString nom;           // 13-42
    QString prenom;        // 43-72
    QString sf;            // 73
    QString dateNaiss;     // 74-83
    QString lieuNaiss;     // 84-123
    QString adresse;       // 124-173
    QString ville;         // 174-223
    QString cPostal;       // 224-228
    QString presume;       // 229, "N" when empty
    QString etranger;      // 230, "N" when empty
    QString numCptCcp;     // 231-250
    QString numCptBanc;    // 251-270 (271-300 are not read)
    QString profes;        // 301-325
    QString salAnnuel;     // 326-340, "," read as "."
    QString nbjTravail;    // 341-345
    QString typeDure;      // 346
    QString dateEs;        // 347-356
    QString typeDateEs;    // 357, "E" when empty
    QString sexe;          // 358, "M" when empty
    QString telephone;     // 359-368
    QString email;         // 369-408
    QString cinNumber;     // 409-423
    QString idNat;         // 424-426
};
EnteteDasLue lireEnteteDas(const QString& ligne);
LigneDasLue lireLigneDas(const QString& ligne, bool deuxiemeFormat);

// The header, its values converted.
struct EnteteDasImportee {
    QString numEmp;        // 8 digits
    int annee = 0;         // 1998 to the current year
    int type = 0;
    double sumAnnuel = 0;
    int totalSalarie = 0;
};

// An employee line, its values converted.
struct LigneDasImportee {
    qsizetype numero = 0;  // its line in the file
    LigneDasLue champs;
    QDate naissance;
    double salaire = 0;
    qint64 duree = 0;
    QDate dateEs;          // invalid when the field is empty: stored as no value
};

struct FichierDasImporte {
    bool deuxiemeFormat = false;
    EnteteDasImportee entete;
    QList<LigneDasImportee> lignes;
};

// A file read and checked. Every fault found is kept with its line; the
// lines are read on to the end once the first two lines are right.
struct LectureFichierDas {
    enum Issue {
        Lu,                // the file can be imported
        Incorrect,         // a fault (erreurs says each one)
        AnneeIncorrecte,   // the campaign year is a number outside 1998 to the current year
    };
    Issue issue = Incorrect;
    FichierDasImporte fichier;
    QList<ErreurImport> erreurs;
};

// Reads a file's bytes (Windows-1252, any line end). anneeCourante bounds the
// campaign year.
LectureFichierDas analyserFichierDas(const QByteArray& octets, int anneeCourante = QDate::currentDate().year());
LectureFichierDas lireFichierDas(const QString& chemin, int anneeCourante = QDate::currentDate().year());

struct ResultatImportDas {
    enum Issue {
        Importe,
        EnteteExistante,   // the employer has a DAS of that campaign already: nothing written
        Echec,             // the database refused a row: nothing written (erreur)
    };
    Issue issue = Echec;
    bool employeurAjoute = false;
    bool campagneAjoutee = false;
    int salariesAjoutes = 0;
    int lignesAjoutees = 0;
    ErreurImport erreur;
};

// Writes a file that lireFichierDas accepted, in one transaction; any fault
// rolls everything back. apresLigne is called after each employee line.
ResultatImportDas importerFichierDas(Connexion& cn, const FichierDasImporte& fichier,
                                     const std::function<void()>& apresLigne = {});
