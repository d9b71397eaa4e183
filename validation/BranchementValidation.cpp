#include "validation/BranchementValidation.h"

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "validation/FrmDacValide.h"
#include "validation/FrmDasValide.h"
#include "validation/FrmFileCI.h"

namespace {
// A check window opens as a child of the main window; its entry stays greyed
// until the window closes.
template <class Fenetre> void brancher(const QString& entree)
{
    enregistrerOuverture(entree, [entree](MDI_princ* principale) {
        auto* fenetre = new Fenetre;
        principale->afficherEnfant(fenetre);
        CentrerForm(fenetre);
        principale->griser(entree);
    });
}
} // namespace

void brancherValidation()
{
    brancher<FrmDasValide>(QStringLiteral("wvalidate"));   // "Validation du fichier DAS"
    brancher<FrmFileCI>(QStringLiteral("wValidListNom"));  // "Validation du Fichier Liste Nominative"
    brancher<FrmDacValide>(QStringLiteral("wValideDac"));  // "Validation de la DAC NOMINATIVE"
}
