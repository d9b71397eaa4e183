#include "core/frmPeriode.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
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
QPointer<frmPeriode> fenetreOuverte;
}

frmPeriode::frmPeriode(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPeriode"));
    setWindowTitle(QStringLiteral("Periode"));

    cmbannee = new QComboBox(this);
    cmbannee->setObjectName(QStringLiteral("cmbannee"));
    CmbMois = new QComboBox(this);
    CmbMois->setObjectName(QStringLiteral("CmbMois"));
    cmb_add = new QPushButton(QStringLiteral("&Ajouter"), this);
    cmb_add->setObjectName(QStringLiteral("cmb_add"));
    Command1 = new QPushButton(QStringLiteral("&Fermer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    DataGrid1 = new GrilleDonnees(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));

    auto* saisie = new QGridLayout;
    auto* etiquetteAnnee = new QLabel(QStringLiteral("Année :"), this);
    etiquetteAnnee->setObjectName(QStringLiteral("Label1"));
    auto* etiquetteMois = new QLabel(QStringLiteral("Mois :"), this);
    etiquetteMois->setObjectName(QStringLiteral("Label2"));
    saisie->addWidget(etiquetteAnnee, 0, 0);
    saisie->addWidget(cmbannee, 0, 1);
    saisie->addWidget(etiquetteMois, 1, 0);
    saisie->addWidget(CmbMois, 1, 1);
    saisie->addWidget(cmb_add, 2, 0);
    saisie->addWidget(Command1, 2, 1);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(saisie);
    colonne->addWidget(DataGrid1, 1);

    connect(cmb_add, &QPushButton::clicked, this, &frmPeriode::cmb_add_Click);
    connect(Command1, &QPushButton::clicked, this, &frmPeriode::Command1_Click);
    connect(DataGrid1, &GrilleDonnees::enteteClique, this, &frmPeriode::DataGrid1_HeadClick);

    charger();
}

frmPeriode::~frmPeriode() { decharger(); }

frmPeriode* frmPeriode::ouverte() { return fenetreOuverte.data(); }

frmPeriode* frmPeriode::afficher(MDI_princ* principale)
{
    frmPeriode* f = fenetreOuverte.data();
    const bool nouvelle = f == nullptr;
    if (nouvelle) {
        f = new frmPeriode;
        fenetreOuverte = f;
    }
    principale->afficherEnfant(f);
    if (nouvelle)
        CentrerForm(f);
    return f;
}

void frmPeriode::charger()
{
    MDI_princ* p = MDI_princ::instance();
    DataGrid1->definirColonnes({});
    DataGrid1->lier(p->rsPeriode);
    definirTailleTwips(this, 2480, 3570);
    cmbannee->addItems(anneesProposees(QDate::currentDate().year(), 11));
    cmbannee->setCurrentIndex(0);
    CmbMois->addItems({QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4")});
    CmbMois->setCurrentIndex(-1);
    p->griser(QStringLiteral("wPeriode"));
}

void frmPeriode::decharger()
{
    if (decharge_)
        return;
    decharge_ = true;
    if (fenetreOuverte == this)
        fenetreOuverte = nullptr;
    if (MDI_princ* p = MDI_princ::instance())
        p->activer(QStringLiteral("wPeriode"));
}

void frmPeriode::closeEvent(QCloseEvent* e)
{
    decharger();
    e->accept();
}

// A quarter is created whole or not at all: its three months and the
// quarter itself go in one transaction, so that a refused row (a month that
// already exists) leaves no part of the quarter behind.
void frmPeriode::cmb_add_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsPeriode;
    if (cmbannee->currentIndex() < 0) {
        BoiteMessage(QStringLiteral("Veuillez selectionner l'exercice SVP"), IconeExclamation);
        cmbannee->setFocus();
        return;
    }
    if (CmbMois->currentIndex() < 0) {
        BoiteMessage(QStringLiteral("Veuillez selectionner le trimestre SVP"), IconeExclamation);
        CmbMois->setFocus();
        return;
    }
    const QString annee = cmbannee->currentText();
    const QString trimestre = CmbMois->currentText();
    if (chercherPosition(*rs, QStringLiteral("Code"), annee + trimestre) > 0) {
        BoiteMessage(QStringLiteral("la période est déja créée!"), IconeExclamation);
        return;
    }

    bool ecrit = p->cn.commencerTransaction();
    if (ecrit) {
        for (const QString& code : codesTrimestre(annee, trimestre)) {
            rs->ajouter();
            ecrit = rs->definir(QStringLiteral("Code"), code) && rs->definir(QStringLiteral("Etat"), QStringLiteral("N"))
                && rs->mettreAJour();
            if (!ecrit) {
                rs->annulerModification();
                break;
            }
        }
        if (ecrit)
            ecrit = p->cn.validerTransaction();
        if (!ecrit && p->cn.enTransaction())
            p->cn.annulerTransaction();
    }
    // Read the table again in every case: the rows the set took in before a
    // refusal were rolled back with the transaction.
    rs->relire();
    if (!ecrit)
        BoiteMessage(QStringLiteral("Veuillez une autre période"), IconeExclamation);
}

void frmPeriode::DataGrid1_HeadClick(const QString& champ)
{
    MDI_princ* p = MDI_princ::instance();
    QStringList colonnes = DataGrid1->champs();
    if (colonnes.isEmpty())
        colonnes = p->rsPeriode->nomsChamps();
    const QString requete = requeteTriee(QStringLiteral("select * from periode"), champ, colonnes);
    if (requete.isEmpty())
        return;
    p->rsPeriode->fermer();
    if (!p->rsPeriode->ouvrir(requete))
        BoiteMessage(p->rsPeriode->derniereErreur(), IconeExclamation);
    DataGrid1->lier(p->rsPeriode);
    DataGrid1->definirColonnes({});
}

void frmPeriode::Command1_Click()
{
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}
