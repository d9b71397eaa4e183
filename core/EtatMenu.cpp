#include "core/EtatMenu.h"

#include "core/MDI_princ.h"
#include "platform/Connexion.h"

bool traitementDasPossible(Connexion& cn)
{
    // Read from the tables themselves, whatever order or filter a window
    // gave the shared record sets.
    bool ok = false;
    const QVariant v = cn.valeur(
        QStringLiteral("select exists (select 1 from annee) and exists (select 1 from employeur)"), {}, &ok);
    return ok && v.toInt() == 1;
}

void actualiserTraitementDas(MDI_princ* principale)
{
    if (principale)
        principale->griser(QStringLiteral("wdas"), !traitementDasPossible(principale->cn));
}
