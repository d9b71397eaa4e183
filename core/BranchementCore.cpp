#include "core/BranchementCore.h"

#include "core/FrmGenCle.h"
#include "core/MDI_princ.h"

void brancherCore()
{
    // The key generator is a window of its own, outside the main window's
    // area, and greys no menu entry.
    enregistrerOuverture(QStringLiteral("wGen"), [](MDI_princ* p) { FrmGenCle::afficher(p); });
}
