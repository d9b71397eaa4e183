#pragma once

#include <QStringList>

#include "core/FenetreReference.h"

// What a list window shows and where it keeps its rows.
struct DescriptionListe {
    QString nom;
    QString titre;
    QString legende;                  // the grid's caption
    QStringList champs;               // the grid's columns: fields...
    QStringList legendes;             // ...and their captions
    QStringList bulles;               // tooltips of the four buttons, in order
    int largeurTwips = 0;
    int hauteurTwips = 0;
    QString requeteBase;              // what the header sort orders
    QString entree;                   // the menu entry greyed while it is open
    JeuEnregistrements* MDI_princ::*jeu = nullptr;
};

// A list of a reference table (employers, banks): a grid on a shared record
// set of the main window with "Ajouter", "Modifier", "Supprimer" and
// "Fermer" under it. The grid's rows are the set's rows, its current row the
// set's; a header click orders the set on that column. Each list says what
// its buttons and its double click do.
class ListeReference : public FenetreJeu {
    Q_OBJECT
public:
    // Enables or disables "Modifier" and "Supprimer" together.
    void activerBoutonsLigne(bool actifs);

protected:
    explicit ListeReference(const DescriptionListe& description, QWidget* parent = nullptr);

    // Whether the set stands on a row (it may not, right after some moves).
    bool surUneLigne() const;
    // "confirmer la suppression?": true on Yes.
    static bool confirmerSuppression();
    // Deletes the current row; the set then stands on a neighbouring row.
    // "Modifier" and "Supprimer" are disabled when no row is left. False
    // (after the database's message) when the row could not be deleted.
    bool supprimerLigneCourante();

    virtual void ajouterBtn_Click() = 0;
    virtual void Command1_Click() = 0;
    virtual void suppBtn_Click() = 0;
    // A double click on the grid, on a row or where it shows none.
    virtual void DataGrid1_DblClick() = 0;

    QPushButton* ajouterBtn;
    QPushButton* Command1;
    QPushButton* suppBtn;
    QPushButton* cmdclose;

private:
    void charger(const DescriptionListe& description);
    void cmdclose_Click();
};
