#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/DonneesDeclaration.h"
#include "platform/BoiteMessage.h"

// The field writer of the declaration files that the program writes (DAS,
// DAC, CI), with no widget: each line is a list of fields, every field
// followed by ";", with no quoting (platform/FichierTexte). A value holding
// ";" or a line break would shift the fields after it, so such a value
// refuses the export; so does a value holding what a line of the program's
// text files cannot hold (platform/FichierTexte horsWindows1252): a character
// that Windows-1252 cannot hold (it would reach the fund as "?"), one of the
// five code points it leaves undefined or a control character other than TAB
// (the program's own readers would refuse the file); and a missing value that
// the file requires. Each refusal names the line's employee (or the header)
// and the field.

// "Numéro SS : " numero "  de l'employé  " nom "    " prenom: how the
// messages of the exports name a line's employee.
QString designationSalarie(const QString& numero, const QString& nom, const QString& prenom);
// The refusal of a line whose employee is missing from the register, in a
// declaration of that kind ("DAS", "DAC", "CI").
QString messageSalarieAbsent(const QString& numero, const QString& compteur, const QString& genre);

// How a field writes a value that is present.
enum class FormeChamp {
    Stocke,        // the column's text as stored
    Rogne,         // without the blanks at both ends
    Nombre,        // the regional form, without grouping or trailing zeros
    Montant,       // a currency amount: the same, exact to its four decimals
    Date,          // dd/mm/yyyy
    NinSouligne,   // as stored, eighteen zeros when it holds "_"
};
// What a field writes when its value is absent.
enum class SiAbsent {
    Refus,    // the file cannot be written without it
    Vide,
    Defaut,   // the field's default value
};
// Which values count as absent.
enum class Absence {
    Nul,               // Null only
    NulOuVide,         // Null or the empty text
    NulVideOuBlancs,   // Null, or a text of blanks only
};

// One field of a line: the column it comes from and the name the refusals
// give it.
struct ChampFichier {
    QString colonne;
    QString libelle;
    FormeChamp forme = FormeChamp::Stocke;
    SiAbsent siAbsent = SiAbsent::Vide;
    QString defaut = {};
    Absence absence = Absence::Nul;
    // A stored value that counts as absent as well (empty: none).
    QString aussiAbsent = {};
};

// The lines of a whole declaration file, or why it cannot be written.
struct ContenuFichier {
    bool pret = false;
    QStringList lignes;   // the file's lines, without their CR LF
    QString refus;        // why it cannot be written
};

// An export up to the choice of the file: its name, its lines once every
// check has passed, and the boxes to show.
struct PreparationExport {
    bool prete = false;
    // The boxes to show, in order; when not ready, the last one says why.
    QList<BoiteMontree> boites;
    QString nomFichier;
    QStringList lignes;
};

struct LigneFichier {
    bool prete = false;
    QString texte;   // the line, without its CR LF
    QString refus;   // why it cannot be written
};
// One line of a file of that kind ("DAS", "DAC NOMINATIVE", "CI"), its values
// taken from the columns of ligne. qui names, in the refusals, whose line it
// is: "du salarié " followed by designationSalarie, or "de l'entête".
LigneFichier ligneFichier(const LigneDeclaration& ligne, const QList<ChampFichier>& champs, const QString& qui,
                          const QString& genre);

// The places of the fields' columns in the lines that share one list of
// columns (core/DonneesDeclaration.h), found again only when a line has
// another list.
class PlacesChamps {
public:
    explicit PlacesChamps(const QList<ChampFichier>& champs) : champs_(champs) {}
    // The place of each field's column in v, -1 where v has no such column.
    const QList<qsizetype>& de(const ValeursLigne& v);

private:
    const QList<ChampFichier>& champs_;
    const ValeursLigne::Colonnes* colonnes_ = nullptr;
    bool trouvees_ = false;
    QList<qsizetype> places_;
};

// The employees' lines of a declaration of that kind ("DAS", "DAC", "CI"),
// one per line of the declaration, in order, appended to *sortie; fichier
// names the file in the refusals ("DAS", "DAC NOMINATIVE", "CI"). The
// writing stops at the first line whose employee is missing from the
// register (messageSalarieAbsent) or whose fields ligneFichier refuses,
// refus() then saying why. colonneNumero is the line's column of the
// employee's number; cpt_z holds the employee's counter. The lines are
// handed all at once or one at a time, as they are read, for a declaration
// whose lines are not kept. champs must outlive it.
class EcritureLignesSalaries {
public:
    EcritureLignesSalaries(const QList<ChampFichier>& champs, const QString& colonneNumero, const QString& genre,
                           const QString& fichier, QStringList* sortie);
    // Appends the line of the file made from l. False from the first line
    // refused on; the lines after it are not looked at.
    bool ajouter(const LigneDeclaration& l);
    bool ajouterToutes(const QList<LigneDeclaration>& lignes);
    bool refusee() const { return refusee_; }
    const QString& refus() const { return refus_; }

private:
    const QList<ChampFichier>& champs_;
    PlacesChamps places_;
    QString colonneNumero_;
    QString genre_;
    QString fichier_;
    QStringList* sortie_;
    qsizetype capacite_ = 0;
    bool refusee_ = false;
    QString refus_;
};

// A declaration's file: the lines already written for its header, then its
// employees' lines through the writer made on them; or the refusal of the
// first line that cannot be written.
ContenuFichier contenuFichier(QStringList lignes, EcritureLignesSalaries (*ecriture)(QStringList*),
                              const QList<LigneDeclaration>& lignesDeclaration);

// The refusal of a header that lacks a value the file needs.
QString messageEnteteIncomplete(const QString& genre, const QString& fichier);
