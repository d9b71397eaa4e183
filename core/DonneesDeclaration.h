#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "core/Declarations.h"
#include "platform/Monnaie.h"

class Connexion;

// One declaration as its export, its pre-export checks and its printouts
// read it: the header and every one of its lines with the line's employee,
// read by queries of their own, so that no shared record set and no open
// lines window is moved.

// One line of a declaration with its employee's columns. A line whose
// employee has no row in the register keeps its own columns and has
// salariePresent false.
struct LigneDeclaration {
    bool salariePresent = false;
    // By column name: the line's columns and the employee's, as stored.
    QHash<QString, QVariant> valeurs;

    QVariant valeur(const QString& colonne) const { return valeurs.value(colonne); }
    bool estNul(const QString& colonne) const { return valeur(colonne).isNull(); }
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
};

// The exact sum of an amount column over lines; a line without an amount
// adds nothing.
Monnaie sommeMontants(const QList<LigneDeclaration>& lignes, const QString& colonne);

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
