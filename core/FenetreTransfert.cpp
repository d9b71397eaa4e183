/*
 * Builds and drives a line-transfer window from a DescriptionTransfert, which supplies its
 * captions, messages, period set and declaration. The constructor builds the controls, then
 * charger fills the lists and disables the actions. Choosing an employer and a source enables
 * CmdAfficher, whose click loads the window's own set lignes_ and switches the controls through
 * afficherEtat. cmdTransf_Click checks both lists, calls transfererLignes, and maps each refusal
 * to its message in refuser; on success it ends the program. Greyed menu entries can be shared
 * with other transfer windows, so the unload asks entreeTransfertGrisee before re-enabling each
 * one.
 */
#include "core/FenetreTransfert.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/BoiteMessage.h"
#include "platform/Fenetres.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/RaisonSysteme.h"

namespace {
const QString LegendeFermer = QStringLiteral("Fermer");
const QString LegendeAnnuler = QStringLiteral("Annuler");

QComboBox* liste(const QString& nom, const QString& bulle, QWidget* parent)
{
    auto* l = new QComboBox(parent);
    l->setObjectName(nom);
    l->setToolTip(bulle);
    return l;
}
} // namespace

FenetreTransfert::FenetreTransfert(const DescriptionTransfert& description, QWidget* parent)
    : FenetreReference(description.nom, description.titre, parent), description_(description),
      lignes_(new JeuEnregistrements(&MDI_princ::instance()->cn, this))
{
    // construire must run first, because charger fills and disables the controls it creates.
    construire();
    charger();
}

FenetreTransfert::~FenetreTransfert() { terminer(); }

void FenetreTransfert::construire()
{
    auto* choix = new QGroupBox(description_.cadreChoix, this);
    choix->setObjectName(QStringLiteral("Frame1"));
    cmbemp = liste(QStringLiteral("cmbemp"), QStringLiteral("Sélectionnez un numéro d'employeur"), choix);
    source = liste(description_.listeSource, QStringLiteral("Sélectionnez une année"), choix);
    destination = liste(description_.listeDestination, QStringLiteral("Sélectionnez une année"), choix);
    CmdAfficher = creerBouton(QStringLiteral("CmdAfficher"), description_.legendeAfficher,
                              QStringLiteral("pour ajouter la nouvelle DAS"), choix);
    cmdTransf = creerBouton(QStringLiteral("cmdTransf"), QStringLiteral("Transférer"),
                            QStringLiteral("pour ajouter la nouvelle DAS"), choix);
    Command1 = creerBouton(QStringLiteral("Command1"), LegendeFermer, QStringLiteral("pour fermer cette fenêtre"), choix);
    // Escape does what this button does, as "Fermer" or as "Annuler" once the
    // lines were asked for.
    declarerBoutonFermer(Command1);
    auto* employeur = new QLabel(QStringLiteral("N° Employeur :"), choix);
    employeur->setObjectName(QStringLiteral("Label1"));
    auto* periode = new QLabel(description_.libellePeriode, choix);
    periode->setObjectName(QStringLiteral("Label2"));
    // Row 0 holds the employer choice with Afficher and Fermer; row 1 holds the source, Transférer
    // and the destination. Columns 1 and 3, which hold the lists, take the spare width.
    auto* grille = new QGridLayout(choix);
    grille->addWidget(employeur, 0, 0);
    grille->addWidget(cmbemp, 0, 1);
    grille->addWidget(CmdAfficher, 0, 2);
    grille->addWidget(Command1, 0, 3);
    grille->addWidget(periode, 1, 0);
    grille->addWidget(source, 1, 1);
    grille->addWidget(cmdTransf, 1, 2);
    grille->addWidget(destination, 1, 3);
    grille->setColumnStretch(1, 1);
    grille->setColumnStretch(3, 1);

    auto* cadreLignes = new QGroupBox(description_.cadreLignes, this);
    cadreLignes->setObjectName(QStringLiteral("Frame2"));
    DataGrid2 = new GrilleDonnees(cadreLignes);
    DataGrid2->setObjectName(QStringLiteral("DataGrid2"));
    DataGrid2->definirLegende(QStringLiteral("Lignes de la DAS"));
    auto* dansCadre = new QVBoxLayout(cadreLignes);
    dansCadre->addWidget(DataGrid2);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(choix);
    colonne->addWidget(cadreLignes, 1);

    // Only the employer and source lists feed ActiverAfficher; the destination list is read only
    // when Transférer is clicked.
    connect(cmbemp, &QComboBox::currentIndexChanged, this, &FenetreTransfert::ActiverAfficher);
    connect(source, &QComboBox::currentIndexChanged, this, &FenetreTransfert::ActiverAfficher);
    connect(CmdAfficher, &QPushButton::clicked, this, &FenetreTransfert::CmdAfficher_Click);
    connect(cmdTransf, &QPushButton::clicked, this, &FenetreTransfert::cmdTransf_Click);
    connect(Command1, &QPushButton::clicked, this, &FenetreTransfert::Command1_Click);
}

