#include "platform/LecteurLignes.h"

#include <algorithm>
#include <array>

#include "platform/FichierTexte.h"
#include "platform/RaisonSysteme.h"

namespace {

// What the reader does with each byte. Most bytes are plain text (TAB
// among them) and are only copied; the others stop the quick scan of the line.
enum Classe : unsigned char { Texte, FinDeLigne, Controle, HorsAscii };
constexpr std::array<unsigned char, 256> classes = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[size_t(b)] = b == '\r' || b == '\n'                   ? FinDeLigne
            : octetDeControle(static_cast<unsigned char>(b)) ? Controle
            : b >= 0x80                                      ? HorsAscii
                                                             : Texte;
    return t;
}();

// The byte-order mark with which some editors open a UTF-8 file.
constexpr char MarqueUtf8[] = "\xEF\xBB\xBF";
// The byte-order marks that open a UTF-16 file, its low bytes first or last.
constexpr char MarqueUtf16Petit[] = "\xFF\xFE";
constexpr char MarqueUtf16Grand[] = "\xFE\xFF";

} // namespace

void LecteurLignes::recommencer()
{
    fichier_.close();
    depuisFichier_ = false;
    pos_ = fin_ = 0;
    finDonnees_ = true;
    marqueRetenue_ = false;
    erreurLecture_ = false;
    taille_ = 0;
    octetsLigne_.clear();
    longueur_ = 0;
    resteNonBlanc_ = false;
    ligne_.clear();
    numero_ = 0;
    encodage_ = Encodage::Indecis;
    faute_ = Faute::Aucune;
    colonneFaute_ = 0;
    octetFaute_ = 0;
    erreurSysteme_.clear();
}

