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
        "\tORAN\tCENTRE\t\r\n\t",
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

    // Told to keep whole lines, the reader gives the long lines whole too.
    LecteurLignes entieres;
    entieres.garderLignesEntieres();
    ASSERT_TRUE(entieres.ouvrir(chemin));
    EXPECT_EQ(toutes(entieres), decouperLignes(octets));
    EXPECT_FALSE(entieres.enFaute()) << entieres.cause().toStdString();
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
        {"DEL", "abc\x7F", 0, F::Controle, 4, 0x7F},
        {"échappement après une tabulation", "a\t\x1B", 0, F::Controle, 3, 0x1B},
        // The end-of-file mark anywhere but as the file's last byte.
        {"Ctrl-Z dans une ligne", "fin\r\na\x1A" "b\r\n", 1, F::Controle, 2, 0x1A},
        {"Ctrl-Z suivi d'une fin de ligne", "fin\r\n\x1A\r\n", 1, F::Controle, 1, 0x1A},
        {"Ctrl-Z au début d'une ligne suivie", "fin\r\n\x1A" "apres", 1, F::Controle, 1, 0x1A},
        {"deux Ctrl-Z", "fin\x1A\x1A", 0, F::Controle, 4, 0x1A},
        {"deux Ctrl-Z après la fin de ligne", "fin\r\n\x1A\x1A", 1, F::Controle, 1, 0x1A},
        {"octet indéfini", "caf\xE9\r\nx\x81", 1, F::OctetIndefini, 2, 0x81},
        {"octet indéfini sur la première ligne hors ASCII", "\x9D\xE9", 0, F::OctetIndefini, 1, 0x9D},
        // 0x81 continues the sequence E9 starts: the line is judged at its end.
        {"octet indéfini dans une suite coupée", "\xE9\x81\r\n", 0, F::OctetIndefini, 2, 0x81},
        {"octet indéfini après une suite UTF-8", "\xC3\x81\xE9\x8D", 0, F::OctetIndefini, 2, 0x81},
        {"UTF-8", "ALGERIE\r\nAlg\xC3\xA9rie\r\nx\r\n", 1, F::Utf8, 0, 0},
        {"UTF-8 de quatre octets", "\xF0\x9F\x98\x80", 0, F::Utf8, 0, 0},
        // The byte-order mark makes the file UTF-8 whatever follows it: ASCII,
        // an accented letter of Windows-1252, a byte that is not text.
        {"marque d'ordre UTF-8", "\xEF\xBB\xBFTREVAQUIN SALARIE VER 1.0\r\n", 0, F::Utf8, 0, 0},
        {"marque d'ordre UTF-8 et lettre Windows-1252", "\xEF\xBB\xBF" "007CCP       Alg\xE9rie Poste\r\nEnd\r\n", 0,
         F::Utf8, 0, 0},
        {"marque d'ordre UTF-8 et caractère de contrôle", "\xEF\xBB\xBF\x01", 0, F::Utf8, 0, 0},
        {"marque d'ordre UTF-8 seule", "\xEF\xBB\xBF", 0, F::Utf8, 0, 0},
        // The letter UTF-8 writes C3 81 holds an undefined byte of Windows-1252.
        {"UTF-8 aux octets indéfinis", "\xC3\x81", 0, F::Utf8, 0, 0},
        // The byte-order marks of UTF-16, whatever follows them: its NULs, a
        // line end, the end-of-file mark, nothing.
        {"marque d'ordre UTF-16, petit boutiste", QByteArray("\xFF\xFET\0R\0E\0\r\0\n\0", 12), 0, F::Utf16, 0, 0},
        {"marque d'ordre UTF-16, grand boutiste", QByteArray("\xFE\xFF\0T\0R\0E\0\r\0\n", 12), 0, F::Utf16, 0, 0},
        {"marque d'ordre UTF-16 et fin de ligne", "\xFF\xFE\r\nabc\r\n", 0, F::Utf16, 0, 0},
        {"marque d'ordre UTF-16 et marque de fin", "\xFE\xFF\x1A", 0, F::Utf16, 0, 0},
        {"marque d'ordre UTF-16 seule", "\xFF\xFE", 0, F::Utf16, 0, 0},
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

