#include "platform/ChampMasque.h"

// Placeholder until the masked field is written.
ChampMasque::ChampMasque(QWidget* parent) : QLineEdit(parent) {}
void ChampMasque::focusInEvent(QFocusEvent* e) { QLineEdit::focusInEvent(e); emit focusEntre(); }
void ChampMasque::focusOutEvent(QFocusEvent* e) { QLineEdit::focusOutEvent(e); emit focusQuitte(); }
