#include "ci/BranchementCi.h"

#include "ci/FrmEntCi.h"
#include "core/MDI_princ.h"

void brancherCi()
{
    enregistrerOuverture(QStringLiteral("wTraitCi"), [](MDI_princ* p) {
        FrmEntCi::afficher(p);
        p->griser(QStringLiteral("wTraitCi"));
    });
}
