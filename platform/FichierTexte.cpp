#include "platform/FichierTexte.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

QString decoderWindows1252(const QByteArray& octets)
{
    QStringDecoder dec("windows-1252");
    if (!dec.isValid())
        return QString::fromLatin1(octets);
    return dec.decode(octets);
}

QByteArray encoderWindows1252(const QString& texte)
{
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Default);
    if (!enc.isValid())
        return texte.toLatin1();
    QByteArray b = enc.encode(texte);
    return b;
}

QStringList decouperLignes(const QByteArray& octets)
{
    const QString texte = decoderWindows1252(octets);
    QStringList lignes;
    const qsizetype n = texte.size();
    qsizetype debut = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lignes.append(texte.mid(debut, i - debut));
            if (c == QLatin1Char('\r') && i + 1 < n && texte[i + 1] == QLatin1Char('\n'))
                ++i;
            debut = i + 1;
        }
    }
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

bool LecteurTexte::ouvrir(const QString& chemin)
{
    QFile f(chemin);
    lignes_.clear();
    suivante_ = 0;
    ouvert_ = f.open(QIODevice::ReadOnly);
    if (ouvert_)
        lignes_ = decouperLignes(f.readAll());
    return ouvert_;
}

void LecteurTexte::ouvrirOctets(const QByteArray& octets)
{
    lignes_ = decouperLignes(octets);
    suivante_ = 0;
    ouvert_ = true;
}

QString LecteurTexte::lireLigne()
{
    if (finFichier())
        return QString();
    return lignes_[suivante_++];
}

bool ecrireFichierTexte(const QString& chemin, const QStringList& lignes, QString* erreur)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    QByteArray tout;
    for (const QString& l : lignes) {
        tout += encoderWindows1252(l);
        tout += "\r\n";
    }
    if (f.write(tout) != tout.size() || !f.commit()) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    return true;
}
