/*
 * Builds the modify-bank dialog on the shared bank dialog base, with an Enregistrer and a Fermer
 * button. remplir records the code the dialog was filled with. On Enregistrer, that code finds the
 * row again, and the dialog closes if the row is gone. The code check, the search for another bank
 * with the typed code and the two filled-field checks follow, and the first refusal ends the
 * click. The found row is then written and the set read again.
 */
#include "core/mod_bnq.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/JeuEnregistrements.h"

namespace {
// The dialog that ouvert and afficher share; as a QPointer it reads null once that dialog is
// destroyed.
QPointer<mod_bnq> dialogueOuvert;

DescriptionDialogueBanque description()
{
    DescriptionDialogueBanque d;
    d.nom = QStringLiteral("mod_bnq");
    d.titre = QStringLiteral("Mise à jour Banque");
    d.inviteCode = QLatin1Char(' ');
    d.etiquetteCode = QStringLiteral("Code :");
    d.etiquetteAbreviation = QStringLiteral("Abreviation");
    d.largeurTwips = 7630;
    d.hauteurTwips = 3780;
    return d;
}
} // namespace

mod_bnq::mod_bnq(QWidget* parent) : DialogueBanque(description(), parent)
{
    OKButton = creerBouton(QStringLiteral("OKButton"), QStringLiteral("Enregistrer"), QString(), this);
    CancelButton = creerBouton(QStringLiteral("CancelButton"), QStringLiteral("Fermer"), QString(), this);
    declarerBoutonFermer(CancelButton);
    placerBoutons(OKButton, CancelButton);

    connect(OKButton, &QPushButton::clicked, this, &mod_bnq::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &mod_bnq::CancelButton_Click);
}

mod_bnq* mod_bnq::ouvert() { return fenetreOuverte(dialogueOuvert); }

mod_bnq* mod_bnq::afficher(MDI_princ* principale) { return afficherFenetre(dialogueOuvert, principale); }

void mod_bnq::remplir(const QString& code, const QString& abreviation, const QString& libelle)
{
    // This code, not the one later typed, is what OKButton_Click uses to find the row; it stays
    // empty until remplir is first called.
    codeOrigine_ = code;
    CodeBnq->definirTexte(code);
    AbreviatBnq->setText(abreviation);
    LibelleBnq->setText(libelle);
}

// The bank to write is the one the dialog was filled from, found again by
// the code it had then: the list may have moved to another bank meanwhile.
void mod_bnq::OKButton_Click()
{
    JeuEnregistrements* rs = MDI_princ::instance()->rsBanque;
    const int position = retrouverLigne(*rs, QStringLiteral("Code"), codeOrigine_);
    // A position of 0 means no row holds the code the dialog was filled with, for instance after
    // that bank was deleted. The dialog then closes without writing.
    if (position == 0) {
        BoiteMessage(QStringLiteral("Aucun Elément à Modifier"), IconeExclamation);
        fermer();
        return;
    }
    if (!codeAccepte())
        return;
    const QString code = CodeBnq->texte();
    // Only a row other than the found one counts as a duplicate, so saving a bank under its
    // unchanged code is accepted.
    if (chercherAutrePosition(*rs, QStringLiteral("Code"), code, position) > 0) {
        BoiteMessage(QStringLiteral("Cette Banque Existe Déja!"), IconeExclamation);
        return;
    }
    if (!champRempli(AbreviatBnq, QStringLiteral("Veuillez Saisir l'abreviation SVP!!!"))
        || !champRempli(LibelleBnq, QStringLiteral("Veuillez Saisir la dsignation SVP!!!")))
        return;

    // Unlike the add dialog, no row is appended here. A failed write returns with the dialog open.
    if (!ecrireBanque(*rs, code))
        return;
    rs->relire();
    fermer();
}

void mod_bnq::CancelButton_Click() { fermer(); }
