#pragma once

#include <QDate>
#include <QString>

#include "validation/ResultatVerification.h"

// The check of a DAS file, as if the file at chemin had been chosen in the
// window's open dialog (an empty path: nothing was chosen). aujourdhui is the
// day of the check, which every file check receives alike; the DAS rules
// measure ages and the campaign from the file's own year, so this one does
// not read it.
ResultatVerification verifierFichierDas(const QString& chemin, const QDate& aujourdhui);
