/*
 * Runs the import of an employee file from a modal dialog and shows its counts. CmdImport_Click
 * asks for the file, disables the button, sets a wait cursor and calls importerFichierSalaries,
 * passing avancerProgression as the per-line callback so that the bar moves while lines are
 * stored. A failure goes through echouer, which re-reads the main window's shared salarie and
 * employeur record sets and shows the cause. A success fills the three labels and re-reads the
 * same sets. Every path ends in finirImport, which hides the bar, gives the cursor back and
 * enables the button again.
 */
#include "employees/FrmImpSal.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/EtatMenu.h"
#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "employees/ImportSalaries.h"
#include "platform/BoiteMessage.h"
#include "platform/DialoguesFichier.h"
#include "platform/Fenetres.h"

FrmImpSal::FrmImpSal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImpSal"));
    setWindowTitle(QStringLiteral("Importation de salariés"));
    setModal(true);

    auto* invite = new QLabel(QStringLiteral("Veuillez sélectionner le fichier à importer en cliquant sur le bouton :"), this);
    invite->setWordWrap(true);
    CmdImport = new QPushButton(QStringLiteral("Importer..."), this);
    CmdImport->setObjectName(QStringLiteral("CmdImport"));

    auto* cadre = new QGroupBox(QStringLiteral("Résultats de l'Importation :"), this);
    auto* grille = new QGridLayout(cadre);
    LabSalAdd = new QLabel(cadre);
    LabSalAdd->setObjectName(QStringLiteral("LabSalAdd"));
    LabSalIgn = new QLabel(cadre);
    LabSalIgn->setObjectName(QStringLiteral("LabSalIgn"));
    LabTot = new QLabel(cadre);
    LabTot->setObjectName(QStringLiteral("LabTot"));
    grille->addWidget(new QLabel(QStringLiteral("Salariés Ajoutés :"), cadre), 0, 0);
    grille->addWidget(LabSalAdd, 0, 1);
    grille->addWidget(new QLabel(QStringLiteral("Salariés Ignorés :"), cadre), 1, 0);
    grille->addWidget(LabSalIgn, 1, 1);
    grille->addWidget(new QLabel(QStringLiteral("Total :"), cadre), 2, 0);
    grille->addWidget(LabTot, 2, 1);
    grille->setColumnStretch(1, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    // The range is 0 to 5 with the text hidden: no total is ever passed to the bar, so it shows
    // activity rather than a share of the file.
    ProgressBar1->setRange(0, 5);
    ProgressBar1->hide();

    Command1 = new QPushButton(QStringLiteral("Fermer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    declarerBoutonFermer(Command1);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(invite);
    disposition->addWidget(CmdImport, 0, Qt::AlignHCenter);
    disposition->addWidget(cadre);
    disposition->addWidget(ProgressBar1);
    disposition->addStretch();
    disposition->addWidget(Command1, 0, Qt::AlignHCenter);

    connect(CmdImport, &QPushButton::clicked, this, &FrmImpSal::CmdImport_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmImpSal::Command1_Click);

    // Load.
    LabSalAdd->clear();
    LabSalIgn->clear();
    LabTot->clear();
    definirTailleTwips(this, 4635, 4275);
    CentrerForm(this);
}

void FrmImpSal::Command1_Click() { close(); }

void FrmImpSal::avancerProgression()
{
    // The bar only shows that reading goes on: it runs 1 to 5 and starts again.
    if (ProgressBar1->value() >= ProgressBar1->maximum())
        ProgressBar1->setValue(0);
    // Example: at 5 the value goes back to 0 and then becomes 1. Since CmdImport_Click starts the
    // bar at 1, the first callback shows 2, and the cycle runs 2, 3, 4, 5, 1, 2 and so on.
    ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void FrmImpSal::finirImport()
{
    ProgressBar1->hide();
    // sablier_ pairs this restore with the single setOverrideCursor of CmdImport_Click. Qt keeps
    // override cursors on a stack, and finirImport is also reached when no cursor was set, so an
    // unpaired restore would pop a cursor set elsewhere.
    if (sablier_) {
        QApplication::restoreOverrideCursor();
        sablier_ = false;
    }
    CmdImport->setEnabled(true);
}

void FrmImpSal::echouer(const ErreurImport& erreur)
{
    // Nothing of the file is stored any more: the shared record sets are read
    // again so that no window goes on showing a row that was undone.
    if (MDI_princ* p = MDI_princ::instance()) {
        if (p->rsSalarie->estOuvert())
            p->rsSalarie->relire();
        if (p->rsEmployeur->estOuvert())
            p->rsEmployeur->relire();
    }
    CmdImport->setEnabled(true);
    BoiteMessage(QStringLiteral("Fichier incorrect! Importation échouée!!") + QStringLiteral("\r\n") + erreur.texte(),
                 IconeExclamation);
    finirImport();
}

void FrmImpSal::CmdImport_Click()
{
    // Both counts go back to 0 first and are set only after a success, so after a cancel or a
    // failure salariesAjoutes and salariesIgnores read 0.
    ajoutes_ = 0;
    ignores_ = 0;
    const ChoixFichier choix = DialogueOuvrir(this, QString(), QString());
    if (!choix.choisi) {
        // Cancelling the file dialog still calls finirImport. sablier_ is false at this point, so
        // no cursor is restored.
        finirImport();
        return;
    }
    CmdImport->setEnabled(false);
    MDI_princ* p = MDI_princ::instance();
    if (!p) {
        // The 0 stands for no line of the file.
        echouer({0, QStringLiteral("la base de données n'est pas ouverte.")});
        return;
    }

    // The file is read line by line and stored as it is read; its first
    // wrong line ends the import.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sablier_ = true;
    ProgressBar1->show();
    ProgressBar1->setValue(1);
    // The call returns only once the whole file is committed or rolled back. On a failure
    // r.ajoutes and r.ignores are already 0.
    const ResultatImportSalaries r = importerFichierSalaries(p->cn, choix.chemin, [this] { avancerProgression(); });
    if (!r.reussi) {
        echouer(r.erreur);
        return;
    }
    ajoutes_ = r.ajoutes;
    ignores_ = r.ignores;

    // Every message comes once the file is stored for good.
    if (r.employeurAjoute) {
        if (p->rsEmployeur->estOuvert())
            p->rsEmployeur->relire();
        // leftJustified pads the company name with spaces to 40 characters; a longer name is kept
        // whole.
        BoiteMessage(QStringLiteral("Employeur: ") + r.employeur.numEmp + QStringLiteral("\r\n")
                         + r.employeur.raisonSociale.leftJustified(40) + QStringLiteral("\r\n")
                         + QStringLiteral("ajouté."),
                     IconeInformation);
        actualiserTraitementDas(p);
    }
    LabSalAdd->setText(QString::number(ajoutes_));
    LabSalIgn->setText(QString::number(ignores_));
    // The sum is taken as qint64 so that two large int counts cannot overflow the total.
    LabTot->setText(QString::number(qint64(ajoutes_) + ignores_));
    BoiteMessage(QStringLiteral("Lecture Du Fichier Effectuée Avec Succès !  Résultat Affiché !"), IconeInformation);
    // The salarie set is re-read last, after the success message, so that the shared set holds the
    // rows just committed.
    if (p->rsSalarie->estOuvert())
        p->rsSalarie->relire();
    finirImport();
}
