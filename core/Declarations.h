#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/Monnaie.h"

class Connexion;
class JeuEnregistrements;

// The header/lines pattern of the three declarations (DAS, DAC, CI), with no
// widget. A declaration is one header row and the line rows that carry the
// header's key values; a kind of declaration is described by data
// (DescriptionDeclaration), and every rule below works from that description:
//
//   DescriptionDeclaration   tables, key columns (header side and line side),
//                            the line amount summed and the header's computed
//                            total columns, the employee columns of a line
//   CleEntete                the key values of one header (and its row), which
//                            a lines window keeps for the header it was opened
//                            for, whatever header is selected meanwhile
//   requeteLignes            the lines of one header, with bound key values;
//   requeteRechercheLignes   those whose employee number begins with a text,
//   requeteLignesTriee       and a query ordered on one of the grid's columns
//   requeteLignesDuGroupe    the lines of every declaration of an employer
//                            for a campaign or period (core/TransfertLignes
//                            copies them into another one)
//   recalculerTotaux         one keyed update writing the sum and the count of
//                            all the header's own lines into the header
//   presenceLignes           the delete guard: does any line carry the keys?
//   presenceLignesSalarie    does the declaration (or another one of its
//                            group) hold a line of that employee?
//   presenceEntete           does another header carry those key values?
//   modifierEntete           rewrites a header, and carries a changed key
//                            into its lines, in one transaction
//   numerosExistants         the numbers of a group's headers in the table,
//   numeroterDeclaration     and the new one: principal = 1; complementary =
//                            highest + 1, or 2 once the user confirms when
//                            there is none
//   controlerEmployeur       the employer typed for a new header exists,
//   raisonSociale            and its company name
//   coordonneesEmployeur     the employer's name and address over the lines
//   controlerTotauxSaisis    declared amount and count of a new header;
//   controlerTotauxModifies  and of a header being corrected
//   totauxConcordent         declared and computed totals agree, to the cent
//
// The windows are core/FenetreEntetes (header list), core/FenetreLignes
// (lines window) and core/DialogueTotauxDeclares (correction of the declared
// totals). A kind of declaration, as das/ does it:
//   1. a function returning its DescriptionDeclaration (das/DeclarationDas);
//   2. its lines window: a FenetreLignes subclass given a DescriptionLignes
//      (captions, messages, employee label prefixes) and the search frame's
//      caption, which opens its line dialogs from ouvrirAjout and
//      ouvrirModification (das/frmlndas);
//   3. its header window: a FenetreEntetes subclass that lays out its entry
//      fields and buttons, creates its lines window in creerFenetreLignes and
//      calls ouvrirLignes and supprimerEntete (das/frmentdas);
//   4. where it has one, its correction dialog: a DialogueTotauxDeclares
//      subclass naming its two declared columns (das/frm_mod_ent).

// A key column of a declaration: its name in the header table and in the line
// table (the lines name the declaration number differently). A fixed-width
// text key may be stored with or without its padding blanks: such a column
// says so, and every comparison of it leaves the trailing blanks out.
struct ColonneCle {
    QString entete;
    QString ligne;
    bool sansBlancsFinaux = false;
};

struct DescriptionDeclaration {
    QString tableEntetes;
    QString tableLignes;
    // The key of a header, in order. When the kind numbers its declarations,
    // the last key is the declaration number and the others the group it is
    // numbered in (an employer and a campaign or period).
    QList<ColonneCle> cles;
    // The header column holding the employer number.
    QString colonneEmployeur;
    // The line columns of the employee: number and counter.
    QString colonneSalarie;
    QString colonneCompteur;
    // The line amount summed into the header's computed amount.
    QString colonneMontant;
    // The header columns of the computed totals: amount and number of lines.
    QString sommeCalculee;
    QString nombreCalcule;
    // Optional: a header column counting the lines whose column
    // colonneCondition holds exactly valeurCondition, case counting (empty:
    // none).
    QString compteConditionnel;
    QString colonneCondition;
    QString valeurCondition;
    // The columns a lines window shows, in order.
    QStringList colonnesLignes;
};

