#include "platform/CtrlDuree.h"

// Placeholder until the duration control is written.
CtrlDuree::CtrlDuree(QWidget* parent) : QWidget(parent), valeur_(nullptr), unite_(nullptr) {}
