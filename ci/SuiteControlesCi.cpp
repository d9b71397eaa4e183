/*
 * Asks controle for the first failing step from etape on. Any other refusal shows its message and
 * focus and ends the run with false. A question continues only if repondre agrees, so the result
 * is true only when controle finally accepts.
 */
#include "ci/SuiteControlesCi.h"

#include <QWidget>

#include "platform/BoiteMessage.h"

bool suivreControlesCi(QWidget* fenetre, const std::function<ControleCi(int depuis)>& controle,
                       const std::function<bool(const ControleCi& question, bool oui)>& repondre)
{
    for (int etape = 1;;) {
        const ControleCi c = controle(etape);
        if (c.accepte())
            return true;
        if (c.issue == ControleCi::Question) {
            if (!repondre(c, BoiteMessage(c.message, BoutonsOuiNon, c.titre) == RepOui))
                return false;
            // Going on from c.etape rather than from etape skips the steps that controle already
            // found passing on this call.
            etape = c.etape + 1;
            continue;
        }
        BoiteMessage(c.message, IconeExclamation);
        // The window's own field, named by the check.
        if (QWidget* champ = c.focus.isEmpty() ? nullptr : fenetre->findChild<QWidget*>(c.focus))
            champ->setFocus();
        return false;
    }
}
