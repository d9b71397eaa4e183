#pragma once

#include <QString>
#include <QStringList>

class Connexion;

// The tables of the database: the five delivered ones and the nine that the
// load creates, one group per start.
namespace Schema {

// One group of tables created together by the load, with its message.
struct Groupe {
    int numero;               // 1..7
    QStringList tables;       // the tables it creates, in order
    QStringList creations;    // their CREATE TABLE statements
    QString message;          // shown once created
};
const QList<Groupe>& groupes();

// Creates the five delivered tables in an empty database file.
bool creerBaseLivree(Connexion& cn);

// Creates the database file at chemin with its delivered tables and leaves cn
// open on it. The file is built under another name in its folder and takes
// its own name only once its tables exist: a creation that fails (a full
// disk, a folder that cannot be written) leaves nothing at chemin, and the
// next start creates it again. False on failure, with *raison the reason,
// the system's or the database's, as a clause that does not name the
// database, for a message that names it.
bool creerBase(Connexion& cn, const QString& chemin, QString* raison);

// Creates all fourteen tables and their indexes at once in an empty database
// file, as eight starts would (tests and benchmarks start from it).
bool creerBaseComplete(Connexion& cn);

// Brings salarie to its 28 columns from 17, 18 or 22. Returns false with
// *erreur empty for any other column count ("Format fichier incorrecte !"),
// and with *erreur set when a statement failed.
bool mettreANiveauSalarie(Connexion& cn, int nombreColonnes, QString* erreur);

// The indexes of the keyed look-ups, created when missing.
void creerIndex(Connexion& cn);

} // namespace Schema