// The key values of one header, in the order of DescriptionDeclaration::cles,
// as stored, and the header's row in its table (-1 when unknown).
struct CleEntete {
    QVariantList valeurs;
    qint64 ligne = -1;

    bool valide() const { return !valeurs.isEmpty(); }
    bool operator==(const CleEntete& autre) const { return valeurs == autre.valeurs; }
};

// The key of the header on which a record set of the header table stands; an
// invalid key when it stands on no row.
CleEntete cleCourante(const DescriptionDeclaration& d, const JeuEnregistrements& entetes);

// A query with its bound values.
struct RequeteLignes {
    QString sql;
    QVariantList valeurs;
    bool estVide() const { return sql.isEmpty(); }
};

// The header with that key, its columns asked for (one row at most).
RequeteLignes requeteEntete(const DescriptionDeclaration& d, const CleEntete& cle, const QStringList& colonnes);
// The lines of a header with those columns (by default the description's),
// in table order.
RequeteLignes requeteLignes(const DescriptionDeclaration& d, const CleEntete& cle, const QStringList& colonnes = {});
// Every column of the lines of every declaration of a group (the values of
// the key columns but the declaration number: an employer and a campaign or
// period), in table order.
RequeteLignes requeteLignesDuGroupe(const DescriptionDeclaration& d, const QVariantList& groupe);
// The lines of a header whose employee number begins with the text, taken as
// it is typed (no wildcard), blanks around it left out.
RequeteLignes requeteRechercheLignes(const DescriptionDeclaration& d, const CleEntete& cle, const QString& debut);
// The query ordered on a field when it is one of the grid's columns; an empty
// query otherwise, so that no other text reaches the "order by".
RequeteLignes requeteLignesTriee(const RequeteLignes& requete, const QString& champ, const QStringList& champsGrille);

// The employer of a header as a lines window heads its list: the company
// name, five blanks and the address; empty when the employer is not found.
QString coordonneesEmployeur(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle);

// --- Computed totals -------------------------------------------------------------

struct ResultatTotaux {
    bool reussi = false;
    bool enteteTrouvee = false;   // false when no header carries the key any more
    double somme = 0;             // of the amounts of every line of the header
    Monnaie montant;              // the same sum, exact
    qint64 nombre = 0;            // of its lines
    QString erreur;               // the database's reason when it failed
};
// Writes into the header with that key the sum of the amounts and the number
// of all its lines in the line table (and the conditional count when the
// kind has one), in one update, and reads them back. Whatever a window shows
// of the lines (a search, a sort), every line of the header counts. The sum
// is exact: each amount counts to the ten-thousandth, as a currency amount
// is kept, and they are added as whole numbers.
ResultatTotaux recalculerTotaux(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle);

// --- Delete guard --------------------------------------------------------------------

struct PresenceLignes {
    bool lue = false;         // false when the table could not be read
    bool presentes = false;   // a line carries the header's key values
    QString erreur;
};
PresenceLignes presenceLignes(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle);

// --- One employee's lines ------------------------------------------------------------

// Where the lines of an employee are looked for: in the declaration itself
// (one line per employee in a declaration), or in the other declarations of
// its group, those with the same keys but another declaration number (the
// last key).
enum class PorteeLignes { CetteDeclaration, AutresDeclarationsDuGroupe };
// Whether a line of the employee with that number and counter (compared as
// stored) stands where `portee` says.
PresenceLignes presenceLignesSalarie(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle,
                                     const QString& numSalarie, qint64 cptZ,
                                     PorteeLignes portee = PorteeLignes::CetteDeclaration);

// --- A header's own key ---------------------------------------------------------------

struct PresenceEntete {
    bool lue = false;         // false when the table could not be read
    bool presente = false;    // a header other than the one left out carries the key
    QString erreur;
};
// Whether a header carries those key values, the header on row sauf left
// out (-1: none), read in the table itself.
PresenceEntete presenceEntete(Connexion& cn, const DescriptionDeclaration& d, const QVariantList& cle, qint64 sauf = -1);

