#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <functional>
#include <limits>

// The reading of an input file of the system (Windows-1252; a line ends at
// CR LF, at a lone LF or at a lone CR, and no empty line follows a final line
// end) one line at a time: whatever the file's size, the reader holds one
// block of the file and one line, so that a wrong line is found without the
// rest of the file being read.
//
// A line holds the characters of Windows-1252, TAB among them (a TAB inside
// a field is one of its characters). The end-of-file mark that older tools
// write (Ctrl-Z, 0x1A) ends the file when it is the file's very last byte,
// whether it follows the last line end ("...\r\n\x1A": no line after it)
// or the last line's text ("...abc\x1A": that line is "abc"); one mark only,
// and a 0x1A anywhere else is a control character like the others
// (sansMarqueFinale below).
//
// Each line is checked as it is read, and the reading stops at the first line
// that is not text:
// - a control character other than TAB and the line end (NUL, Ctrl-Z short
//   of the file's end, ...), or a byte that Windows-1252 leaves undefined
//   (0x81, 0x8D, 0x8F, 0x90, 0x9D);
// - a file saved as UTF-16: one that begins with a UTF-16 byte-order mark
//   (FF FE, or FE FF), refused at line 1 whatever follows the mark;
// - a file saved as UTF-8. A file that begins with the UTF-8 byte-order mark
//   (EF BB BF) is UTF-8, refused at line 1 whatever the rest holds, even
//   were it all ASCII or its first line not UTF-8 after the mark. Otherwise
//   the file's encoding is judged at its first line that holds a byte beyond
//   ASCII: when that line's bytes beyond ASCII all form whole UTF-8
//   sequences, the file is UTF-8. Otherwise it is Windows-1252, whose
//   accented letters are single bytes (0xE9 for "é") that UTF-8 never writes
//   alone, and every later line is read as such.
//
//   LecteurLignes lecteur;
//   if (!lecteur.ouvrir(chemin)) ...
//   while (lecteur.lireLigne())
//       ... lecteur.ligne() ...
//   if (lecteur.enFaute())
//       ... lecteur.numeroLigne(), lecteur.cause() ...
class LecteurLignes {
public:
    enum class Faute {
        Aucune,
        Controle,       // a control character
        OctetIndefini,  // a byte Windows-1252 leaves undefined
        Utf8,           // the file is UTF-8
        Utf16,          // the file is UTF-16
        Lecture,        // the system could not read on
    };

    LecteurLignes() = default;
    LecteurLignes(const LecteurLignes&) = delete;
    LecteurLignes& operator=(const LecteurLignes&) = delete;

    // Opens the file and reads its first block; false when it cannot be
    // opened or read.
    bool ouvrir(const QString& chemin);
    // Reads from bytes already in memory (tests, benchmarks).
    void ouvrirOctets(const QByteArray& octets);

    // True when no line is left to read (an empty file, or one that holds
    // the end-of-file mark alone, is at its end at once), or after a fault.
    // A question only: the reader always holds the next bytes of the file
    // when there are any, so that asking reads nothing.
    bool finFichier() const { return enFaute() || (pos_ == fin_ && finDonnees_); }
    // Reads the next line. False at the end of the file, or at a line that
    // is not text or cannot be read: enFaute() then says so, and every later
    // call returns false.
    bool lireLigne();

    // The line read, held until the next call. A line keeps its first
    // LongueurGardee characters: no field of the system's files lies that
    // far, and a file of one endless line then takes no more memory than
    // that; the rest of the line is still checked.
    const QString& ligne() const { return ligne_; }
    static constexpr qsizetype LongueurGardee = 65536;
    // Keeps every line whole, whatever its length, for the files opened
    // from then on: for a reader whose answer rests on the whole line (the
    // file checks judge a line by all its characters), at the cost of the
    // memory of its longest line.
    void garderLignesEntieres() { longueurGardee_ = std::numeric_limits<qsizetype>::max(); }
    // Whether the whole line holds blanks only (or nothing), its characters
    // past LongueurGardee included.
    bool ligneBlanche() const;
    // The line read, or the line that is not text (from 1; 0 before the first).
    qsizetype numeroLigne() const { return numero_; }

