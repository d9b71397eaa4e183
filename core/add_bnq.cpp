/*
 * Builds the add-bank dialog on the shared bank dialog base, with a Créer and a Fermer button, and
 * appends a checked bank to the main window's bank record set. A click on Créer runs the code
 * check, the duplicate-code search and the two filled-field checks in that order, and the first
 * refusal ends it. Only then is a row appended, written and the set read again. The bank list is
 * then brought back if it was closed, and the dialog is emptied and closed before the success
 * message.
 */
#include "core/add_bnq.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/Frm_BNQ.h"
#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/JeuEnregistrements.h"

namespace {
// The dialog that ouvert and afficher share; as a QPointer it reads null once that dialog is
// destroyed.
QPointer<add_bnq> dialogueOuvert;

DescriptionDialogueBanque description()
{
    DescriptionDialogueBanque d;
    d.nom = QStringLiteral("add_bnq");
    d.titre = QStringLiteral("Ajout d'une  Banque");
    d.inviteCode = QLatin1Char('_');
    d.etiquetteCode = QStringLiteral("Code");
    d.etiquetteAbreviation = QStringLiteral("Abréviation");
    d.largeurTwips = 7380;
    d.hauteurTwips = 3840;
    return d;
}
} // namespace

add_bnq::add_bnq(QWidget* parent) : DialogueBanque(description(), parent)
{
    Command1 = creerBouton(QStringLiteral("Command1"), QStringLiteral("Créer"), QString(), this);
    Command2 = creerBouton(QStringLiteral("Command2"), QStringLiteral("Fermer"), QString(), this);
    declarerBoutonFermer(Command2);
    placerBoutons(Command1, Command2);

    connect(CodeBnq, &ChampMasque::focusQuitte, this, &add_bnq::CodeBnq_LostFocus);
    connect(Command1, &QPushButton::clicked, this, &add_bnq::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &add_bnq::Command2_Click);
    // The dialog starts with every field empty.
    vider();
}

add_bnq* add_bnq::ouvert() { return fenetreOuverte(dialogueOuvert); }

add_bnq* add_bnq::afficher(MDI_princ* principale) { return afficherFenetre(dialogueOuvert, principale); }

void add_bnq::vider()
{
    CodeBnq->vider();
    AbreviatBnq->clear();
    LibelleBnq->clear();
}

void add_bnq::CodeBnq_LostFocus()
{
    // When the code passes debutSansBlanc the user may leave it; otherwise it is emptied and the
    // focus goes back to it.
    if (debutSansBlanc(CodeBnq))
        return;
    CodeBnq->vider();
    CodeBnq->setFocus();
}

void add_bnq::Command1_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsBanque;
    if (!codeAccepte())
        return;
    const QString code = CodeBnq->texte();
    // A position above 0 means the code is already in the set. This check runs before any row is
    // appended, so a duplicate leaves the set unchanged.
    if (chercherPosition(*rs, QStringLiteral("Code"), code) > 0) {
        BoiteMessage(QStringLiteral("cette banque existe déja!"), IconeExclamation);
        return;
    }
    if (!champRempli(AbreviatBnq, QStringLiteral("Veuillez saisir l'abréviation de la Banque SVP"))
        || !champRempli(LibelleBnq, QStringLiteral("Veuillez saisir la désignation SVP")))
        return;

    // A row is appended only once every check has passed. When the write fails, the click returns
    // with the dialog open and its fields kept.
    rs->ajouter();
    if (!ecrireBanque(*rs, code))
        return;
    rs->relire();
    // Enabling the list's buttons brings the list back when it had been
    // closed meanwhile, so that it shows the new bank.
    Frm_BNQ* liste = Frm_BNQ::ouverte();
    if (!liste)
        liste = Frm_BNQ::afficher(p);
    liste->activerBoutonsLigne(true);
    vider();
    fermer();
    BoiteMessage(QStringLiteral("Banque ajoutée avec succès!"), IconeInformation);
}

void add_bnq::Command2_Click() { fermer(); }
