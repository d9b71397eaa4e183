#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "employees/CascadeSalarie.h"
#include "employees/Controle_Saisie.h"

class ChampMasque;
class Connexion;
class MDI_princ;
class QCheckBox;
class QComboBox;
class QDialog;
class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The fields of an employee and the rules that the creation window
// (frm_add_sal) and the modification window (frm_mod_sal) apply to them alike:
// building the controls with their names, masks and lengths, the wilaya and
// commune lists, the nationality list, the two check boxes, the birth date and
// the upper-casing when a field is left, what the entry checks read, the
// account checks of the save and the values stored.
//
// Each window is a QDialog that also derives from this class, so that its
// controls are its own public members under their own names:
//
//   class frm_add_sal : public QDialog, public ChampsSalarie { ... };
//   frm_add_sal::frm_add_sal(QWidget* parent)
//       : QDialog(parent), ChampsSalarie(MDI_princ::instance())
//   {
//       construireChamps(this, QStringLiteral("Créer"));
//       ...                                    // the window's own controls
//       disposerChamps(this, lieu_naissedit, nullptr);
//   }
//
// What differs between the windows (the commune list's reaction, the focus
// after "Étranger", the address on leaving, the messages of the save) is
// passed in or stays in the window.
class ChampsSalarie {
public:
    // The values the entry checks read, taken from the controls.
    SaisieSalarie saisie() const;
    // The code of the chosen nationality (three digits), empty when none.
    QString codeNationaliteChoisie() const;
    // What the windows say when the nationality list was left empty:
    // "Veuillez importer la table nationalité en premier" for a table without
    // rows; for one that cannot be read (another program holds the
    // database), "La liste des nationalités n'a pas pu être lue :" and the
    // reason on a second line.
    QString refusNationalites() const { return refusNationalites_; }

    // --- Controls ---------------------------------------------------------------
    QCheckBox* blancCheck = nullptr;
    ChampMasque* num_salmask = nullptr;
    ChampMasque* clemask = nullptr;
    QLineEdit* nomedit = nullptr;
    QLineEdit* prenomedit = nullptr;
    ChampMasque* mskdate = nullptr;
    QCheckBox* presumeCheck = nullptr;
    QComboBox* sfedit = nullptr;
    QComboBox* CmbSexe = nullptr;
    QCheckBox* etrangerCheck = nullptr;
    QComboBox* CmbNationalite = nullptr;
    QLineEdit* profesedit = nullptr;
    QPlainTextEdit* adredit = nullptr;
    QLineEdit* villeEdit = nullptr;
    QLineEdit* c_postalEdit = nullptr;
    ChampMasque* MskNTel = nullptr;
    QLineEdit* TxtEmail = nullptr;
    QLineEdit* TxtPIN = nullptr;
    ChampMasque* MskNumActeNaiss = nullptr;
    ChampMasque* MskNin = nullptr;
    QComboBox* CmbWilaya = nullptr;
    QComboBox* CmbCommune = nullptr;
    QLineEdit* PrenomPere = nullptr;
    QLineEdit* NomMere = nullptr;
    QLineEdit* PrenomMere = nullptr;
    QLineEdit* num_cpt_ccpedit = nullptr;
    ChampMasque* cle_ccpmask = nullptr;
    ChampMasque* num_cpt_bancedit = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdanul = nullptr;

protected:
    explicit ChampsSalarie(MDI_princ* principale);
    ~ChampsSalarie() = default;

    // Creates the shared controls as children of the window, each named after
    // its member; `libelleOk` is the caption of the save button.
    void construireChamps(QWidget* fenetre, const QString& libelleOk);
    // Lays the controls out in the three frames; `lieu` (the creation
    // window's place of birth) and `compteur` (the modification window's
    // counter) are placed when given.
    void disposerChamps(QDialog* fenetre, QWidget* lieu, QLabel* compteur);

    // The wilaya list from rsWilaya; an empty table leaves the list as it is.
    void remplirWilayas();
    // The communes of the wilaya of list entry `index` (the wilaya list's
    // click).
    void remplirCommunes(int index);
    // The nationality list from Nationalite in code order, each entry's ID as
    // its data; false, the list left empty, when the table holds no row or
    // cannot be read.
    bool remplirListeNationalites();
    void selectionnerNational();

    // The box "Ce salarié ne possède pas de N° SS" clicked.
    void appliquerSansNumero(bool coche);
    // The box "Étranger" clicked; the creation window then moves the focus to
    // the profession, the modification window does not.
    void appliquerEtranger(bool coche, bool focusProfession);

    // The rules of a field being left (the birth date's check, the
    // upper-casing of the fields in `majuscules`). To be called from the
    // window's event filter for every event of the watched fields.
    void champQuitte(QObject* objet, QEvent* evenement, const QList<QWidget*>& majuscules);

    // The focus a refused entry check asks for.
    void focaliser(ChampSalarie champ);

    // The messages in which the two saves differ over the accounts.
    struct MessagesComptes {
        QString sansCompte;         // question to a national with no account at all
        QString banqueIncomplete;   // the bank account mask still shows "_"
        QString banqueErronee;      // the bank account fails its mod-97 check
    };
    // The save's steps over the accounts and the identity card, in their
    // order: bank account default, the question when there is no account,
    // bank account checks, CCP clean-up and checks, the two accounts held by
    // another employee (`exclure` never counts), the identity card padded to
    // 15. False when a step stopped the save; the rewrites made before stay
    // in the fields.
    bool controlerComptesEtPiece(Connexion& cn, const MessagesComptes& messages,
                                 const std::optional<CleSalarie>& exclure);

    // The values stored from the fields, other than the number and the
    // counter, in the order they are written. The modification window trims
    // the address and the parents' names; the creation window stores them as
    // shown.
    ValeursSalarie valeursAStocker(const QString& codeNat, VarianteControle variante) const;

    MDI_princ* principale_;
    // Set while the window closes: the focus leaving a field then is no
    // leaving by the user.
    bool fermeture_ = false;

private:
    QString refusNationalites_;
};
