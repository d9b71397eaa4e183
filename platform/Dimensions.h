#pragma once

#include <QSize>

class QFont;
class QWidget;

// Window, control and column sizes are given in twips, drawn for the 8-point
// MS Sans Serif at 96 dots an inch, where 15 twips make a pixel. A face that
// is wider or taller than that one needs more pixels for the same text, so
// every size given in twips grows by the face's measure: one factor for both
// directions, so that a window keeps its proportions. A face no larger than
// the design face keeps 15 twips a pixel.

// The factor of a face: 1 for the design face or a smaller one, more for a
// larger one.
double echelleTwips(const QFont& police);
// The factor of the application's font.
double echelleTwips();

int twipsEnPixels(int twips);
QSize twipsEnPixels(QSize twips);
int pixelsEnTwips(int pixels);
QSize pixelsEnTwips(QSize pixels);

// Grows a window to at least the size its controls need to show their whole
// texts: its text boxes and combo boxes first get the width of their text (a
// masked field its whole mask, another box as many characters as it holds up
// to twenty, a combo box its longest entry up to as much), then the window
// the minimum of its layout. A window in a frame of the main window's area
// grows with its frame, which keeps that minimum. A window large enough keeps
// its size.
void agrandirAuContenu(QWidget* fenetre);
