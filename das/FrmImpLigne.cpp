/*
 * Offers a modal dialog that imports a DAS file chosen by the user. A click on CmdImport opens the
 * file dialog and disables the button. It sets a wait cursor, recorded in sablier_, and runs
 * importerFichierDas with a callback that moves the progress bar. Every outcome then rereads the
 * shared record sets and goes through finirImport, which hides the bar, restores the cursor once
 * and enables the button again. Only a successful import closes the dialog, after its two
 * information boxes.
 */
#include "das/FrmImpLigne.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/EtatMenu.h"
#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "das/ImportDas.h"
#include "platform/BoiteMessage.h"
#include "platform/DialoguesFichier.h"
#include "platform/Fenetres.h"
#include "platform/JeuEnregistrements.h"

namespace {
const QString MessageEchec = QStringLiteral("Fichier incorrect! Importation échouée!!");

// Every shared record set an import writes to, read again once the import
// is stored or undone, so that no window shows a row that is not there.
void relireJeux(MDI_princ* p)
{
    // Only the sets that are open are reread; a closed one is read afresh whenever it opens.
    for (JeuEnregistrements* rs : {p->rsEmployeur, p->rsAnnee, p->rsEnteteDas, p->rsSalarie, p->rsLigneDas})
        if (rs->estOuvert())
            rs->relire();
}
} // namespace

FrmImpLigne::FrmImpLigne(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImpLigne"));
    setWindowTitle(QStringLiteral("Importation données DAS"));
    setModal(true);

    Label2 = new QLabel(QStringLiteral("Veuillez sélectionner le fichier à importer en cliquant sur le bouton :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    CmdImport = new QPushButton(QStringLiteral("Importer..."), this);
    CmdImport->setObjectName(QStringLiteral("CmdImport"));
    Command1 = new QPushButton(QStringLiteral("Fermer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    declarerBoutonFermer(Command1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    // With a range of 0 to 5, avancerProgression makes the value cycle 1, 2, 3, 4, 5, 1, and so
    // on.
    ProgressBar1->setRange(0, 5);
    ProgressBar1->hide();

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(CmdImport);
    boutons->addWidget(Command1);
    boutons->addStretch();
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Label2);
    disposition->addLayout(boutons);
    disposition->addWidget(ProgressBar1);
    disposition->addStretch();

    connect(CmdImport, &QPushButton::clicked, this, &FrmImpLigne::CmdImport_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmImpLigne::Command1_Click);

    definirTailleTwips(this, 4750, 2400);
    CentrerForm(this);
}

// Closes the dialog as rejected.
void FrmImpLigne::Command1_Click() { reject(); }

void FrmImpLigne::avancerProgression()
{
    // The bar only shows that the import goes on: it runs 1 to 5 and starts again.
    if (ProgressBar1->value() >= ProgressBar1->maximum())
        ProgressBar1->setValue(0);
    ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void FrmImpLigne::finirImport()
{
    ProgressBar1->hide();
    // The sablier_ flag makes the restore match the single setOverrideCursor, so a second call to
    // finirImport cannot pop a cursor that this dialog never pushed.
    if (sablier_) {
        QApplication::restoreOverrideCursor();
        sablier_ = false;
    }
    CmdImport->setEnabled(true);
}

void FrmImpLigne::echouer(const QString& message, const QString& titre)
{
    finirImport();
    BoiteMessage(message, IconeExclamation, titre);
}

void FrmImpLigne::CmdImport_Click()
{
    const ChoixFichier choix = DialogueOuvrir(this, QString(), QString());
    // Cancelling the file dialog ends here with nothing started; finirImport only confirms the
    // idle state.
    if (!choix.choisi) {
        finirImport();
        return;
    }
    // Disabled for the length of the import so that a second click cannot start another.
    CmdImport->setEnabled(false);
    MDI_princ* p = MDI_princ::instance();

    // The file is read line by line and stored as it is read; its first
    // wrong line ends the import.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sablier_ = true;
    ProgressBar1->setValue(1);
    ProgressBar1->show();
    const ResultatImportDas r =
        importerFichierDas(p->cn, choix.chemin, QDate::currentDate().year(), [this] { avancerProgression(); });
    // Reread before the outcome is looked at, whatever it is, so that the windows show what the
    // import left in the tables.
    relireJeux(p);
    switch (r.issue) {
    case ResultatImportDas::AnneeIncorrecte:
        echouer(QStringLiteral("L'année de campagne de cette DAS est incorrecte"),
                QStringLiteral("Interruption de l'importation"));
        return;
    case ResultatImportDas::EnteteExistante:
        echouer(QStringLiteral("Veuillez supprimer l'entête DAS saisie, avant importation DAS !"));
        return;
    case ResultatImportDas::Incorrect:
    // Both outcomes show the same message, followed by the importer's error text.
    case ResultatImportDas::Echec: echouer(MessageEchec + QStringLiteral("\r\n") + r.erreur.texte()); return;
    case ResultatImportDas::Importe: break;
    }

    finirImport();
    BoiteMessage(QStringLiteral("Importation du fichier DAS effectuée avec succès!"), IconeInformation);
    // Shown after the success box, naming the employer from the imported header.
    BoiteMessage(QStringLiteral("Veuillez complèter les informations de cet employeur SVP  :  ") + r.entete.numEmp,
                 IconeInformation);
    actualiserTraitementDas(p);
    // Closes the dialog as accepted, which only happens after a successful import.
    accept();
}
