#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// texteSurUneLigne (a typed address stored on one line) comes with the core's
// text rules, the numbers of an employee without SS number with its zeros.
#include "core/ReglesReference.h"
#include "core/Zeros.h"

class Connexion;

// The entry checks of an employee, shared by the creation window (frm_add_sal)
// and the modification window (frm_mod_sal), and the account and uniqueness
// checks that both saves run afterwards. Nothing here touches a widget: a
// window copies the texts of its controls into a SaisieSalarie, calls the
// checks and moves the focus itself.
//
// How a window calls the entry checks:
//
//   SaisieSalarie s;                       // the controls' texts as shown
//   s.numSS = num_salmask->texte(); ...    // see the field comments below
//   OptionsControle o;
//   o.variante = VarianteControle::Modification;   // frm_mod_sal only
//   o.cn = &MDI_princ::instance()->cn;              // for the NIN check
//   o.exclure = CleSalarie{numStocke, cptZStocke};  // frm_mod_sal: its own row
//   const IssueControle issue = Controle_Saisie(s, o);
//   if (!issue.accepte) {
//       // focus issue.champ when it is not ChampSalarie::Aucun
//       return;
//   }
//
// Controle_Saisie shows every box itself (the boxes the checks show at once,
// then the blocking message, or the collected warnings and the one question;
// for the modification variant the notice and question about an employee
// without SS number come first). verifierSaisie runs the same chain without
// the final boxes, for callers and tests that want the outcome only;
// conclureControle then shows the final boxes.

// The national nationality's code (the ID of its Nationalite row).
inline const QString CodeNationaliteNationale = QStringLiteral("004");

// What the checks read, as the controls show it (masks with their prompts and
// literals: "__/__/____" for an empty date, blanks for an empty SS number).
struct SaisieSalarie {
    QString numSS;              // num_salmask: 10 characters, "0000000000" without number
    QString cle;                // clemask: 2 characters
    QString dateNaissance;      // mskdate
    bool etranger = false;      // etrangerCheck ticked
    QString numActeNaiss;       // MskNumActeNaiss: "_____" empty, "00000" for a foreigner
    // The ID of the chosen Nationalite row (three digits, the item data of
    // CmbNationalite); empty when no entry is chosen.
    QString codeNationalite;
    QString nin;                // MskNin: 18 "_" empty, 18 zeros for a foreigner
    bool communeChoisie = false;    // CmbCommune has a selection
    QString profession;         // profesedit
    QString nom;                // nomedit
    QString prenom;             // prenomedit
    QString nomMere;            // NomMere
    QString prenomMere;         // PrenomMere
    QString prenomPere;         // PrenomPere
    QString adresse;            // adredit (may hold line breaks)
    QString email;              // TxtEmail
    QString codePostal;         // c_postalEdit
    bool sexeChoisi = false;    // CmbSexe has a selection
    QString telephone;          // MskNTel: "__________" empty
};

// An employee as stored: the pair (num_salarie, cpt_z).
struct CleSalarie {
    QString numSalarie;
    int cptZ = 1;
};

enum class VarianteControle {
    Creation,       // frm_add_sal
    Modification,   // frm_mod_sal: its own message for the birth certificate,
                    // and the nationality check after the national/foreign checks
};

struct OptionsControle {
    VarianteControle variante = VarianteControle::Creation;
    // The connection the NIN check reads salarie through; without one the
    // check is skipped.
    Connexion* cn = nullptr;
    // The employee being modified: his own row never counts as another
    // employee in the uniqueness checks.
    std::optional<CleSalarie> exclure;
    // The date the age checks count from; invalid means today.
    QDate aujourdhui;
};

// The field a failed check puts the focus on.
enum class ChampSalarie {
    Aucun, NumeroSS, DateNaissance, Commune, Profession, Nom, Prenom, Sexe,
};

