#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "core/Declarations.h"
#include "core/DonneesDeclaration.h"
#include "platform/Monnaie.h"

class Connexion;

// One DAS as its export, its pre-export checks and its printouts read it
// (see core/DonneesDeclaration.h). The computed totals come from its lines,
// never from the header's cached columns.

// The header's values as stored (Null where the table holds none).
struct EnteteDas {
    QVariant numEmp;
    QVariant annee;
    QVariant type;
    QVariant sumAnnuel;
    QVariant totalSalarie;
};

// One line of the DAS with its employee's columns: the line's num_salarie,
// cpt_z, sal_annuel, nbj_travail, type_dure, date_es, type_date_es, and the
// employee's columns (nom, prenom, sf, date_naiss, ..., NumActeNaiss).
using LigneDas = LigneDeclaration;

struct DonneesDas : LectureDeclaration {
    EnteteDas entete;

    // The totals computed from the lines: the sum of their annual wages and
    // their number.
    Monnaie sommeLignes() const;
    // What one line adds to that sum.
    static Monnaie salaireLigne(const LigneDas& l);
    // The declared totals agree with those computed from the lines, to the
    // cent; a declared total that holds no value never agrees.
    bool totauxConcordent() const;
    // The same against the totals of lines that were not kept.
    bool totauxConcordent(Monnaie somme, qint64 nombre) const;
    // The lines whose movement is an exit ("S").
    qint64 nombreSorties() const;
    // "(Complémentaire)" for a complementary declaration, "" for the principal.
    QString condition() const;
};

// The columns of a line and of its employee, in the order they are read.
const QStringList& colonnesLigneDas();
const QStringList& colonnesSalarieDas();

// Reads the header with that key and its lines.
DonneesDas lireDonneesDas(Connexion& cn, const CleEntete& cle);
// The same, each line handed to parLigne as it is read rather than kept in
// das->lignes (see parcourirDeclaration): das->entete holds the header
// before the first line is handed.
void parcourirDonneesDas(Connexion& cn, const CleEntete& cle, DonneesDas* das,
                         const std::function<void(LigneDas&)>& parLigne);
