/*
 * Builds the employer modification dialog on the shared employer dialog base. The number and key
 * are read-only, and there are Enregistrer and Fermer buttons. remplir shows an employer and
 * records its number. Enregistrer finds that row again and closes the dialog if the row is gone.
 * It then checks the key, a duplicate number on another row, the two filled fields, the telephone
 * and the mail, in that order, and the first refusal ends the click. The row is then written, the
 * set read again and the dialog closed, with the employer list brought back.
 */
#include "core/mod_emp.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/Frm_imp.h"
#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/JeuEnregistrements.h"

namespace {
// The dialog that ouvert and afficher share; as a QPointer it reads null once that dialog is
// destroyed.
QPointer<mod_emp> dialogueOuvert;

DescriptionDialogueEmployeur description()
{
    DescriptionDialogueEmployeur d;
    d.nom = QStringLiteral("mod_emp");
    d.titre = QStringLiteral("Mise à jour infos employeur");
    d.cadre = QStringLiteral("Information Employeur");
    d.etiquetteNumero = QStringLiteral("N° employeur");
    d.etiquetteMail = QStringLiteral("mail");
    d.masqueNumero = QStringLiteral("99999999");
    d.inviteNumero = QLatin1Char(' ');
    d.largeurTwips = 7630;
    d.hauteurTwips = 4400;
    return d;
}
} // namespace

mod_emp::mod_emp(QWidget* parent) : DialogueEmployeur(description(), parent)
{
    num_empmask->setReadOnly(true);
    clemask->setReadOnly(true);
    OKButton = creerBouton(QStringLiteral("OKButton"), QStringLiteral("Enregistrer"),
                           QStringLiteral("pour appliquer les modification apportées à l'mployeur"), this);
    CancelButton = creerBouton(QStringLiteral("CancelButton"), QStringLiteral("Fermer"),
                               QStringLiteral("pour fermer cette fenêtre sans modifier cet employeur"), this);
    declarerBoutonFermer(CancelButton);
    placerBoutons(OKButton, CancelButton);

    connect(clemask, &ChampMasque::focusQuitte, this, &mod_emp::clemask_LostFocus);
    connect(OKButton, &QPushButton::clicked, this, &mod_emp::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &mod_emp::CancelButton_Click);
}

mod_emp* mod_emp::ouvert() { return fenetreOuverte(dialogueOuvert); }

mod_emp* mod_emp::afficher(MDI_princ* principale) { return afficherFenetre(dialogueOuvert, principale); }

void mod_emp::remplir(const QString& numEmp, const QString& raisSoc, const QString& adresse, const QString& tel,
                      const QString& mail)
{
    numeroOrigine_ = numEmp;
    num_empmask->definirTexte(numEmp);
    // The key shown is derived by cleAffichee from the number as the mask holds it, not from a
    // stored value.
    clemask->definirTexte(cleAffichee(num_empmask->texte()));
    Rais_SocEdit->setPlainText(raisSoc);
    AdresseEdit->setPlainText(adresse);
    telEdit->setText(tel);
    mailEdit->setText(mail);
}

void mod_emp::clemask_LostFocus()
{
    // A failed key check only warns; it does not move the focus or change either field.
    if (!cleEmployeurValide(num_empmask->texte(), clemask->texte()))
        BoiteMessage(QStringLiteral("Veillez Saisir un Numéro Correct SVP"), IconeExclamation);
}

// The row to write is the one the dialog was filled from, found again by its
// number: the list may have moved to another employer (a click, a sort, a
// delete) while the dialog stood open.
void mod_emp::OKButton_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsEmployeur;
    const int position = retrouverLigne(*rs, QStringLiteral("num_emp"), numeroOrigine_);
    // A position of 0 means no row holds the filled number, for instance after that employer was
    // deleted. The dialog then closes without writing.
    if (position == 0) {
        BoiteMessage(QStringLiteral("Aucun Elément à Modifier"), IconeExclamation);
        fermer();
        return;
    }
    // The key is checked again at save, since leaving the key field only warns.
    if (!cleEmployeurValide(num_empmask->texte(), clemask->texte())) {
        BoiteMessage(QStringLiteral("Veillez Saisir un Numéro Correct SVP!!!"), IconeExclamation);
        num_empmask->setFocus();
        return;
    }
    const QString numero = num_empmask->texte();
    // Only a row other than the found one counts as a duplicate, so keeping the employer's own
    // number is accepted.
    if (chercherAutrePosition(*rs, QStringLiteral("num_emp"), numero, position) > 0) {
        BoiteMessage(QStringLiteral("Cet Employeur Existe Déja!"), IconeExclamation);
        return;
    }
    // The field checks stop at the first refusal, and each gives its own message.
    if (!champRempli(Rais_SocEdit, QStringLiteral("Veuillez Saisir la Raison Sociale SVP!!!"))
        || !champRempli(AdresseEdit, QStringLiteral("Veuillez Saisir une Adresse SVP!!!"))
        || !telephoneAccepte(QStringLiteral("Numéro de télephone incorrecte, exemple  format (10 chiffres) : "
                                            "0660112233 ou 0021445566"))
        || !emailAccepte())
        return;

    // No row is appended here. A failed write returns with the dialog open and its fields kept.
    if (!ecrireEmployeur(*rs, numero))
        return;
    rs->relire();
    fermer();
    // The list shows the changed employer: it is opened again when it had
    // been closed meanwhile.
    if (!Frm_imp::ouverte())
        Frm_imp::afficher(p);
}

void mod_emp::CancelButton_Click() { fermer(); }
