#pragma once

#include <QString>

// The fixed settings of the system: one root folder (default ~/DAS_TREVAQUIN,
// or the folder named by DAS_TREVAQUIN_RACINE) holding Data/das.db, the
// reference files and the export folder "expor".
namespace Chemins {
QString racine();
QString base();                       // <racine>/Data/das.db
QString reference(const QString& nom); // <racine>/<nom>, e.g. "Banques.txt"
QString exportation();                 // <racine>/expor

// Makes the root folder the program's working folder, created when missing,
// so that a file dialog given no folder opens there. False when it cannot be
// made so; the load then names the fault when it reaches the database.
bool travaillerDansRacine();
} // namespace Chemins