    bool enFaute() const { return faute_ != Faute::Aucune; }
    Faute faute() const { return faute_; }
    // Why the line is not text, as a clause without its final stop ("la
    // colonne 7 contient un caractère de contrôle (code 7), qui n'est pas du
    // texte"), so that each loader closes it as its own messages do.
    QString cause() const;
    // The byte's column in the line (from 1) and its code, for Controle and
    // OctetIndefini.
    qsizetype colonneFaute() const { return colonneFaute_; }
    int octetFaute() const { return octetFaute_; }

    // The size of the file in bytes, as its opening found it.
    qint64 taille() const { return taille_; }
    // The file is read by blocks of this many bytes (256 KiB: the system
    // calls cost nothing next to the lines, and a block stays in the
    // processor's cache).
    static constexpr qsizetype TailleBloc = qsizetype(1) << 18;

private:
    enum class Encodage { Indecis, Windows1252 };
    void recommencer();
    bool remplir();
    bool fauter(Faute faute, qsizetype colonne = 0, int octet = 0);
    void garder(const char* debut, qsizetype n);
    bool octetHorsAscii(unsigned char octet);
    void validerUtf8(unsigned char octet);
    bool jugerEncodage();
    bool finirLigne();
    bool lireLigneSuivante();

    QFile fichier_;
    bool depuisFichier_ = false;
    QByteArray bloc_;
    qsizetype pos_ = 0;
    qsizetype fin_ = 0;
    bool finDonnees_ = true;    // the file has no byte left to read
    bool marqueRetenue_ = false;   // an end-of-file mark read last, not yet in the block
    bool erreurLecture_ = false;
    qint64 taille_ = 0;

    qsizetype longueurGardee_ = LongueurGardee;
    QByteArray octetsLigne_;    // the kept bytes of the line being read
    qsizetype longueur_ = 0;    // its length in bytes, kept or not
    bool resteNonBlanc_ = false;
    QString ligne_;
    qsizetype numero_ = 0;

    Encodage encodage_ = Encodage::Indecis;
    bool horsAscii_ = false;    // the line holds a byte beyond ASCII
    int suiteUtf8_ = 0;         // continuation bytes still expected
    unsigned char basUtf8_ = 0x80;
    unsigned char hautUtf8_ = 0xBF;
    bool utf8Valide_ = true;
    qsizetype colonneIndefini_ = 0;   // the first undefined byte of a line not judged yet
    int octetIndefini_ = 0;

    Faute faute_ = Faute::Aucune;
    qsizetype colonneFaute_ = 0;
    int octetFaute_ = 0;
    QString erreurSysteme_;
};

// The end-of-file mark (Ctrl-Z) that older tools write after a file's text.
constexpr char MarqueFinFichier = '\x1A';
// The bytes of a file without the end-of-file mark when it is their last
// byte: the one home of the rule by which the mark ends a file. The line
// reader applies it to the bytes read so far (a mark that ends them ends the
// file when no byte follows).
inline QByteArrayView sansMarqueFinale(QByteArrayView octets)
{
    return !octets.isEmpty() && octets.back() == MarqueFinFichier ? octets.chopped(1) : octets;
}

// The data lines of the files whose data end at an "End" line (the
// reference files, the nationality file).
// Whether a line ends the data: it begins with "End" exactly.
bool estLigneFin(const QString& ligne);
// Whether a line carries nothing in its first three columns.
bool estLigneBlanche(const QString& ligne);
// Reads on to the next data line: false at the "End" line, at the end of the
// file, or at a line that is not text (lecteur.enFaute() then says so).
// Blank lines are skipped.
bool lireLigneDonnees(LecteurLignes& lecteur);

// Reads the lines from where the reader stands to the end of the file and
// hands each to traiter with its number, except the blank lines that close
// the file (a file that ends with an empty line has no record on it): a
// blank line is held back, and handed as the empty line only once a line
// that is not blank follows it. False as soon as traiter returns false, or at
// a line that is not text (lecteur.enFaute() then says so).
bool lireLignesSansBlanchesFinales(LecteurLignes& lecteur,
                                   const std::function<bool(const QString& ligne, qsizetype numero)>& traiter);
