#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <utility>

#include "core/MDI_princ.h"
#include "core/Main1.h"

class ChampMasque;
class QComboBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class GrilleDonnees;
class JeuEnregistrements;
class QBoxLayout;

// What the windows of the reference tables (employers, banks, campaigns,
// periods) have in common: at most one of each is open, as a child of the
// main window, and closing it runs its unload once.
class FenetreReference : public QWidget {
    Q_OBJECT
public:
    // True once the window has been closed, while its deletion may still be
    // pending: it no longer counts as the open window of its kind.
    bool estFermee() const { return fermee_; }

protected:
    explicit FenetreReference(const QString& nom, const QString& titre, QWidget* parent = nullptr);

    // Closes the window, through its frame when the main window shows it.
    void fermer();
    // The unload: what the window gives back when it closes (a menu entry).
    virtual void decharger() {}
    // Runs the unload once, whether the window is closed or destroyed.
    void terminer();

    void closeEvent(QCloseEvent* e) override;

private:
    bool fermee_ = false;
};

// A reference window whose grid `DataGrid1` shows a shared record set of the
// main window: its menu entry is greyed while it is open, and a header
// click orders the set on that column of the grid.
class FenetreJeu : public FenetreReference {
    Q_OBJECT
protected:
    FenetreJeu(const QString& nom, const QString& titre, const QString& entree, const QString& requete,
               JeuEnregistrements* MDI_princ::*jeu, QWidget* parent = nullptr);
    ~FenetreJeu() override;

    JeuEnregistrements* jeu() const;
    // Binds the grid to the set with those columns (none: the set's fields).
    void lierGrille(const QStringList& champs, const QStringList& legendes);
    // The last step of a load: greys the window's menu entry.
    void griserEntree();
    // The unload gives the entry back.
    void decharger() override;
    // Re-opens the set on the base query ordered by the field of a grid
    // column (never any other text), and binds the grid to it again.
    virtual void trier(const QString& champ);

    GrilleDonnees* DataGrid1;

private:
    QString entree_;
    QString requete_;
    JeuEnregistrements* MDI_princ::*jeu_;
};

// The open window of a kind, or nullptr.
template <class T> T* fenetreOuverte(const QPointer<T>& fenetre)
{
    return fenetre && !fenetre->estFermee() ? fenetre.data() : nullptr;
}

// The open window of a kind brought to the front, or a new one loaded, shown
// as a child of the main window and centred.
template <class T> T* afficherFenetre(QPointer<T>& fenetre, MDI_princ* principale)
{
    T* f = fenetreOuverte(fenetre);
    const bool nouvelle = f == nullptr;
    if (nouvelle) {
        f = new T;
        fenetre = f;
    }
    principale->afficherEnfant(f);
    if (nouvelle)
        CentrerForm(f);
    return f;
}

// Puts the confirm and close buttons of a dialog in a row at the bottom.
void placerBoutonsEnBas(QBoxLayout* colonne, QPushButton* valider, QPushButton* fermerSansEcrire);

QPushButton* creerBouton(const QString& nom, const QString& legende, const QString& bulle, QWidget* parent);
// A label named as the window's controls are.
QLabel* creerEtiquette(const QString& nom, const QString& texte, QWidget* parent);

// A field that must not be left blank: when it is, shows the message, empties
// the field and puts the focus on it. True when the field holds a text.
bool champRempli(QLineEdit* champ, const QString& message);
bool champRempli(QPlainTextEdit* champ, const QString& message);

// Runs quitter each time the user leaves the field for another control of its
// dialog (ChampMasque::focusQuitte), except for `fermer`, which stays within
// reach whatever the field holds.
void surChampQuitte(ChampMasque* champ, const QPushButton* fermer, std::function<void()> quitter);

// A code typed into a masked field must not begin with a blank: when it
// does, "Veuillez à ne pas insérer de blancs au début " is shown and false
// returned; the caller resets the field as it must.
bool debutSansBlanc(const ChampMasque* champ);

// Fills a list with one column of every row of a set, in the set's order,
// without moving the set, and leaves it with no choice made.
void remplirListe(QComboBox* liste, const JeuEnregistrements& rs, const QString& champ);

using ValeursChamps = QList<std::pair<QString, QVariant>>;
// Sets the fields of the row being added or edited and writes it. On a
// refusal of the database the change is dropped (the set keeps its rows) and,
// when montrerErreur, the database's message is shown.
bool ecrireLigne(JeuEnregistrements& rs, const ValeursChamps& valeurs, bool montrerErreur = true);
