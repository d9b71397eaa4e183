#pragma once

#include <QString>

class QFileDevice;

// The system's reason for a refused file operation, as the clerk reads it:
// in French whatever the machine's language. The system and Qt give their
// reasons in the machine's language, or in English; the common ones (a full
// disk, a quota reached, a file past the size allowed, an access refused, a
// read-only file system, a missing file or folder, a failing disk) each have
// one French clause here, and any other reason keeps the system's own text.
// Every writer and opener that reports a system reason goes through here.

// The French clause of an errno code, without a capital or a final stop, to
// follow "<file> : "; the system's own text for a code that has none.
QString raisonSysteme(int code);
// The reason a file device gives once an operation failed
// (QFileDevice::errorString()): the French clause of the code that text
// stands for, the text as it is when it stands for none of them.
QString raisonSysteme(const QString& texteSysteme);
QString raisonFichier(const QFileDevice& fichier);
// A clause as a sentence of its own: a capital first letter and a final stop.
QString enPhrase(const QString& clause);
// The inverse, for a reason that a sentence of the program carries inside it
// (after a colon, within parentheses): a first capital that begins a word in
// lower case is lowered, and the final stop is dropped. Names and codes in
// capitals ("UNIQUE ...") are left as they are.
QString enClause(const QString& phrase);
