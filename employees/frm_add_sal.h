#pragma once

#include <QDialog>
#include <QString>

#include "employees/ChampsSalarie.h"

class QLineEdit;

// The employee creation window ("AFFILIATION SALARIE"): a dialog, always shown
// modally, that adds employees to salarie one after the other until "Fermer".
//
// Two openers use it:
//
//   // The employee list's "Ajouter":
//   frm_add_sal f(this);
//   f.preparerAjout();            // fields cleared and preset as the list does
//   if (!f.remplirNationalites()) { f.refusNationalites() ; return; }
//   f.afficherModal();
//
//   // A DAS or CI add-line dialog, for an SS number not in salarie:
//   frm_add_sal f(this);
//   f.preparerLigneDeclaration(numero10, cle);        // register not empty: both locked
//   f.preparerLigneDeclaration(numero, QString(), false); // empty register: number only
//   f.afficherModal();
//
// The controls are public, as the openers fill some of them directly; each
// carries its own name as objectName (the fields it shares with the
// modification window come from ChampsSalarie). The nationality list holds the Libelle of
// each Nationalite row with its ID as item data: what is stored in IdNat.
class frm_add_sal : public QDialog, public ChampsSalarie {
    Q_OBJECT
public:
    explicit frm_add_sal(QWidget* parent = nullptr);

    // Clears and presets the fields as the employee list does before opening:
    // bank account twenty zeros, telephone "0000000000", birth certificate and
    // NIN empty; the SS number, key, birth date and the box "Ce salarié ne
    // possède pas de N° SS" are left as they are.
    void preparerAjout();
    // Fills the nationality list from Nationalite in code order, selects the
    // national (code "004") and locks the list. False, the list left empty,
    // when the table holds no row or cannot be read (refusNationalites()).
    bool remplirNationalites();
    // The declaration-line mode: the typed number (completed with blanks to
    // ten characters) and its key; with `verrouiller` both fields are disabled.
    void preparerLigneDeclaration(const QString& numero, const QString& cle, bool verrouiller = true);
    bool modeLigneDeclaration() const { return modeLigneDeclaration_; }
    // Shows the window modally and returns when it closes. An empty
    // nationality list is filled first; when Nationalite holds no row, the
    // message "Veuillez importer la table nationalité en premier" is shown
    // (the reason, when it cannot be read) and the window is not.
    int afficherModal();

    // --- Controls of this window only (the shared ones come from ChampsSalarie)
    QLineEdit* lieu_naissedit;

public slots:
    void cmdok_Click();
    void cmdanul_Click();

private slots:
    void CmbWilaya_Click(int index);
    void blancCheck_Click(bool coche);
    void etrangerCheck_Click(bool coche);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void showEvent(QShowEvent* e) override;

private:
    void charger();
    bool CmbCommune_Click();
    // Cleared for the next employee, the window starts again on its first
    // field.
    void viderPourSuivant();
    // The first field typed into: the SS number, or the surname while the
    // number is locked. The window opens on it.
    QWidget* premierChamp() const;
    void rouvrirListeSalaries();
    bool enregistrer(const QString& numero, int cptZ, const QString& codeNat);

    bool modeLigneDeclaration_ = false;
    bool enAffichageModal_ = false;
    bool rouvrirListe_ = false;
};