// Files as older tools write them: a TAB is a character of its line, and a
// Ctrl-Z as the file's last byte is its end, after the last line end or
// right after the last line's text. The reader is at its end once the last
// line is read, as finFichier() says.
TEST(LecteurLignes, TabulationsEtMarqueDeFinDeFichier)
{
    struct Cas {
        const char* nom;
        QByteArray octets;
        QStringList lignes;
    };
    const Cas cas[] = {
        {"tabulations", "a\tb\r\n\tORAN\tCENTRE\t\r\n", {q("a\tb"), q("\tORAN\tCENTRE\t")}},
        {"Ctrl-Z après la fin de ligne", "fin\r\n\x1A", {q("fin")}},
        {"Ctrl-Z après le texte de la dernière ligne", "fin\x1A", {q("fin")}},
        {"Ctrl-Z après un CR seul", "fin\r\x1A", {q("fin")}},
        {"Ctrl-Z après une ligne vide", "fin\r\n\r\n\x1A", {q("fin"), QString()}},
        {"Ctrl-Z seul", "\x1A", {}},
        {"Ctrl-Z après une lettre Windows-1252", "caf\xE9\x1A", {q("café")}},
        {"Ctrl-Z et tabulation", "TREVAQUIN\t\r\n\t\x1A", {q("TREVAQUIN\t"), q("\t")}},
    };
    for (const Cas& c : cas) {
        LecteurLignes lecteur;
        lecteur.ouvrirOctets(c.octets);
        QStringList lignes;
        while (!lecteur.finFichier()) {
            ASSERT_TRUE(lecteur.lireLigne()) << c.nom << " : " << lecteur.cause().toStdString();
            lignes << lecteur.ligne();
        }
        EXPECT_EQ(lignes, c.lignes) << c.nom;
        EXPECT_FALSE(lecteur.lireLigne()) << c.nom;
        EXPECT_FALSE(lecteur.enFaute()) << c.nom << " : " << lecteur.cause().toStdString();
        EXPECT_EQ(lecteur.numeroLigne(), c.lignes.size()) << c.nom;
    }
}

// The end-of-file mark at the edge of a block of the file: the last byte of
// the file is found only by the read of the next block.
TEST(LecteurLignes, MarqueDeFinEnLimiteDeBloc)
{
    const qsizetype bloc = LecteurLignes::TailleBloc;
    struct Cas {
        const char* nom;
        QByteArray octets;
        qsizetype lignes;     // read without a fault
        bool faute;
    };
    const Cas cas[] = {
        {"dernier octet du premier bloc", QByteArray(bloc - 3, 'a') + "\r\n\x1A", 1, false},
        {"premier octet du second bloc", QByteArray(bloc - 2, 'a') + "\r\n\x1A", 1, false},
        {"après le texte, premier octet du second bloc", QByteArray(bloc, 'a') + "\x1A", 1, false},
        {"dernier octet du premier bloc, suivi", QByteArray(bloc - 3, 'a') + "\r\n\x1A" + "b\r\n", 1, true},
        {"dans une ligne, en fin de bloc", QByteArray(bloc - 1, 'a') + "\x1A" + "b\r\n", 0, true},
    };
    QTemporaryDir dossier;
    for (const Cas& c : cas) {
        const QString chemin = dossier.filePath(QStringLiteral("limite.txt"));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.octets);
        f.close();
        LecteurLignes lecteur;
        ASSERT_TRUE(lecteur.ouvrir(chemin));
        qsizetype lues = 0;
        while (!lecteur.finFichier() && lecteur.lireLigne())
            ++lues;
        EXPECT_EQ(lues, c.lignes) << c.nom;
        EXPECT_EQ(lecteur.enFaute(), c.faute) << c.nom;
        if (c.faute) {
            EXPECT_EQ(lecteur.faute(), LecteurLignes::Faute::Controle) << c.nom;
            EXPECT_EQ(lecteur.octetFaute(), 0x1A) << c.nom;
            EXPECT_EQ(lecteur.numeroLigne(), c.lignes + 1) << c.nom;
        }
        EXPECT_TRUE(lecteur.finFichier()) << c.nom;
        EXPECT_FALSE(lecteur.lireLigne()) << c.nom;
    }
}