void FenetreTransfert::charger()
{
    definirTailleTwips(this, 8370, 6700);
    remplirPeriodes(source);
    remplirPeriodes(destination);
    remplirListe(cmbemp, *MDI_princ::instance()->rsEmployeur, QStringLiteral("num_emp"));
    // remplirListe leaves every list with no choice, so CmdAfficher starts disabled. The grid is
    // bound to the set before it has been opened.
    destination->setEnabled(false);
    CmdAfficher->setEnabled(false);
    cmdTransf->setEnabled(false);
    DataGrid2->lier(lignes_);

    MDI_princ* p = MDI_princ::instance();
    // Every entry named by the description is greyed on load, even one another transfer window has
    // already greyed.
    for (const QString& entree : description_.entrees)
        p->griser(entree);
}

void FenetreTransfert::decharger()
{
    if (MDI_princ* p = MDI_princ::instance())
        for (const QString& entree : description_.entrees)
            p->griser(entree, entreeTransfertGrisee(p, entree, this));
}

bool entreeTransfertGrisee(const MDI_princ* principale, const QString& entree, const FenetreTransfert* sortante)
{
    // A window that is closed but not yet deleted no longer holds its entries. With two windows
    // greying entry A, the first unload finds the second window, so A stays grey; the second
    // unload finds only a closed window or none, so A is re-enabled.
    for (QMdiSubWindow* sw : principale->zoneMdi()->subWindowList()) {
        const auto* f = qobject_cast<const FenetreTransfert*>(sw->widget());
        if (f && f != sortante && !f->estFermee() && f->griseEntree(entree))
            return true;
    }
    return false;
}

void FenetreTransfert::remplirPeriodes(QComboBox* liste)
{
    remplirListe(liste, *(MDI_princ::instance()->*description_.periodes), description_.champPeriode);
}

bool FenetreTransfert::preparer()
{
    MDI_princ* p = MDI_princ::instance();
    // The source list is refilled before the employer check, so it is current even when the
    // opening is refused.
    remplirPeriodes(source);
    if (p->rsEmployeur->nombre() == 0) {
        BoiteMessage(QStringLiteral("table employeur vide !!!!, opération non autorisée "), IconeExclamation);
        return false;
    }
    remplirListe(cmbemp, *p->rsEmployeur, QStringLiteral("num_emp"));
    // remplirListe blocks signals, so currentIndexChanged never fires after a refill, and the
    // button has to be re-evaluated here.
    ActiverAfficher();
    return true;
}

void FenetreTransfert::ActiverAfficher()
{
    // An index of -1 means no choice has been made.
    CmdAfficher->setEnabled(cmbemp->currentIndex() >= 0 && source->currentIndex() >= 0);
}

void FenetreTransfert::afficherEtat(bool lignesMontrees)
{
    // One flag switches the window between choosing and showing lines: the transfer controls
    // follow the flag and the choice controls take the opposite. It is false when the query found
    // no rows, which leaves the choice usable while Command1 already reads Annuler.
    cmdTransf->setEnabled(lignesMontrees);
    destination->setEnabled(lignesMontrees);
    cmbemp->setEnabled(!lignesMontrees);
    source->setEnabled(!lignesMontrees);
    CmdAfficher->setEnabled(!lignesMontrees);
}

// Shows every line of the employer in the source campaign or period, of
// every declaration: the lines a transfer copies.
void FenetreTransfert::CmdAfficher_Click()
{
    // The source period is converted by the description's valeurPeriode to the form of the key
    // column, and is carried together with the employer in requete.valeurs, apart from the SQL
    // text.
    const RequeteLignes requete = requeteLignesDuGroupe(
        *description_.declaration, {cmbemp->currentText(), description_.valeurPeriode(source->currentText())});
    // After a failed open the code goes on: the grid is rebound and the row count decides the
    // state.
    if (!lignes_->ouvrir(requete.sql, requete.valeurs))
        BoiteMessage(enPhrase(lignes_->derniereErreur()), IconeExclamation);
    DataGrid2->lier(lignes_);
    afficherEtat(lignes_->nombre() > 0);
    // The caption switches to Annuler even when no rows were found, and Command1_Click reads this
    // caption to choose between going back and closing.
    Command1->setText(LegendeAnnuler);
}

