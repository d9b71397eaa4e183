/*
 * Extracts a PDF's text with pdftotext in layout mode, as UTF-8 on its standard output. It splits
 * that text into pages at form feeds, then into lines, with blanks collapsed and empty lines
 * dropped.
 */
#include "support/LecturePdf.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

QList<QStringList> pagesPdf(const QString& cheminPdf)
{
    QList<QStringList> pages;
    if (!QFileInfo::exists(cheminPdf)) {
        ADD_FAILURE() << "fichier PDF absent : " << cheminPdf.toStdString();
        return pages;
    }
    QProcess pdftotext;
    // The "-" output argument sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), cheminPdf,
                     QStringLiteral("-")});
    if (!pdftotext.waitForStarted()) {
        ADD_FAILURE() << "pdftotext introuvable : installer poppler-utils (scripts/installer-dependances.sh)";
        return pages;
    }
    // Waits with no time limit.
    pdftotext.waitForFinished(-1);
    if (pdftotext.exitStatus() != QProcess::NormalExit || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext a échoué sur " << cheminPdf.toStdString() << " : "
                      << pdftotext.readAllStandardError().toStdString();
        return pages;
    }
    // pdftotext ends every page with a form feed.
    QStringList textes = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The final form feed leaves an empty last piece: "a\fb\f" splits into "a", "b", "" and gives
    // two pages.
    if (!textes.isEmpty() && textes.last().trimmed().isEmpty())
        textes.removeLast();
    for (const QString& texte : textes) {
        QStringList lignes;
        for (const QString& ligne : texte.split(QLatin1Char('\n'))) {
            // "  Nom    Prénom " becomes "Nom Prénom".
            const QString simple = ligne.simplified();
            if (!simple.isEmpty())
                lignes << simple;
        }
        pages << lignes;
    }
    return pages;
}

QStringList lignesPdf(const QString& cheminPdf)
{
    QStringList lignes;
    for (const QStringList& page : pagesPdf(cheminPdf))
        lignes << page;
    return lignes;
}
