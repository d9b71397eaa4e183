#include "das/BranchementDas.h"

#include "core/MDI_princ.h"
#include "das/frm_add_lndas.h"
#include "das/frm_modif_lndas.h"
#include "das/frmentdas.h"
#include "das/frmlndas.h"

void brancherDas()
{
    // The header window greys its entry itself when it loads.
    enregistrerOuverture(QStringLiteral("wdas"), [](MDI_princ* p) { frmentdas::afficher(p); });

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
