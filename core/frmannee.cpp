/*
 * Builds the campaign window on the shared reference-table base. Its grid shows the annee and
 * compagne columns read from the annee table, under a caption that is also given to the grid.
 * Adding a campaign classes the typed year with controlerAnnee against the current year, and each
 * class but Correcte ends with its own message. A year already in the set is then refused. The
 * year read and its libelleCampagne label are written as a new row, after which the set is read
 * again and the DAS processing entry refreshed.
 */
#include "core/frmannee.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/EtatMenu.h"
#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"

namespace {
// The window that ouverte and afficher share; as a QPointer it reads null once that window is
// destroyed.
QPointer<frmannee> fenetreOuverteAnnee;

DescriptionTable description()
{
    DescriptionTable d;
    d.nom = QStringLiteral("frmannee");
    d.titre = QStringLiteral("Campagnes");
    d.champs = {QStringLiteral("annee"), QStringLiteral("compagne")};
    d.legendes = {QStringLiteral("Annee"), QStringLiteral("campagne")};
    d.largeurTwips = 4380;
    d.hauteurTwips = 3000;
    d.nombreAnnees = 6;
    d.anneeSaisie = true;
    d.requete = QStringLiteral("select * from annee");
    d.entree = QStringLiteral("wannee");
    d.jeu = &MDI_princ::rsAnnee;
    return d;
}
} // namespace

frmannee::frmannee(QWidget* parent) : TableReference(description(), parent)
{
    const QString legendeGrille = QStringLiteral("liste des années de compagne crées");
    auto* legende = new QLabel(legendeGrille, this);
    legende->setObjectName(QStringLiteral("LblLegende"));
    // The caption goes both to the label shown above the grid and to the grid itself.
    DataGrid1->definirLegende(legendeGrille);

    auto* saisie = new QHBoxLayout;
    auto* etiquette = new QLabel(QStringLiteral("Année :"), this);
    etiquette->setObjectName(QStringLiteral("Label1"));
    saisie->addWidget(etiquette);
    saisie->addWidget(cmbannee, 1);
    saisie->addWidget(cmb_add);
    saisie->addWidget(Command1);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(saisie);
    colonne->addWidget(legende);
    colonne->addWidget(DataGrid1, 1);
}

frmannee* frmannee::ouverte() { return fenetreOuverte(fenetreOuverteAnnee); }

frmannee* frmannee::afficher(MDI_princ* principale) { return afficherFenetre(fenetreOuverteAnnee, principale); }

void frmannee::cmb_add_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = jeu();
    int annee = 0;
    // controlerAnnee puts the year it reads into annee, and that value is used only in the
    // Correcte case. Vide leaves the focus where it is, while Incorrecte and HorsBornes send it
    // back to the year choice.
    switch (controlerAnnee(cmbannee->currentText(), QDate::currentDate().year(), &annee)) {
    case ControleAnnee::Vide:
        BoiteMessage(QStringLiteral("Veuillez selectionner une année à ajouter"), IconeExclamation);
        return;
    case ControleAnnee::Incorrecte:
        BoiteMessage(QStringLiteral("Saisissez une année correcte."), IconeExclamation);
        cmbannee->setFocus();
        return;
    case ControleAnnee::HorsBornes:
        BoiteMessage(QStringLiteral("Année non conforme!\r\nSaisissez une année superieure à 1997 et inferieure ou "
                                    "égale à l'année en cours."),
                     IconeExclamation);
        cmbannee->setFocus();
        return;
    case ControleAnnee::Correcte: break;
    }
    // The lookup uses the year as read, turned back into text (2020 gives "2020"), so it matches
    // whatever blanks surrounded the typed text.
    if (chercherPosition(*rs, QStringLiteral("annee"), QString::number(annee)) > 0) {
        BoiteMessage(QStringLiteral("Année déja créée!"), IconeExclamation);
        return;
    }
    // The label is made from the year read, never from the typed text, so
    // that blanks around it cannot reach the stored campaign.
    rs->ajouter();
    // A refused write ends the click before the set is read again.
    if (!ecrireLigne(*rs, {{QStringLiteral("annee"), annee}, {QStringLiteral("compagne"), libelleCampagne(annee)}},
                     false)) {
        BoiteMessage(QStringLiteral("Veuillez ne pas choisir une année existante"), IconeExclamation);
        return;
    }
    rs->relire();
    // This refreshes the DAS processing entry, which the header says depends on a campaign and an
    // employer existing.
    actualiserTraitementDas(p);
}