// The two choices are checked here, the destination's declarations and the
// lines by the transfer itself, which writes nothing unless every check
// passes and every line is copied.
void FenetreTransfert::cmdTransf_Click()
{
    if (destination->currentIndex() < 0) {
        BoiteMessage(description_.aucuneDestination, IconeInformation);
        return;
    }
    // The comparison is by index; both lists are filled by remplirPeriodes from the description's
    // set.
    if (destination->currentIndex() == source->currentIndex()) {
        BoiteMessage(description_.memePeriode, IconeExclamation);
        return;
    }
    MDI_princ* p = MDI_princ::instance();
    // The destination text is kept for the PrincipaleAbsente message built in refuser.
    const QString choisie = destination->currentText();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultatTransfert r = transfererLignes(
        p->cn, *description_.declaration, cmbemp->currentText(), description_.valeurPeriode(source->currentText()),
        description_.valeurPeriode(choisie), description_.numero);
    // The wait cursor covers only the transfer and is restored before any message box appears.
    QApplication::restoreOverrideCursor();
    if (r.issue != ResultatTransfert::Transfere) {
        refuser(r, choisie);
        return;
    }
    // The lines are stored for good: the program closes the database and ends.
    BoiteMessage(QStringLiteral("Transfert effectué avec succès, veuillez redemarrer l'application SVP"), IconeInformation);
    // The window's set is closed before p->terminer ends the program.
    lignes_->fermer();
    p->terminer();
}

void FenetreTransfert::refuser(const ResultatTransfert& r, const QString& destinationChoisie)
{
    const DescriptionTransfert& d = description_;
    switch (r.issue) {
    // The caller never passes Transfere here, but the case keeps every issue handled by the
    // switch.
    case ResultatTransfert::Transfere: return;
    case ResultatTransfert::EnteteAbsente: BoiteMessage(d.enteteAbsente, IconeExclamation); return;
    case ResultatTransfert::PrincipaleAbsente:
        BoiteMessage(d.principaleAbsente + destinationChoisie + QStringLiteral(",   non principale !!"), IconeExclamation);
        return;
    case ResultatTransfert::LignesExistantes: BoiteMessage(d.lignesExistantes, IconeExclamation, d.titreControle); return;
    case ResultatTransfert::SalariesEnDouble:
        BoiteMessage(d.refusSalariesEnDouble + QStringLiteral("\r\n") + r.salariesEnDouble.join(QStringLiteral("\r\n")),
                     IconeExclamation, d.titreControle);
        return;
    case ResultatTransfert::EntetesManquantes: {
        QStringList numeros;
        // The missing numbers become one comma-separated list in %1; for example, {2, 5} gives "2,
        // 5".
        for (int n : r.numerosManquants)
            numeros << QString::number(n);
        BoiteMessage(d.refusNumerosManquants.arg(numeros.join(QStringLiteral(", "))), IconeExclamation,
                     d.titreControle);
        return;
    }
    case ResultatTransfert::Echec: {
        const QString cause =
            r.ligneEnEchec > 0
                ? phraseSur(QStringLiteral("Ligne %1 (salarié %2)").arg(r.ligneEnEchec).arg(r.salarieEnEchec), r.erreur)
                : enPhrase(r.erreur);
        BoiteMessage(QStringLiteral("Transfert non effectué, aucune ligne n'a été copiée.\r\n") + cause,
                     IconeExclamation);
        return;
    }
    }
}

void FenetreTransfert::Command1_Click()
{
    // The caption is the state: any text other than Annuler means the window closes.
    if (Command1->text() != LegendeAnnuler) {
        fermer();
        return;
    }
    // Back to the choice: the employer and the source stay chosen.
    Command1->setText(LegendeFermer);
    afficherEtat(false);
    {
        // Under the blocker, clearing the destination emits no index change.
        const QSignalBlocker bloque(destination);
        destination->setCurrentIndex(-1);
    }
    // Closing the set and then rebinding the grid leaves the grid empty.
    lignes_->fermer();
    DataGrid2->lier(lignes_);
}
