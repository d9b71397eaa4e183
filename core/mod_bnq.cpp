#include "core/mod_bnq.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"

namespace {
QPointer<mod_bnq> dialogueOuvert;
}

mod_bnq::mod_bnq(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mod_bnq"));
    setWindowTitle(QStringLiteral("Mise à jour Banque"));

    CodeBnq = new ChampMasque(this);
    CodeBnq->setObjectName(QStringLiteral("CodeBnq"));
    CodeBnq->definirMasque(QStringLiteral("###"), QLatin1Char(' '));
    CodeBnq->setMaxLength(3);
    AbreviatBnq = new QLineEdit(this);
    AbreviatBnq->setObjectName(QStringLiteral("AbreviatBnq"));
    AbreviatBnq->setMaxLength(40);
    LibelleBnq = new QLineEdit(this);
    LibelleBnq->setObjectName(QStringLiteral("LibelleBnq"));
    LibelleBnq->setMaxLength(50);
    OKButton = new QPushButton(QStringLiteral("Enregistrer"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(QStringLiteral("Fermer"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Code :"), CodeBnq);
    champs->addRow(QStringLiteral("Abreviation"), AbreviatBnq);
    champs->addRow(QStringLiteral("Désignation"), LibelleBnq);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(OKButton);
    boutons->addWidget(CancelButton);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(champs);
    colonne->addLayout(boutons);

    connect(OKButton, &QPushButton::clicked, this, &mod_bnq::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &mod_bnq::CancelButton_Click);

    definirTailleTwips(this, 7630, 3780);
    CodeBnq->vider();
}

mod_bnq::~mod_bnq()
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
}

mod_bnq* mod_bnq::ouvert() { return dialogueOuvert.data(); }

mod_bnq* mod_bnq::afficher(MDI_princ* principale)
{
    mod_bnq* d = dialogueOuvert.data();
    const bool nouveau = d == nullptr;
    if (nouveau) {
        d = new mod_bnq;
        dialogueOuvert = d;
    }
    principale->afficherEnfant(d);
    if (nouveau)
        CentrerForm(d);
    return d;
}

void mod_bnq::remplir(const QString& code, const QString& abreviation, const QString& libelle)
{
    codeOrigine_ = code;
    CodeBnq->definirTexte(code);
    AbreviatBnq->setText(abreviation);
    LibelleBnq->setText(libelle);
}

void mod_bnq::closeEvent(QCloseEvent* e)
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
    e->accept();
}

// The bank to write is the one the dialog was filled from, found again by
// the code it had then: the list may have moved to another bank meanwhile.
void mod_bnq::OKButton_Click()
{
    JeuEnregistrements* rs = MDI_princ::instance()->rsBanque;
    int position = 0;
    if (rs->nombre() > 0 && !codeOrigine_.isEmpty()) {
        const int avant = rs->position();
        position = chercherPosition(*rs, QStringLiteral("Code"), codeOrigine_);
        if (position == 0 && avant > 0)
            rs->allerA(avant);
    }
    if (position == 0) {
        BoiteMessage(QStringLiteral("Aucun Elément à Modifier"), IconeExclamation);
        fermer();
        return;
    }
    const QString code = CodeBnq->texte();
    if (!codeBanqueComplet(code)) {
        BoiteMessage(QStringLiteral(" le code de la banque doit être sur 3 positions"), IconeExclamation);
        CodeBnq->setFocus();
        return;
    }
    const int autre = chercherPosition(*rs, QStringLiteral("Code"), code, position);
    rs->allerA(position);
    if (autre > 0) {
        BoiteMessage(QStringLiteral("Cette Banque Existe Déja!"), IconeExclamation);
        return;
    }
    if (estBlanc(AbreviatBnq->text())) {
        BoiteMessage(QStringLiteral("Veuillez Saisir l'abreviation SVP!!!"), IconeExclamation);
        AbreviatBnq->setFocus();
        AbreviatBnq->clear();
        return;
    }
    if (estBlanc(LibelleBnq->text())) {
        BoiteMessage(QStringLiteral("Veuillez Saisir la dsignation SVP!!!"), IconeExclamation);
        LibelleBnq->clear();
        LibelleBnq->setFocus();
        return;
    }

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
    fermer();
}

void mod_bnq::CancelButton_Click() { fermer(); }

void mod_bnq::fermer()
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}
