#pragma once

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <functional>

#include "platform/Connexion.h"
#include "platform/JeuEnregistrements.h"

class QMdiSubWindow;
struct FichierReference;

// The main window: it owns the connection, the command object and the
// fourteen shared record sets for the whole run, carries the menu and hosts
// every child window.
class MDI_princ : public QMainWindow {
    Q_OBJECT
public:
    explicit MDI_princ(QWidget* parent = nullptr);
    ~MDI_princ() override;

    // The one instance (nullptr before Main created it or after it ended).
    static MDI_princ* instance();

    // Runs the load: caption, connection, record sets, table creation and
    // upgrade, seeding. Returns how it ended.
    enum class FinChargement {
        Complet,        // running state
        Arrete,         // stopped early after a message: the program must end
        Redemarrage,    // a group of tables was created: the program must end
    };
    FinChargement charger();
    FinChargement finChargement() const { return finChargement_; }

    // --- Shared members -----------------------------------------------------
    Connexion cn;
    // The command object of the DAS printing: a connection and a text set
    // before each use.
    struct Commande {
        Connexion* connexion = nullptr;
        QString texte;
        QVariantList valeurs;
    };
    Commande* cmd = nullptr;
    JeuEnregistrements* rsSalarie;
    JeuEnregistrements* rsNationalite;
    JeuEnregistrements* rsBanque;
    JeuEnregistrements* rsLigneDas;
    JeuEnregistrements* rsDetailCi;
    JeuEnregistrements* rsEnteteDas;
    JeuEnregistrements* rsEnteteCi;
    JeuEnregistrements* rsAnnee;
    JeuEnregistrements* rsEmployeur;
    JeuEnregistrements* rsPeriode;
    JeuEnregistrements* rsEnteteDac;
    JeuEnregistrements* rsLigneDac;
    JeuEnregistrements* rsCommune;
    JeuEnregistrements* rsWilaya;

    // --- Menu -----------------------------------------------------------------
    // A menu entry (or submenu's action) by its name: "wdas", "wsal", ...
    QAction* entree(const QString& nom) const;
    // Greys or enables an entry (MenuGrise).
    void griser(const QString& nom, bool grise = true);
    void activer(const QString& nom) { griser(nom, false); }

    // --- Child windows ----------------------------------------------------------
    QMdiArea* zoneMdi() const { return zone_; }
    // Shows a window as a child of the main window (without waiting) and
    // returns its sub-window. A window already shown is brought to the front.
    QMdiSubWindow* afficherEnfant(QWidget* fenetre);
    // The client area's size in twips.
    QSize tailleClientTwips() const;

    // Ends the program: every end goes through here ("Quitter", closing the
    // main window, the restart after a line transfer). Closes every child
    // window (each runs its unload), then the shared record sets and the
    // connection, hides the main window and quits (see definirSortie).
    void terminer();
    // True once terminer has run.
    bool estTerminee() const { return terminee_; }
    // What quitting does once the program is closed; by default it leaves
    // the event loop. A test sets its own, so as to see the end without
    // leaving its process.
    void definirSortie(std::function<void()> sortie) { sortie_ = std::move(sortie); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void creerMenu();
    bool ouvrirGroupe(int numero);
    bool ouvrirTable(JeuEnregistrements* rs, const QString& table, const QString& requete = QString());
    bool amorcer(JeuEnregistrements* rs, const FichierReference& ref);
    void declencher(const QString& nom);
    QMdiArea* zone_;
    QHash<QString, QAction*> entrees_;
    FinChargement finChargement_ = FinChargement::Arrete;
    bool terminee_ = false;
    std::function<void()> sortie_;
};

// "DAS TREVAQUIN" and "1.0.46" give "DAS TREVAQUIN 1.0.46": each number of the
// version without leading zeros or blanks.
QString legendeAvecVersion(const QString& legende, const QString& version);

// What opens a window from a menu entry. Each subsystem registers the openers
// of its windows; an entry without an opener does nothing.
using Ouverture = std::function<void(MDI_princ*)>;
void enregistrerOuverture(const QString& entree, Ouverture ouverture);
Ouverture ouvertureDe(const QString& entree);
