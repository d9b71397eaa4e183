#include "core/ListeReference.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/GrilleDonnees.h"

ListeReference::ListeReference(const DescriptionListe& d, QWidget* parent)
    : FenetreReference(d.nom, d.titre, parent), jeu_(d.jeu)
{
    auto* legende = new QLabel(d.legende, this);
    legende->setObjectName(QStringLiteral("LblLegende"));
    DataGrid1 = new GrilleDonnees(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->definirLegende(d.legende);
    ajouterBtn = creerBouton(QStringLiteral("ajouterBtn"), QStringLiteral("Ajouter"), d.bulles.value(0), this);
    Command1 = creerBouton(QStringLiteral("Command1"), QStringLiteral("Modifier"), d.bulles.value(1), this);
    suppBtn = creerBouton(QStringLiteral("suppBtn"), QStringLiteral("Supprimer"), d.bulles.value(2), this);
    cmdclose = creerBouton(QStringLiteral("cmdclose"), QStringLiteral("Fermer"), d.bulles.value(3), this);

    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {ajouterBtn, Command1, suppBtn, cmdclose})
        boutons->addWidget(b);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(legende);
    colonne->addWidget(DataGrid1, 1);
    colonne->addLayout(boutons);

    connect(ajouterBtn, &QPushButton::clicked, this, &ListeReference::ajouterBtn_Click);
    connect(Command1, &QPushButton::clicked, this, &ListeReference::Command1_Click);
    connect(suppBtn, &QPushButton::clicked, this, &ListeReference::suppBtn_Click);
    connect(cmdclose, &QPushButton::clicked, this, &ListeReference::cmdclose_Click);
    connect(DataGrid1, &GrilleDonnees::ligneDoubleCliquee, this, &ListeReference::DataGrid1_DblClick);
    connect(DataGrid1, &GrilleDonnees::enteteClique, this, &ListeReference::DataGrid1_HeadClick);
    DataGrid1->viewport()->installEventFilter(this);

    charger(d);
}

ListeReference::~ListeReference() { terminer(); }

JeuEnregistrements* ListeReference::jeu() const { return MDI_princ::instance()->*jeu_; }

bool ListeReference::surUneLigne() const { return !jeu()->bof() && !jeu()->eof(); }

void ListeReference::charger(const DescriptionListe& d)
{
    DataGrid1->definirColonnes(d.champs, d.legendes);
    DataGrid1->lier(jeu());
    definirTailleTwips(this, d.largeurTwips, d.hauteurTwips);
    if (jeu()->nombre() == 0)
        activerBoutonsLigne(false);
    requeteBase_ = d.requeteBase;
    entree_ = d.entree;
    MDI_princ::instance()->griser(entree_);
}

void ListeReference::decharger()
{
    if (MDI_princ* p = MDI_princ::instance())
        p->activer(entree_);
}

// A double click where the grid shows no row (an empty list, or below the
// last row) still counts; the grid itself reports only double clicks on rows.
bool ListeReference::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == DataGrid1->viewport() && evenement->type() == QEvent::MouseButtonDblClick) {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        if (!DataGrid1->indexAt(souris->position().toPoint()).isValid()) {
            DataGrid1_DblClick();
            return true;
        }
    }
    return FenetreReference::eventFilter(objet, evenement);
}

void ListeReference::activerBoutonsLigne(bool actifs)
{
    Command1->setEnabled(actifs);
    suppBtn->setEnabled(actifs);
}

bool ListeReference::confirmerSuppression()
{
    return BoiteMessage(QStringLiteral("confirmer la suppression?"), BoutonsOuiNon, QStringLiteral("confirmation"))
        == RepOui;
}

bool ListeReference::supprimerLigneCourante()
{
    JeuEnregistrements* rs = jeu();
    if (!rs->supprimer()) {
        BoiteMessage(rs->derniereErreur(), IconeExclamation);
        return false;
    }
    if (rs->nombre() == 0)
        activerBoutonsLigne(false);
    return true;
}

void ListeReference::DataGrid1_HeadClick(const QString& champ)
{
    const QString requete = requeteTriee(requeteBase_, champ, DataGrid1->champs());
    if (requete.isEmpty())
        return;
    JeuEnregistrements* rs = jeu();
    rs->fermer();
    if (!rs->ouvrir(requete))
        BoiteMessage(rs->derniereErreur(), IconeExclamation);
    DataGrid1->lier(rs);
}

void ListeReference::cmdclose_Click() { fermer(); }
