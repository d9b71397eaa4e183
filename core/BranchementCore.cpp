#include "core/BranchementCore.h"

#include "core/FrmGenCle.h"
#include "core/Frm_BNQ.h"
#include "core/Frm_imp.h"
#include "core/MDI_princ.h"
#include "core/frmPeriode.h"
#include "core/frmannee.h"

void brancherCore()
{
    // The lists' own loads grey their entries and disable "Modifier" and
    // "Supprimer" on an empty table; the entries do it as well, so that a
    // list brought back to the front gets the same state.
    enregistrerOuverture(QStringLiteral("wImp"), [](MDI_princ* p) {
        Frm_imp* liste = Frm_imp::afficher(p);
        if (p->rsEmployeur->nombre() == 0)
            liste->activerBoutonsLigne(false);
    });
    enregistrerOuverture(QStringLiteral("wbnq"), [](MDI_princ* p) {
        Frm_BNQ* liste = Frm_BNQ::afficher(p);
        if (p->rsBanque->nombre() == 0)
            liste->activerBoutonsLigne(false);
        p->griser(QStringLiteral("wbnq"));
    });
    enregistrerOuverture(QStringLiteral("wannee"), [](MDI_princ* p) {
        frmannee::afficher(p);
        p->griser(QStringLiteral("wannee"));
    });
    enregistrerOuverture(QStringLiteral("wPeriode"), [](MDI_princ* p) {
        frmPeriode::afficher(p);
        p->griser(QStringLiteral("wPeriode"));
    });
    // The key generator is a window of its own, outside the main window's
    // area, and greys no menu entry.
    enregistrerOuverture(QStringLiteral("wGen"), [](MDI_princ* p) { FrmGenCle::afficher(p); });
}
