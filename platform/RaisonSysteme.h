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

// The forms of the messages that carry a reason, each written here once. The
// reason is taken as it comes (a sentence of the program, a clause, the
// system's or the database's own text) and carried as a clause. A line of a
// box is a sentence: it begins with a capital and ends with its stop; a
// clause inside it keeps its lower case.

// "<step> : <reason>.": a step that failed, the reason as the clause that
// ends its sentence; the step alone, with its stop, when no reason is known.
QString echecAvecRaison(const QString& echec, const QString& raison);
// "<step> (<reason>).": the reason as the clause in the parenthesis that
// ends the step: the form of a step said after a place of its own ("Ligne 5 :
// ajout du salarié impossible (...)."), whose colon stays the line's only one
// before the reason, and of a database that cannot be read.
QString etapeRefusee(const QString& etape, const QString& raison);
// "<place> : <reason>": the reason as the clause that follows what it
// concerns: a file, a place in a file ("Country.txt, ligne 2"), a table, a
// line. As a clause, to be carried inside a sentence (within parentheses).
QString clauseSur(const QString& lieu, const QString& raison);
// The same as a line of a box of its own: with its final stop. The place is
// written as it is given, a file's name keeping its letters: a line that must
// begin with a capital names its place so ("Ligne 3", "Table ligne_das").
QString phraseSur(const QString& lieu, const QString& raison);
