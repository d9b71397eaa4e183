#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/Declarations.h"
#include "platform/Monnaie.h"

class Connexion;

// One declaration as its export, its pre-export checks and its printouts
// read it: the header and every one of its lines with the line's employee,
// read by queries of their own, so that no shared record set and no open
// lines window is moved.

// The values of one line by column name. The lines of one read share the
// list of their columns and each holds its values in that order, so that a
// declaration of thousands of lines builds no table of names per line and
// a column can be found once for all the lines that share the list.
class ValeursLigne {
public:
    // Column name -> place of its value.
    using Colonnes = QHash<QString, qsizetype>;

    ValeursLigne() = default;
    ValeursLigne(std::initializer_list<std::pair<QString, QVariant>> valeurs);
    // A line of a read: its values in the places that colonnes gives.
    ValeursLigne(std::shared_ptr<const Colonnes> colonnes, QVariantList valeurs)
        : colonnes_(std::move(colonnes)), valeurs_(std::move(valeurs))
    {
    }

    // The value of the column; an invalid QVariant when the line has none.
    QVariant value(const QString& colonne) const
    {
        const QVariant* v = trouver(colonne);
        return v ? *v : QVariant();
    }
    // The value of the column, nullptr when the line has no such column.
    const QVariant* trouver(const QString& colonne) const
    {
        const qsizetype i = place(colonne);
        return i < 0 ? nullptr : &valeurs_[i];
    }
    // The place of the column's value, -1 when the line has no such column.
    qsizetype place(const QString& colonne) const
    {
        if (!colonnes_)
            return -1;
        const auto it = colonnes_->constFind(colonne);
        return it == colonnes_->cend() ? -1 : *it;
    }
    // The value at a place that place() returned for the same columns.
    const QVariant& enPlace(qsizetype i) const { return valeurs_[i]; }
    void remplacerEnPlace(qsizetype i, QVariant valeur) { valeurs_[i] = std::move(valeur); }
    // The list of columns, the same object for the lines that share it.
    const Colonnes* colonnes() const { return colonnes_.get(); }
    // Sets the column's value, adding the column when the line has none.
    void insert(const QString& colonne, const QVariant& valeur);

private:
    std::shared_ptr<const Colonnes> colonnes_;
    QVariantList valeurs_;
};

// One line of a declaration with its employee's columns. A line whose
// employee has no row in the register keeps its own columns and has
// salariePresent false.
struct LigneDeclaration {
    bool salariePresent = false;
    // By column name: the line's columns and the employee's, as stored.
    ValeursLigne valeurs;

    QVariant valeur(const QString& colonne) const { return valeurs.value(colonne); }
    bool estNul(const QString& colonne) const
    {
        const QVariant* v = valeurs.trouver(colonne);
        return !v || v->isNull();
    }
    // The stored text; "" for Null.
    QString texte(const QString& colonne) const;
    // A stored number in the regional form, without grouping or trailing
    // zeros ("250,75" under a decimal comma); "" for Null.
    QString nombre(const QString& colonne) const;
    // A stored currency amount in the regional form, exact to its four
    // decimals, without grouping or trailing zeros; a text that is no amount
    // as it stands, trimmed; "" for Null.
    QString montant(const QString& colonne) const;
    // A stored date as dd/mm/yyyy; a text that is no date as it stands,
    // trimmed; "" for Null.
    QString date(const QString& colonne) const;

    // The same forms of a value already found (an invalid QVariant reads as
    // Null).
    static QString texteDe(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
    static QString nombreDe(const QVariant& v);
    static QString montantDe(const QVariant& v);
    static QString dateDe(const QVariant& v);
};

// The exact sum of an amount column over lines; a line without an amount
// adds nothing.
Monnaie sommeMontants(const QList<LigneDeclaration>& lignes, const QString& colonne);
// What one line adds to that sum.
Monnaie montantLigne(const LigneDeclaration& ligne, const QString& colonne);

// What DonneesDas and DonneesDac share: whether the declaration could be
// read and its lines.
struct LectureDeclaration {
    bool lue = false;             // false: the database could not be read (erreur says why)
    bool enteteTrouvee = false;   // false: no header carries the key any more
    QString erreur;
    QList<LigneDeclaration> lignes;   // in the order they were stored

    qint64 nombreLignes() const { return lignes.size(); }
};

// Reads into *lecture every line of the header with that key (colonnesLigne,
// which hold the employee's number and counter) joined to its employee
// (colonnesSalarie), and returns the header's columns colonnesEntete, in
// order (none when it was not found). A line whose employee is missing from
// the register is read too: the callers refuse it rather than leave it out.
QVariantList lireDeclaration(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle,
                             const QStringList& colonnesEntete, const QStringList& colonnesLigne,
                             const QStringList& colonnesSalarie, LectureDeclaration* lecture);

// The same reading for a declaration too large to hold whole: the header's
// columns go to parEntete, then each line, in order, to parLigne, rather
// than into lecture->lignes. The line handed is one object whose values
// each row replaces: parLigne takes from it what it needs, or moves it
// away. No line is handed when the header is not found; *lecture says, once
// it returns, whether the declaration was read and found (when not, the
// lines handed so far count for nothing).
void parcourirDeclaration(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle,
                          const QStringList& colonnesEntete, const QStringList& colonnesLigne,
                          const QStringList& colonnesSalarie, LectureDeclaration* lecture,
                          const std::function<void(const QVariantList&)>& parEntete,
                          const std::function<void(LigneDeclaration&)>& parLigne);
