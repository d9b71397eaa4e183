#pragma once

#include <QString>
#include <optional>

class Connexion;
class QWidget;

// The employee of a new declaration line, as the add-line dialogs of the
// declarations (DAS, CI) take him: typed as a 10-digit SS number with its
// 2-digit key, or picked in the employee picker; looked up in salarie by
// number and counter; offered for creation when he is not there. The rules
// are plain functions; the picker and the creation offer show their windows.
//
//   if (auto choix = choisirSalarie(this)) { numero = choix->numero; ... }
//   leaving the key: controlerCleSalarie(numero, cle, deLaListe)
//   saving: chercherSalarieLigne(cn, numero + cle, cptZ); when absent,
//           proposerCreationSalarie(this, numero, cle, registre vide or not)

// The key check when the key field is left, and again before a line is
// stored. A number of ten zeros stands for an employee without SS number: it
// is accepted only from the picker, which gives it the key "00", and its key
// is not checked.
enum class VerdictCleSalarie {
    Correcte,
    ABlanc,       // ten zeros typed rather than picked
    Incorrecte,   // the key is not CalculCle of the number (an empty number, or one with a blank, has none)
};
VerdictCleSalarie controlerCleSalarie(const QString& numero, const QString& cle, bool deLaListe);
// The message of a refused key (none for Correcte).
QString messageCleSalarie(VerdictCleSalarie verdict);

// The employee confirmed in the picker, as the number and key fields take
// him: the stored number less its key, completed with blanks to ten
// characters when shorter; the key CalculCle gives ("00" for an employee
// without SS number); his counter.
struct SalarieChoisi {
    QString numero;
    QString cle;
    qint64 cptZ = 1;
    QString numSalarie;   // as stored, trimmed (12 characters)
};
SalarieChoisi salarieDuChoix(const QString& numSal, qint64 cptZ);
// Shows the picker modally; the confirmed employee, nothing when the user
// closed it without confirming.
std::optional<SalarieChoisi> choisirSalarie(QWidget* parent);

// An employee of salarie by number and counter.
struct SalarieLigne {
    bool lu = false;        // false when salarie could not be read
    bool trouve = false;
    QString nom;
    QString prenom;
    QString dateNaissance;  // dd/mm/yyyy
    QString erreur;
};
SalarieLigne chercherSalarieLigne(Connexion& cn, const QString& numSalarie, qint64 cptZ);
// Whether salarie holds no employee; nothing when it could not be read.
std::optional<bool> registreVide(Connexion& cn);

// The offer to create an employee that a line names but salarie does not
// hold. With employees in the register: "ce salarié n'existe pas! Nous vous
// invitons à le créer", then the question "Ce salarié n'existe pas, voulez
// vous le créer?"; on Yes the creation window opens modally in its
// declaration-line mode, the number (completed with blanks to ten
// characters) and the key filled in and locked. With an empty register: the
// question only, and on Yes the window with the trimmed number alone,
// nothing locked. True when the window was shown. The line itself is never
// stored on this pass: the user saves it again once the employee exists.
bool proposerCreationSalarie(QWidget* parent, const QString& numero, const QString& cle, bool registreSansSalarie);
