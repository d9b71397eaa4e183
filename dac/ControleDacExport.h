#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "dac/DonneesDac.h"
#include "platform/BoiteMessage.h"

class Connexion;

// The checks of a DAC before its file is written, with no widget. The lines
// are taken in their order and the first fault ends the checks with its one
// message:
//   - a line whose employee is missing from the register;
//   tests 1 to 13 of every line: the SS number (present, 12 characters, its
//     first two digits the birth year's last two), for a national the
//     birth-certificate number (present, its last four digits those in
//     positions 3 to 6 of the SS number), the names, the parents' names, the
//     profession (5 characters at least), the address (15 at least) and the
//     birth date;
//   a national's line then: a commune of birth of the commune table, the
//     NIN tally of the entries, whether the employee has a usable postal or
//     bank account, and a nationality code from 1 to 246.
// Then over the whole declaration: at least 90 % of the nationals with a
// usable account; a notice, which refuses nothing, when 70 % or more of the
// nationals' entries have no NIN; and four passes over the accounts of every
// line, each refusing an account that two different persons (surname, first
// name, birth date) share: the postal accounts, the bank accounts (twenty
// zeros exempt), and the last 17 characters of the 20-character bank and
// postal accounts (seventeen zeros exempt).
struct ResultatControleDac {
    bool accepte = false;
    // The boxes to show, in order: the NIN notice, then, when refused, the
    // refusal.
    QList<BoiteMontree> boites;
    int nationaux = 0;
    int nationauxAvecCompte = 0;
    int entreesNationales = 0;
    int entreesSansNin = 0;
};

// The codes of the commune table, read once for all the lines of a check.
struct CodesCommunes {
    bool lus = false;
    QString erreur;
    QSet<QString> codes;   // trimmed, in capitals

    // Whether a commune of birth, as stored, is one of them (blanks around it
    // and case do not count).
    bool contient(const QString& code) const;
};
CodesCommunes lireCodesCommunes(Connexion& cn);

ResultatControleDac controlerLignesDac(const DonneesDac& dac, const CodesCommunes& communes);

// What the passes over the accounts keep of a line: its postal and bank
// accounts as stored and its person (surname, first name, birth date).
struct ComptesLigneDac {
    QString ccp;
    QString bancaire;
    QString personne;
};

// The same checks, the lines handed one at a time, in order, for a
// declaration whose lines are not kept. communes must outlive it.
class ControleurLignesDac {
public:
    explicit ControleurLignesDac(const CodesCommunes& communes);
    // Checks one more line; once a line is refused, the lines after it are
    // not looked at.
    void ligne(const LigneDac& l);
    // The result once all the lines, nombreLignes of them, were handed.
    ResultatControleDac resultat(qint64 nombreLignes) const;

private:
    void refuser(const QString& texte, int icone = IconeExclamation, const QString& titre = QString());

    const CodesCommunes& communes_;
    ResultatControleDac r_;
    bool refuse_ = false;
    QList<ComptesLigneDac> comptes_;
};

// The box that refuses the export when the commune table could not be read;
// nothing when it was.
std::optional<BoiteMontree> refusCommunes(const CodesCommunes& communes);

// The checks of a DAC read by lireDonneesDac, the commune codes read once
// from the database.
ResultatControleDac ControleDacExport(Connexion& cn, const DonneesDac& dac);
