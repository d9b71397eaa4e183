#include "platform/FichierTexte.h"

#include "platform/RaisonSysteme.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>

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

void decoderDans(QByteArrayView octets, QChar* sortie)
{
    for (const char c : octets) {
        const auto b = static_cast<unsigned char>(c);
        *sortie++ = (b >= 0x80 && b < 0xA0) ? QChar(de80a9F[b - 0x80]) : QChar(b);
    }
}
} // namespace

QString decoderWindows1252(const QByteArray& octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    decoderDans(octets, texte.data());
    return texte;
}

void decoderWindows1252(QByteArrayView octets, QString& texte)
{
    texte.resize(octets.size());
    decoderDans(octets, texte.data());
}

namespace {
// The Windows-1252 byte of a character, or -1 when the code page has none.
int octetWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int k = 0; k < 32; ++k)
        if (de80a9F[k] == c)
            return 0x80 + k;
    return -1;
}

// Writes the Windows-1252 bytes of the text from sortie on, a byte a
// character at most; returns the end of what it wrote.
char* encoderDans(QStringView texte, char* sortie)
{
    const char16_t* u = texte.utf16();
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *sortie++ = char(c);
            continue;
        }
        const int octet = octetWindows1252(c);
        // A character outside the basic plane is one "?", not two.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1]))
            ++i;
        *sortie++ = octet < 0 ? '?' : char(octet);
    }
    return sortie;
}
} // namespace

HorsTexte horsWindows1252(QStringView texte)
{
    const char16_t* u = texte.utf16();
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const int octet = octetWindows1252(u[i]);
        // The C1 control characters that the code page has no byte for
        // (U+0080, U+0082, ...) are told as what they are.
        if (octet < 0)
            return {u[i] >= 0x80 && u[i] < 0xA0 ? HorsTexte::Controle : HorsTexte::HorsCodePage, i};
        if (octetIndefiniWindows1252(static_cast<unsigned char>(octet)))
            return {HorsTexte::Indefini, i};
        if (octetDeControle(static_cast<unsigned char>(octet)))
            return {HorsTexte::Controle, i};
    }
    return {};
}

QByteArray encoderWindows1252(const QString& texte)
{
    QByteArray octets(texte.size(), Qt::Uninitialized);
    octets.truncate(encoderDans(texte, octets.data()) - octets.data());
    return octets;
}

QStringList decouperLignes(const QByteArray& octets)
{
    // CR and LF are the same bytes in Windows-1252 as in the text it decodes
    // to, and no other byte decodes to either: the lines are cut on the
    // bytes, from one LF to the next, each stretch cut again at its CRs.
    const char* const d = octets.constData();
    const qsizetype n = octets.size();
    auto chercher = [d](char c, qsizetype de, qsizetype a) {
        const void* p = std::memchr(d + de, c, size_t(a - de));
        return p ? static_cast<const char*>(p) - d : a;
    };
    QStringList lignes;
    auto ajouter = [&](qsizetype debut, qsizetype longueur) {
        lignes.append(decoderWindows1252(QByteArray::fromRawData(d + debut, longueur)));
    };
    qsizetype debut = 0;
    while (debut < n) {
        const qsizetype lf = chercher('\n', debut, n);
        qsizetype cr = chercher('\r', debut, lf);
        while (cr < lf) {
            ajouter(debut, cr - debut);
            debut = cr + 1;
            if (debut == lf && lf < n) {
                // CR LF: one line end.
                ++debut;
                break;
            }
            cr = chercher('\r', debut, lf);
        }
        if (debut > lf)
            continue;
        // The line that the LF ends, or the last line when no LF follows it.
        if (lf < n || debut < n)
            ajouter(debut, lf - debut);
        debut = lf + 1;
    }
    return lignes;
}

QByteArray lireOctetsFichier(QFile& fichier)
{
    // Read at the file's size rather than through readAll, whose buffer
    // grows to the next power of two: a large file then needs a third less
    // memory in one block.
    const qint64 taille = fichier.isSequential() ? 0 : fichier.size();
    QByteArray octets(taille, Qt::Uninitialized);
    if (taille > 0) {
        const qint64 lus = fichier.read(octets.data(), taille);
        octets.resize(lus > 0 ? lus : 0);
    }
    // Whatever the size did not announce (a file still growing, a device).
    const QByteArray reste = fichier.readAll();
    if (!reste.isEmpty())
        octets += reste;
    return octets;
}

bool LecteurTexte::ouvrir(const QString& chemin)
{
    QFile f(chemin);
    lignes_.clear();
    suivante_ = 0;
    ouvert_ = f.open(QIODevice::ReadOnly);
    if (ouvert_)
        lignes_ = decouperLignes(lireOctetsFichier(f));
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

bool ecrireFichierEntier(const QString& chemin, const QByteArray& octets, QString* erreur)
{
    auto echouer = [erreur](const QString& raison) {
        if (erreur)
            *erreur = raison;
        return false;
    };
    auto tailleFausse = [](qint64 taille, qint64 attendue) {
        return QStringLiteral("le fichier écrit compte %1 octets au lieu de %2").arg(taille).arg(attendue);
    };
    // The bytes go to a temporary file beside the target, which replaces
    // the target only at commit(). commit() does not see a write that
    // failed inside the device's own buffer: it would then move a short
    // temporary file over the target and report success. So the file is
    // written unbuffered, every write reaching the system at once; a write
    // that stops short (the disk filled up on its way) is followed by the
    // write of the rest, which then fails and gives the system's reason;
    // and the flush, the device's error and the size written are checked
    // before commit(). On any failure the temporary file goes with the
    // QSaveFile and the target stays as it was.
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return echouer(raisonFichier(f));
    for (qint64 ecrits = 0; ecrits < octets.size();) {
        const qint64 n = f.write(octets.constData() + ecrits, octets.size() - ecrits);
        if (n <= 0)
            return echouer(raisonFichier(f));
        ecrits += n;
    }
    if (!f.flush() || f.error() != QFileDevice::NoError)
        return echouer(raisonFichier(f));
    if (f.size() != octets.size())
        return echouer(tailleFausse(f.size(), octets.size()));
    if (!f.commit())
        return echouer(raisonFichier(f));
    const qint64 ecrits = QFileInfo(chemin).size();
    if (ecrits != octets.size())
        return echouer(tailleFausse(ecrits, octets.size()));
    return true;
}

bool ecrireFichierTexte(const QString& chemin, const QStringList& lignes, QString* erreur)
{
    // The whole file is encoded into one buffer sized for it.
    qsizetype taille = 0;
    for (const QString& l : lignes)
        taille += l.size() + 2;
    QByteArray tout(taille, Qt::Uninitialized);
    char* fin = tout.data();
    for (const QString& l : lignes) {
        fin = encoderDans(l, fin);
        *fin++ = '\r';
        *fin++ = '\n';
    }
    tout.truncate(fin - tout.data());
    return ecrireFichierEntier(chemin, tout, erreur);
}

bool coupeLesChamps(const QString& valeur)
{
    for (const QChar c : valeur)
        if (c == u';' || c == u'\r' || c == u'\n')
            return true;
    return false;
}

QString ligneDeChamps(const QStringList& champs)
{
    qsizetype taille = champs.size();
    for (const QString& c : champs)
        taille += c.size();
    QString ligne;
    ligne.reserve(taille);
    for (const QString& c : champs)
        ajouterChamp(ligne, c);
    return ligne;
}
