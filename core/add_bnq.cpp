#include "core/add_bnq.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Frm_BNQ.h"
#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"

namespace {
QPointer<add_bnq> dialogueOuvert;
}

add_bnq::add_bnq(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("add_bnq"));
    setWindowTitle(QStringLiteral("Ajout d'une  Banque"));

    CodeBnq = new ChampMasque(this);
    CodeBnq->setObjectName(QStringLiteral("CodeBnq"));
    CodeBnq->definirMasque(QStringLiteral("###"), QLatin1Char('_'));
    CodeBnq->setMaxLength(3);
    AbreviatBnq = new QLineEdit(this);
    AbreviatBnq->setObjectName(QStringLiteral("AbreviatBnq"));
    AbreviatBnq->setMaxLength(40);
    LibelleBnq = new QLineEdit(this);
    LibelleBnq->setObjectName(QStringLiteral("LibelleBnq"));
    LibelleBnq->setMaxLength(50);
    Command1 = new QPushButton(QStringLiteral("Créer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Fermer"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Code"), CodeBnq);
    champs->addRow(QStringLiteral("Abréviation"), AbreviatBnq);
    champs->addRow(QStringLiteral("Désignation"), LibelleBnq);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Command1);
    boutons->addWidget(Command2);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(champs);
    colonne->addLayout(boutons);

    connect(CodeBnq, &ChampMasque::focusQuitte, this, &add_bnq::CodeBnq_LostFocus);
    connect(Command1, &QPushButton::clicked, this, &add_bnq::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &add_bnq::Command2_Click);

    definirTailleTwips(this, 7380, 3840);
    vider();
}

add_bnq::~add_bnq()
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
}

add_bnq* add_bnq::ouvert() { return dialogueOuvert.data(); }

add_bnq* add_bnq::afficher(MDI_princ* principale)
{
    add_bnq* d = dialogueOuvert.data();
    const bool nouveau = d == nullptr;
    if (nouveau) {
        d = new add_bnq;
        dialogueOuvert = d;
    }
    principale->afficherEnfant(d);
    if (nouveau)
        CentrerForm(d);
    return d;
}

void add_bnq::vider()
{
    CodeBnq->vider();
    AbreviatBnq->clear();
    LibelleBnq->clear();
}

void add_bnq::closeEvent(QCloseEvent* e)
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
    e->accept();
}

void add_bnq::CodeBnq_LostFocus()
{
    if (!CodeBnq->texte().startsWith(QLatin1Char(' ')))
        return;
    BoiteMessage(QStringLiteral("Veuillez à ne pas insérer de blancs au début "), IconeExclamation);
    CodeBnq->vider();
    CodeBnq->setFocus();
}

void add_bnq::Command1_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsBanque;
    // A code still showing an empty place would be stored as typed and match
    // no account number.
    const QString code = CodeBnq->texte();
    if (!codeBanqueComplet(code)) {
        BoiteMessage(QStringLiteral(" le code de la banque doit être sur 3 positions"), IconeExclamation);
        CodeBnq->setFocus();
        return;
    }
    if (chercherPosition(*rs, QStringLiteral("Code"), code) > 0) {
        BoiteMessage(QStringLiteral("cette banque existe déja!"), IconeExclamation);
        return;
    }
    if (estBlanc(AbreviatBnq->text())) {
        BoiteMessage(QStringLiteral("Veuillez saisir l'abréviation de la Banque SVP"), IconeExclamation);
        AbreviatBnq->setFocus();
        AbreviatBnq->clear();
        return;
    }
    if (estBlanc(LibelleBnq->text())) {
        BoiteMessage(QStringLiteral("Veuillez saisir la désignation SVP"), IconeExclamation);
        LibelleBnq->clear();
        LibelleBnq->setFocus();
        return;
    }

    rs->ajouter();
    const bool ecrit = rs->definir(QStringLiteral("Code"), code)
        && rs->definir(QStringLiteral("Abreviat"), abreviationStockee(AbreviatBnq->text()))
        && rs->definir(QStringLiteral("Libelle"), designationStockee(LibelleBnq->text())) && rs->mettreAJour();
    if (!ecrit) {
        const QString erreur = rs->derniereErreur();
        rs->annulerModification();
        BoiteMessage(erreur, IconeExclamation);
        return;
    }
    rs->relire();
    if (Frm_BNQ* liste = Frm_BNQ::ouverte())
        liste->activerBoutonsLigne(true);
    vider();
    fermer();
    BoiteMessage(QStringLiteral("Banque ajoutée avec succès!"), IconeInformation);
}

void add_bnq::Command2_Click() { fermer(); }

void add_bnq::fermer()
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}
