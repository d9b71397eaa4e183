#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "platform/ErreurImport.h"

class Connexion;
class LecteurLignes;

// Import of a DAS file of the two older fixed-column formats ("DAS TREVAQUIN
// VER 1.0" and "VER 2.0"): line 1 names the format, line 2 is the header of
// the declaration (employer, campaign, declaration number, declared totals),
// every later line one employee with his DAS line. The current DAS file
// ("VER 3.0") is not one of them.
//
// The file is read line by line, each line checked and written as it is
// read, in one transaction: the employer and the campaign when they are
// missing, the header, the employees the register does not hold yet and one
// line each. The first wrong line ends the reading and undoes everything, so
// that a file is stored whole or not at all, and a file of any size takes no
// more memory than one line and the SS numbers already met.
//
//   const ResultatImportDas r = importerFichierDas(cn, chemin);
//   if (r.issue == ResultatImportDas::Importe) ...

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

struct ResultatImportDas {
    enum Issue {
        Importe,
        Incorrect,         // a fault of the file (erreur names its line): nothing written
        AnneeIncorrecte,   // the campaign year is a number outside 1998 to the current year
        EnteteExistante,   // the employer has a DAS of that campaign already: nothing written
        Echec,             // the database refused a row: nothing written (erreur)
    };
    Issue issue = Echec;
    bool deuxiemeFormat = false;
    EnteteDasImportee entete;   // line 2, once read
    bool employeurAjoute = false;
    bool campagneAjoutee = false;
    int salariesAjoutes = 0;
    int lignesAjoutees = 0;
    ErreurImport erreur;
};

// Reads the file (Windows-1252, any line end) and writes it in one
// transaction. Line 1 is checked before anything else is read (an empty file
// is refused as empty, at line 1), then line 2, whose campaign year lies from
// 1998 to anneeCourante; the employee lines are then checked and written one
// by one. A header of the employer for that campaign already there refuses
// the file once all its lines are found right, so that a wrong file is told
// as such first. Blank lines at the end of the file are not employee lines.
// Any fault rolls everything back. apresLigne is called after each employee
// line.
ResultatImportDas importerFichierDas(Connexion& cn, LecteurLignes& lecteur,
                                     int anneeCourante = QDate::currentDate().year(),
                                     const std::function<void()>& apresLigne = {});
ResultatImportDas importerFichierDas(Connexion& cn, const QString& chemin,
                                     int anneeCourante = QDate::currentDate().year(),
                                     const std::function<void()>& apresLigne = {});
