/*
 * Builds the fields shared by the bank dialogs from a DescriptionDialogueBanque: a three-place
 * masked code, an abbreviation and a designation, placed in a form inside a vertical column. A
 * subclass then adds its own buttons through placerBoutons. It calls codeAccepte before writing,
 * and ecrireBanque to fill the row it is adding or editing.
 */
#include "core/DialogueBanque.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/JeuEnregistrements.h"

DialogueBanque::DialogueBanque(const DescriptionDialogueBanque& d, QWidget* parent)
    : FenetreReference(d.nom, d.titre, parent)
{
    CodeBnq = new ChampMasque(this);
    CodeBnq->setObjectName(QStringLiteral("CodeBnq"));
    CodeBnq->definirMasque(QStringLiteral("###"), d.inviteCode);
    CodeBnq->setMaxLength(3);
    AbreviatBnq = new QLineEdit(this);
    AbreviatBnq->setObjectName(QStringLiteral("AbreviatBnq"));
    AbreviatBnq->setMaxLength(40);
    LibelleBnq = new QLineEdit(this);
    LibelleBnq->setObjectName(QStringLiteral("LibelleBnq"));
    LibelleBnq->setMaxLength(50);

    auto* champs = new QFormLayout;
    champs->addRow(d.etiquetteCode, CodeBnq);
    champs->addRow(d.etiquetteAbreviation, AbreviatBnq);
    champs->addRow(QStringLiteral("Désignation"), LibelleBnq);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(champs);

    // The width and height are given in twips and converted to pixels, so each description sizes
    // its dialog in the same units as the other windows.
    definirTailleTwips(this, d.largeurTwips, d.hauteurTwips);
    CodeBnq->vider();
}

void DialogueBanque::placerBoutons(QPushButton* valider, QPushButton* fermerSansEcrire)
{
    // This cast holds only because the constructor made a QVBoxLayout the dialog's top layout.
    // Giving the dialog another layout type there would break it.
    placerBoutonsEnBas(static_cast<QVBoxLayout*>(layout()), valider, fermerSansEcrire);
}

bool DialogueBanque::codeAccepte()
{
    // On a refusal the user sees the message and the code field takes the focus back. Callers must
    // stop when this returns false.
    if (codeBanqueComplet(CodeBnq->texte()))
        return true;
    BoiteMessage(QStringLiteral(" le code de la banque doit être sur 3 positions"), IconeExclamation);
    CodeBnq->setFocus();
    return false;
}

bool DialogueBanque::ecrireBanque(JeuEnregistrements& rs, const QString& code)
{
    // The code is written as the caller passes it. The abbreviation and designation go through
    // their storing rules first.
    return ecrireLigne(rs, {{QStringLiteral("Code"), code},
                            {QStringLiteral("Abreviat"), abreviationStockee(AbreviatBnq->text())},
                            {QStringLiteral("Libelle"), designationStockee(LibelleBnq->text())}});
}
