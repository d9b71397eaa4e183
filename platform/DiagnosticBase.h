#pragma once

#include <QByteArray>
#include <QString>

class Connexion;
class QSqlError;

// Whether an existing database file can serve the program, found without
// writing anything to it, so that a file that cannot is left as it was.
enum class DefautBase {
    Aucun,          // the file serves
    LectureSeule,   // the file or its folder cannot be written
    Verrouillee,    // another program holds it locked
    PasUneBase,     // the file is not a database
    Endommagee,     // a database, cut short or damaged
    Illisible,      // any other refusal of the database
};

// What the first bytes of the file (its 100-byte header, or less when it is
// shorter) and its size say: PasUneBase without the database signature,
// Endommagee when the file is empty, shorter than its header, or shorter than
// the pages its header counts; Aucun otherwise.
DefautBase defautEnTete(const QByteArray& debut, qint64 taille);

struct DiagnosticBase {
    DefautBase defaut = DefautBase::Aucun;
    QString message;   // one sentence naming the file; empty for Aucun
};

// The file's permissions, looked at before the file is opened: LectureSeule
// or Aucun.
DiagnosticBase diagnostiquerDroits(const QString& chemin);
// Through cn opened on the file: a write transaction begun and abandoned at
// once (which needs the file readable, writable, unlocked and a database, and
// writes nothing), then the file's header.
DiagnosticBase diagnostiquerBase(Connexion& cn, const QString& chemin);
QString messageDefautBase(DefautBase defaut, const QString& chemin, const QString& cause = QString());

// The reason of a statement the database refused, as the user reads it, in
// French whatever the machine's language: a database that another program
// holds (busy or locked), that cannot be written, is damaged or is not a
// database is the sentence of its DefautBase naming the file at chemin; a
// full disk, a file that cannot be opened and a failing disk (a write past a
// limit on the size of files among them) are said with the file, the last
// two followed by the system's reason of codeSysteme (an errno; 0: none
// known); a constraint a row breaks names its column and table. Any other
// refusal gives the database's own text (the driver's alone when the
// database gives none). The program's own reasons are sentences, with a
// capital and a final stop; a message that carries a reason inside a
// sentence of its own takes it through enClause (or enClauseSansFichier).
QString raisonErreurBase(const QSqlError& erreur, const QString& chemin, int codeSysteme = 0);
// A reason of the database carried by a message that names the database's
// file itself ("<file> : <reason>"): the reason as a clause (enClause),
// without its own naming of the file at chemin, so that the message names one
// file, once.
QString enClauseSansFichier(const QString& raison, const QString& chemin);
// The French sentence of a constraint's refusal, from the database's text
// ("UNIQUE constraint failed: Commune.Code"): the value that already exists
// in a column of a table, the column that cannot stay empty, the rule that
// refuses the value; French words followed by the database's text when it
// names none of them.
QString raisonContrainte(const QString& texte);
