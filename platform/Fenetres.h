#pragma once

#include <QList>

class QPushButton;
class QWidget;

// What the program knows of its windows as the clerk sees them, the same in
// every folder.

// The window a control belongs to as the clerk sees it: its own top-level
// window (a dialog, a message box, the main window), or the child window of
// the main window's work area that holds it, that is the frame
// (QMdiSubWindow) with its title bar, which the form inside belongs to as
// every control of it does. A window gives itself.
QWidget* fenetreVue(const QWidget* controle);

// The Tab order of controls of one window: each comes next after the one
// before it in the list.
void ordonnerTabulation(const QList<QWidget*>& ordre);

// The button that closes a window ("Fermer"), declared so by the window that
// makes it. The button keeps that role under any caption the window gives it
// later: a window that turns its "Fermer" into "Annuler" while a line is
// edited leaves it its role, and Escape then does what "Annuler" does
// (installerToucheEchap, Interface.h).
void declarerBoutonFermer(QPushButton* bouton);
// The declared close button shown in a window (as fenetreVue gives it);
// nullptr when the window shows none.
QPushButton* boutonFermer(const QWidget* fenetre);
