#include "platform/FichierTexte.h"

#include <QFile>
#include <QSaveFile>

namespace {
// Windows-1252 is Latin-1 except for bytes 0x80 to 0x9F. The five bytes it
// leaves undefined stand for the C1 control of the same value, as Windows
// itself reads them, so that any byte read is written back unchanged. The
// table is ours rather than a converter's, so that no platform codec can
// change what the files hold.
constexpr char16_t de80a9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

QString decoderWindows1252(const QByteArray& octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (const char c : octets) {
        const auto b = static_cast<unsigned char>(c);
        *sortie++ = (b >= 0x80 && b < 0xA0) ? QChar(de80a9F[b - 0x80]) : QChar(b);
    }
    return texte;
}

QByteArray encoderWindows1252(const QString& texte)
{
    QByteArray octets;
    octets.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t u = texte[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            octets.append(char(u));
            continue;
        }
        char octet = '?';
        for (int k = 0; k < 32; ++k)
            if (de80a9F[k] == u) {
                octet = char(0x80 + k);
                break;
            }
        // A character outside the basic plane is one "?", not two.
        if (QChar::isHighSurrogate(u) && i + 1 < texte.size() && QChar::isLowSurrogate(texte[i + 1].unicode()))
            ++i;
        octets.append(octet);
    }
    return octets;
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

bool coupeLesChamps(const QString& valeur)
{
    return valeur.contains(QLatin1Char(';')) || valeur.contains(QLatin1Char('\r')) || valeur.contains(QLatin1Char('\n'));
}

QString ligneDeChamps(const QStringList& champs)
{
    qsizetype taille = champs.size();
    for (const QString& c : champs)
        taille += c.size();
    QString ligne;
    ligne.reserve(taille);
    for (const QString& c : champs) {
        ligne += c;
        ligne += QLatin1Char(';');
    }
    return ligne;
}
