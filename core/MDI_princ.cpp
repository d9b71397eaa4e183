/*
 * The main MDI window: the area that hosts the child windows, fourteen record sets on the single
 * connection cn, a menu built from the menuConception table, and a registry that maps each menu
 * entry to the function that opens its window. charger opens the database, or creates it, step by
 * step and returns Arrete, Redemarrage or Complet. terminer shuts down at most once, in a fixed
 * order: child windows, then record sets, then the connection. instance() gives the last window
 * constructed, until that window is destroyed.
 */
#include "core/MDI_princ.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMdiSubWindow>

#include "core/Amorcage.h"
#include "core/EtatMenu.h"
#include "core/Main1.h"
#include "core/Schema.h"
#include "platform/BoiteMessage.h"
#include "platform/Chemins.h"
#include "platform/DiagnosticBase.h"
#include "platform/Dimensions.h"
#include "platform/RaisonSysteme.h"

namespace {
// Set by the constructor; the destructor clears it only while it still points at the window being
// destroyed.
MDI_princ* instanceUnique = nullptr;

// A function-local static exists from its first use, whatever order static objects are built in.
// enregistrerOuverture fills it and ouvertureDe reads it, keyed by menu entry name.
QHash<QString, Ouverture>& ouvertures()
{
    static QHash<QString, Ouverture> o;
    return o;
}

// The menu: name, caption, shortcut, level, and the state it starts in.
struct EntreeMenu {
    const char* nom;
    const char* legende;
    const char* raccourci;
    int niveau;
    bool sousMenu;
    bool grise;
    bool cache;
};

// Order matters: an entry of level n hangs under the last submenu of level n-1 read before it. For
// example, "wImpFichSal" (level 2) goes under "wimport", which itself sits under "wFich".
const EntreeMenu menuConception[] = {
    {"wFich", "&Fichier", "", 0, true, false, false},
    {"wannee", "Table Campagne", "Ctrl+P", 1, false, false, false},
    {"wImp", "Table employeur", "Ctrl+E", 1, false, false, false},
    {"wsal", "Table Salarié", "Ctrl+S", 1, false, false, false},
    {"wbnq", "Table Banque", "Ctrl+B", 1, false, false, false},
    {"wPeriode", "Table Periode", "", 1, false, true, false},
    {"wimport", "Importer Données", "", 1, true, false, false},
    {"wImpFichSal", "Fichier Salariés", "Ctrl+R", 2, false, false, true},
    {"wImpTabNat", "Fichier nationalité", "", 2, false, false, false},
    {"wImpDas", "Fichier salarié", "Ctrl+L", 2, false, false, false},
    {"wquit", "Quitter", "Ctrl+Q", 1, false, false, false},
    {"wDecl", "Déclarations", "", 0, true, false, false},
    {"das", "&DAS", "", 1, true, false, false},
    {"wdas", "Traitement des DAS", "Ctrl+T", 2, false, false, false},
    {"wTransfLgDas", "Transfert Lignes DAS", "Ctrl+G", 2, false, false, false},
    {"wdetail", "Détail Das", "", 2, false, false, true},
    {"wci", "Chômage Intempérie", "", 1, true, false, false},
    {"wTraitCi", "Traitement CI", "Ctrl+I", 2, false, false, false},
    {"wdecmentrim", "Déclaration mensuelle ou trimestrielle", "", 1, true, true, false},
    {"wTraitDecNom", "Traitement Déclaration Nominative", "", 2, false, false, false},
    {"wTransLgDac", "Transfert Ligne Dac", "", 2, false, false, false},
    {"woutil", "&Outils", "", 0, true, false, false},
    {"wvalidate", "Validation du fichier DAS", "Ctrl+O", 1, false, false, false},
    {"wValidListNom", "Validation du Fichier Liste Nominative", "", 1, false, false, false},
    {"wValideDac", "Validation de la DAC NOMINATIVE", "", 1, false, true, false},
    {"wGen", "Générerateur de clés", "", 1, false, false, true},
    {"whelp", "&Aide", "", 1, false, false, true},
    {"wman", "Manuel d'utilisation", "", 1, false, false, true},
};

// Ends the load early with a message the user can act on.
void arreter(const QString& message)
{
    // Only shows the message; the caller returns, and charger's result tells what to do next.
    BoiteMessage(message + QStringLiteral("\nL'application va se fermer."), IconeCritique);
}
} // namespace

// A second registration for the same entry replaces the first.
void enregistrerOuverture(const QString& entree, Ouverture ouverture) { ouvertures().insert(entree, std::move(ouverture)); }

// An entry with no registration gives a default Ouverture, which declencher tests as false and
// then ignores.
Ouverture ouvertureDe(const QString& entree) { return ouvertures().value(entree); }

