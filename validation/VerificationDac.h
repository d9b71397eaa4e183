#pragma once

#include <QDate>
#include <QString>

#include "validation/ResultatVerification.h"

// The check of a DAC NOMINATIVE file, as if the file at chemin had been chosen
// in the window's open dialog (an empty path: nothing was chosen). The result
// holds the boxes, the two finding lists and the text of every label of the
// window by control name. aujourdhui is the day of the check, which every file
// check receives alike; the DAC rules measure ages and movements from the
// file's own period, so this one does not read it.
ResultatVerification verifierFichierDac(const QString& chemin, const QDate& aujourdhui);
