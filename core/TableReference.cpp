/*
 * Builds the common part of the year-table windows. The base FenetreJeu receives the description's
 * name, title, menu entry, query and record-set member. The constructor adds the year list and the
 * two buttons, then charger binds the grid, sizes the window, fills the years and greys the menu
 * entry. Each subclass supplies what "&Ajouter" does.
 */
#include "core/TableReference.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>

#include "core/ReglesReference.h"
#include "platform/Fenetres.h"
#include "platform/GrilleDonnees.h"

TableReference::TableReference(const DescriptionTable& d, QWidget* parent)
    : FenetreJeu(d.nom, d.titre, d.entree, d.requete, d.jeu, parent)
{
    cmbannee = new QComboBox(this);
    cmbannee->setObjectName(QStringLiteral("cmbannee"));
    // An editable list with NoInsert keeps a typed year in the edit field without adding it to the
    // list.
    if (d.anneeSaisie) {
        cmbannee->setEditable(true);
        cmbannee->setInsertPolicy(QComboBox::NoInsert);
    }
    cmb_add = creerBouton(QStringLiteral("cmb_add"), QStringLiteral("&Ajouter"), QString(), this);
    Command1 = creerBouton(QStringLiteral("Command1"), QStringLiteral("&Fermer"), QString(), this);
    declarerBoutonFermer(Command1);

    // The year, then the buttons, then the grid made first by the base.
    setTabOrder(cmbannee, cmb_add);
    setTabOrder(cmb_add, Command1);
    setTabOrder(Command1, DataGrid1);

    connect(cmb_add, &QPushButton::clicked, this, &TableReference::cmb_add_Click);
    connect(Command1, &QPushButton::clicked, this, &TableReference::Command1_Click);

    // charger comes last because it fills cmbannee, which must already exist.
    charger(d);
}

void TableReference::charger(const DescriptionTable& d)
{
    lierGrille(d.champs, d.legendes);
    definirTailleTwips(this, d.largeurTwips, d.hauteurTwips);
    cmbannee->addItems(anneesProposees(QDate::currentDate().year(), d.nombreAnnees));
    cmbannee->setCurrentIndex(0);
    griserEntree();
}

void TableReference::trier(const QString& champ)
{
    FenetreJeu::trier(champ);
    DataGrid1->definirColonnes({});
}

void TableReference::Command1_Click() { fermer(); }
