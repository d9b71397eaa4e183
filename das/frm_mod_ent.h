#pragma once

#include "core/DialogueTotauxDeclares.h"

// The DAS header modification dialog ("Modifier en-tête DAS"): corrects the
// declared total of annual wages and the declared number of employees of the
// header selected in the DAS header window.
class frm_mod_ent : public DialogueTotauxDeclares {
    Q_OBJECT
public:
    explicit frm_mod_ent(QWidget* parent = nullptr);
};
