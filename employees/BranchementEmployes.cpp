#include "employees/BranchementEmployes.h"

#include "core/MDI_princ.h"
#include "employees/FrmImpNat.h"
#include "employees/FrmImpSal.h"
#include "employees/frmsalarie.h"

void brancherEmployes()
{
    // The two imports are modal and grey no menu entry.
    enregistrerOuverture(QStringLiteral("wImpFichSal"), [](MDI_princ* p) { FrmImpSal(p).exec(); });
    enregistrerOuverture(QStringLiteral("wImpTabNat"), [](MDI_princ* p) { FrmImpNat(p).exec(); });
    // The employee list greys its entry itself when it loads.
    enregistrerOuverture(QStringLiteral("wsal"), [](MDI_princ* p) { frmsalarie::afficher(p, true); });
}