// finFichier() is a question: asked any number of times between the reads,
// it changes neither the lines, nor their numbers, nor the fault, even where
// the answer needs the file's next block (a mark at the end of a block, with
// or without something after it).
TEST(LecteurLignes, FinFichierNeChangeRien)
{
    const qsizetype bloc = LecteurLignes::TailleBloc;
    const QByteArray cas[] = {
        QByteArray(bloc - 3, 'a') + "\r\n\x1A",
        QByteArray(bloc - 3, 'a') + "\r\n\x1A" + "b\r\n",
        QByteArray(bloc - 1, 'a') + "\x1A" + "b\r\n",
        QByteArray(bloc - 2, 'a') + "\r\n" + QByteArray(bloc - 1, 'b') + "\x1A",
        "fin\r\n\x1A" "apres",
        QByteArray("a\r\nb\0c\r\n", 8),
        "\x1A",
        "",
    };
    QTemporaryDir dossier;
    for (const QByteArray& octets : cas) {
        const QString chemin = dossier.filePath(QStringLiteral("question.txt"));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
        f.close();
        struct Lecture {
            QStringList lignes;
            LecteurLignes::Faute faute;
            qsizetype numero, colonne;
        };
        auto lire = [&](bool questions) {
            LecteurLignes lecteur;
            EXPECT_TRUE(lecteur.ouvrir(chemin));
            QStringList lignes;
            for (;;) {
                if (questions) {
                    const LecteurLignes& question = lecteur;
                    const qsizetype numero = question.numeroLigne();
                    const bool fin = question.finFichier();
                    EXPECT_EQ(question.finFichier(), fin);
                    EXPECT_FALSE(question.enFaute());
                    EXPECT_EQ(question.numeroLigne(), numero);
                }
                if (!lecteur.lireLigne())
                    break;
                lignes << lecteur.ligne();
            }
            return Lecture{lignes, lecteur.faute(), lecteur.numeroLigne(), lecteur.colonneFaute()};
        };
        const Lecture sans = lire(false);
        const Lecture avec = lire(true);
        const std::string nom = octets.right(12).toStdString();
        EXPECT_EQ(avec.lignes, sans.lignes) << nom;
        EXPECT_EQ(avec.faute, sans.faute) << nom;
        EXPECT_EQ(avec.numero, sans.numero) << nom;
        EXPECT_EQ(avec.colonne, sans.colonne) << nom;
    }
    // After the last line the reader is at its end; before a line that holds
    // a mark followed by something, it is not, and no fault is set until
    // that line is read.
    LecteurLignes lecteur;
    lecteur.ouvrirOctets("fin\r\n\x1A" "apres");
    ASSERT_TRUE(lecteur.lireLigne());
    EXPECT_FALSE(lecteur.finFichier());
    EXPECT_FALSE(lecteur.enFaute());
    EXPECT_EQ(lecteur.numeroLigne(), 1);
    EXPECT_FALSE(lecteur.lireLigne());
    EXPECT_EQ(lecteur.faute(), LecteurLignes::Faute::Controle);
}

