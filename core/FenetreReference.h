#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <utility>

#include "core/MDI_princ.h"
#include "core/Main1.h"

class ChampMasque;
class QCloseEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class JeuEnregistrements;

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

QPushButton* creerBouton(const QString& nom, const QString& legende, const QString& bulle, QWidget* parent);

// A field that must not be left blank: when it is, shows the message, empties
// the field and puts the focus on it. True when the field holds a text.
bool champRempli(QLineEdit* champ, const QString& message);
bool champRempli(QPlainTextEdit* champ, const QString& message);

// A code typed into a masked field must not begin with a blank: when it
// does, "Veuillez à ne pas insérer de blancs au début " is shown and false
// returned; the caller resets the field as it must.
bool debutSansBlanc(const ChampMasque* champ);

using ValeursChamps = QList<std::pair<QString, QVariant>>;
// Sets the fields of the row being added or edited and writes it. On a
// refusal of the database the change is dropped (the set keeps its rows) and,
// when montrerErreur, the database's message is shown.
bool ecrireLigne(JeuEnregistrements& rs, const ValeursChamps& valeurs, bool montrerErreur = true);
