#include "das/BranchementDas.h"

#include "core/MDI_princ.h"
#include "das/frmentdas.h"

void brancherDas()
{
    // The header window greys its entry itself when it loads.
    enregistrerOuverture(QStringLiteral("wdas"), [](MDI_princ* p) { frmentdas::afficher(p); });
}
