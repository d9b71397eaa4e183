#include "core/TableReference.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>

#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/GrilleDonnees.h"

TableReference::TableReference(const DescriptionTable& d, QWidget* parent)
    : FenetreReference(d.nom, d.titre, parent), jeu_(d.jeu)
{
    cmbannee = new QComboBox(this);
    cmbannee->setObjectName(QStringLiteral("cmbannee"));
    if (d.anneeSaisie) {
        cmbannee->setEditable(true);
        cmbannee->setInsertPolicy(QComboBox::NoInsert);
    }
    cmb_add = creerBouton(QStringLiteral("cmb_add"), QStringLiteral("&Ajouter"), QString(), this);
    Command1 = creerBouton(QStringLiteral("Command1"), QStringLiteral("&Fermer"), QString(), this);
    DataGrid1 = new GrilleDonnees(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));

    connect(cmb_add, &QPushButton::clicked, this, &TableReference::cmb_add_Click);
    connect(Command1, &QPushButton::clicked, this, &TableReference::Command1_Click);
    connect(DataGrid1, &GrilleDonnees::enteteClique, this, &TableReference::DataGrid1_HeadClick);

    charger(d);
}

TableReference::~TableReference() { terminer(); }

JeuEnregistrements* TableReference::jeu() const { return MDI_princ::instance()->*jeu_; }

void TableReference::charger(const DescriptionTable& d)
{
    DataGrid1->definirColonnes(d.champs, d.legendes);
    DataGrid1->lier(jeu());
    definirTailleTwips(this, d.largeurTwips, d.hauteurTwips);
    cmbannee->addItems(anneesProposees(QDate::currentDate().year(), d.nombreAnnees));
    cmbannee->setCurrentIndex(0);
    requete_ = d.requete;
    entree_ = d.entree;
    MDI_princ::instance()->griser(entree_);
}

void TableReference::decharger()
{
    if (MDI_princ* p = MDI_princ::instance())
        p->activer(entree_);
}

void TableReference::DataGrid1_HeadClick(const QString& champ)
{
    JeuEnregistrements* rs = jeu();
    QStringList colonnes = DataGrid1->champs();
    if (colonnes.isEmpty())
        colonnes = rs->nomsChamps();
    const QString requete = requeteTriee(requete_, champ, colonnes);
    if (requete.isEmpty())
        return;
    rs->fermer();
    if (!rs->ouvrir(requete))
        BoiteMessage(rs->derniereErreur(), IconeExclamation);
    DataGrid1->lier(rs);
    // The columns are taken again from the record set's own fields.
    DataGrid1->definirColonnes({});
}

void TableReference::Command1_Click() { fermer(); }
