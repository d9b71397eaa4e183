#pragma once

#include <QList>
#include <QString>

#include "das/DonneesDas.h"
#include "platform/BoiteMessage.h"

// The checks of every line of a DAS before its file is written, with no
// widget. The lines are taken in their order and the first line that fails
// ends the checks with its one message:
//   - a line whose employee is missing from the register;
//   A (an SS number): 12 characters, its first two digits the birth year's
//     last two, its key, and for a national digits 3-6 the last four of the
//     birth-certificate number;
//   B (no SS number, "000000000000"): only an entry dated in June of the
//     campaign year passes, with a notice that the number must be claimed;
//   C: a foreigner needs a nationality code from 1 to 246 other than 4; a
//     national counts, with or without a usable postal or bank account.
// Then over the whole declaration: at least 90 % of the nationals with a
// usable account, and as many valid SS numbers as declared employees.
struct ResultatControleDas {
    bool accepte = false;
    // The boxes to show, in order: the notices of the lines without SS
    // number that pass, then, when refused, the refusal.
    QList<BoiteMontree> boites;
    int ssValides = 0;
    int nationaux = 0;
    int nationauxAvecCompte = 0;
};

ResultatControleDas ControleLignesDas(const DonneesDas& das);

// The same checks, the lines handed one at a time, in order, for a
// declaration whose lines are not kept.
class ControleurLignesDas {
public:
    explicit ControleurLignesDas(const EnteteDas& entete);
    // Checks one more line; once a line is refused, the lines after it are
    // not looked at.
    void ligne(const LigneDas& l);
    // The result once all the lines, nombreLignes of them, were handed.
    ResultatControleDas resultat(qint64 nombreLignes) const;

private:
    void refuser(const QString& texte, const QString& titre = QString());

    EnteteDas entete_;
    int annee_;
    ResultatControleDas r_;
    bool refuse_ = false;
};