// The blocking checks, numbered as they run.
enum class ControleSalarie {
    Aucun = 0,
    LongueurNumeroSS = 1,
    NumeroSSAnnee = 2,
    ActeObligatoire = 3,
    ActeNumeroSS = 4,
    CleNumeroSS = 5,
    NationaliteChoisie = 6,
    NationaliteNationale = 10,
    CommuneChoisie = 11,
    NationaliteEtrangere = 12,
    Profession = 13,
    NomSaisi = 14,
    NomAlphabetique = 15,
    PrenomSaisi = 16,
    PrenomAlphabetique = 17,
    DateNaissance = 18,
    AgeMinimum = 19,
    AgeMaximum = 20,
    Sexe = 25,
};

struct ResultatControle {
    ControleSalarie controle = ControleSalarie::Aucun;  // the check that blocked
    QString message;            // its message
    int style = 0;              // its BoiteMessage style
    QString titre;              // its title; empty for the application title
    ChampSalarie champ = ChampSalarie::Aucun;   // where the focus goes
    // The warnings collected, as one text ready to show; empty when none.
    QString avertissements;
    bool bloque() const { return controle != ControleSalarie::Aucun; }
};

struct IssueControle {
    bool accepte = false;
    ChampSalarie champ = ChampSalarie::Aucun;   // the focus to set on a refusal
};

// Runs the checks in their order and stops at the first blocking one. Shows
// only the boxes that checks show at once (the telephone and e-mail checks'
// own messages, a NIN held by another employee, a postal code that is not a
// number).
ResultatControle verifierSaisie(const SaisieSalarie& saisie, const OptionsControle& options = {});

// Shows the outcome: the blocking message, or the warnings followed by the
// question whether to save anyway. True when the save may go on.
bool conclureControle(const ResultatControle& resultat);

// The whole routine as the windows run it.
IssueControle Controle_Saisie(const SaisieSalarie& saisie, const OptionsControle& options = {});

// --- Shared by the two saves ----------------------------------------------------

// The bank account to store: twenty zeros when the trimmed text is empty or
// its value is zero (nombreEnTeteNul), else the text unchanged.
QString compteBancaireParDefaut(const QString& texte);

enum class DefautCompteBancaire {
    Aucun,
    Incomplet,      // the mask still shows "_"
    Cle97,          // digits 4 to 20 are not divisible by 97
    CompteRip,      // begins "007": a postal RIP typed as a bank account
};
// The bank account checks, as the twenty-place mask shows the account: an
// incomplete mask first; then no account (value zero) and an account that
// CompteBancaireValide accepts pass; a postal RIP that CompteCcpValide
// accepts has its own refusal; any other account fails its key.
DefautCompteBancaire controlerCompteBancaire(const QString& texte);

// The CCP text reduced to its digits, without leading zeros unless exactly
// twenty digits remain.
QString nettoyerCcp(const QString& texte);

enum class DefautCcp {
    Aucun,
    Format,     // not a number, or fewer than 5 or more than 20 characters
    Rip,        // 20 characters that are no postal RIP
    Cle,        // 5 to 19 characters whose key is wrong
};
// The CCP checks: an empty (trimmed) text and an account that CompteCcpValide
// accepts pass; a refused one gets the fault of its form.
DefautCcp controlerCcp(const QString& texte);

// Whether salarie holds a row with this num_salarie (the other employee than
// `exclure`).
bool numeroSalarieExiste(Connexion& cn, const QString& numSalarie,
                         const std::optional<CleSalarie>& exclure = {});

// The counter for a new employee without SS number: the highest cpt_z among
// the rows numbered "000000000000", plus one; 1 when there is none.
int prochainCptZSansNumero(Connexion& cn);

enum class ColonneCompte { Ccp, Bancaire };
// Whether another employee (another surname AND another first name, other than
// `exclure`) holds the account.
bool compteAffecteAutre(Connexion& cn, ColonneCompte colonne, const QString& compte, const QString& nom,
                        const QString& prenom, const std::optional<CleSalarie>& exclure = {});

// The rows of Nationalite in order of their code: (ID trimmed, Libelle
// trimmed). A nationality list holds the Libelle of each row with its ID as the
// item's data (Qt::UserRole); IdNat stores that ID. A table that cannot be
// read gives no row, and *erreur (when given) says why.
QList<QPair<QString, QString>> lireNationalites(Connexion& cn, QString* erreur = nullptr);
