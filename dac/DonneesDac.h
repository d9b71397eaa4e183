#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "core/Declarations.h"
#include "core/DonneesDeclaration.h"
#include "platform/Monnaie.h"

class Connexion;

// One DAC as its export and its pre-export checks read it (see
// core/DonneesDeclaration.h). The computed totals come from its lines, never
// from the header's cached columns.

// The header's values as stored (Null where the table holds none).
struct EnteteDac {
    QVariant numEmployeur;
    QVariant periode;
    QVariant typeDac;
    QVariant assiette;
    QVariant effectifTotal;
    QVariant effectifReel;
};

// One line of the DAC with its employee's columns: the line's NumSalarie,
// cpt_z, Assiette, NbJt, type_Nbjt, date_es, type_es, and the employee's
// columns (nom, prenom, date_naiss, ..., adresse).
using LigneDac = LigneDeclaration;

struct DonneesDac : LectureDeclaration {
    EnteteDac entete;

    // The totals computed from the lines: the exact sum of their wage bases
    // and their number.
    Monnaie sommeLignes() const;
    // The declared totals agree with those computed from the lines, to the
    // cent; a declared total that holds no value never agrees.
    bool totauxConcordent() const;
    // The same against the totals of lines that were not kept.
    bool totauxConcordent(Monnaie somme, qint64 nombre) const;
    // What one line adds to the sum of the wage bases.
    static Monnaie assietteLigne(const LigneDac& l);
};

// The columns of a line and of its employee, in the order they are read.
const QStringList& colonnesLigneDac();
const QStringList& colonnesSalarieDac();

// Reads the header with that key and its lines.
DonneesDac lireDonneesDac(Connexion& cn, const CleEntete& cle);
// The same, each line handed to parLigne as it is read rather than kept in
// dac->lignes (see parcourirDeclaration): dac->entete holds the header
// before the first line is handed.
void parcourirDonneesDac(Connexion& cn, const CleEntete& cle, DonneesDac* dac,
                         const std::function<void(LigneDac&)>& parLigne);
