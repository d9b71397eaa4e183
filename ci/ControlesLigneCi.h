#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "ci/ControlesEnteteCi.h"
#include "platform/Monnaie.h"

// The rules of a CI line, with no widget: the hours of a stoppage, the
// indemnity, the readings of the hours and of the hourly wage, the checks of
// a line being added or corrected, and the refusal of a second line of an
// employee in a declaration.
//
// The checks return a ControleCi as the header's do (see ControlesEnteteCi.h)
// and run through suivreControlesCi; a refusal names no field, so the focus
// stays where it is.

// A day of stoppage counts eight hours.
inline constexpr qint64 HeuresParJour = 8;
// Above this many hours the user is asked to confirm them.
inline constexpr qint64 HeuresSansQuestion = 200;
// The hours are stored in a long integer column.
inline constexpr qint64 HeuresMaximum = 2147483647;

// The hours of a stoppage: the days from the stoppage to the resumption,
// times eight (from the 3rd to the 8th, 40 hours).
qint64 heuresArret(const QDate& arret, const QDate& reprise);

// The hours as typed: a whole number from 0 (blanks around it allowed), at
// most HeuresMaximum; nothing for any other text.
std::optional<qint64> lireHeures(const QString& texte);

// The hourly wage as typed, a number from 0. It is read the regional way;
// when that fails, once more with the other decimal mark ("12.5" where the
// regional settings use a comma), and regional then receives the text
// rewritten with the accepted one. Nothing when neither reading gives a
// number from 0.
std::optional<Monnaie> lireSalaireHoraire(const QString& texte, QString* regional = nullptr);

// The indemnity of a line: hours x hourly wage x 0.75, exact to the cent
// (halves away from zero); nothing when it is too large for an amount.
std::optional<Monnaie> indemniteCi(qint64 heures, Monnaie salaireHoraire);
// The indemnity as the dialogs show it: "## ### ### ###.00", blanks around it
// left out.
QString texteIndemnite(Monnaie indemnite);

// The stoppage and resumption dates of the site, from the declaration's
// header.
struct ChantierCi {
    QDate arret;
    QDate reprise;
};

// The fields of a line as typed.
struct SaisieLigneCi {
    QString dateEmbauche;     // MskDateEmbauche
    QString dateArret;        // MskDateArret
    QString dateReprise;      // MskDateReprise
    QString heures;           // TxtNbHeure
    QString salaireHoraire;   // TxtMtHoraire
};

// What a line is checked for: a new line, or a line being corrected, whose
// stoppage may not come before the site's.
enum class OperationLigneCi { Ajout, Modification };

// The checks of a line, in their order, from step 1 (a question of a step
// before depuis counts as answered Yes):
//   1 the three dates are dates;  2 the resumption follows the stoppage;
//   3 the hiring precedes the stoppage;  4 the declaration's header was read
//   (chantier given);  5 (correction only) the stoppage is not before the
//   site's;  6 the resumption is not after the site's;  7 the hours are a
//   whole number from 0;  8 above 200 hours, a question;  9 the hourly wage
//   is a number from 0;  10 the indemnity computed from them is not 0.
ControleCi verifierLigneCi(const SaisieLigneCi& s, const std::optional<ChantierCi>& chantier, OperationLigneCi operation,
                           int depuis = 1);

// The values of a line that passed verifierLigneCi, as they are stored: the
// indemnity is computed from the hours and the hourly wage.
struct LigneCi {
    QDate embauche;
    QDate arret;
    QDate reprise;
    qint64 heures = 0;
    Monnaie salaireHoraire;
    Monnaie indemnite;
};
LigneCi lireLigneCi(const SaisieLigneCi& s);

// The refusal of a second line of an employee in a declaration
// (presenceLignesSalarie, core/Declarations.h).
QString messageLigneExistante();
