/*
 * Sets up the shared declared-totals dialog for a DAC header: its object name, its caption and the
 * two columns it edits.
 */
#include "dac/frm_mod_Dec_Nom.h"

namespace {
DescriptionTotauxDeclares descriptionModificationDac()
{
    return {QStringLiteral("frm_mod_Dec_Nom"), QStringLiteral("Modifier en-tête DAS"), QStringLiteral("Assiette"),
            QStringLiteral("Effectif_Total")};
}
} // namespace

frm_mod_Dec_Nom::frm_mod_Dec_Nom(QWidget* parent) : DialogueTotauxDeclares(descriptionModificationDac(), parent) {}
