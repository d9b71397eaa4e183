#include "das/BranchementDas.h"

#include "core/Frm_imp.h"
#include "core/MDI_princ.h"
#include "das/FrmImpLigne.h"
#include "das/frm_add_lndas.h"
#include "das/frm_modif_lndas.h"
#include "das/frmentdas.h"
#include "das/frmexpdas.h"
#include "das/frmlndas.h"

void brancherDas()
{
    // The header window greys its entry itself when it loads.
    enregistrerOuverture(QStringLiteral("wdas"), [](MDI_princ* p) { frmentdas::afficher(p); });
    // The line transfer greys its entry itself when it loads.
    enregistrerOuverture(QStringLiteral("wTransfLgDas"), [](MDI_princ* p) { frmexpdas::afficher(p); });
    // The import of an older DAS file is modal and greys no menu entry; once
    // a file is imported the employer list opens, so that the clerk
    // completes the employer.
    enregistrerOuverture(QStringLiteral("wImpDas"), [](MDI_princ* p) {
        if (FrmImpLigne(p).exec() == QDialog::Accepted)
            Frm_imp::afficher(p);
    });

    // The line dialogs of the lines window, each shown modally over it.
    frmlndas::definirOuvertureAjout([](frmlndas& lignes) {
        frm_add_lndas dialogue(lignes);
        dialogue.preparer();
        dialogue.exec();
    });
    frmlndas::definirOuvertureModification([](frmlndas& lignes) {
        frm_modif_lndas dialogue(lignes);
        dialogue.remplir();
        dialogue.exec();
    });
}
