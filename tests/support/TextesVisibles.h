#pragma once

#include <QStringList>

class QWidget;

// What a shown window cuts or leaves outside itself, one line a fault, each
// naming the control ("Cmdchr (QPushButton) « Chercher » : 52 px pour 61").
// Looked at: every visible label, push button, check box, radio button, group
// box title, tab, one-line text box, combo box and grid column header; every
// visible control must lie inside its parent (and so inside the window), the
// contents of scrolled views excepted. Every page of a tab widget is looked
// at in turn. Empty when the window shows all of its texts.
QStringList defautsAffichage(QWidget* fenetre);
