/*
 * A modal dialog with two buttons: one closes it, the other imports the nationality reference file
 * into the database through importerNationalites and the main window's connection. Each outcome of
 * the import gets its own message box. After a failure or a success, the main window's nationality
 * set is read again when it is open, so the employee windows list what the table now holds.
 */
#include "employees/FrmImpNat.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "employees/ImportNationalites.h"
#include "platform/BoiteMessage.h"
#include "platform/Chemins.h"
#include "platform/Fenetres.h"
#include "platform/RaisonSysteme.h"

FrmImpNat::FrmImpNat(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImpNat"));
    setWindowTitle(QStringLiteral("Importation table Nationalité"));
    setModal(true);

    CmdImport = new QPushButton(QStringLiteral("Importer..."), this);
    CmdImport->setObjectName(QStringLiteral("CmdImport"));
    Command1 = new QPushButton(QStringLiteral("Fermer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    declarerBoutonFermer(Command1);
    auto* disposition = new QHBoxLayout(this);
    disposition->addWidget(CmdImport);
    disposition->addWidget(Command1);

    connect(CmdImport, &QPushButton::clicked, this, &FrmImpNat::CmdImport_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmImpNat::Command1_Click);

    // Load.
    definirTailleTwips(this, 4300, 1560);
    CentrerForm(this);
}

void FrmImpNat::Command1_Click() { close(); }

void FrmImpNat::CmdImport_Click()
{
    MDI_princ* p = MDI_princ::instance();
    // Without the main window there is no connection, so the click does nothing.
    if (!p)
        return;
    const ResultatImportNationalites r = importerNationalites(p->cn, Chemins::reference(FichierNationalites));
    switch (r.etat) {
    case ResultatImportNationalites::FichierAbsent:
        BoiteMessage(QStringLiteral("Fichier Country Inexistant! Importation échouée!!"), IconeExclamation);
        return;
    case ResultatImportNationalites::TableRemplie:
        BoiteMessage(QStringLiteral("l'importation a été déja effectué"), IconeExclamation);
        return;
    case ResultatImportNationalites::Echec: {
        // Nothing was stored: the employee windows must not list a
        // nationality that the rollback undid.
        if (p->rsNationalite->estOuvert())
            p->rsNationalite->relire();
        // The line number is shown only when the import reports one above zero; otherwise only the
        // file's name is given.
        const QString ou = r.ligne > 0 ? QStringLiteral("%1, ligne %2").arg(FichierNationalites).arg(r.ligne)
                                       : FichierNationalites;
        BoiteMessage(QStringLiteral("Importation de la table nationalité échouée, rien n'a été enregistré.\r\n")
                         + phraseSur(ou, r.cause),
                     IconeExclamation);
        return;
    }
    case ResultatImportNationalites::Fait:
        BoiteMessage(QStringLiteral("Table nationalité importée Avec Succès. "), IconeInformation);
        // Reading the set again makes the employee windows' nationality lists include the rows
        // just imported.
        if (p->rsNationalite->estOuvert())
            p->rsNationalite->relire();
        return;
    }
}
