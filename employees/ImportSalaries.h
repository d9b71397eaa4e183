#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "platform/ErreurImport.h"

class Connexion;
class LecteurLignes;

// Import of an employee file (format "TREVAQUIN SALARIE VER 1.0"): line 1 is
// the format line, line 2 names the employer, every later line is one
// employee in fixed columns. The file is read line by line and each line is
// written as it is read, in one transaction: the first wrong line ends the
// reading and undoes everything, so that the file is stored entirely or not
// at all, and a file of any size takes no more memory than one line.

extern const QString EnteteFichierSalaries;   // "TREVAQUIN SALARIE VER 1.0"

struct EmployeurImporte {
    QString numEmp;          // columns 1-8
    QString raisonSociale;   // columns 9-48
    QString adresse;         // columns 49-88
};
EmployeurImporte lireEmployeur(const QString& ligne);

struct SalarieImporte {
    QString numSalarie;   // 1-12
    QString nom;          // 13-27
    QString prenom;       // 28-42
    QString sf;           // 43
    QString dateNaiss;    // 44-53, as written
    QString lieuNaiss;    // 54-93
    QString adresse;      // 94-133
    QString profes;       // 134-153
    QString ville;        // 154-203
    QString cPostal;      // 204-208
    QString presume;      // 209
    QString etranger;     // 210
};
// The SS number alone: a line whose number is already known is not read further.
QString lireNumeroSalarie(const QString& ligne);
SalarieImporte lireSalarie(const QString& ligne);

// A birth date written day/month/year with a four-digit year; an invalid
// date for anything else.
QDate lireDateNaissance(const QString& texte);

struct ResultatImportSalaries {
    bool reussi = false;
    EmployeurImporte employeur;   // line 2, once read
    bool employeurAjoute = false;
    int ajoutes = 0;    // employees added
    int ignores = 0;    // employee lines whose SS number was already known
    ErreurImport erreur;
};

// Reads the file and writes it into employeur and salarie in one
// transaction. Line 1 is checked before anything else is read, then the
// employer line; the employer is added when its number is not there yet,
// each employee whose SS number is not there yet (counting the others as
// ignored; numbers added earlier in the same file count as known). An added
// employee gets cpt_z 1, or, without SS number, the highest cpt_z of the
// employees without number plus 1. Blank lines at the end of the file are
// not employee lines. Any fault rolls everything back. apresLigne is called
// after each employee line.
ResultatImportSalaries importerSalaries(Connexion& cn, LecteurLignes& lecteur,
                                        const std::function<void()>& apresLigne = {});
ResultatImportSalaries importerFichierSalaries(Connexion& cn, const QString& chemin,
                                               const std::function<void()>& apresLigne = {});
