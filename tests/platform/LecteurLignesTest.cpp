// The input files read one line at a time: the same lines as the whole-file
// reader, a file larger than a block, and the lines that are not text.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/FichierTexte.h"
#include "platform/LecteurLignes.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// Every line the reader gives, up to its end or its fault.
QStringList toutes(LecteurLignes& lecteur)
{
    QStringList t;
    while (lecteur.lireLigne())
        t << lecteur.ligne();
    return t;
}

TEST(LecteurLignes, MemesLignesQueLeLecteurDuFichierEntier)
{
    const QByteArray cas[] = {
        "a\r\nb\r\n", "a\nb\rc\r\nd", "dernier sans fin", "a\r\n\r\nb", "a\n\r", "\r\n", "", "\n", "\r", "\r\r\n",
        "\n\n", "a\r", "a\r\r", "\r\na", "x\n\r\ny\r\rz", "a;b; \r\n", "\xE9t\xE9\r\n\x80\x9F\r\n",
    };
    for (const QByteArray& octets : cas) {
        LecteurLignes lecteur;
        lecteur.ouvrirOctets(octets);
        EXPECT_EQ(lecteur.finFichier(), octets.isEmpty()) << octets.toStdString();
        const QStringList lignes = toutes(lecteur);
        EXPECT_EQ(lignes, decouperLignes(octets)) << octets.toStdString();
        EXPECT_FALSE(lecteur.enFaute()) << octets.toStdString();
        EXPECT_TRUE(lecteur.finFichier());
        EXPECT_EQ(lecteur.numeroLigne(), lignes.size());
        EXPECT_FALSE(lecteur.lireLigne());
    }
}

// A file of several blocks: lines cut by the end of a block, a CR LF whose LF
// opens the next block, a line longer than what is kept of it, blank lines of
// any length.
TEST(LecteurLignes, FichierDePlusieursBlocs)
{
    const qsizetype bloc = LecteurLignes::TailleBloc;
    const QByteArray longue = QByteArray(LecteurLignes::LongueurGardee + 10, 'x') + "fin";
    const QByteArray blanche = QByteArray(LecteurLignes::LongueurGardee + 10, ' ') + "\xA0";
    const QByteArray blancheSaufFin = QByteArray(LecteurLignes::LongueurGardee + 10, ' ') + "z";
    QByteArray octets = QByteArray(bloc - 1, 'a') + "\r\n";   // the LF opens the second block
    octets += "b\r\n" + longue + "\r\n" + blanche + "\n" + blancheSaufFin + "\r";
    octets += QByteArray(2 * bloc - octets.size() - 3, 'c') + "\xE9t\xE9";   // cut by the second block's end
    octets += "\r\n" + QByteArray(bloc, 'd');
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("grand.txt"));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();

    LecteurLignes lecteur;
    ASSERT_TRUE(lecteur.ouvrir(chemin));
    EXPECT_EQ(lecteur.taille(), octets.size());
    QStringList lignes;
    QList<bool> blanches;
    while (lecteur.lireLigne()) {
        lignes << lecteur.ligne();
        blanches << lecteur.ligneBlanche();
    }
    EXPECT_FALSE(lecteur.enFaute()) << lecteur.cause().toStdString();
    QStringList attendues = decouperLignes(octets);
    for (QString& l : attendues)
        l.truncate(LecteurLignes::LongueurGardee);
    EXPECT_EQ(lignes, attendues);
    EXPECT_EQ(lignes.size(), 7);
    EXPECT_EQ(lignes.value(5).right(3), q("été"));
    EXPECT_EQ(blanches, (QList<bool>{false, false, false, true, false, false, false}));
}

TEST(LecteurLignes, LignesQuiNeSontPasDuTexte)
{
    using F = LecteurLignes::Faute;
    struct Cas {
        const char* nom;
        QByteArray octets;
        int lignesLues;    // the lines read before the fault
        F faute;
        qsizetype colonne;
        int octet;
    };
    const Cas cas[] = {
        {"NUL", QByteArray("abc\r\nd\0ef", 9), 1, F::Controle, 2, 0},
        {"tabulation", "a\tb", 0, F::Controle, 2, 9},
        {"DEL", "abc\x7F", 0, F::Controle, 4, 0x7F},
        {"fin de fichier DOS", "fin\r\n\x1A", 1, F::Controle, 1, 0x1A},
        {"octet indéfini", "caf\xE9\r\nx\x81", 1, F::OctetIndefini, 2, 0x81},
        {"octet indéfini sur la première ligne hors ASCII", "\x9D\xE9", 0, F::OctetIndefini, 1, 0x9D},
        // 0x81 continues the sequence E9 starts: the line is judged at its end.
        {"octet indéfini dans une suite coupée", "\xE9\x81\r\n", 0, F::OctetIndefini, 2, 0x81},
        {"octet indéfini après une suite UTF-8", "\xC3\x81\xE9\x8D", 0, F::OctetIndefini, 2, 0x81},
        {"UTF-8", "ALGERIE\r\nAlg\xC3\xA9rie\r\nx\r\n", 1, F::Utf8, 0, 0},
        {"UTF-8 de quatre octets", "\xF0\x9F\x98\x80", 0, F::Utf8, 0, 0},
        {"marque d'ordre UTF-8", "\xEF\xBB\xBFTREVAQUIN SALARIE VER 1.0\r\n", 0, F::Utf8, 0, 0},
        // The letter UTF-8 writes C3 81 holds an undefined byte of Windows-1252.
        {"UTF-8 aux octets indéfinis", "\xC3\x81", 0, F::Utf8, 0, 0},
    };
    for (const Cas& c : cas) {
        LecteurLignes lecteur;
        lecteur.ouvrirOctets(c.octets);
        EXPECT_EQ(toutes(lecteur).size(), c.lignesLues) << c.nom;
        EXPECT_EQ(lecteur.faute(), c.faute) << c.nom;
        EXPECT_EQ(lecteur.numeroLigne(), c.lignesLues + 1) << c.nom;
        EXPECT_EQ(lecteur.colonneFaute(), c.colonne) << c.nom;
        EXPECT_EQ(lecteur.octetFaute(), c.octet) << c.nom;
        EXPECT_TRUE(lecteur.finFichier()) << c.nom;
        EXPECT_FALSE(lecteur.lireLigne()) << c.nom;
    }
}

