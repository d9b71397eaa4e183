/*
 * Builds the fields shared by the employer dialogs, all inside one group box. They are a masked
 * employer number with its two-digit key, a company name and an address as multi-line boxes capped
 * in length, and a phone and a mail line. A subclass adds its buttons through placerBoutons and
 * runs telephoneAccepte and emailAccepte in its own order. It then calls ecrireEmployeur to fill
 * the row. An event filter trims the phone text each time that field takes the focus.
 */
#include "core/DialogueEmployeur.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/JeuEnregistrements.h"

namespace {
// A multi-line box that keeps at most a number of characters, as the text
// boxes of the dialogs do.
QPlainTextEdit* zoneMultiligne(const QString& nom, int longueurMax, QWidget* parent)
{
    auto* zone = new QPlainTextEdit(parent);
    zone->setObjectName(nom);
    zone->setTabChangesFocus(true);
    // QPlainTextEdit has no maximum length, so each change is checked after the fact, pasted text
    // included. With longueurMax 40, pasting 45 characters keeps the first 40.
    QObject::connect(zone, &QPlainTextEdit::textChanged, zone, [zone, longueurMax] {
        const QString t = zone->toPlainText();
        if (t.size() > longueurMax) {
            // Without the blocker, setPlainText would emit textChanged again and re-enter this
            // lambda while the text is being cut.
            QSignalBlocker blocage(zone);
            zone->setPlainText(t.left(longueurMax));
            // setPlainText moves the cursor to the start, so it is put back at the end where the
            // user was typing.
            zone->moveCursor(QTextCursor::End);
        }
    });
    return zone;
}

QLineEdit* zoneTexte(const QString& nom, int longueurMax, QWidget* parent)
{
    auto* zone = new QLineEdit(parent);
    zone->setObjectName(nom);
    zone->setMaxLength(longueurMax);
    return zone;
}
} // namespace

DialogueEmployeur::DialogueEmployeur(const DescriptionDialogueEmployeur& d, QWidget* parent)
    : FenetreReference(d.nom, d.titre, parent)
{
    auto* cadre = new QGroupBox(d.cadre, this);
    cadre->setObjectName(QStringLiteral("Frame1"));
    num_empmask = new ChampMasque(cadre);
    num_empmask->setObjectName(QStringLiteral("num_empmask"));
    num_empmask->definirMasque(d.masqueNumero, d.inviteNumero);
    num_empmask->setMaxLength(8);
    clemask = new ChampMasque(cadre);
    clemask->setObjectName(QStringLiteral("clemask"));
    // The key takes two digit places, and a blank shows an empty place.
    clemask->definirMasque(QStringLiteral("99"), QLatin1Char(' '));
    clemask->setMaxLength(2);
    Rais_SocEdit = zoneMultiligne(QStringLiteral("Rais_SocEdit"), 40, cadre);
    AdresseEdit = zoneMultiligne(QStringLiteral("AdresseEdit"), 50, cadre);
    telEdit = zoneTexte(QStringLiteral("telEdit"), 10, cadre);
    mailEdit = zoneTexte(QStringLiteral("mailEdit"), 40, cadre);

    auto* numero = new QHBoxLayout;
    numero->addWidget(num_empmask, 1);
    numero->addWidget(new QLabel(QStringLiteral("Clé"), cadre));
    numero->addWidget(clemask);
    auto* champs = new QFormLayout(cadre);
    champs->addRow(d.etiquetteNumero, numero);
    champs->addRow(QStringLiteral("Raison sociale"), Rais_SocEdit);
    champs->addRow(QStringLiteral("Adresse"), AdresseEdit);
    champs->addRow(QStringLiteral("Téléphone"), telEdit);
    champs->addRow(d.etiquetteMail, mailEdit);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(cadre);

    // The tab order follows the on-screen order. placerBoutons continues it from mailEdit to the
    // buttons.
    setTabOrder(num_empmask, clemask);
    setTabOrder(clemask, Rais_SocEdit);
    setTabOrder(Rais_SocEdit, AdresseEdit);
    setTabOrder(AdresseEdit, telEdit);
    setTabOrder(telEdit, mailEdit);
    // Without this filter, eventFilter would never see the phone field's focus-in and the trimming
    // would not happen.
    telEdit->installEventFilter(this);

    definirTailleTwips(this, d.largeurTwips, d.hauteurTwips);
}

void DialogueEmployeur::placerBoutons(QPushButton* valider, QPushButton* fermerSansEcrire)
{
    // This cast relies on the constructor having made a QVBoxLayout the dialog's layout.
    placerBoutonsEnBas(static_cast<QVBoxLayout*>(layout()), valider, fermerSansEcrire);
    setTabOrder(mailEdit, valider);
    setTabOrder(valider, fermerSansEcrire);
}

bool DialogueEmployeur::eventFilter(QObject* objet, QEvent* evenement)
{
    // The base class's result is returned, so the focus event still reaches the field after the
    // trimming.
    if (objet == telEdit && evenement->type() == QEvent::FocusIn)
        telEdit_GotFocus();
    return FenetreReference::eventFilter(objet, evenement);
}

void DialogueEmployeur::telEdit_GotFocus() { telEdit->setText(telEdit->text().trimmed()); }

bool DialogueEmployeur::telephoneAccepte(const QString& message)
{
    // A blank phone is accepted as typed. Otherwise the field is rewritten with its sansBlancs
    // form before the check, so what is checked is also what the field shows and what
    // ecrireEmployeur stores.
    if (estBlanc(telEdit->text()))
        return true;
    telEdit->setText(sansBlancs(telEdit->text()));
    if (VerifTelephone(telEdit->text()))
        return true;
    // The caller supplies the message. On false the field keeps its rewritten text for the user to
    // correct.
    BoiteMessage(message, IconeExclamation);
    return false;
}

bool DialogueEmployeur::emailAccepte()
{
    if (estBlanc(mailEdit->text()))
        return true;
    // This follows the same rule as the phone: a blank mail passes, and any other text is
    // rewritten before VerifEmail checks it.
    mailEdit->setText(sansBlancs(mailEdit->text()));
    if (VerifEmail(mailEdit->text()))
        return true;
    BoiteMessage(QStringLiteral("Format E - Mail incorrecte"), IconeExclamation);
    return false;
}

bool DialogueEmployeur::ecrireEmployeur(JeuEnregistrements& rs, const QString& numero)
{
    // The company name and address come from multi-line boxes, so they pass through
    // texteSurUneLigne first. The phone and mail are written as the checks left them.
    return ecrireLigne(rs, {{QStringLiteral("num_emp"), numero},
                            {QStringLiteral("rais_soc"), texteSurUneLigne(Rais_SocEdit->toPlainText())},
                            {QStringLiteral("adresse"), texteSurUneLigne(AdresseEdit->toPlainText())},
                            {QStringLiteral("tel"), telEdit->text()},
                            {QStringLiteral("Mail"), mailEdit->text()}});
}