MDI_princ::MDI_princ(QWidget* parent) : QMainWindow(parent), zone_(new QMdiArea(this))
{
    instanceUnique = this;
    setObjectName(QStringLiteral("MDI_princ"));
    setWindowTitle(QStringLiteral("DAS TREVAQUIN"));
    zone_->setObjectName(QStringLiteral("zoneMdi"));
    zone_->setBackground(QBrush(QColor(0x2f, 0x4f, 0x6f)));
    // A child window larger than the area is reached by scrolling.
    zone_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zone_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(zone_);
    // Every set is built on the one connection cn, with the window as its Qt parent.
    auto nouveau = [this] { return new JeuEnregistrements(&cn, this); };
    rsSalarie = nouveau();
    rsNationalite = nouveau();
    rsBanque = nouveau();
    rsLigneDas = nouveau();
    rsDetailCi = nouveau();
    rsEnteteDas = nouveau();
    rsEnteteCi = nouveau();
    rsAnnee = nouveau();
    rsEmployeur = nouveau();
    rsPeriode = nouveau();
    rsEnteteDac = nouveau();
    rsLigneDac = nouveau();
    rsCommune = nouveau();
    rsWilaya = nouveau();
    creerMenu();
    resize(1024, 720);
}

MDI_princ::~MDI_princ()
{
    // Child windows go first: they may still read the record sets.
    zone_->closeAllSubWindows();
    // Deletes any child window that closeAllSubWindows left in place.
    for (QMdiSubWindow* w : zone_->subWindowList())
        delete w;
    // FenetreMdi is set by ouvrirGroupe(1); it is cleared only when it still names this window.
    if (FenetreMdi == this)
        FenetreMdi = nullptr;
    if (instanceUnique == this)
        instanceUnique = nullptr;
    // cmd comes from ouvrirGroupe(1); deleting a null pointer does nothing.
    delete cmd;
}

MDI_princ* MDI_princ::instance() { return instanceUnique; }