// The rule of the end-of-file mark: the last byte only, one mark only.
TEST(LecteurLignes, SansMarqueFinale)
{
    struct Cas {
        QByteArray octets, texte;
    };
    const Cas cas[] = {
        {"", ""}, {"\x1A", ""}, {"a\r\n\x1A", "a\r\n"}, {"a\x1A", "a"}, {"a\x1A\x1A", "a\x1A"},
        {"\x1A" "a", "\x1A" "a"}, {"a\x1A\r\n", "a\x1A\r\n"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(sansMarqueFinale(c.octets), c.texte) << c.octets.toStdString();
}

// What the program writes, its own readers take back: a character that the
// exports let through is read back as it was written, and one that has a
// byte but that they refuse makes a line that the reader refuses.
TEST(LecteurLignes, CeQueLesExportsLaissentPasserSeRelit)
{
    for (int b = 0; b < 256; ++b) {
        if (b == '\r' || b == '\n')
            continue;
        const QString ligne = QStringLiteral("x") + decoderWindows1252(QByteArray(1, char(b))) + QStringLiteral("y");
        LecteurLignes lecteur;
        lecteur.ouvrirOctets(encoderWindows1252(ligne) + "\r\n");
        const bool lue = lecteur.lireLigne();
        EXPECT_EQ(lue, horsWindows1252(ligne).raison == HorsTexte::Aucune) << b;
        if (lue) {
            EXPECT_EQ(lecteur.ligne(), ligne) << b;
        }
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
        // The two bytes of a UTF-16 mark anywhere but at the file's start,
        // or one of them alone at its start, are two letters of Windows-1252.
        {"abc\r\n\xFF\xFE", {q("abc"), q("ÿþ")}},
        {"A\xFE\xFF", {q("Aþÿ")}},
        {"\xFF\r\n\xFE", {q("ÿ"), q("þ")}},
        {"\xFF" "a\xFE", {q("ÿaþ")}},
        {"\xFE\xFE\xFF", {q("þþÿ")}},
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
        {"\xEF\xBB\xBF" "Banque d'Alg\xE9rie", "le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252"},
        {"fin\x1A\r\n", "la colonne 4 contient un caractère de contrôle (code 26), qui n'est pas du texte"},
        {QByteArray("\xFF\xFE" "0\0" "0\0" "7\0", 8), "le fichier est enregistré en UTF-16 ; il doit l'être en Windows-1252"},
        {QByteArray("\xFE\xFF\0" "0\0" "0\0" "7", 8), "le fichier est enregistré en UTF-16 ; il doit l'être en Windows-1252"},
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
        // Tabulations only make a blank line too, and the mark ends the file.
        {"a\r\n\t\r\n \t\r\n\x1A", {q("1:a")}, true},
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

// Files of data lines up to an "End" line: the blank lines are skipped, the
// data stop at "End" or at the file's end.
TEST(LecteurLignes, LignesDeDonneesJusquALaLigneFin)
{
    EXPECT_TRUE(estLigneFin("End"));
    EXPECT_TRUE(estLigneFin("Endroit"));
    EXPECT_FALSE(estLigneFin("END"));
    EXPECT_TRUE(estLigneBlanche(""));
    EXPECT_TRUE(estLigneBlanche("   x"));
    EXPECT_FALSE(estLigneBlanche("01"));

    struct Cas {
        QByteArray octets;
        QStringList donnees;
        bool faute;
    };
    const Cas cas[] = {
        {"01Adrar\r\n\r\n   x\r\n02Chlef\r\nEnd\r\n03Laghouat\r\n", {q("01Adrar"), q("02Chlef")}, false},
        {"01Adrar\r\n02Chlef\x1A", {q("01Adrar"), q("02Chlef")}, false},
        {"01Adrar\r\n02\x01\r\nEnd", {q("01Adrar")}, true},
    };
    for (const Cas& c : cas) {
        LecteurLignes lecteur;
        lecteur.ouvrirOctets(c.octets);
        QStringList donnees;
        while (lireLigneDonnees(lecteur))
            donnees << lecteur.ligne();
        EXPECT_EQ(donnees, c.donnees) << c.octets.toStdString();
        EXPECT_EQ(lecteur.enFaute(), c.faute) << c.octets.toStdString();
    }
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
