#include "core/Frm_imp.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "core/ReglesReference.h"
#include "core/add_emp.h"
#include "core/mod_emp.h"
#include "platform/BoiteMessage.h"
#include "platform/GrilleDonnees.h"

namespace {
QPointer<Frm_imp> listeOuverte;

QPushButton* bouton(const QString& nom, const QString& legende, const QString& bulle, QWidget* parent)
{
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    return b;
}
} // namespace

Frm_imp::Frm_imp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_imp"));
    setWindowTitle(QStringLiteral("Employeur"));

    auto* legende = new QLabel(QStringLiteral("Liste des employeurs"), this);
    legende->setObjectName(QStringLiteral("LblLegende"));
    DataGrid1 = new GrilleDonnees(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->definirLegende(QStringLiteral("Liste des employeurs"));
    ajouterBtn = bouton(QStringLiteral("ajouterBtn"), QStringLiteral("Ajouter"),
                        QStringLiteral("pour ajouter un nouvel employeur"), this);
    Command1 = bouton(QStringLiteral("Command1"), QStringLiteral("Modifier"),
                      QStringLiteral("pour modifier l'employeur sélectionné"), this);
    suppBtn = bouton(QStringLiteral("suppBtn"), QStringLiteral("Supprimer"),
                     QStringLiteral("pour supprimer l'employeur sélectionné"), this);
    cmdclose = bouton(QStringLiteral("cmdclose"), QStringLiteral("Fermer"),
                      QStringLiteral("pour fermer cette fenêtre"), this);

    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {ajouterBtn, Command1, suppBtn, cmdclose})
        boutons->addWidget(b);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(legende);
    colonne->addWidget(DataGrid1, 1);
    colonne->addLayout(boutons);

    connect(ajouterBtn, &QPushButton::clicked, this, &Frm_imp::ajouterBtn_Click);
    connect(Command1, &QPushButton::clicked, this, &Frm_imp::Command1_Click);
    connect(suppBtn, &QPushButton::clicked, this, &Frm_imp::suppBtn_Click);
    connect(cmdclose, &QPushButton::clicked, this, &Frm_imp::cmdclose_Click);
    connect(DataGrid1, &GrilleDonnees::ligneDoubleCliquee, this, &Frm_imp::DataGrid1_DblClick);
    connect(DataGrid1, &GrilleDonnees::enteteClique, this, &Frm_imp::DataGrid1_HeadClick);
    DataGrid1->viewport()->installEventFilter(this);

    charger();
}

Frm_imp::~Frm_imp() { decharger(); }

Frm_imp* Frm_imp::ouverte() { return listeOuverte.data(); }

Frm_imp* Frm_imp::afficher(MDI_princ* principale)
{
    Frm_imp* liste = listeOuverte.data();
    const bool nouvelle = liste == nullptr;
    if (nouvelle) {
        liste = new Frm_imp;
        listeOuverte = liste;
    }
    principale->afficherEnfant(liste);
    if (nouvelle)
        CentrerForm(liste);
    return liste;
}

void Frm_imp::charger()
{
    MDI_princ* p = MDI_princ::instance();
    DataGrid1->definirColonnes(
        {QStringLiteral("num_emp"), QStringLiteral("rais_soc"), QStringLiteral("adresse"), QStringLiteral("tel"),
         QStringLiteral("mail")},
        {QStringLiteral("N° SS"), QStringLiteral("Raison Sociale"), QStringLiteral("Adresse"), QStringLiteral("N° Tél"),
         QStringLiteral("E-mail")});
    DataGrid1->lier(p->rsEmployeur);
    definirTailleTwips(this, 7900, 3400);
    if (p->rsEmployeur->nombre() == 0)
        activerBoutonsLigne(false);
    requeteBase_ = QStringLiteral("select * from employeur");
    p->griser(QStringLiteral("wImp"));
}

void Frm_imp::decharger()
{
    if (decharge_)
        return;
    decharge_ = true;
    if (listeOuverte == this)
        listeOuverte = nullptr;
    if (MDI_princ* p = MDI_princ::instance())
        p->activer(QStringLiteral("wImp"));
}

void Frm_imp::closeEvent(QCloseEvent* e)
{
    decharger();
    e->accept();
}

// A double click where the grid shows no row (an empty list, or below the
// last row) still opens the modification dialog; the grid itself reports
// only double clicks on rows.
bool Frm_imp::eventFilter(QObject* objet, QEvent* evenement)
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

void Frm_imp::activerBoutonsLigne(bool actifs)
{
    Command1->setEnabled(actifs);
    suppBtn->setEnabled(actifs);
}

void Frm_imp::ajouterBtn_Click()
{
    add_emp* dialogue = add_emp::afficher(MDI_princ::instance());
    dialogue->vider();
}

void Frm_imp::remplirModification()
{
    JeuEnregistrements* rs = MDI_princ::instance()->rsEmployeur;
    mod_emp* dialogue = mod_emp::afficher(MDI_princ::instance());
    dialogue->remplir(rs->valeur(QStringLiteral("num_emp")).toString(), rs->valeur(QStringLiteral("rais_soc")).toString(),
                      rs->valeur(QStringLiteral("adresse")).toString(), rs->valeur(QStringLiteral("tel")).toString(),
                      rs->valeur(QStringLiteral("Mail")).toString());
}

void Frm_imp::Command1_Click()
{
    JeuEnregistrements* rs = MDI_princ::instance()->rsEmployeur;
    // Right after some moves the set may stand on no row; there is then no
    // employer to show.
    if (rs->bof() || rs->eof())
        return;
    remplirModification();
}

void Frm_imp::DataGrid1_DblClick()
{
    JeuEnregistrements* rs = MDI_princ::instance()->rsEmployeur;
    if (rs->nombre() == 0 || rs->bof() || rs->eof()) {
        mod_emp::afficher(MDI_princ::instance());
        return;
    }
    remplirModification();
}

void Frm_imp::DataGrid1_HeadClick(const QString& champ)
{
    MDI_princ* p = MDI_princ::instance();
    const QString requete = requeteTriee(requeteBase_, champ, DataGrid1->champs());
    if (requete.isEmpty())
        return;
    p->rsEmployeur->fermer();
    if (!p->rsEmployeur->ouvrir(requete))
        BoiteMessage(p->rsEmployeur->derniereErreur(), IconeExclamation);
    DataGrid1->lier(p->rsEmployeur);
}

void Frm_imp::suppBtn_Click()
{
    if (BoiteMessage(QStringLiteral("confirmer la suppression?"), BoutonsOuiNon, QStringLiteral("confirmation")) != RepOui)
        return;
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsEmployeur;
    if (rs->bof() || rs->eof())
        return;
    // No declaration may be left without its employer: headers of any of the
    // three kinds that carry the number refuse the delete.
    QString erreur;
    const RefusSuppressionEmployeur refus =
        refusSuppressionEmployeur(p->cn, rs->valeur(QStringLiteral("num_emp")).toString(), &erreur);
    if (refus == RefusSuppressionEmployeur::ErreurLecture) {
        BoiteMessage(erreur, IconeExclamation);
        return;
    }
    if (refus != RefusSuppressionEmployeur::Aucun) {
        BoiteMessage(messageRefusSuppression(refus), IconeExclamation);
        return;
    }
    if (!rs->supprimer()) {
        BoiteMessage(rs->derniereErreur(), IconeExclamation);
        return;
    }
    if (rs->nombre() == 0) {
        activerBoutonsLigne(false);
        p->griser(QStringLiteral("wdas"));
    }
}

void Frm_imp::cmdclose_Click()
{
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}
