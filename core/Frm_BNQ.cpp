#include "core/Frm_BNQ.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "core/ReglesReference.h"
#include "core/add_bnq.h"
#include "core/mod_bnq.h"
#include "platform/BoiteMessage.h"
#include "platform/GrilleDonnees.h"

namespace {
QPointer<Frm_BNQ> listeOuverte;

QPushButton* bouton(const QString& nom, const QString& legende, QWidget* parent)
{
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(nom);
    return b;
}
} // namespace

Frm_BNQ::Frm_BNQ(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_BNQ"));
    setWindowTitle(QStringLiteral("BANQUES"));

    auto* legende = new QLabel(QStringLiteral("Liste des banques"), this);
    legende->setObjectName(QStringLiteral("LblLegende"));
    DataGrid1 = new GrilleDonnees(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->definirLegende(QStringLiteral("Liste des banques"));
    ajouterBtn = bouton(QStringLiteral("ajouterBtn"), QStringLiteral("Ajouter"), this);
    Command1 = bouton(QStringLiteral("Command1"), QStringLiteral("Modifier"), this);
    suppBtn = bouton(QStringLiteral("suppBtn"), QStringLiteral("Supprimer"), this);
    cmdclose = bouton(QStringLiteral("cmdclose"), QStringLiteral("Fermer"), this);

    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {ajouterBtn, Command1, suppBtn, cmdclose})
        boutons->addWidget(b);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(legende);
    colonne->addWidget(DataGrid1, 1);
    colonne->addLayout(boutons);

    connect(ajouterBtn, &QPushButton::clicked, this, &Frm_BNQ::ajouterBtn_Click);
    connect(Command1, &QPushButton::clicked, this, &Frm_BNQ::Command1_Click);
    connect(suppBtn, &QPushButton::clicked, this, &Frm_BNQ::suppBtn_Click);
    connect(cmdclose, &QPushButton::clicked, this, &Frm_BNQ::cmdclose_Click);
    connect(DataGrid1, &GrilleDonnees::ligneDoubleCliquee, this, &Frm_BNQ::DataGrid1_DblClick);
    connect(DataGrid1, &GrilleDonnees::enteteClique, this, &Frm_BNQ::DataGrid1_HeadClick);
    DataGrid1->viewport()->installEventFilter(this);

    charger();
}

Frm_BNQ::~Frm_BNQ() { decharger(); }

Frm_BNQ* Frm_BNQ::ouverte() { return listeOuverte.data(); }

Frm_BNQ* Frm_BNQ::afficher(MDI_princ* principale)
{
    Frm_BNQ* liste = listeOuverte.data();
    const bool nouvelle = liste == nullptr;
    if (nouvelle) {
        liste = new Frm_BNQ;
        listeOuverte = liste;
    }
    principale->afficherEnfant(liste);
    if (nouvelle)
        CentrerForm(liste);
    return liste;
}

void Frm_BNQ::charger()
{
    MDI_princ* p = MDI_princ::instance();
    DataGrid1->definirColonnes({QStringLiteral("Code"), QStringLiteral("Abreviat"), QStringLiteral("Libelle")},
                               {QStringLiteral("Code"), QStringLiteral("Abreviation"), QStringLiteral("Designation")});
    DataGrid1->lier(p->rsBanque);
    definirTailleTwips(this, 7440, 3400);
    if (p->rsBanque->nombre() == 0)
        activerBoutonsLigne(false);
    requeteBase_ = QStringLiteral("select * from banque");
    p->griser(QStringLiteral("wbnq"));
}

void Frm_BNQ::decharger()
{
    if (decharge_)
        return;
    decharge_ = true;
    if (listeOuverte == this)
        listeOuverte = nullptr;
    if (MDI_princ* p = MDI_princ::instance())
        p->activer(QStringLiteral("wbnq"));
}

void Frm_BNQ::closeEvent(QCloseEvent* e)
{
    decharger();
    e->accept();
}

// A double click where the grid shows no row (an empty list, or below the
// last row) still opens the modification dialog; the grid itself reports
// only double clicks on rows.
bool Frm_BNQ::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == DataGrid1->viewport() && evenement->type() == QEvent::MouseButtonDblClick) {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        if (!DataGrid1->indexAt(souris->position().toPoint()).isValid()) {
            DataGrid1_DblClick();
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void Frm_BNQ::activerBoutonsLigne(bool actifs)
{
    Command1->setEnabled(actifs);
    suppBtn->setEnabled(actifs);
}

void Frm_BNQ::ajouterBtn_Click()
{
    add_bnq* dialogue = add_bnq::afficher(MDI_princ::instance());
    dialogue->vider();
}

void Frm_BNQ::Command1_Click()
{
    JeuEnregistrements* rs = MDI_princ::instance()->rsBanque;
    if (rs->bof() || rs->eof())
        return;
    mod_bnq* dialogue = mod_bnq::afficher(MDI_princ::instance());
    dialogue->remplir(rs->valeur(QStringLiteral("Code")).toString(), rs->valeur(QStringLiteral("Abreviat")).toString(),
                      rs->valeur(QStringLiteral("Libelle")).toString());
}

void Frm_BNQ::DataGrid1_DblClick()
{
    JeuEnregistrements* rs = MDI_princ::instance()->rsBanque;
    mod_bnq* dialogue = mod_bnq::afficher(MDI_princ::instance());
    if (rs->nombre() == 0 || rs->bof() || rs->eof())
        return;
    dialogue->remplir(rs->valeur(QStringLiteral("Code")).toString(), rs->texte(QStringLiteral("Abreviat")),
                      rs->texte(QStringLiteral("Libelle")));
}

void Frm_BNQ::DataGrid1_HeadClick(const QString& champ)
{
    MDI_princ* p = MDI_princ::instance();
    const QString requete = requeteTriee(requeteBase_, champ, DataGrid1->champs());
    if (requete.isEmpty())
        return;
    p->rsBanque->fermer();
    if (!p->rsBanque->ouvrir(requete))
        BoiteMessage(p->rsBanque->derniereErreur(), IconeExclamation);
    DataGrid1->lier(p->rsBanque);
}

void Frm_BNQ::suppBtn_Click()
{
    if (BoiteMessage(QStringLiteral("confirmer la suppression?"), BoutonsOuiNon, QStringLiteral("confirmation")) != RepOui)
        return;
    JeuEnregistrements* rs = MDI_princ::instance()->rsBanque;
    if (rs->bof() || rs->eof())
        return;
    if (!rs->supprimer()) {
        BoiteMessage(rs->derniereErreur(), IconeExclamation);
        return;
    }
    if (rs->nombre() == 0)
        activerBoutonsLigne(false);
}

void Frm_BNQ::cmdclose_Click()
{
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}
