/*
 * Copies fixture files into a corpus folder, each under the SHA-1 of its name line followed by its
 * bytes, but only when TREVAQUIN_GRAINES is set.
 */
#include "support/Graines.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/FichierTexte.h"

void garderGraine(const QString& nomFichier, const QByteArray& octets)
{
    const QString dossier = qEnvironmentVariable("TREVAQUIN_GRAINES");
    if (dossier.isEmpty())
        return;
    // Hashing the name with the bytes means the same name and content always map to one file,
    // which is just written again.
    const QByteArray entree = nomFichier.toUtf8() + '\n' + octets;
    // Named by their content, the same fixture written by several tests is
    // kept once.
    const QString nom = QString::fromLatin1(QCryptographicHash::hash(entree, QCryptographicHash::Sha1).toHex());
    QDir().mkpath(dossier);
    QFile f(QDir(dossier).filePath(nom));
    if (f.open(QIODevice::WriteOnly))
        f.write(entree);
}

bool ecrireFixture(const QString& chemin, const QStringList& lignes)
{
    if (!ecrireFichierTexte(chemin, lignes))
        return false;
    // Reads back what was written, so the seed holds the bytes on disk (encoding, CR LF) and not
    // the lines.
    QFile f(chemin);
    if (f.open(QIODevice::ReadOnly))
        garderGraine(QFileInfo(chemin).fileName(), f.readAll());
    return true;
}
