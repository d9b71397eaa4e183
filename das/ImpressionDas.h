#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "das/DonneesDas.h"

class Connexion;
class QPrinter;

// The three printed documents of a DAS, with no widget: the declaration form
// that the employer signs ("Entête DAS", landscape), the list of its lines
// ("Lignes DAS", landscape, its column titles on every page) and the CD
// jacket ("Jaquette CD", a 12 cm square). Each is read into a struct, then
// drawn by a painter routine on whatever printer it is given: the preview's,
// a printer's, or a PDF file's.

// The fund's full name and emblem, which the form and the jacket carry: the
// installation's files Caisse.txt (its first line) and Embleme.png in the
// root folder. What is missing is left blank.
struct IdentiteCaisse {
    QString nom;
    QImage embleme;
};
IdentiteCaisse identiteCaisse();

struct FormulaireDas {
    QString raisonSociale;
    QString numEmp;
    QString annee;
    QString condition;   // "(Complémentaire)" or ""
    QString adresse;
    QString telephone;
    QString nombreSalaries;   // computed from the lines
    QString nombreSorties;    // lines whose movement is "S"
    QString sommeSalaires;    // computed from the lines, "# ##0.00 "
    IdentiteCaisse caisse;
};

// One row of the list: the texts of its eleven columns, in order.
using LigneListeDas = QStringList;

struct JaquetteDas {
    QString numEmp;
    QString raisonSociale;
    QString adresse;
    QString annee;
    QString condition;
    IdentiteCaisse caisse;
};

// The employer of the DAS as the form and the jacket print it.
struct EmployeurDas {
    bool lu = false;        // false: the database could not be read (erreur)
    bool trouve = false;    // false: the employer is not in the table
    QString raisonSociale;
    QString adresse;
    QString telephone;
    QString erreur;
};
EmployeurDas lireEmployeurDas(Connexion& cn, const QString& numEmp);

FormulaireDas formulaireDas(const DonneesDas& das, const EmployeurDas& employeur);
// The lines whose employee is in the register, in their order.
QList<LigneListeDas> listeDas(const DonneesDas& das);
JaquetteDas jaquetteDas(const DonneesDas& das, const EmployeurDas& employeur);

// The captions of the three documents, which are also their preview titles.
inline const QString TitreFormulaireDas = QStringLiteral("Entête DAS");
inline const QString TitreListeDas = QStringLiteral("Lignes DAS");
inline const QString TitreJaquetteDas = QStringLiteral("Jaquette CD");
// The column titles of the list, in order.
const QStringList& titresListeDas();

// The painter routines. The form and the list expect a landscape page.
void peindreFormulaireDas(QPrinter* imprimante, const FormulaireDas& f);
void peindreListeDas(QPrinter* imprimante, const QList<LigneListeDas>& lignes);
void peindreJaquetteDas(QPrinter* imprimante, const JaquetteDas& j);

// The boxes of the totals check before the form and the list.
QString messageTotauxFormulaire();
QString questionTotauxListe();
