/*
 * Builds the new-employer dialog on the shared employer dialog base, with a Créer and a Fermer
 * button, and appends a checked employer to the main window's employer record set. Leaving the
 * number field or the key field checks that field at once. Créer repeats the key check and then
 * checks the telephone and mail, the duplicate number and the two filled fields. The employer is
 * then written, the set read again and the employer list brought back. The DAS processing entry is
 * refreshed before the dialog closes.
 */
#include "core/add_emp.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/EtatMenu.h"
#include "core/Frm_imp.h"
#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/JeuEnregistrements.h"

namespace {
// The dialog that ouvert and afficher share; as a QPointer it reads null once that dialog is
// destroyed.
QPointer<add_emp> dialogueOuvert;

DescriptionDialogueEmployeur description()
{
    DescriptionDialogueEmployeur d;
    d.nom = QStringLiteral("add_emp");
    d.titre = QStringLiteral("Nouvelle affiliation");
    d.cadre = QStringLiteral("Informations Employeur");
    d.etiquetteNumero = QStringLiteral("N° Employeur");
    d.etiquetteMail = QStringLiteral("e-mail");
    // The mask has eight places, the same count as the eight blanks that num_empmask_LostFocus
    // puts back.
    d.masqueNumero = QStringLiteral("########");
    d.inviteNumero = QLatin1Char('_');
    d.largeurTwips = 7380;
    d.hauteurTwips = 4420;
    return d;
}
} // namespace

add_emp::add_emp(QWidget* parent) : DialogueEmployeur(description(), parent)
{
    // Entering the number selects its whole text.
    num_empmask->definirSelectionAuFocus(true);
    Command1 = creerBouton(QStringLiteral("Command1"), QStringLiteral("Créer"),
                           QStringLiteral("pour créer ce nouvel employeur"), this);
    Command2 = creerBouton(QStringLiteral("Command2"), QStringLiteral("Fermer"),
                           QStringLiteral("pour fermer cette fenêtre sans créer de nouvel employeur"), this);
    declarerBoutonFermer(Command2);
    placerBoutons(Command1, Command2);

    connect(num_empmask, &ChampMasque::focusQuitte, this, &add_emp::num_empmask_LostFocus);
    connect(clemask, &ChampMasque::focusQuitte, this, &add_emp::clemask_LostFocus);
    connect(Command1, &QPushButton::clicked, this, &add_emp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &add_emp::Command2_Click);
    // The dialog starts with every field empty.
    vider();
}

add_emp* add_emp::ouvert() { return fenetreOuverte(dialogueOuvert); }

add_emp* add_emp::afficher(MDI_princ* principale) { return afficherFenetre(dialogueOuvert, principale); }

void add_emp::vider()
{
    num_empmask->vider();
    clemask->vider();
    Rais_SocEdit->clear();
    AdresseEdit->clear();
    telEdit->clear();
    mailEdit->clear();
}

void add_emp::num_empmask_LostFocus()
{
    if (debutSansBlanc(num_empmask))
        return;
    // A number that fails debutSansBlanc is replaced by eight blanks, one for each place of the
    // mask, and the focus returns to it.
    num_empmask->definirTexte(QString(8, QLatin1Char(' ')));
    num_empmask->setFocus();
}

void add_emp::clemask_LostFocus()
{
    // A blank key is left for Command1_Click to refuse; a typed key is checked against the number
    // as soon as the field is left.
    if (estBlanc(clemask->texte()))
        return;
    if (!cleEmployeurValide(num_empmask->texte(), clemask->texte())) {
        BoiteMessage(QStringLiteral("Veillez saisir un numéro correct SVP"), IconeExclamation);
        num_empmask->setFocus();
    }
}

// The checks run in their fixed order and the first refusal ends the click
// with its one message; only then is the employer appended.
void add_emp::Command1_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsEmployeur;
    // The key check is repeated here because the user may press Créer without ever leaving the key
    // field.
    if (estBlanc(clemask->texte())) {
        BoiteMessage(QStringLiteral("Veuillez saisir la clé du numéro"), IconeExclamation);
        clemask->setFocus();
        return;
    }
    if (!cleEmployeurValide(num_empmask->texte(), clemask->texte())) {
        BoiteMessage(QStringLiteral("Veillez saisir un numéro correct SVP"), IconeExclamation);
        num_empmask->setFocus();
        return;
    }
    if (!telephoneAccepte(QStringLiteral("Numéro de télephone incorrecte, exemple format (10 chiffres) : "
                                         "0660112233 ou 0021445566"))
        || !emailAccepte())
        return;
    const QString numero = num_empmask->texte();
    // A position above 0 means this number is already in the set. This check runs before any row
    // is appended, so a duplicate leaves the set unchanged.
    if (chercherPosition(*rs, QStringLiteral("num_emp"), numero) > 0) {
        BoiteMessage(QStringLiteral("cet employeur existe déja!"), IconeExclamation);
        return;
    }
    if (!champRempli(Rais_SocEdit, QStringLiteral("Veuillez saisir la raison sociale SVP"))
        || !champRempli(AdresseEdit, QStringLiteral("Veuillez saisir une adresse SVP")))
        return;

    // A row is appended only after every check has passed. When the write fails, the click returns
    // with the dialog open and its fields kept.
    rs->ajouter();
    if (!ecrireEmployeur(*rs, numero))
        return;
    rs->relire();

    // The list shows the new employer: it is opened again when it had been
    // closed meanwhile.
    Frm_imp* liste = Frm_imp::ouverte();
    if (!liste)
        liste = Frm_imp::afficher(p);
    liste->activerBoutonsLigne(true);
    // This refreshes the DAS processing entry, which the campaign window describes as depending on
    // an employer existing.
    actualiserTraitementDas(p);
    fermer();
    BoiteMessage(QStringLiteral("Employeur ajouté avec succès!"), IconeInformation);
}

void add_emp::Command2_Click() { fermer(); }
