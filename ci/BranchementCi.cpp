/*
 * Wires the CI screens into the program: the main window's opener for wTraitCi, and the openers of
 * the add and modify dialogs for the lines window.
 */
#include "ci/BranchementCi.h"

#include "ci/FrmEntCi.h"
#include "ci/frm_add_LnCi.h"
#include "ci/frm_modif_lnCi.h"
#include "ci/frmlnCi.h"
#include "core/MDI_princ.h"

void brancherCi()
{
    // Shows the header window, then calls griser on the main window with the same name.
    enregistrerOuverture(QStringLiteral("wTraitCi"), [](MDI_princ* p) {
        FrmEntCi::afficher(p);
        p->griser(QStringLiteral("wTraitCi"));
    });
    // The line dialogs, modal over the lines window they work for.
    frmlnCi::definirOuvertureAjout([](frmlnCi& lignes) {
        frm_add_LnCi f(lignes, &lignes);
        f.exec();
    });
    frmlnCi::definirOuvertureModification([](frmlnCi& lignes) {
        frm_modif_lnCi f(lignes, &lignes);
        f.exec();
    });
}
