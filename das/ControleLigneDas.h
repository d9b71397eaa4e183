#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "core/Declarations.h"
#include "core/Zeros.h"

class Connexion;

// The entry checks of a DAS line, shared by the add dialog (frm_add_lndas)
// and the modification dialog (frm_modif_lndas). Nothing here touches a
// widget: a dialog copies the texts of its controls into a SaisieLigneDas,
// calls its chain and shows the answer.
//
//   SaisieLigneDas s;                       // the controls as they show
//   const VerdictLigneDas v = controlerAjoutLigneDas(cn, lignes.cle(), s);
//   if (!v.question.isEmpty() && BoiteMessage(v.question, BoutonsOuiNon) != RepOui)
//       return;                             // the chain got past the question
//   if (v.bloque()) { show v.message with v.style, focus v.champ; return; }
//   store the line from v.numSalarie, v.salaire, v.date ...
//
// Each chain runs its checks in order and stops at the first that fails. The
// question on the monthly average wage stands inside the chain: when the
// chain gets that far, v.question holds it and comes before any refusal
// that follows it; a No ends there, without a message.

// The movement of a line: in service since the date, or left on it.
enum class MouvementDas { Aucun, Entree, Sortie };

// A line as the dialog's controls show it.
struct SaisieLigneDas {
    QString salaire;             // sal_annueledit, as shown
    QString numero;              // num_saledit: ten places, blanks when empty
    QString cle;                 // mskcle: two places, "_" when empty
    // The employee was taken through the picker (NumeroDeLaListe), and his
    // counter (CptZChoisi: 1 for a typed number).
    bool numeroDeLaListe = false;
    int cptZ = 1;
    qint64 duree = 0;            // the duration control's whole number
    QString unite;               // its unit: "M", "J", "H", or another text
    MouvementDas mouvement = MouvementDas::Aucun;
    QString date;                // mskdate: "__/__/____" when empty
};

// The field a refusal puts the focus on.
enum class ChampLigneDas { Aucun, Salaire, Numero };

// The checks, in the order of the add dialog's chain, then those of the
// modification dialog alone.
enum class ControleLigneDas {
    Aucun,
    SalaireNonNumerique,
    SalarieNonChoisi,
    NumeroABlanc,          // ten zeros typed for an employee nobody picked
    NumeroIncorrect,       // a key that does not match, or a number that has none
    SalarieInconnu,        // no such employee: offer to create him
    LigneExistante,
    DateIncorrecte,
    DateSansMouvement,
    DateApresCampagne,
    DureeIncorrecte,
    DureeAuDelaDuMaximum,
    DureeEtDate,
    SalaireNegatif,
    SalaireNulAvecDuree,
    // The modification's own.
    SalaireNul,
    AucuneLigne,
    ErreurLecture,         // the database could not be read
};

struct VerdictLigneDas {
    ControleLigneDas controle = ControleLigneDas::Aucun;
    QString message;
    int style = 0;                              // its BoiteMessage style
    ChampLigneDas champ = ChampLigneDas::Aucun;
    // The question on the monthly average wage (Yes/No, no icon) when the
    // chain got that far and the duration makes months; empty otherwise.
    QString question;
    // SalarieInconnu: whether the register holds no employee at all.
    bool registreVide = false;
    // What the checks read, for the row to store.
    QString numSalarie;       // trimmed number followed by the key
    double salaire = 0;
    std::optional<QDate> date;

    bool bloque() const { return controle != ControleLigneDas::Aucun; }
};

// --- The employee of a line ------------------------------------------------------

// The key check, when the key field is left and again before a line is
// stored (controlerCleSalarie, employees/SalarieDeLigne.h): ten zeros are
// accepted only for an employee taken through the picker, whose key is not
// checked (it reads "00"); a typed number must have a key, and CalculCle of
// it must be the key typed.
VerdictLigneDas controlerCleLigneDas(const QString& numero, const QString& cle, bool numeroDeLaListe);

// --- The two chains ----------------------------------------------------------------

// "Créer": the checks of a new line of the header `cle`, in order; reads the
// register and the header's lines through cn.
VerdictLigneDas controlerAjoutLigneDas(Connexion& cn, const CleEntete& cle, const SaisieLigneDas& saisie);

// "Enregistrer": the checks of a change to an existing line of the header of
// campaign `annee`; surUneLigne tells whether the lines window stands on a
// line. The number, key and counter of the saisie are not read.
VerdictLigneDas controlerModificationLigneDas(const SaisieLigneDas& saisie, int annee, bool surUneLigne);

// --- Rules the chains share ----------------------------------------------------------

// The largest duration of a unit: 2512 hours, 12 months, 314 days; nothing for
// another unit.
std::optional<qint64> dureeMaximale(const QString& unite);
// The days a movement leaves in the campaign `annee` (1 July of annee - 1 to
// 30 June of annee): from an entry to 1 July of annee, from 1 July of
// annee - 1 to an exit (or to a date without movement).
qint64 joursDisponibles(const QDate& date, MouvementDas mouvement, int annee);
// Whether a duration fits in those days: 26 days a month, 8 hours a day; a
// unit other than "M", "J" and "H" always fits.
bool dureeTientDansLesJours(qint64 duree, const QString& unite, qint64 jours);
// The months a duration makes, to four decimals: hours / 173.33, days /
// joursParMois, months as they are, 0 for another unit.
Monnaie moisTravailles(qint64 duree, const QString& unite, int joursParMois);
