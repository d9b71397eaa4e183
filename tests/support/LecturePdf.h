#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads back what a print wrote into a PDF file, through pdftotext (Debian's
// poppler-utils, installed by scripts/installer-dependances.sh) keeping the
// layout of each page: a printed line is one line of text, the blanks that
// tabs and columns leave between its parts made one blank. Empty lines are
// left out. A file that cannot be read fails the current test and gives no
// page.

// The lines of each page, page after page.
QList<QStringList> pagesPdf(const QString& cheminPdf);
// The lines of every page, in order.
QStringList lignesPdf(const QString& cheminPdf);