bool LecteurLignes::ouvrir(const QString& chemin)
{
    recommencer();
    fichier_.setFileName(chemin);
    if (!fichier_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    depuisFichier_ = true;
    taille_ = fichier_.size();
    bloc_ = QByteArray(TailleBloc, Qt::Uninitialized);
    finDonnees_ = false;
    // The first block is read at once: a file that cannot be read is told at
    // its opening, and an empty one is at its end.
    remplir();
    return !erreurLecture_;
}

void LecteurLignes::ouvrirOctets(const QByteArray& octets)
{
    recommencer();
    bloc_ = octets;
    fin_ = sansMarqueFinale(octets).size();
    taille_ = octets.size();
}

bool LecteurLignes::remplir()
{
    // The end-of-file mark is never part of the block when it ends the file:
    // a mark that ends the bytes read is held back, and put back at the head
    // of the next block once a byte follows it; when none does, it ends the
    // file. So the lines never meet a final mark, and the block is empty only
    // at the file's end or after a failed read.
    pos_ = fin_ = 0;
    if (!depuisFichier_ || finDonnees_ || erreurLecture_)
        return false;
    while (fin_ == 0) {
        const qsizetype retenue = marqueRetenue_ ? 1 : 0;
        if (marqueRetenue_)
            bloc_[0] = MarqueFinFichier;
        const qint64 lus = fichier_.read(bloc_.data() + retenue, bloc_.size() - retenue);
        if (lus < 0) {
            erreurLecture_ = true;
            erreurSysteme_ = raisonFichier(fichier_);
            return false;
        }
        if (lus == 0) {
            finDonnees_ = true;
            marqueRetenue_ = false;
            return false;
        }
        const qsizetype n = retenue + qsizetype(lus);
        fin_ = sansMarqueFinale(QByteArrayView(bloc_.constData(), n)).size();
        marqueRetenue_ = fin_ < n;
    }
    return true;
}

bool LecteurLignes::fauter(Faute faute, qsizetype colonne, int octet)
{
    faute_ = faute;
    colonneFaute_ = colonne;
    octetFaute_ = octet;
    ligne_.clear();
    return false;
}

void LecteurLignes::garder(const char* debut, qsizetype n)
{
    const qsizetype gardes = std::min(n, std::max<qsizetype>(0, longueurGardee_ - octetsLigne_.size()));
    octetsLigne_.append(debut, gardes);
    // Past the characters kept, only whether the line is blank still counts.
    for (qsizetype k = gardes; k < n && !resteNonBlanc_; ++k) {
        const auto b = static_cast<unsigned char>(debut[k]);
        resteNonBlanc_ = b != ' ' && b != '\t' && b != 0xA0;
    }
    longueur_ += n;
}

void LecteurLignes::validerUtf8(unsigned char b)
{
    if (suiteUtf8_ > 0) {
        if (b < basUtf8_ || b > hautUtf8_) {
            utf8Valide_ = false;
            suiteUtf8_ = 0;
            return;
        }
        --suiteUtf8_;
        basUtf8_ = 0x80;
        hautUtf8_ = 0xBF;
        return;
    }
    // The first byte of a sequence says how many follow it, and bounds the
    // second one where a shorter sequence, a surrogate or a character past
    // U+10FFFF would otherwise be written.
    if (b >= 0xC2 && b <= 0xDF) {
        suiteUtf8_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        suiteUtf8_ = 2;
        if (b == 0xE0)
            basUtf8_ = 0xA0;
        else if (b == 0xED)
            hautUtf8_ = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        suiteUtf8_ = 3;
        if (b == 0xF0)
            basUtf8_ = 0x90;
        else if (b == 0xF4)
            hautUtf8_ = 0x8F;
    } else {
        utf8Valide_ = false;
    }
}

bool LecteurLignes::jugerEncodage()
{
    // The first line beyond ASCII is not UTF-8: the file is Windows-1252, and
    // an undefined byte already met on that line is its fault.
    encodage_ = Encodage::Windows1252;
    return colonneIndefini_ == 0 || fauter(Faute::OctetIndefini, colonneIndefini_, octetIndefini_);
}

bool LecteurLignes::octetHorsAscii(unsigned char b)
{
    const qsizetype colonne = longueur_ + 1;
    garder(reinterpret_cast<const char*>(&b), 1);
    // A file that opens with a UTF-16 mark is UTF-16 whatever follows; both
    // bytes of the mark lie beyond ASCII, and its first one has already
    // judged the file Windows-1252.
    if (numero_ == 1 && longueur_ == 2
        && (octetsLigne_.startsWith(MarqueUtf16Petit) || octetsLigne_.startsWith(MarqueUtf16Grand)))
        return fauter(Faute::Utf16);
    if (encodage_ == Encodage::Windows1252)
        return !octetIndefiniWindows1252(b) || fauter(Faute::OctetIndefini, colonne, b);
    // A file that opens with the byte-order mark is UTF-8 whatever follows.
    if (numero_ == 1 && longueur_ == 3 && octetsLigne_.startsWith(MarqueUtf8))
        return fauter(Faute::Utf8);
    // On the line that judges the encoding, an undefined byte is a fault
    // only once the line is known not to be UTF-8, whose sequences hold such
    // bytes ("Á" is C3 81).
    horsAscii_ = true;
    if (octetIndefiniWindows1252(b) && colonneIndefini_ == 0) {
        colonneIndefini_ = colonne;
        octetIndefini_ = b;
    }
    validerUtf8(b);
    return utf8Valide_ || jugerEncodage();
}

bool LecteurLignes::finirLigne()
{
    if (encodage_ == Encodage::Indecis && horsAscii_) {
        // A sequence cut by the line end is not UTF-8.
        if (utf8Valide_ && suiteUtf8_ == 0)
            return fauter(Faute::Utf8);
        if (!jugerEncodage())
            return false;
    }
    decoderWindows1252(QByteArrayView(octetsLigne_), ligne_);
    return true;
}

bool LecteurLignes::lireLigne()
{
    if (!lireLigneSuivante())
        return false;
    // The next bytes are read at once, so that finFichier() knows the end
    // without reading.
    if (pos_ == fin_)
        remplir();
    return true;
}

bool LecteurLignes::lireLigneSuivante()
{
    if (enFaute())
        return false;
    if (pos_ == fin_ && !remplir()) {
        if (!erreurLecture_)
            return false;
        ++numero_;
        return fauter(Faute::Lecture);
    }
    ++numero_;
    octetsLigne_.resize(0);
    longueur_ = 0;
    resteNonBlanc_ = false;
    horsAscii_ = false;
    suiteUtf8_ = 0;
    basUtf8_ = 0x80;
    hautUtf8_ = 0xBF;
    utf8Valide_ = true;
    colonneIndefini_ = 0;
    for (;;) {
        if (pos_ == fin_ && !remplir())
            return erreurLecture_ ? fauter(Faute::Lecture) : finirLigne();
        const auto* d = reinterpret_cast<const unsigned char*>(bloc_.constData());
        qsizetype i = pos_;
        while (i < fin_ && classes[d[i]] == Texte)
            ++i;
        if (i > pos_) {
            // An ASCII byte where a UTF-8 sequence wanted more of it.
            if (suiteUtf8_ > 0) {
                validerUtf8(d[pos_]);
                if (!jugerEncodage())
                    return false;
            }
            garder(bloc_.constData() + pos_, i - pos_);
            pos_ = i;
            if (i == fin_)
                continue;
        }
        const unsigned char b = d[pos_++];
        switch (classes[b]) {
        case FinDeLigne:
            // CR LF is one line end, the LF perhaps in the next block.
            if (b == '\r' && (pos_ < fin_ || remplir()) && bloc_.at(pos_) == '\n')
                ++pos_;
            return finirLigne();
        case Controle:
            // The end-of-file mark that ends the file is not in the block:
            // one met here is followed by something, and is a control
            // character like the others.
            return fauter(Faute::Controle, longueur_ + 1, b);
        default:
            if (!octetHorsAscii(b))
                return false;
        }
    }
}

bool LecteurLignes::ligneBlanche() const
{
    if (resteNonBlanc_)
        return false;
    for (const QChar c : ligne_)
        if (!c.isSpace())
            return false;
    return true;
}

QString LecteurLignes::cause() const
{
    switch (faute_) {
    case Faute::Aucune: break;
    case Faute::Controle:
        return QStringLiteral("la colonne %1 contient un caractère de contrôle (code %2), qui n'est pas du texte")
            .arg(colonneFaute_)
            .arg(octetFaute_);
    case Faute::OctetIndefini:
        return QStringLiteral("la colonne %1 contient l'octet 0x%2, que Windows-1252 ne définit pas")
            .arg(colonneFaute_)
            .arg(QString::number(octetFaute_, 16).toUpper());
    case Faute::Utf8: return QStringLiteral("le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252");
    case Faute::Utf16: return QStringLiteral("le fichier est enregistré en UTF-16 ; il doit l'être en Windows-1252");
    case Faute::Lecture: return QStringLiteral("la lecture du fichier a échoué (%1)").arg(erreurSysteme_);
    }
    return QString();
}

bool lireLignesSansBlanchesFinales(LecteurLignes& lecteur,
                                   const std::function<bool(const QString& ligne, qsizetype numero)>& traiter)
{
    const QString vide;
    qsizetype blanches = 0;
    while (lecteur.lireLigne()) {
        const qsizetype numero = lecteur.numeroLigne();
        if (lecteur.ligneBlanche()) {
            ++blanches;
            continue;
        }
        for (; blanches > 0; --blanches)
            if (!traiter(vide, numero - blanches))
                return false;
        if (!traiter(lecteur.ligne(), numero))
            return false;
    }
    return !lecteur.enFaute();
}

bool estLigneFin(const QString& ligne) { return ligne.startsWith(QLatin1String("End")); }

bool estLigneBlanche(const QString& ligne) { return ligne.left(3).trimmed().isEmpty(); }

bool lireLigneDonnees(LecteurLignes& lecteur)
{
    while (lecteur.lireLigne()) {
        if (estLigneFin(lecteur.ligne()))
            return false;
        if (!estLigneBlanche(lecteur.ligne()))
            return true;
    }
    return false;
}
