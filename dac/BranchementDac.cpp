#include "dac/BranchementDac.h"

#include "core/MDI_princ.h"
#include "dac/frmDecNom.h"

void brancherDac()
{
    // The header window greys its entry itself when it loads. The submenu
    // holding the entry is greyed in the menu definition.
    enregistrerOuverture(QStringLiteral("wTraitDecNom"), [](MDI_princ* p) { frmDecNom::afficher(p); });
}
