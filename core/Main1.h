#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;
class MDI_princ;

// Module Main1: the procedures and public texts that every window shares.

// --- Start-up and windows -------------------------------------------------
extern MDI_princ* FenetreMdi;     // the main window, set during its load
extern QString SepDecimalLocal;   // "." or ",": the separator the regional settings accept
extern QString SepDecimalAutre;   // the other one

// The program: prepares its process, makes the application, loads the main
// window and runs it; its exit code.
int Main(int argc, char* argv[]);
// What the program sets on its own process before anything else: a write
// past a limit on the size of files (ulimit -f, a quota on a file's size)
// fails and gives its reason, as a write on a full disk does, instead of
// ending the program at once with nothing shown and its files half written.
void preparerProcessus();
void DetecterSeparateur();
// Centres a window in the main window's client area (1015 twips lower for a
// window that is not a child of the main window), once grown to what its
// controls need. A child window calls it once it stands in the main window's
// area.
void CentrerForm(QWidget* frm);
// The position CentrerForm gives, in twips; a child window larger than the
// area starts at the area's top left.
QPoint positionCentree(QSize clientTwips, QSize fenetreTwips, bool enfant);
// Sets a window's size from twips, grown by the font's measure (see
// platform/Dimensions.h).
void definirTailleTwips(QWidget* frm, int largeur, int hauteur);

// --- Check keys and accounts ----------------------------------------------
QString CalculCle(const QString& numero);
QString CalculCle(QStringView numero);
// Whether cle is the text CalculCle gives for numero, without building it.
bool CleConcorde(QStringView numero, QStringView cle);
QString Modulo97(const QString& texte);
QString CleCcp(QString& compte);
bool CompteCcpValide(QString& compte);
bool CompteBancaireValide(const QString& compte);
// An account as the account checks take it: trimmed, then padded with blanks
// (or cut) to 20 characters.
QString CompteSur20(const QString& compte);

// --- Text checks and padding ------------------------------------------------
// True when the text is not empty and holds ASCII digits only.
bool queDesChiffres(const QString& texte);
bool VerifChiffres(const QString& texte);
bool VerifAlphabetique(const QString& texte);
QString CompleterBlancs(QString& texte);
QString CompleterZeros(const QString& texte, int largeur);
QString CompleterZeros3(const QString& texte);
QString CompleterSoulignes(const QString& texte);
QString CompleterZeros15(const QString& texte);

// --- Telephone and e-mail ----------------------------------------------------
bool VerifTelephone(const QString& telephone);
bool TelephoneValide(const QString& telephone);
bool VerifEmail(const QString& email);
bool EmailValide(const QString& email);

// --- Period bounds -----------------------------------------------------------
extern QString DebutPeriode;
extern QString FinPeriode;
void BornesPeriode(const QString& code);
// Whether a text is a period code: four digits of the year, then "01" to
// "12" for a month or "T1" to "T4" for a quarter.
bool CodePeriodeValide(const QString& code);

// The reference date of the June rule, set and read by the DAS file check.
extern QString DateReferenceJuin;
