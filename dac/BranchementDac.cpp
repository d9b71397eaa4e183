#include "dac/BranchementDac.h"

#include "core/MDI_princ.h"
#include "dac/frmDecNom.h"
#include "dac/frm_add_Lndac.h"
#include "dac/frm_modif_lndac.h"
#include "dac/frmexpdac.h"
#include "dac/frmlndac.h"

void brancherDac()
{
    // The header window greys its entry itself when it loads. The submenu
    // holding the entry is greyed in the menu definition.
    enregistrerOuverture(QStringLiteral("wTraitDecNom"), [](MDI_princ* p) { frmDecNom::afficher(p); });
    // The line transfer greys both line-transfer entries while it is open,
    // from its load; its entry stands in the same submenu.
    enregistrerOuverture(QStringLiteral("wTransLgDac"), [](MDI_princ* p) { frmexpdac::afficher(p); });

    // The line dialogs of the lines window, each shown modally over it.
    frmlndac::definirOuvertureAjout([](frmlndac& lignes) {
        frm_add_Lndac dialogue(lignes);
        dialogue.CptZChoisi = 1;
        dialogue.NumeroDeLaListe = false;
        dialogue.exec();
    });
    frmlndac::definirOuvertureModification([](frmlndac& lignes) {
        frm_modif_lndac dialogue(lignes);
        dialogue.remplir();
        dialogue.exec();
    });
}
