/*
 * Builds and drives the lines window of one declaration header. The constructor lays out the
 * search frame, the grid, the employee panel and the buttons, then binds the window's own record
 * set to the grid and follows its current row. ouvrir, reinit, the search and the sort reopen that
 * set on a query, and each successful addition, modification or deletion ends in totaux. totaux
 * recomputes the header's totals and refreshes the header's row in the main window's shared set.
 * terminer runs once, from done or from the destructor, so however the window goes it writes the
 * totals a last time.
 */
#include "core/FenetreLignes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/Fenetres.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"

namespace {
// The main window's connection serves the set, the employer's coordinates, the totals and the
// look-ups, so MDI_princ::instance() must exist whenever this is called.
Connexion& connexion() { return MDI_princ::instance()->cn; }
} // namespace

// The set is parented to the window and goes with it.
FenetreLignes::FenetreLignes(const DescriptionLignes& description, const CleEntete& cle,
                             const QString& legendeRecherche, QWidget* parent)
    : QDialog(parent), description_(description), cle_(cle), lignes_(new JeuEnregistrements(&connexion(), this))
{
    setObjectName(description.nom);
    setWindowTitle(description.titre);
    // construire must come first: charger binds DataGrid1 and connects the set to controls that
    // construire makes.
    construire(legendeRecherche);
    charger();
}

// After a close through done, terminer has already run and its termine_ flag makes this call do
// nothing.
FenetreLignes::~FenetreLignes() { terminer(); }

