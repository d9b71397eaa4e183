#pragma once

#include <QDate>
#include <QString>

#include "validation/ResultatVerification.h"

// The check of a CI file, of either format ("DECLARATION CHOMAGE INTEMPERIE
// TREVAQUIN VER 2.0" with ";"-terminated fields, or the older fixed-column
// "VER 1.0"), as if the file at chemin had been chosen in the window's open
// dialog (an empty path: nothing was chosen). aujourdhui is the day of the
// check: the ages of the employees are measured from its year.
ResultatVerification verifierFichierCi(const QString& chemin, const QDate& aujourdhui);
