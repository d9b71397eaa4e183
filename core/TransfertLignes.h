#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "core/Declarations.h"

class Connexion;

// The copy of an employer's declaration lines from one campaign or period
// (the source) into another (the destination), with no widget: the DAS line
// transfer between campaigns and the DAC line transfer between periods.
//
// The destination must hold the employer's principal declaration (number 1,
// whatever the order of its headers) and no line of the employer yet. Every
// line of the source, whatever its declaration, is copied with the
// destination's campaign or period and the employer number without blanks
// around it; its declaration number either becomes 1 (the DAS: every line
// joins the principal declaration) or stays (the DAC: each line joins the
// declaration of its own number). Since the copies must not break a
// declaration's rules, the transfer is also refused when it would give one
// employee two lines in the principal declaration, or lines to a
// declaration the destination does not have.
//
// Everything, checks and copies, is one transaction: every line is copied or
// none, and nothing changes when a check refuses.

enum class NumeroTransfert {
    Principale,   // every copy belongs to the destination's principal declaration
    Conserve,     // every copy keeps its declaration number
};

struct ResultatTransfert {
    enum Issue {
        Transfere,
        EnteteAbsente,        // the employer has no header in the destination
        PrincipaleAbsente,    // it has headers there, none of them the principal
        LignesExistantes,     // it already has lines there, in any declaration
        SalariesEnDouble,     // Principale: employees with lines in several source declarations
        EntetesManquantes,    // Conserve: source lines of numbers the destination has no header of
        Echec,                // the database refused: nothing written
    };
    Issue issue = Echec;
    qint64 lignesCopiees = 0;
    // SalariesEnDouble: each employee once, in the order of the source lines:
    // the number, and for an employee without number also his counter.
    QStringList salariesEnDouble;
    // EntetesManquantes: the declaration numbers, in increasing order.
    QList<int> numerosManquants;
    // Echec on a line: its place among the source lines (from 1) and its
    // employee; 0 and empty when the fault is not on one line.
    qint64 ligneEnEchec = 0;
    QString salarieEnEchec;
    QString erreur;   // the database's reason
};

// Copies the lines of the employer's declarations of the source group into
// the destination group. employeur, source and destination are the values of
// the declaration's first two key columns (as the key columns store them:
// a campaign year as a number, a period code as a text). apresLigne is
// called after each line copied.
ResultatTransfert transfererLignes(Connexion& cn, const DescriptionDeclaration& d, const QVariant& employeur,
                                   const QVariant& source, const QVariant& destination, NumeroTransfert numero,
                                   const std::function<void()>& apresLigne = {});

// An employee of a line as the refusals name him: his number, and for an
// employee without number ("000000000000") also his counter.
QString salarieDeLigne(const QString& numero, qint64 compteur);