void FenetreLignes::construire(const QString& legendeRecherche)
{
    LabCot = new QLabel(this);
    LabCot->setObjectName(QStringLiteral("LabCot"));

    Frame1 = new QGroupBox(legendeRecherche, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("Numéro de salarié"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    num_salarieedit = new QLineEdit(Frame1);
    num_salarieedit->setObjectName(QStringLiteral("num_salarieedit"));
    num_salarieedit->setToolTip(QStringLiteral("Tout ou une partie du numéro de salarié à rechercher"));
    Cmdchr = creerBouton(QStringLiteral("Cmdchr"), QStringLiteral("Chercher"), QStringLiteral("pour lancer la recherche"),
                         Frame1);
    cmdend = creerBouton(QStringLiteral("cmdend"), QStringLiteral("Raffraichir"),
                         QStringLiteral("Pour réafficher toutes les lignes ") + description_.genreLignes, Frame1);
    auto* recherche = new QHBoxLayout(Frame1);
    recherche->addWidget(Label1);
    recherche->addWidget(num_salarieedit, 1);
    recherche->addWidget(Cmdchr);
    recherche->addWidget(cmdend);

    Frame2 = new QGroupBox(description_.cadreLignes, this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    DataGrid1 = new GrilleDonnees(Frame2);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->definirLegende(description_.legendeGrille);
    auto* grille = new QVBoxLayout(Frame2);
    grille->addWidget(DataGrid1);

    Frame5 = new QGroupBox(QStringLiteral("Salarié"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* salarie = new QVBoxLayout(Frame5);
    const std::pair<QLabel**, const char*> etiquettes[] = {
        {&LabNom, "LabNom"}, {&LabPrenom, "LabPrenom"}, {&LabCCP, "LabCCP"}, {&LabBanque, "LabBanque"}};
    const QString prefixes[] = {description_.prefixeNom, description_.prefixePrenom, description_.prefixeCcp,
                                description_.prefixeBanque};
    // etiquettes[i] and prefixes[i] name the same label. A label with an empty prefix is hidden
    // but still created, so changeSal can always write to it.
    for (int i = 0; i < 4; ++i) {
        QLabel* l = new QLabel(Frame5);
        l->setObjectName(QString::fromLatin1(etiquettes[i].second));
        l->setVisible(!prefixes[i].isEmpty());
        salarie->addWidget(l);
        *etiquettes[i].first = l;
    }
    salarie->addStretch();

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    cmdajt = creerBouton(QStringLiteral("cmdajt"), QStringLiteral("Ajouter"),
                         QStringLiteral("pour ajouter une nouvelle ligne ") + description_.genreLignes, Frame3);
    cmdmod = creerBouton(QStringLiteral("cmdmod"), QStringLiteral("Modifier"),
                         QStringLiteral("Pour modifier la ligne %1 sélectionnée").arg(description_.genreLignes), Frame3);
    cmdsup = creerBouton(QStringLiteral("cmdsup"), QStringLiteral("Supprimer"),
                         QStringLiteral("pour supprimer la ligne %1 séléctionnée").arg(description_.genreLignes), Frame3);
    cmdclose = creerBouton(QStringLiteral("cmdclose"), QStringLiteral("Fermer"), QStringLiteral("pour fermer cette fenêtre"),
                           Frame3);
    declarerBoutonFermer(cmdclose);
    auto* boutons = new QVBoxLayout(Frame3);
    for (QPushButton* b : {cmdajt, cmdmod, cmdsup, cmdclose}) {
        // QDialog push buttons are auto-default unless told otherwise, and Enter in the search box
        // could then also press one of these.
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }

    auto* bas = new QHBoxLayout;
    // The employee panel takes the spare width; the grid frame (Frame2) takes the spare height.
    bas->addWidget(Frame5, 1);
    bas->addWidget(Frame3);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LabCot);
    colonne->addWidget(Frame1);
    colonne->addWidget(Frame2, 1);
    colonne->addLayout(bas);

    connect(Cmdchr, &QPushButton::clicked, this, &FenetreLignes::Cmdchr_Click);
    // Enter in the search box is the box's own key: it runs the search.
    connect(num_salarieedit, &QLineEdit::returnPressed, this, &FenetreLignes::Cmdchr_Click);
    connect(cmdend, &QPushButton::clicked, this, &FenetreLignes::cmdend_Click);
    connect(cmdajt, &QPushButton::clicked, this, &FenetreLignes::cmdajt_Click);
    connect(cmdmod, &QPushButton::clicked, this, &FenetreLignes::cmdmod_Click);
    connect(cmdsup, &QPushButton::clicked, this, &FenetreLignes::cmdsup_Click);
    connect(cmdclose, &QPushButton::clicked, this, &FenetreLignes::cmdclose_Click);
    connect(DataGrid1, &GrilleDonnees::ligneDoubleCliquee, this, &FenetreLignes::DataGrid1_DblClick);
    connect(DataGrid1, &GrilleDonnees::enteteClique, this, &FenetreLignes::DataGrid1_HeadClick);
}

void FenetreLignes::charger()
{
    LabCot->setText(coordonneesEmployeur(connexion(), *description_.declaration, cle_));
    DataGrid1->lier(lignes_);
    // Whatever moves the set moves the selected line.
    connect(lignes_, &JeuEnregistrements::positionChangee, this, [this] { suivreLigneCourante(); });
    connect(lignes_, &JeuEnregistrements::donneesReinitialisees, this, [this] { suivreLigneCourante(); });
    // A changed row can keep every compared field (position, count, key, employee, counter), so
    // here the look-up is forced.
    connect(lignes_, &JeuEnregistrements::ligneModifiee, this, [this] { suivreLigneCourante(true); });
    definirTailleTwips(this, description_.largeurTwips, description_.hauteurTwips);
    CentrerForm(this);
}

void FenetreLignes::ouvrir(const RequeteLignes& requete)
{
    // "Raffraichir" stays greyed until a search is asked (Cmdchr_Click enables it).
    cmdend->setEnabled(false);
    SqlLignes = requete;
    // The lines of another declaration never stand for this one's.
    lignes_->fermer();
    rouvrir(SqlLignes);
    // The buttons follow the number of rows, not the current position.
    activerBoutonsLigne(lignes_->nombre() > 0);
}

bool FenetreLignes::rouvrir(const RequeteLignes& requete)
{
    // A read the database refuses leaves the lines as they were shown.
    if (lignes_->ouvrir(requete.sql, requete.valeurs))
        return true;
    BoiteMessage(lignes_->derniereErreur(), IconeExclamation);
    return false;
}

void FenetreLignes::activerBoutonsLigne(bool actifs)
{
    cmdmod->setEnabled(actifs);
    cmdsup->setEnabled(actifs);
}

bool FenetreLignes::surUneLigne() const { return !lignes_->bof() && !lignes_->eof(); }

// --- The lines-window interface ---------------------------------------------------------

void FenetreLignes::reinit()
{
    // The query is rebuilt from the key alone, which drops any search and any sort.
    SqlLignes = requeteLignes(*description_.declaration, cle_);
    rouvrir(SqlLignes);
}

void FenetreLignes::totaux()
{
    const ResultatTotaux r = recalculerTotaux(connexion(), *description_.declaration, cle_);
    // On failure SommeLignes keeps its previous value and the header's row is not refreshed.
    if (!r.reussi) {
        BoiteMessage(r.erreur, IconeExclamation);
        return;
    }
    SommeLignes = r.somme;
    // The header's row in the shared set shows the new totals, whichever row
    // the header window stands on.
    if (MDI_princ* p = MDI_princ::instance())
        if (description_.entetes)
            (p->*description_.entetes)->actualiserLigne(cle_.ligne);
    // The totals are read apart from the window's set, which stays on the
    // selected line (ligneRetenue): the grid, the panel and the buttons do
    // not move.
}

void FenetreLignes::changeSal()
{
    // The labels never show another line's employee: without one of its own
    // (no line, no number, an employee missing from the register, a look-up
    // refused) they are empty.
    for (QLabel* etiquette : {LabNom, LabPrenom, LabCCP, LabBanque})
        etiquette->clear();
    const DescriptionDeclaration& d = *description_.declaration;
    // With no current line the number is empty, which is handled like a line without an employee.
    const QString numero = surUneLigne() ? lignes_->texte(d.colonneSalarie) : QString();
    if (numero.isEmpty())
        return;
    JeuEnregistrements salarie(&connexion());
    // The employee is matched on both the line's number and its counter column.
    if (!salarie.ouvrir(QStringLiteral("select nom, prenom, num_cpt_ccp, num_cpt_banc from salarie "
                                       "where num_salarie = ? and cpt_z is ?"),
                        {numero, lignes_->valeur(d.colonneCompteur)})) {
        BoiteMessage(salarie.derniereErreur(), IconeExclamation);
        return;
    }
    // An employee missing from the register leaves the labels cleared.
    if (salarie.nombre() == 0)
        return;
    LabNom->setText(description_.prefixeNom + salarie.texte(QStringLiteral("nom")));
    LabPrenom->setText(description_.prefixePrenom + salarie.texte(QStringLiteral("prenom")));
    LabCCP->setText(description_.prefixeCcp + salarie.texte(QStringLiteral("num_cpt_ccp")));
    LabBanque->setText(description_.prefixeBanque + salarie.texte(QStringLiteral("num_cpt_banc")));
}

void FenetreLignes::suivreLigneCourante(bool forcer)
{
    const DescriptionDeclaration& d = *description_.declaration;
    LigneMontree ligne;
    ligne.position = lignes_->position();
    // Without a line, nombre, cle, salarie and compteur keep their defaults, so every "no line"
    // state compares equal. montree_ starts at position -1, so the first call, even at position 0,
    // still differs from it and empties the panel.
    if (ligne.position > 0) {
        ligne.nombre = lignes_->nombre();
        ligne.cle = lignes_->cleLigne();
        ligne.salarie = lignes_->texte(d.colonneSalarie);
        ligne.compteur = lignes_->valeur(d.colonneCompteur);
    }
    // A set that moves sends more than one signal (re-read, then placed):
    // the employee is looked up once for each line.
    if (ligne == montree_ && !forcer)
        return;
    montree_ = ligne;
    changeSal();
    // For example, position 3 of 12 gives "Détail Ligne Das   :   3   sur  12"; without a line the
    // caption from the description comes back.
    Frame2->setTitle(ligne.position > 0 ? QStringLiteral("Détail Ligne Das   :   ") + QString::number(ligne.position)
                                              + QStringLiteral("   sur  ") + QString::number(ligne.nombre)
                                        : description_.cadreLignes);
    ligneRetenue_ = ligne.position;
}

bool FenetreLignes::ajouterLigne(const ValeursChamps& valeurs)
{
    const DescriptionDeclaration& d = *description_.declaration;
    // A set on no row of the table, for its columns and their stored forms.
    JeuEnregistrements nouvelle(&connexion());
    if (!nouvelle.ouvrir(QStringLiteral("select * from %1 where 0 = 1").arg(d.tableLignes))) {
        BoiteMessage(nouvelle.derniereErreur(), IconeExclamation);
        return false;
    }
    ValeursChamps tout;
    // Key columns are paired with the header's values by index. QList::value gives an empty
    // QVariant for an index past the end of cle_.valeurs.
    for (int i = 0; i < d.cles.size(); ++i)
        tout.append({d.cles[i].ligne, cle_.valeurs.value(i)});
    tout.append(valeurs);
    nouvelle.ajouter();
    // On a refusal nothing is reopened and the totals are not rewritten, so the list stays as
    // shown.
    if (!ecrireLigne(nouvelle, tout))
        return false;
    // Reopening on SqlLignes keeps a running search but not an order chosen by a header click,
    // since a sort never changes SqlLignes.
    rouvrir(SqlLignes);
    activerBoutonsLigne(true);
    totaux();
    return true;
}

void FenetreLignes::ligneModifiee() { totaux(); }

// Closing goes through done so that terminer runs.
void FenetreLignes::fermer() { done(QDialog::Rejected); }

void FenetreLignes::done(int r)
{
    // The totals are written before QDialog ends the dialog.
    terminer();
    QDialog::done(r);
}

// The unload, whatever closes the window: the totals are written once more.
void FenetreLignes::terminer()
{
    // done and the destructor both call this, and done can come more than once.
    if (termine_)
        return;
    termine_ = true;
    // Without a main window the totals are skipped, since totaux and connexion() both need it.
    if (MDI_princ::instance())
        totaux();
}

// --- Handlers ---------------------------------------------------------------------------------

void FenetreLignes::DataGrid1_HeadClick(const QString& champ)
{
    // The order replaces the previous one and SqlLignes keeps its text: a
    // sort during a search sorts the search result.
    const RequeteLignes triee = requeteLignesTriee(SqlLignes, champ, DataGrid1->champs());
    // When requeteLignesTriee gives no query, the list stays in its current order.
    if (!triee.estVide())
        rouvrir(triee);
}

void FenetreLignes::Cmdchr_Click()
{
    // "Raffraichir" is enabled as soon as a search is asked, even when the search then does not
    // run.
    cmdend->setEnabled(true);
    const QString texte = num_salarieedit->text();
    // Once a search has found nothing, "Raffraichir" brings the lines back
    // before another search runs.
    if (lignes_->nombre() == 0 || !lireMontantSaisi(texte))
        return;
    // The search becomes SqlLignes, so a later sort or addition works within its result.
    SqlLignes = requeteRechercheLignes(*description_.declaration, cle_, texte);
    rouvrir(SqlLignes);
}

void FenetreLignes::cmdend_Click() { reinit(); }

void FenetreLignes::cmdajt_Click() { ouvrirAjout(); }

void FenetreLignes::cmdmod_Click()
{
    // The buttons are enabled by row count, not by position, so a set that has rows but no current
    // one can still reach this point.
    if (!surUneLigne()) {
        BoiteMessage(description_.aucuneLigne, IconeExclamation);
        return;
    }
    ouvrirModification();
}

void FenetreLignes::cmdsup_Click()
{
    if (!surUneLigne()) {
        BoiteMessage(description_.aucuneLigne, IconeExclamation);
        return;
    }
    // Any answer but OK leaves the line in place.
    if (BoiteMessage(description_.questionSuppression, BoutonsOKAnnuler, QStringLiteral("Suppression")) != RepOK)
        return;
    // A refused deletion leaves the totals unwritten.
    if (!lignes_->supprimer()) {
        BoiteMessage(lignes_->derniereErreur(), IconeExclamation);
        return;
    }
    // The buttons are greyed only once the last line is gone; otherwise the set's new position is
    // followed through its signals.
    if (lignes_->nombre() == 0)
        activerBoutonsLigne(false);
    totaux();
}

void FenetreLignes::cmdclose_Click()
{
    // The full list is read again, then fermer ends the dialog through done, which writes the
    // totals once more.
    reinit();
    fermer();
}