struct ResultatModificationEntete {
    enum Issue {
        Modifiee,
        CleExistante,     // another header carries the new key: nothing written
        EnteteAbsente,    // the header's row is gone from the table
        Echec,            // the database refused: nothing written (erreur)
    };
    Issue issue = Echec;
    qint64 lignesRenommees = 0;   // lines that received the new key
    QString erreur;
};
// Rewrites the header on row ancienne.ligne with the new key values and the
// other columns' values and, when the key changes, gives the new key to every
// line that carried the former one. A new key is first looked for among the
// other headers. Everything is one transaction: on any failure nothing has
// changed, neither the header nor any line.
ResultatModificationEntete modifierEntete(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& ancienne,
                                          const QVariantList& nouvelleCle,
                                          const QList<std::pair<QString, QVariant>>& valeurs);

// --- Numbering ---------------------------------------------------------------------------

struct Numerotation {
    enum Issue {
        Attribue,              // numero is the new header's number
        PrincipaleExistante,   // a principal declaration exists: refused
        AConfirmer,            // complementary without any declaration: numero
                               // (2) once the user confirms
    };
    Issue issue = Attribue;
    int numero = 1;
};
// The number of a new declaration from the numbers of its group's existing
// declarations: a principal is 1 and refused when 1 exists; a complementary
// is the highest + 1 (never below 2), or 2 to confirm when there is none.
Numerotation numeroterDeclaration(const QList<int>& numerosExistants, bool complementaire);

struct NumerosExistants {
    bool lus = false;
    QList<int> numeros;
    QString erreur;
};
// The declaration numbers of the headers whose other key columns hold the
// group's values (as many values as keys less one).
NumerosExistants numerosExistants(Connexion& cn, const DescriptionDeclaration& d, const QVariantList& groupe);

// --- Entry of a new header ------------------------------------------------------------

enum class ControleEmployeur { Existe, AucunEmployeur, Inconnu, ErreurLecture };
// Whether the employer number, as typed, is in the employer table.
ControleEmployeur controlerEmployeur(Connexion& cn, const QString& numEmp, QString* erreur = nullptr);
// "Il n'y a pas d'employeur!" and "Ce numéro d'employeur n'éxiste pas"; empty
// for Existe and ErreurLecture.
QString messageEmployeur(ControleEmployeur controle);
// The company name of an employer, its number compared without padding
// blanks; nothing when no employer has it, or when the table cannot be read
// (then *erreur says why).
std::optional<QString> raisonSociale(Connexion& cn, const QString& numEmp, QString* erreur);

// The declared number of employees is stored in a 16-bit column.
inline constexpr qint64 NombreSalariesMaximum = 32767;
QString messageNombreTropGrand();

// An amount typed in the regional form (grouping allowed, and a negative
// amount between parentheses, as an amount field shows it once formatted);
// nothing when it is not a number.
std::optional<Monnaie> lireMontantSaisi(const QString& texte);
// A count typed as a whole number: digits only, blanks around them allowed;
// too many digits for any counter read as the largest count.
std::optional<qint64> lireNombreSaisi(const QString& texte);

struct TotauxSaisis {
    enum Verdict {
        Corrects,
        MontantIncorrect,   // not a number, or below 0
        NombreIncorrect,    // not a whole number, or below 0
        NombreTropGrand,    // above NombreSalariesMaximum
        Incoherents,        // one is 0 and the other is not
    };
    Verdict verdict = Corrects;
    Monnaie montant;
    qint64 nombre = 0;
};
// The declared totals of a new header, checked in that order.
TotauxSaisis controlerTotauxSaisis(const QString& montant, const QString& nombre);
// The declared totals of a header being corrected: a positive amount and a
// count from 1 (Incoherents is not used; MontantIncorrect and NombreIncorrect
// both mean "Valeurs incorrectes!").
TotauxSaisis controlerTotauxModifies(const QString& montant, const QString& nombre);

// --- Declared against computed ----------------------------------------------------------

// The declared and computed totals agree: the same number of lines, and the
// amounts equal once each is rounded to the cent, whatever the decimal
// separator of the machine.
bool totauxConcordent(double montantDeclare, qint64 nombreDeclare, double montantCalcule, qint64 nombreCalcule);
bool totauxConcordent(Monnaie montantDeclare, qint64 nombreDeclare, Monnaie montantCalcule, qint64 nombreCalcule);
// An amount in cents, rounded half away from zero.
std::int64_t centimes(double montant);