TEST(LecteurLignes, FichierWindows1252JugeASaPremiereLigneHorsAscii)
{
    // Accented letters as single bytes are not UTF-8: the file is
    // Windows-1252, and a later line that looks like UTF-8 is read as such.
    struct Cas {
        QByteArray octets;
        QStringList lignes;
    };
    const Cas cas[] = {
        {"ALGERIE\r\nALG\xC9RIE\r\nAlg\xC3\xA9rie", {q("ALGERIE"), q("ALGÉRIE"), q("AlgÃ©rie")}},
        // A sequence cut by its line end, an overlong form, a surrogate.
        {"ab\xC3\r\n\xC3\xA9", {q("abÃ"), q("Ã©")}},
        {"\xC0\xAF", {q("À¯")}},
        {"\xED\xA0\x80", {q("í\u00A0€")}},
        {"\xA0N\xB0 1", {q("\u00A0N° 1")}},
    };
    for (const Cas& c : cas) {
        LecteurLignes lecteur;
        lecteur.ouvrirOctets(c.octets);
        EXPECT_EQ(toutes(lecteur), c.lignes) << c.octets.toStdString();
        EXPECT_FALSE(lecteur.enFaute()) << c.octets.toStdString() << " : " << lecteur.cause().toStdString();
    }
}

TEST(LecteurLignes, CauseDeChaqueFaute)
{
    struct Cas {
        QByteArray octets;
        const char* cause;
    };
    const Cas cas[] = {
        {QByteArray("ab\0", 3), "la colonne 3 contient un caractère de contrôle (code 0), qui n'est pas du texte"},
        {"\xE9\r\nabc\x8F", "la colonne 4 contient l'octet 0x8F, que Windows-1252 ne définit pas"},
        {"Alg\xC3\xA9rie", "le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252"},
    };
    for (const Cas& c : cas) {
        LecteurLignes lecteur;
        lecteur.ouvrirOctets(c.octets);
        toutes(lecteur);
        EXPECT_EQ(lecteur.cause(), q(c.cause));
    }
    LecteurLignes sansFaute;
    sansFaute.ouvrirOctets("a");
    toutes(sansFaute);
    EXPECT_TRUE(sansFaute.cause().isEmpty());
}

TEST(LecteurLignes, SansLesLignesBlanchesFinales)
{
    struct Cas {
        QByteArray octets;
        QStringList donnees;   // "numéro:ligne" of each line handed
        bool lu;
    };
    const Cas cas[] = {
        {"a\r\nb\r\n", {q("1:a"), q("2:b")}, true},
        {"a\r\nb\r\n\r\n   \r\n", {q("1:a"), q("2:b")}, true},
        // A blank line between two others is handed, as the empty line.
        {"a\r\n \r\n\xA0\r\nb\r\n  ", {q("1:a"), q("2:"), q("3:"), q("4:b")}, true},
        {" \r\n \r\n", {}, true},
        {"a\r\n\x80\r\n", {q("1:a"), q("2:€")}, true},
        // A line that is not text after a blank one: the blank line is not handed.
        {QByteArray("a\r\n\r\nb\0", 8), {q("1:a")}, false},
    };
    for (const Cas& c : cas) {
        LecteurLignes lecteur;
        lecteur.ouvrirOctets(c.octets);
        QStringList donnees;
        const bool lu = lireLignesSansBlanchesFinales(lecteur, [&](const QString& ligne, qsizetype numero) {
            donnees << QString::number(numero) + QLatin1Char(':') + ligne;
            return true;
        });
        EXPECT_EQ(lu, c.lu) << c.octets.toStdString();
        EXPECT_EQ(lecteur.enFaute(), !c.lu) << c.octets.toStdString();
        EXPECT_EQ(donnees, c.donnees) << c.octets.toStdString();
    }
    // The reading stops where the lines' handler says so.
    LecteurLignes lecteur;
    lecteur.ouvrirOctets("a\r\n\r\nb\r\nc\r\n");
    int appels = 0;
    EXPECT_FALSE(lireLignesSansBlanchesFinales(lecteur, [&](const QString&, qsizetype numero) {
        ++appels;
        return numero < 2;
    }));
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(lecteur.numeroLigne(), 3);
    EXPECT_FALSE(lecteur.enFaute());
}

TEST(LecteurLignes, FichierIntrouvableOuIllisible)
{
    LecteurLignes lecteur;
    EXPECT_FALSE(lecteur.ouvrir(QStringLiteral("/nulle/part/salaries.txt")));
    // A file that opens but whose reading fails at once.
    EXPECT_FALSE(lecteur.ouvrir(QStringLiteral("/proc/self/mem")));
    // A reader opened again starts afresh.
    lecteur.ouvrirOctets("\x81");
    EXPECT_FALSE(lecteur.lireLigne());
    lecteur.ouvrirOctets("a\r\nb");
    EXPECT_EQ(toutes(lecteur), (QStringList{q("a"), q("b")}));
    EXPECT_FALSE(lecteur.enFaute());
}

} // namespace
