#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

class QFile;

// The system's text files (reference, import and declaration files) are
// Windows-1252 with CR LF line ends, whatever the machine's locale.

// Sequential reading of a text file, line by line. A line ends at CR LF, at a
// lone LF or at a lone CR; the line terminator is not part of the line.
class LecteurTexte {
public:
    LecteurTexte() = default;
    // Reads the whole file; false when it cannot be opened.
    bool ouvrir(const QString& chemin);
    // Reads from bytes already in memory (tests, benchmarks).
    void ouvrirOctets(const QByteArray& octets);

    bool estOuvert() const { return ouvert_; }
    // True once every line has been read (an empty file is at its end at once).
    bool finFichier() const { return suivante_ >= lignes_.size(); }
    // The next line; an empty text past the end.
    QString lireLigne();
    // The number of lines read so far (1 after the first line).
    qsizetype numeroLigne() const { return suivante_; }
    qsizetype nombreLignes() const { return lignes_.size(); }

private:
    QStringList lignes_;
    qsizetype suivante_ = 0;
    bool ouvert_ = false;
};

// Splits Windows-1252 bytes into lines (no trailing empty line after a final
// terminator).
QStringList decouperLignes(const QByteArray& octets);
// The whole content of an open file, read at its size.
QByteArray lireOctetsFichier(QFile& fichier);
QString decoderWindows1252(const QByteArray& octets);
// The same into texte, whose memory serves again: a reader of many lines
// decodes each of them into one text.
void decoderWindows1252(QByteArrayView octets, QString& texte);
// Characters that Windows-1252 has no byte for become "?"; every other one,
// control characters and the five code points the code page leaves undefined
// included, becomes its byte (horsWindows1252 tells which a reader refuses).
QByteArray encoderWindows1252(const QString& texte);

// The bytes that a line of the system's text files holds are the
// characters of Windows-1252 and TAB. Its readers refuse the others: a
// control character but TAB (CR and LF end the line), and the five bytes the
// code page leaves undefined.
constexpr bool octetDeControle(unsigned char octet) { return (octet < 0x20 && octet != '\t') || octet == 0x7F; }
constexpr bool octetIndefiniWindows1252(unsigned char octet)
{
    return octet == 0x81 || octet == 0x8D || octet == 0x8F || octet == 0x90 || octet == 0x9D;
}

// The first character of a text that a line of the system's text files
// cannot hold, so that what the program writes its readers take back: a
// character that Windows-1252 has no byte for, one of the five code points
// it leaves undefined (U+0081, U+008D, U+008F, U+0090, U+009D: the encoder
// writes them as the bytes of the same value, which the readers refuse), or
// a control character other than TAB (CR and LF included, and the C1 controls
// from U+0080 to U+009F that the code page has no byte for).
struct HorsTexte {
    enum Raison { Aucune, HorsCodePage, Indefini, Controle };
    Raison raison = Aucune;
    // Its place in the text (the first half of a pair for a character
    // outside the basic plane); -1 when the text holds none.
    qsizetype place = -1;
};
HorsTexte horsWindows1252(QStringView texte);

// Writes the bytes as the whole content of the file: the file is replaced
// only once every byte is written, and an earlier file of that name stays
// as it was when any write fails. False when the file cannot be written;
// *erreur then gives the system's reason, in French (RaisonSysteme.h).
bool ecrireFichierEntier(const QString& chemin, const QByteArray& octets, QString* erreur = nullptr);
// Writes the lines, each followed by CR LF, in Windows-1252, as
// ecrireFichierEntier does.
bool ecrireFichierTexte(const QString& chemin, const QStringList& lignes, QString* erreur = nullptr);

// Files of fields each followed by ";" (the declaration files), written
// without quoting: a value holding ";" or a line break would shift the fields
// after it or start a line of its own, so such a value cannot be written.
bool coupeLesChamps(const QString& valeur);
// The fields of one line, each followed by ";" (the last one included).
QString ligneDeChamps(const QStringList& champs);
// Appends one field and its ";" to a line.
inline void ajouterChamp(QString& ligne, QStringView champ)
{
    ligne.append(champ);
    ligne.append(QLatin1Char(';'));
}
