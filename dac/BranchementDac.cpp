#include "dac/BranchementDac.h"

#include "core/MDI_princ.h"
#include "dac/frmDecNom.h"
#include "dac/frmexpdac.h"

void brancherDac()
{
    // The header window greys its entry itself when it loads. The submenu
    // holding the entry is greyed in the menu definition.
    enregistrerOuverture(QStringLiteral("wTraitDecNom"), [](MDI_princ* p) { frmDecNom::afficher(p); });
    // The line transfer greys both line-transfer entries while it is open,
    // from its load; its entry stands in the same submenu.
    enregistrerOuverture(QStringLiteral("wTransLgDac"), [](MDI_princ* p) { frmexpdac::afficher(p); });
}
