#include "core/frmannee.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/GrilleDonnees.h"

namespace {
QPointer<frmannee> fenetreOuverte;
}

frmannee::frmannee(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmannee"));
    setWindowTitle(QStringLiteral("Campagnes"));

    cmbannee = new QComboBox(this);
    cmbannee->setObjectName(QStringLiteral("cmbannee"));
    cmbannee->setEditable(true);
    cmbannee->setInsertPolicy(QComboBox::NoInsert);
    cmb_add = new QPushButton(QStringLiteral("&Ajouter"), this);
    cmb_add->setObjectName(QStringLiteral("cmb_add"));
    Command1 = new QPushButton(QStringLiteral("&Fermer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* legende = new QLabel(QStringLiteral("liste des années de compagne crées"), this);
    legende->setObjectName(QStringLiteral("LblLegende"));
    DataGrid1 = new GrilleDonnees(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->definirLegende(QStringLiteral("liste des années de compagne crées"));

    auto* saisie = new QHBoxLayout;
    auto* etiquette = new QLabel(QStringLiteral("Année :"), this);
    etiquette->setObjectName(QStringLiteral("Label1"));
    saisie->addWidget(etiquette);
    saisie->addWidget(cmbannee, 1);
    saisie->addWidget(cmb_add);
    saisie->addWidget(Command1);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(saisie);
    colonne->addWidget(legende);
    colonne->addWidget(DataGrid1, 1);

    connect(cmb_add, &QPushButton::clicked, this, &frmannee::cmb_add_Click);
    connect(Command1, &QPushButton::clicked, this, &frmannee::Command1_Click);
    connect(DataGrid1, &GrilleDonnees::enteteClique, this, &frmannee::DataGrid1_HeadClick);

    charger();
}

frmannee::~frmannee() { decharger(); }

frmannee* frmannee::ouverte() { return fenetreOuverte.data(); }

frmannee* frmannee::afficher(MDI_princ* principale)
{
    frmannee* f = fenetreOuverte.data();
    const bool nouvelle = f == nullptr;
    if (nouvelle) {
        f = new frmannee;
        fenetreOuverte = f;
    }
    principale->afficherEnfant(f);
    if (nouvelle)
        CentrerForm(f);
    return f;
}

void frmannee::charger()
{
    MDI_princ* p = MDI_princ::instance();
    DataGrid1->definirColonnes({QStringLiteral("annee"), QStringLiteral("compagne")},
                               {QStringLiteral("Annee"), QStringLiteral("campagne")});
    DataGrid1->lier(p->rsAnnee);
    definirTailleTwips(this, 4380, 3000);
    cmbannee->addItems(anneesProposees(QDate::currentDate().year(), 6));
    cmbannee->setCurrentIndex(0);
    p->griser(QStringLiteral("wannee"));
}

void frmannee::decharger()
{
    if (decharge_)
        return;
    decharge_ = true;
    if (fenetreOuverte == this)
        fenetreOuverte = nullptr;
    if (MDI_princ* p = MDI_princ::instance())
        p->activer(QStringLiteral("wannee"));
}

void frmannee::closeEvent(QCloseEvent* e)
{
    decharger();
    e->accept();
}

void frmannee::cmb_add_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsAnnee;
    int annee = 0;
    switch (controlerAnnee(cmbannee->currentText(), QDate::currentDate().year(), &annee)) {
    case ControleAnnee::Vide:
        BoiteMessage(QStringLiteral("Veuillez selectionner une année à ajouter"), IconeExclamation);
        return;
    case ControleAnnee::Incorrecte:
        BoiteMessage(QStringLiteral("Saisissez une année correcte."), IconeExclamation);
        cmbannee->setFocus();
        return;
    case ControleAnnee::HorsBornes:
        BoiteMessage(QStringLiteral("Année non conforme!\r\nSaisissez une année superieure à 1997 et inferieure ou "
                                    "égale à l'année en cours."),
                     IconeExclamation);
        cmbannee->setFocus();
        return;
    case ControleAnnee::Correcte: break;
    }
    if (chercherPosition(*rs, QStringLiteral("annee"), QString::number(annee)) > 0) {
        BoiteMessage(QStringLiteral("Année déja créée!"), IconeExclamation);
        return;
    }
    // The label is made from the year read, never from the typed text, so
    // that blanks around it cannot reach the stored campaign.
    rs->ajouter();
    const bool ecrit = rs->definir(QStringLiteral("annee"), annee)
        && rs->definir(QStringLiteral("compagne"), libelleCampagne(annee)) && rs->mettreAJour();
    if (!ecrit) {
        rs->annulerModification();
        BoiteMessage(QStringLiteral("Veuillez ne pas choisir une année existante"), IconeExclamation);
        return;
    }
    rs->relire();
    if (p->rsEmployeur->nombre() > 0)
        p->activer(QStringLiteral("wdas"));
}

void frmannee::DataGrid1_HeadClick(const QString& champ)
{
    MDI_princ* p = MDI_princ::instance();
    QStringList colonnes = DataGrid1->champs();
    if (colonnes.isEmpty())
        colonnes = p->rsAnnee->nomsChamps();
    const QString requete = requeteTriee(QStringLiteral("select * from annee"), champ, colonnes);
    if (requete.isEmpty())
        return;
    p->rsAnnee->fermer();
    if (!p->rsAnnee->ouvrir(requete))
        BoiteMessage(p->rsAnnee->derniereErreur(), IconeExclamation);
    DataGrid1->lier(p->rsAnnee);
    // The columns are taken again from the record set's own fields.
    DataGrid1->definirColonnes({});
}

void frmannee::Command1_Click()
{
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}
