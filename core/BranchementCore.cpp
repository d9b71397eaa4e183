#include "core/BranchementCore.h"

#include "core/FrmGenCle.h"
#include "core/Frm_BNQ.h"
#include "core/Frm_imp.h"
#include "core/MDI_princ.h"
#include "core/frmPeriode.h"
#include "core/frmannee.h"

void brancherCore()
{
    enregistrerOuverture(QStringLiteral("wImp"), [](MDI_princ* p) { Frm_imp::afficher(p); });
    enregistrerOuverture(QStringLiteral("wbnq"), [](MDI_princ* p) { Frm_BNQ::afficher(p); });
    enregistrerOuverture(QStringLiteral("wannee"), [](MDI_princ* p) { frmannee::afficher(p); });
    enregistrerOuverture(QStringLiteral("wPeriode"), [](MDI_princ* p) { frmPeriode::afficher(p); });
    // The key generator is a window of its own, outside the main window's
    // area, and greys no menu entry.
    enregistrerOuverture(QStringLiteral("wGen"), [](MDI_princ* p) { FrmGenCle::afficher(p); });
}
