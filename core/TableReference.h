#pragma once

#include <QStringList>

#include "core/FenetreReference.h"

class QComboBox;

// What a table window shows and where it keeps its rows.
struct DescriptionTable {
    QString nom;
    QString titre;
    QStringList champs;      // the grid's columns; empty: the set's own fields
    QStringList legendes;
    int largeurTwips = 0;
    int hauteurTwips = 0;
    int nombreAnnees = 0;    // years offered in "cmbannee", the current one first
    bool anneeSaisie = false;  // whether a year can be typed as well as picked
    QString requete;         // what the header sort orders
    QString entree;          // the menu entry greyed while it is open
    JeuEnregistrements* MDI_princ::*jeu = nullptr;
};

// A table of years that only grows (campaigns, periods): a year list
// "cmbannee", "&Ajouter" (`cmb_add`), "&Fermer" (`Command1`) and a grid on a
// shared record set of the main window, which a header click orders on that
// column, taking the grid's columns again from the set. Each window lays
// its controls out and says what "&Ajouter" does.
class TableReference : public FenetreJeu {
    Q_OBJECT
protected:
    explicit TableReference(const DescriptionTable& description, QWidget* parent = nullptr);
    virtual void cmb_add_Click() = 0;
    // After the sort the grid takes its columns again from the set's fields.
    void trier(const QString& champ) override;

    QComboBox* cmbannee;
    QPushButton* cmb_add;
    QPushButton* Command1;

private:
    void charger(const DescriptionTable& description);
    void Command1_Click();
};
