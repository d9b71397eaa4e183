#pragma once

#include "core/DialogueTotauxDeclares.h"

// The DAC header modification dialog (captioned "Modifier en-tête DAS"):
// corrects the declared total of wage bases (Assiette) and the declared
// number of employees (Effectif_Total) of the header selected in the DAC
// header window; the computed totals are not touched.
class frm_mod_Dec_Nom : public DialogueTotauxDeclares {
    Q_OBJECT
public:
    explicit frm_mod_Dec_Nom(QWidget* parent = nullptr);
};
