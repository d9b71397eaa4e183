#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "platform/Monnaie.h"

// The entry checks of a DAC line, shared by the add dialog (frm_add_Lndac)
// and the modification dialog (frm_modif_lndac). Nothing here touches a
// widget: a dialog copies its fields into a SaisieLigneDac, calls
// Valider_Saisie with the period of its header and its own wording of the
// cap messages, and shows the answer.
//
//   SaisieLigneDac s;                        // the fields as they show
//   const VerdictLigneDac v = Valider_Saisie(s, lignes.periode(), messagesPlafondAjout());
//   for (const QuestionLigneDac& q : v.questions)   // Yes/No, no icon, in order
//       if (BoiteMessage(q.texte, BoutonsOuiNon) != RepOui) return;   // a No ends there
//   if (v.bloque()) { show v.message (exclamation), focus v.champ; return; }
//   store the line from v.assiette, v.duree, v.unite, v.date, v.mouvement
//
// The checks run in order and stop at the first refusal. The two questions
// (an employee without SS number entered long before the end of the period,
// a wage base under the minimum hourly wage) stand inside the chain: when the
// chain gets that far, they come, in order, before any refusal that follows
// them. Every value is read once, and the values stored are those checked.

enum class MouvementDac { Aucun, Entree, Sortie };
enum class UniteDureeDac { Aucune, Jours, Heures };

// A line as the dialog's fields show it.
struct SaisieLigneDac {
    MouvementDac mouvement = MouvementDac::Aucun;   // CmbES
    QString date;                                   // MskDateES: "__/__/____" when empty
    UniteDureeDac unite = UniteDureeDac::Aucune;    // CmbDT
    QString duree;                                  // TxtNbJT
    QString assiette;                               // TxtAssiette
    QString numSalarie;                             // the line's employee number (12 characters)
};

// The field a refusal is about.
enum class ChampLigneDac { Aucun, Mouvement, Date, Unite, Duree, Assiette };

// The refusals, in the order of the chain.
enum class ControleLigneDac {
    Aucun,
    MouvementNonChoisi,
    DateIncorrecte,
    UniteNonChoisie,
    DureeNonNumerique,
    DureeFractionnaire,
    DureeIncorrecte,         // 0 or less
    AssietteNonNumerique,
    AssietteNulle,
    PeriodeInconnue,         // a period code that names no month nor quarter
    SortieSansNumeroSS,
    EntreeHorsPeriode,
    SortieHorsPeriode,
    DureeAuDelaDesJours,     // more hours than the days of presence allow
    DureeAuDelaDuPlafond,    // more than 176 hours a month, 528 a quarter
};

enum class SujetQuestionDac {
    SansNumeroSS,   // no SS number, entered more than 90 days before the period's end
    SousLeSmig,     // a wage base under 103.85 an hour
};
struct QuestionLigneDac {
    SujetQuestionDac sujet;
    QString texte;
};

// How a dialog words the refusal of a duration above the cap of the period.
struct MessagesPlafondDac {
    QString joursTrimestre;
    QString joursMois;
    QString heuresTrimestre;
    QString heuresMois;
};
const MessagesPlafondDac& messagesPlafondAjout();
const MessagesPlafondDac& messagesPlafondModification();

struct VerdictLigneDac {
    ControleLigneDac controle = ControleLigneDac::Aucun;
    QString message;
    ChampLigneDac champ = ChampLigneDac::Aucun;
    // The questions the chain got to, in order; a No to one ends there.
    QList<QuestionLigneDac> questions;

    // What the chain read, for the row to store.
    MouvementDac mouvement = MouvementDac::Aucun;
    QDate date;
    UniteDureeDac unite = UniteDureeDac::Aucune;
    qint64 duree = 0;
    Monnaie assiette;
    // The period's bounds, and the hours the movement leaves in it.
    QDate debutPeriode;
    QDate finPeriode;
    qint64 heuresPermises = 0;

    bool bloque() const { return controle != ControleLigneDac::Aucun; }
};

// The hourly minimum wage, in ten-thousandths, and the limits of a line.
inline constexpr qint64 SmigHoraireDixMilliemes = 1038500;   // 103.85
inline constexpr qint64 HeuresParJour = 8;
inline constexpr qint64 PlafondHeuresMois = 176;
inline constexpr qint64 PlafondHeuresTrimestre = 528;
// The days between an entry and the period's end past which an employee
// without SS number is asked about.
inline constexpr qint64 JoursSansNumeroSS = 90;

// The checks of a line of the DAC of period `periode` (its bounds through
// BornesPeriode). Both dialogs run the same chain; the cap refusal is worded
// by `plafond`.
VerdictLigneDac Valider_Saisie(const SaisieLigneDac& saisie, const QString& periode, const MessagesPlafondDac& plafond);