void MDI_princ::creerMenu()
{
    // parents[k] is the most recent submenu of level k, read by the entries of level k + 1.
    QMenu* parents[3] = {nullptr, nullptr, nullptr};
    for (const EntreeMenu& e : menuConception) {
        const QString nom = QString::fromUtf8(e.nom);
        const QString legende = QString::fromUtf8(e.legende);
        QAction* action;
        if (e.sousMenu) {
            QMenu* menu = e.niveau == 0 ? menuBar()->addMenu(legende) : parents[e.niveau - 1]->addMenu(legende);
            menu->setObjectName(nom + QStringLiteral("_menu"));
            parents[e.niveau] = menu;
            action = menu->menuAction();
        } else {
            action = parents[e.niveau - 1]->addAction(legende);
            connect(action, &QAction::triggered, this, [this, nom] { declencher(nom); });
        }
        action->setObjectName(nom);
        // An empty shortcut string starts with its terminating zero, so no shortcut is set.
        if (*e.raccourci) {
            action->setShortcut(QKeySequence(QString::fromUtf8(e.raccourci)));
            // An application shortcut fires whichever child window has the focus.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        action->setEnabled(!e.grise);
        action->setVisible(!e.cache);
        // Kept by name so that entree() and griser() can find the action later.
        entrees_.insert(nom, action);
    }
}

QAction* MDI_princ::entree(const QString& nom) const { return entrees_.value(nom); }

void MDI_princ::griser(const QString& nom, bool grise)
{
    // An unknown name is ignored.
    if (QAction* a = entree(nom))
        a->setEnabled(!grise);
}

void MDI_princ::declencher(const QString& nom)
{
    // "Quitter" is handled here and never goes through the registry.
    if (nom == QLatin1String("wquit")) {
        terminer();
        return;
    }
    if (Ouverture o = ouvertureDe(nom))
        o(this);
}

QMdiSubWindow* MDI_princ::afficherEnfant(QWidget* fenetre)
{
    // A window already hosted is shown and activated again, never wrapped in a second subwindow.
    for (QMdiSubWindow* sw : zone_->subWindowList())
        if (sw->widget() == fenetre) {
            sw->show();
            fenetre->show();
            zone_->setActiveSubWindow(sw);
            return sw;
        }
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sw = zone_->addSubWindow(fenetre);
    sw->setAttribute(Qt::WA_DeleteOnClose);
    const QSize taille = fenetre->size();
    // The frame's extra size is added so the content keeps its own size: a 400×300 window in a
    // frame that adds 16×38 gives a 416×338 subwindow.
    sw->resize(taille + (sw->size() - sw->contentsRect().size()));
    agrandirAuContenu(fenetre);
    sw->show();
    fenetre->show();
    return sw;
}

QSize MDI_princ::tailleClientTwips() const { return pixelsEnTwips(zone_->viewport()->size()); }

void MDI_princ::terminer()
{
    // Runs only once: "Quitter" and the later close event both reach it.
    if (terminee_)
        return;
    terminee_ = true;
    // The child windows go first: their unloads may still write (a lines
    // window its totals). Then nothing is left open on the database file.
    zone_->closeAllSubWindows();
    for (JeuEnregistrements* rs : {rsSalarie, rsNationalite, rsBanque, rsLigneDas, rsDetailCi, rsEnteteDas, rsEnteteCi,
                                   rsAnnee, rsEmployeur, rsPeriode, rsEnteteDac, rsLigneDac, rsCommune, rsWilaya})
        rs->fermer();
    cn.fermer();
    hide();
    // A caller-set exit hook replaces the event loop's exit.
    if (sortie_)
        sortie_();
    else
        QCoreApplication::exit(0);
}

void MDI_princ::closeEvent(QCloseEvent* e)
{
    e->accept();
    terminer();
}

MDI_princ::FinChargement MDI_princ::charger()
{
    // Every early return below leaves Arrete; only the two explicit endings change it.
    finChargement_ = FinChargement::Arrete;
    // 1. Caption with the version.
    setWindowTitle(legendeAvecVersion(QStringLiteral("DAS TREVAQUIN"), QStringLiteral(TREVAQUIN_VERSION)));

    // 2. The connection; a missing database file is created with the
    // delivered tables.
    const QString chemin = Chemins::base();
    bool ouverte = false;
    QString raison;
    if (QFileInfo::exists(chemin)) {
        // A file that cannot serve (read-only, locked by another program, cut
        // short, not a database) is named in one message and left as it was:
        // nothing is written to it.
        DiagnosticBase diagnostic = diagnostiquerDroits(chemin);
        if (diagnostic.defaut == DefautBase::Aucun) {
            ouverte = cn.ouvrir(chemin);
            if (ouverte)
                diagnostic = diagnostiquerBase(cn, chemin);
            else
                raison = enClauseSansFichier(cn.derniereErreur(), chemin);
        }
        if (diagnostic.defaut != DefautBase::Aucun) {
            cn.fermer();
            arreter(diagnostic.message);
            return finChargement_;
        }
    } else {
        ouverte = Schema::creerBase(cn, chemin, &raison);
    }
    if (!ouverte) {
        // The file and the reason, which does not name it again, on a second
        // line.
        BoiteMessage(QStringLiteral("Source de données inaccéssible ou introuvable\r\n")
                         + phraseSur(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath()), raison),
                     IconeExclamation);
        return finChargement_;
    }

    // 3. The employee table and its layout.
    if (!cn.tableExiste(QStringLiteral("salarie")) || !rsSalarie->ouvrirTable(QStringLiteral("salarie"))) {
        arreter(echecAvecRaison(QStringLiteral("Impossible d'ouvrir la table salarie"), rsSalarie->derniereErreur()));
        return finChargement_;
    }
    QString erreur;
    if (!Schema::mettreANiveauSalarie(cn, rsSalarie->nombreChamps(), &erreur)) {
        // An empty error means the layout itself is wrong; the message then lacks "L'application
        // va se fermer".
        if (erreur.isEmpty())
            BoiteMessage(QStringLiteral("Format fichier incorrecte !"), IconeCritique);
        else
            arreter(echecAvecRaison(QStringLiteral("La mise à niveau de la table salarie a échoué"), erreur));
        return finChargement_;
    }
    // The set was opened before the upgrade; when it does not count 28 fields, its field list is
    // read again to match the upgraded table.
    if (rsSalarie->nombreChamps() != 28)
        rsSalarie->rafraichirChamps();
    Schema::creerIndex(cn);

    // 4. DAS lines and headers.
    for (const auto& [rs, table] : {std::pair{rsLigneDas, QStringLiteral("ligne_das")},
                                    std::pair{rsEnteteDas, QStringLiteral("entete_das")}}) {
        // ligne_das is opened as a whole table, while entete_das is read through an ordered query.
        const bool ok = cn.tableExiste(table)
            && (rs == rsLigneDas ? rs->ouvrirTable(table)
                                 : rs->ouvrir(QStringLiteral("Select * from entete_das order by num_emp desc, annee desc ")));
        if (!ok) {
            arreter(echecAvecRaison(QStringLiteral("Impossible d'ouvrir la table %1").arg(table),
                                    rs->derniereErreur()));
            return finChargement_;
        }
    }

    // 5 to 11. The seven guarded groups.
    for (const Schema::Groupe& g : Schema::groupes()) {
        QStringList manquantes;
        for (const QString& t : g.tables)
            if (!cn.tableExiste(t))
                manquantes << t;
        if (!manquantes.isEmpty()) {
            // A group's missing tables are created in one transaction, so a failure part-way
            // leaves none of them.
            if (!cn.commencerTransaction()) {
                arreter(echecAvecRaison(QStringLiteral("Création de la table %1 impossible").arg(manquantes.first()),
                                        cn.derniereErreur()));
                return finChargement_;
            }
            for (int i = 0; i < g.tables.size(); ++i) {
                if (!manquantes.contains(g.tables[i]))
                    continue;
                if (!cn.executer(g.creations[i])) {
                    const QString e = cn.derniereErreur();
                    cn.annulerTransaction();
                    arreter(echecAvecRaison(QStringLiteral("Création de la table %1 impossible").arg(g.tables[i]), e));
                    return finChargement_;
                }
            }
            if (!cn.validerTransaction()) {
                arreter(echecAvecRaison(QStringLiteral("Création de la table %1 impossible").arg(manquantes.first()),
                                        cn.derniereErreur()));
                return finChargement_;
            }
            BoiteMessage(g.message, IconeInformation);
            // The load stops right after a creation: later groups are not opened in this run, and
            // the next load finds the tables and opens them.
            finChargement_ = FinChargement::Redemarrage;
            return finChargement_;
        }
        if (!ouvrirGroupe(g.numero)) {
            return finChargement_;
        }
    }
    finChargement_ = FinChargement::Complet;
    return finChargement_;
}

