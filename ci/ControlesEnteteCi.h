#pragma once

#include <QDate>
#include <QString>

#include "platform/Monnaie.h"

// The entry rules of a CI header, with no widget: the checks of a new header
// (Verif_entete) and of a header being corrected (verifierModificationCi),
// the three charges due on the declared indemnity, and the reference.
//
// A check returns the first step that does not pass: a refusal with its
// message and the field to focus, or a question to ask. The window shows it
// and, after a question, runs the checks again from the next step:
//
//   for (int etape = 1;;) {
//       const ControleCi c = Verif_entete(saisie, QDate::currentDate(), etape);
//       if (c.accepte()) break;                       // every check passed
//       if (c.issue == ControleCi::Refus) { show c.message, focus c.focus; stop; }
//       ask c.message titled c.titre; No: stop; Yes: etape = c.etape + 1;
//   }

// The three charges due on the declared indemnity.
enum class ChargeCi {
    Securite26,   // social security, 26 %
    Cp1221,       // TREVAQUIN CP, 12.21 %
    Ci0375,       // TREVAQUIN CI, 0.375 %
};
// The charge due on an amount, exact and rounded to the cent (halves away
// from zero).
Monnaie chargeAttendue(Monnaie montant, ChargeCi charge);
// What a charge field proposes when it is entered: the charge due on the
// amount as typed, in the regional form, so that it passes the checks; "0"
// while the amount is not a positive number.
QString propositionCharge(const QString& montantSaisi, ChargeCi charge);

// Whether the digits 4 to 20 of a 20-digit bank account are a multiple of 97.
bool compteModulo97(const QString& compte);

// The reference of a declaration: the 8-digit employer number followed by 1
// to 10 digits (the number of the stoppage file).
bool referenceValide(const QString& reference);
// The reference typed in the 18-digit field of the correction: its prompts
// "_" removed, trimmed.
QString referenceSaisie(const QString& champ);
// The refusal of a reference that another header carries.
QString messageReferenceExistante();

struct ControleCi {
    enum Issue { Accepte, Refus, Question };
    Issue issue = Accepte;
    int etape = 0;        // the step that stopped the checks
    QString message;
    QString titre;        // a question's title
    QString focus;        // object name of the field to focus; empty: the focus stays
    QString champ;        // a charge question: the charge field it is about
    Monnaie attendue;     // a charge question: the charge due

    bool accepte() const { return issue == Accepte; }
};

// The fields of a new header as typed.
struct SaisieEnteteCi {
    QString employeur;       // cmbemp
    QString reference;       // Mskreference
    QString banque;          // the bank code chosen in CmbBnq; empty when none is
    QString agence;          // MskAgbnq
    QString compte;          // MskNCompteBnq
    QString libelleAgence;   // txtAgBnq
    QString dateArret;       // MskDateArret
    QString dateReprise;     // MskDateReprise
    QString montant;         // sumedit
    QString charge26;        // SS26
    QString charge1221;      // SS1221
    QString charge0375;      // SS0375
    QString nombre;          // total_salEdit
    QString heures;          // the item chosen in CmbHS; empty when none is
    QString telephone;       // TxtTelephone
};

// The 24 checks of a new header, in their order, from step 1 (the questions
// of steps before depuis count as answered Yes): employer, reference (the
// employer number followed by 1 to 10 digits), bank, account against the bank
// and agency codes, agency label, account modulo 97, the two dates, the 90
// days, the dates' order, amount, charges and count as numbers (a count above
// NombreSalariesMaximum refused), amount and count both zero or both
// positive, the three charges to the cent (questions), weekly hours,
// telephone.
ControleCi Verif_entete(const SaisieEnteteCi& s, const QDate& aujourdhui, int depuis = 1);

// The values of a new header that passed Verif_entete, as they are stored.
struct EnteteCi {
    QString reference;
    QDate arret;
    QDate reprise;
    Monnaie montant;
    qint64 nombre = 0;
    Monnaie charge26;
    Monnaie charge1221;
    Monnaie charge0375;
    int heures = 0;
};
EnteteCi lireEnteteCi(const SaisieEnteteCi& s);

// The fields of the correction of a header as typed.
struct SaisieModificationCi {
    QString reference;       // Mskreference, 18 digit places with "_" prompts
    QString montant;         // sumedit
    QString nombre;          // totaledit
    QString charge26;        // SS26
    QString charge1221;      // SS1221
    QString charge0375;      // SS0375
    QString dateArret;       // MskDateArret
    QString dateReprise;     // MskDateReprise
    QString libelleAgence;   // txtAgBnq
    QString compte;          // MskNCompteBnq
};

// The 12 checks of a correction, in their order, from step 1 (the questions
// of steps before depuis count as answered): the reference begins with the
// header's employer and is followed by 1 to 10 digits, a positive amount and
// a count from 1 to NombreSalariesMaximum, each charge a number (refused
// otherwise) and the charge due to the cent (a question offering the
// correction, never a refusal), the two dates, the 90 days, the dates' order
// and today, agency label, account modulo 97.
ControleCi verifierModificationCi(const SaisieModificationCi& s, const QString& employeurEntete,
                                  const QDate& aujourdhui, int depuis = 1);
// The values of a correction that passed verifierModificationCi, as they are
// stored (heures is left at 0: the window reads its list).
EnteteCi lireModificationCi(const SaisieModificationCi& s);
