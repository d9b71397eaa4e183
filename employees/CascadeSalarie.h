#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class Connexion;
class JeuEnregistrements;

// The register side of the employee list and modification windows, with no
// widget: who an open modification window is editing, the save of that
// employee together with the declaration lines that name him, the refusal of
// a delete while lines name him, and the queries of the list.

// The employee a modification window was filled for. It is taken at each
// filling, so that a save reaches this employee whatever row of the list is
// current by then.
struct SalarieCapture {
    qint64 rowid = -1;      // the row of salarie; -1 when none was found
    QString numero;         // num_salarie as stored, trimmed (12 characters)
    QVariant cptZ;          // cpt_z as stored (Null for an old row without one)

    bool valide() const { return rowid >= 0; }
    // The first ten characters, which the lines of the declarations begin
    // with.
    QString dixChiffres() const { return numero.left(10); }
    QString cle() const { return numero.mid(10, 2); }
    // The number and key as the modification window shows them: the stored
    // number without its last two characters (a shorter one completed with
    // blanks, as CompleterBlancs does), and those two characters.
    QString numeroAffiche() const;
    QString cleAffichee() const { return numero.right(2); }
    // The counter the save writes: an old row stored without one gets 1, the
    // counter of an employee with a number, which the search of salarie
    // (coalesce(cpt_z, 1)) already gives him.
    qint64 compteur() const { return cptZ.isNull() ? 1 : cptZ.toLongLong(); }
};

// The employee on the current row of a record set over salarie; an invalid
// capture when the set stands on no row or the row is gone from the table.
SalarieCapture capturerSalarie(Connexion& cn, const JeuEnregistrements& rs);

// The stored values of the employee's row other than the number and the
// counter, column by column in the order they are written.
using ValeursSalarie = QList<QPair<QString, QVariant>>;

struct ResultatEnregistrement {
    bool reussi = false;
    bool cascade = false;       // the declaration lines were carried over
    QString erreur;             // the database's reason when it failed, as a sentence; a
                                // line's table names it: "Table ligne_das : <reason>."
};

// Rewrites the captured employee's row with his new number, counter and
// values and, when the number (any of its twelve characters) or the counter
// changed, carries them into the lines of ligne_das, Detail_CI and Ligne_Dac
// that named him by his former ten digits and former counter. Everything is
// one transaction: on any failure nothing is changed.
ResultatEnregistrement enregistrerSalarie(Connexion& cn, const SalarieCapture& ancien, const QString& nouveauNumero,
                                          qint64 nouveauCompteur, const ValeursSalarie& valeurs);

// The declaration whose lines still name the employee, checked in the order
// DAS, DAC, CI over the whole tables; Inconnues when a table could not be
// read (cn.derniereErreur() then says why), which must refuse the delete as
// well.
enum class LignesDuSalarie { Aucune, Das, Dac, Ci, Inconnues };
LignesDuSalarie lignesNommant(Connexion& cn, const QString& numero, const QVariant& cptZ);
// The refusal of a delete for lines of that declaration; empty for Aucune.
// For Inconnues, the reason the tables could not be read follows on a second
// line.
QString messageSuppressionRefusee(LignesDuSalarie lignes, const QString& raison = QString());

// A query of salarie with its bound values: the queries of the employee list
// (frmsalarie) and of the employee picker (frm_ins_num_sal), which search and
// sort alike.
struct RequeteSalaries {
    QString sql;
    QVariantList valeurs;
};
RequeteSalaries requeteToutesSalaries();
// The employees whose surname (or SS number) begins with the criterion,
// trimmed. The criterion is bound and compared literally: "_" and "%" are
// plain characters; letter case is ignored (the criterion is upper-cased as
// the names are stored).
RequeteSalaries requeteRechercheSalaries(const QString& critere, bool surNom);
// The same query sorted on one of the grid's fields; a field that is not one
// of them, or none, sorts on num_salarie.
RequeteSalaries requeteSalariesTriee(const RequeteSalaries& requete, const QString& champ, const QStringList& champsGrille);
// What the employee list and the picker say when the database refuses the
// read of a search (recherche) or of a refresh or a sort: the list still
// shows the employees it showed before, which are not the answer; the
// database's reason on a second line.
QString refusLectureSalaries(bool recherche, const QString& raison);

// The address as stored: every line break (CR, LF or CR LF) one blank,
// upper-cased, trimmed, at most 50 characters, the width of its column.
QString adresseAStocker(const QString& saisie);