bool MDI_princ::ouvrirTable(JeuEnregistrements* rs, const QString& table, const QString& requete)
{
    const bool ok = requete.isEmpty() ? rs->ouvrirTable(table) : rs->ouvrir(requete);
    if (!ok)
        arreter(echecAvecRaison(QStringLiteral("Impossible d'ouvrir la table %1").arg(table), rs->derniereErreur()));
    return ok;
}

bool MDI_princ::amorcer(JeuEnregistrements* rs, const FichierReference& ref)
{
    // Seeding happens only on an empty table; rows already present are never touched.
    if (rs->nombre() > 0)
        return true;
    QString erreur;
    switch (amorcerTable(cn, *rs, ref, Chemins::reference(ref.fichier), &erreur)) {
    case ResultatAmorcage::Fait: return true;
    case ResultatAmorcage::FichierAbsent: BoiteMessage(ref.messageAbsent, IconeExclamation); return false;
    case ResultatAmorcage::Echec:
        arreter(QStringLiteral("Le chargement de la table %1 a échoué et a été annulé (%2).").arg(ref.table, erreur));
        return false;
    }
    // Any result not handled above counts as a failure.
    return false;
}

bool MDI_princ::ouvrirGroupe(int numero)
{
    switch (numero) {
    case 1:
        // The || chain stops at the first failure, which has already shown its message; each
        // (arreter(...), false) shows the message and yields false when a table is absent.
        if (!ouvrirTable(rsEnteteCi, QStringLiteral("Entete_CI"),
                         QStringLiteral("Select * from entete_ci order by n_employeur desc, date_arret desc "))
            || !ouvrirTable(rsDetailCi, QStringLiteral("Detail_Ci"))
            || !(cn.tableExiste(QStringLiteral("annee")) || (arreter(QStringLiteral("Table annee introuvable")), false))
            || !ouvrirTable(rsAnnee, QStringLiteral("annee"), QStringLiteral("Select * from annee order by  annee desc"))
            || !(cn.tableExiste(QStringLiteral("employeur")) || (arreter(QStringLiteral("Table employeur introuvable")), false))
            || !ouvrirTable(rsEmployeur, QStringLiteral("employeur")))
            return false;
        // FenetreMdi and a fresh cmd are set only once every table of group 1 has opened.
        FenetreMdi = this;
        delete cmd;
        cmd = new Commande;
        actualiserTraitementDas(this);
        return true;
    case 2: return ouvrirTable(rsPeriode, QStringLiteral("Periode"), QStringLiteral("Select * from periode order by Code desc"));
    case 3:
        return ouvrirTable(rsEnteteDac, QStringLiteral("Entete_Dac"),
                           QStringLiteral("Select * from Entete_Dac order by NumEmployeur desc, Periode desc, type_dac asc"))
            && ouvrirTable(rsLigneDac, QStringLiteral("Ligne_Dac"),
                           QStringLiteral("Select * from Ligne_Dac order by NumEmployeur, Periode, type_dac desc"));
    case 4: return ouvrirTable(rsNationalite, QStringLiteral("Nationalite"));
    // Groups 5 to 7 open their table, then seed it from its reference file when it is empty.
    case 5: return ouvrirTable(rsBanque, QStringLiteral("Banque")) && amorcer(rsBanque, referenceBanques());
    case 6: return ouvrirTable(rsCommune, QStringLiteral("Commune")) && amorcer(rsCommune, referenceCommunes());
    case 7: return ouvrirTable(rsWilaya, QStringLiteral("Wilaya")) && amorcer(rsWilaya, referenceWilayas());
    }
    return false;
}
