/*
 * The shared frame of the reference lists: a caption, a grid bound to a record set of the main
 * window and four buttons whose slots each subclass defines. The constructor builds and connects
 * everything, then charger binds the grid, sizes the window and greys the menu entry.
 * supprimerLigneCourante and activerBoutonsLigne keep "Modifier" and "Supprimer" disabled whenever
 * the set has no row.
 */
#include "core/ListeReference.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/BoiteMessage.h"
#include "platform/Fenetres.h"
#include "platform/GrilleDonnees.h"

ListeReference::ListeReference(const DescriptionListe& d, QWidget* parent)
    : FenetreJeu(d.nom, d.titre, d.entree, d.requeteBase, d.jeu, parent)
{
    auto* legende = new QLabel(d.legende, this);
    legende->setObjectName(QStringLiteral("LblLegende"));
    // The same caption is shown above the grid and set as the grid's own legend.
    DataGrid1->definirLegende(d.legende);
    // value() gives an empty tooltip when the description lists fewer than four.
    ajouterBtn = creerBouton(QStringLiteral("ajouterBtn"), QStringLiteral("Ajouter"), d.bulles.value(0), this);
    Command1 = creerBouton(QStringLiteral("Command1"), QStringLiteral("Modifier"), d.bulles.value(1), this);
    suppBtn = creerBouton(QStringLiteral("suppBtn"), QStringLiteral("Supprimer"), d.bulles.value(2), this);
    cmdclose = creerBouton(QStringLiteral("cmdclose"), QStringLiteral("Fermer"), d.bulles.value(3), this);
    declarerBoutonFermer(cmdclose);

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
    // A double click where the grid shows no row (an empty list, or below
    // the last row) counts as well.
    connect(DataGrid1, &GrilleDonnees::ligneDoubleCliquee, this, &ListeReference::DataGrid1_DblClick);
    connect(DataGrid1, &GrilleDonnees::doubleClicHorsLigne, this, &ListeReference::DataGrid1_DblClick);

    // Run last, because it may disable Command1 and suppBtn, which must already exist.
    charger(d);
}

// Both ends are tested: a set on BOF or EOF has no current record to read.
bool ListeReference::surUneLigne() const { return !jeu()->bof() && !jeu()->eof(); }

void ListeReference::charger(const DescriptionListe& d)
{
    lierGrille(d.champs, d.legendes);
    definirTailleTwips(this, d.largeurTwips, d.hauteurTwips);
    // Nothing here enables the buttons again; activerBoutonsLigne is public so that another window
    // can do it.
    if (jeu()->nombre() == 0)
        activerBoutonsLigne(false);
    // Greys the menu entry named in the description while the list is open.
    griserEntree();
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
    // On failure the database's message is shown, and the buttons are left as they were.
    if (!rs->supprimer()) {
        BoiteMessage(rs->derniereErreur(), IconeExclamation);
        return false;
    }
    // The last row gone: there is nothing left to modify or delete.
    if (rs->nombre() == 0)
        activerBoutonsLigne(false);
    return true;
}

void ListeReference::cmdclose_Click() { fermer(); }
