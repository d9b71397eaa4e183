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
// installs, and after them the program's own French for the words of the
// file and print dialogs that those translations lack ("Dossier" in the file
// dialogs, TraductionComplementaire.h). False when Qt's translations are not
// there: those texts then stay in English.
bool installerTraductionsQt();

// The Enter key, the same in every window of the program and the tests:
// - Enter, and the keypad's Enter, with no other modifier, press the push
//   button that has the focus, in every window, dialogs included, whether or
//   not the button is auto-default, and so the tool button that has it (the
//   print preview's bar);
// - with no push button focused, Enter in a dialog of the program presses
//   only a default button the program set (setDefault), never one that Qt
//   would choose by itself: each time such a dialog is shown, its other push
//   buttons are made not auto-default, so that Qt neither makes one the
//   default on showing the dialog nor while it has the focus. The key stays
//   a field's own (a multi-line text starts a line, a line edit emits
//   returnPressed). Qt's own dialogs (message boxes, file, print, print
//   preview, page setup, input and progress dialogs) keep their default
//   buttons;
// - a held Enter acts once: its repeated presses (marked as repeated, or, as
//   X11 often sends them, each at the very time of a release of the key)
//   press no button, neither the focused one nor a default one, nor that of
//   the box its first press opened; a multi-line text takes them as new
//   lines, one per repeat, as the keyboard sends them through the window.
void installerToucheEntree();

// The Escape key, the same in every window of the program and the tests: it
// does what the window's close button does at that moment, the button the
// window declared (declarerBoutonFermer, Fenetres.h). In a window that shows
// one, dialogs and child windows of the main window alike, Escape clicks it
// under whatever caption it shows ("Fermer", or "Annuler" while a line is
// edited), and does nothing while it is disabled; a window without one keeps
// Qt's behaviour (a dialog is rejected). A widget that takes Escape for
// itself (an open list) keeps it, and Qt's own dialogs (message boxes, file,
// print and preview dialogs) keep their own Escape. A held Escape acts once:
// its repeated presses (judged as Enter's are) act nowhere, neither in the
// window under the one its first press closed nor under the box it
// dismissed.
void installerToucheEchap();

// All four.
void preparerInterface();
