#pragma once

#include <QString>
#include <QStringList>

class Connexion;
class JeuEnregistrements;

// Rules of the reference tables (employers, banks, campaigns, periods) that
// need no window: the windows call them and show their answer.

// --- Texts ------------------------------------------------------------------

// Whether a text holds nothing but blanks.
bool estBlanc(const QString& texte);
// A text typed on several lines, put on one line: each line break (CR LF, CR
// or LF) becomes one blank.
QString texteSurUneLigne(const QString& texte);
// The text without any blank (telephone and e-mail are checked that way).
QString sansBlancs(const QString& texte);

// --- Employers -----------------------------------------------------------------

// Whether a text is an employer number as it is stored and as it names the
// declaration files: exactly 8 digits, nothing around them.
bool numeroEmployeurValide(const QString& numero);
// Whether the number field holds a whole employer number: 8 digits once the
// blanks around it are removed.
bool numeroEmployeurComplet(const QString& texteNumero);
// The key rule: a whole number whose CalculCle equals the key field's text
// exactly. An incomplete number fails without any key being computed.
bool cleEmployeurValide(const QString& texteNumero, const QString& texteCle);
// The key shown beside a stored number: CalculCle of it when it is made of
// digits, else nothing (numbers brought by older imports).
QString cleAffichee(const QString& numero);

// What refuses the delete of an employer: declarations filed under its number.
enum class RefusSuppressionEmployeur { Aucun, EntetesDas, EntetesCi, EntetesDac, ErreurLecture };
// Looks at the DAS, CI and DAC headers, in that order, for the number as
// stored. *erreur receives the database's message on ErreurLecture.
RefusSuppressionEmployeur refusSuppressionEmployeur(Connexion& cn, const QString& numEmp, QString* erreur = nullptr);
// The message of a refusal ("" for Aucun and ErreurLecture).
QString messageRefusSuppression(RefusSuppressionEmployeur refus);

// --- Banks -------------------------------------------------------------------------

// Whether a bank code fills its three places with digits.
bool codeBanqueComplet(const QString& code);
// Abbreviation and designation as stored: on one line, cut to the column.
QString abreviationStockee(const QString& texte);
QString designationStockee(const QString& texte);

// --- Campaigns -----------------------------------------------------------------------

enum class ControleAnnee { Correcte, Vide, Incorrecte, HorsBornes };
// The checks of a typed campaign year, in their order: empty text, a text that
// is not four digits (blanks around it aside), a year outside 1998 to the
// current year. *annee receives the year when the text is four digits.
ControleAnnee controlerAnnee(const QString& texte, int anneeCourante, int* annee = nullptr);
// "du 01/07/2004 au 30/06/2005" for 2005.
QString libelleCampagne(int annee);
// The current year and the years before it, newest first, as text.
QStringList anneesProposees(int anneeCourante, int nombre);

// --- Periods ---------------------------------------------------------------------------

// The four codes of a quarter, in their order of creation: the three months,
// then the quarter ("2006", "T1" give 200601, 200602, 200603, 2006T1). Empty
// for a quarter other than T1 to T4.
QStringList codesTrimestre(const QString& annee, const QString& trimestre);

// --- Record sets and grids -------------------------------------------------------------

// The sorted query of a list: base + " order by " + the field, when the field
// is one of the grid's columns (case-insensitive); "" otherwise, so that no
// other text ever reaches the query.
QString requeteTriee(const QString& base, const QString& champ, const QStringList& champsGrille);
// The uniqueness walk of the reference windows: visits positions 1 to the
// count and stops on the first row whose field, as stored, equals the value;
// the position to skip is the edited row's (0 skips none). Returns the
// position found, the set standing on it, or 0 (the set then stands on its
// last row).
int chercherPosition(JeuEnregistrements& rs, const QString& champ, const QString& valeur, int positionExclue = 0);
// The row an edit dialog was filled from, found again by its key: its
// position, the set standing on it; 0 when the key is empty or no longer in
// the set, the set then back on the row it stood on.
int retrouverLigne(JeuEnregistrements& rs, const QString& champ, const QString& valeur);
// The uniqueness walk of an edit dialog: the position of a row other than
// the edited one that holds the value, or 0; the set is put back on the
// edited row in both outcomes.
int chercherAutrePosition(JeuEnregistrements& rs, const QString& champ, const QString& valeur, int positionEditee);
