#pragma once

#include <QString>

// The look and the language of the standard parts of the interface, set once
// at start by the program and by the tests alike, right after the
// application object is made.

// The application font: the 8-point Tahoma, whose letters have the widths of
// the face the windows were drawn for, when the system has it or the Wine
// fonts package ships it; otherwise the platform's own font stays, and sizes
// given in twips grow by its measure (see Dimensions.h). The family set.
QString installerPolice();

// Qt's own French texts (standard buttons and dialogs: "Oui", "Non",
// "Annuler", "Ouvrir", "Imprimer"), from the Qt translations the system
// installs. False when they are not there: those texts then stay in English.
bool installerTraductionsQt();

// Enter, and the keypad's Enter, press the focused push button in every
// window, as they do in a dialog. A dialog keeps its own handling: there the
// key presses the focused button or the default one as Qt decides.
void installerToucheEntree();

// All three.
void preparerInterface();
