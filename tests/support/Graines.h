#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The fixture files of the tests seed the fuzzing corpora of fuzz/lancer.sh.
// When the environment variable TREVAQUIN_GRAINES names a folder, each fixture
// a test writes or reads from memory is also kept there as one fuzzing input:
// its bare file name on the first line, then its bytes. Without the variable
// nothing is kept.

// Keeps the bytes of a fixture file named nomFichier.
void garderGraine(const QString& nomFichier, const QByteArray& octets);

// Writes a fixture file (ecrireFichierTexte) and keeps it as a seed; false
// when it could not be written.
bool ecrireFixture(const QString& chemin, const QStringList& lignes);
