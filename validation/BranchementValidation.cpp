#include "validation/BranchementValidation.h"

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "validation/FrmDasValide.h"

void brancherValidation()
{
    // "Validation du fichier DAS": the check window as a child of the main
    // window; its entry stays greyed until the window closes.
    enregistrerOuverture(QStringLiteral("wvalidate"), [](MDI_princ* principale) {
        auto* fenetre = new FrmDasValide;
        principale->afficherEnfant(fenetre);
        CentrerForm(fenetre);
        principale->griser(QStringLiteral("wvalidate"));
    });
}
