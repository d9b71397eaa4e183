#pragma once

#include <QString>
#include <functional>

#include "ci/ControlesEnteteCi.h"

class QWidget;

// Runs the checks of a CI window from step 1 to the end, as its user meets
// them. controle(depuis) gives the first step, from depuis on, that does not
// pass. A question is asked (Yes and No, no icon, under its title) and
// repondre(question, oui) says whether to go on with the next step; a refusal
// shows its message (exclamation) and takes the focus to the field of
// fenetre that it names. True when every step passed.
bool suivreControlesCi(QWidget* fenetre, const std::function<ControleCi(int depuis)>& controle,
                       const std::function<bool(const ControleCi& question, bool oui)>& repondre);
