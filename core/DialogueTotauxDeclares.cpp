/*
 * A modal dialog for correcting a header's declared amount and employee count. The constructor
 * builds the two fields and buttons. remplir must run before the dialog is shown: it keeps the
 * record set and the current row's key, and fills the fields. cmdok_Click checks both texts, finds
 * that row again by its key, and writes both columns in one call. Only a successful write closes
 * the dialog with accept.
 */
#include "core/DialogueTotauxDeclares.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Declarations.h"
#include "core/FenetreReference.h"
#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"

DialogueTotauxDeclares::DialogueTotauxDeclares(const DescriptionTotauxDeclares& d, QWidget* parent)
    : QDialog(parent), description_(d)
{
    setObjectName(d.nom);
    setWindowTitle(d.titre);
    sumedit = new ChampMasque(this);
    sumedit->setObjectName(QStringLiteral("sumedit"));
    sumedit->setMaxLength(15);
    sumedit->definirFormatAffichage(QStringLiteral("#,##0.00;(#,##0.00)"));
    sumedit->definirSelectionAuFocus(true);
    totaledit = new ChampMasque(this);
    totaledit->setObjectName(QStringLiteral("totaledit"));
    totaledit->setMaxLength(5);
    totaledit->definirSelectionAuFocus(true);
    cmdok = creerBouton(QStringLiteral("cmdok"), QStringLiteral("Enregistrer"), QString(), this);
    cmdcancel = creerBouton(QStringLiteral("cmdcancel"), QStringLiteral("Annuler"), QString(), this);

    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Somme des salaires"), sumedit);
    champs->addRow(QStringLiteral("Nombre de salariés"), totaledit);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(champs);
    placerBoutonsEnBas(colonne, cmdok, cmdcancel);

    connect(sumedit, &ChampMasque::focusQuitte, this, &DialogueTotauxDeclares::sumedit_LostFocus);
    connect(cmdok, &QPushButton::clicked, this, &DialogueTotauxDeclares::cmdok_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &DialogueTotauxDeclares::cmdcancel_Click);

    definirTailleTwips(this, 3615, 2130);
    CentrerForm(this);
}

void DialogueTotauxDeclares::remplir(JeuEnregistrements& entetes)
{
    // The set and the row key are kept so that cmdok_Click writes to this same row even if the
    // list has moved in the meantime. The set must still exist when the dialog is confirmed.
    entetes_ = &entetes;
    ligne_ = entetes.cleLigne();
    const QVariant montant = entetes.valeur(description_.colonneMontant);
    // A Null amount leaves the field empty rather than showing a zero.
    sumedit->definirTexte(montant.isNull() ? QString() : FormatNombre(montant.toDouble(), QStringLiteral("## ### ### ###.00")));
    totaledit->definirTexte(entetes.texte(description_.colonneNombre));
}

void DialogueTotauxDeclares::sumedit_LostFocus()
{
    // This is only a warning: the text stays and the focus moves on. cmdok_Click checks the amount
    // again before anything is written.
    if (!lireMontantSaisi(sumedit->texte()))
        BoiteMessage(QStringLiteral("Veuillez saisir un nombre!"), IconeExclamation);
}

void DialogueTotauxDeclares::cmdok_Click()
{
    // A count too large for its column gets its own message. Every other verdict except Corrects
    // gets the generic refusal.
    const TotauxSaisis t = controlerTotauxModifies(sumedit->texte(), totaledit->texte());
    if (t.verdict == TotauxSaisis::NombreTropGrand) {
        BoiteMessage(messageNombreTropGrand(), IconeExclamation);
        return;
    }
    if (t.verdict != TotauxSaisis::Corrects) {
        BoiteMessage(QStringLiteral("Valeurs incorrectes!"), IconeExclamation);
        return;
    }
    // The header the dialog was filled from, wherever the list stands now.
    if (!entetes_ || (entetes_->cleLigne() != ligne_ && !entetes_->allerACle(ligne_))) {
        // The row is gone, so nothing can be written and the dialog closes as cancelled.
        BoiteMessage(QStringLiteral("Cet entête n'existe plus."), IconeExclamation);
        reject();
        return;
    }
    // If the write fails, the dialog stays open with the typed values, so the user can try again
    // or cancel.
    if (!ecrireLigne(*entetes_, {{description_.colonneMontant, QVariant::fromValue(t.montant)},
                                 {description_.colonneNombre, t.nombre}}))
        return;
    accept();
}

void DialogueTotauxDeclares::cmdcancel_Click() { reject(); }
