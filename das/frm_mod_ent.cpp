/*
 * Sets up the shared declared-totals dialog for DAS headers with its object name, title and two
 * total columns.
 */
#include "das/frm_mod_ent.h"

namespace {
DescriptionTotauxDeclares descriptionModificationDas()
{
    return {QStringLiteral("frm_mod_ent"), QStringLiteral("Modifier en-tête DAS"), QStringLiteral("sum_annuel"),
            QStringLiteral("total_salarie")};
}
} // namespace

frm_mod_ent::frm_mod_ent(QWidget* parent) : DialogueTotauxDeclares(descriptionModificationDas(), parent) {}
