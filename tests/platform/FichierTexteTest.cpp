#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/FichierTexte.h"

TEST(FichierTexte, Windows1252AllerRetour)
{
    const QString texte = QStringLiteral("é à ç € ù Ç É œ « » ° ’");
    const QByteArray octets = encoderWindows1252(texte);
    EXPECT_EQ(octets, QByteArray("\xE9 \xE0 \xE7 \x80 \xF9 \xC7 \xC9 \x9C \xAB \xBB \xB0 \x92"));
    EXPECT_EQ(decoderWindows1252(octets), texte);
    EXPECT_EQ(encoderWindows1252(QStringLiteral("N° SS: 123")), QByteArray("N\xB0 SS: 123"));
    // Every byte decodes to one character and encodes back to itself, the
    // five bytes that Windows-1252 leaves undefined included.
    QByteArray tous;
    for (int b = 0; b < 256; ++b)
        tous.append(char(b));
    const QString decode = decoderWindows1252(tous);
    EXPECT_EQ(decode.size(), 256);
    EXPECT_EQ(encoderWindows1252(decode), tous);
}

TEST(FichierTexte, CaracteresHorsWindows1252DeviennentPointDInterrogation)
{
    EXPECT_EQ(encoderWindows1252(QStringLiteral("a\u0101b\u4E2Dc")), QByteArray("a?b?c"));
    // A character outside the basic plane is one "?", not two.
    EXPECT_EQ(encoderWindows1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
}

// The first character that a line of the system's files cannot hold: one
// the encoder would write as "?", one of the five code points Windows-1252
// leaves undefined, or a control character other than TAB.
TEST(FichierTexte, PremierCaractereHorsWindows1252)
{
    using R = HorsTexte::Raison;
    struct Cas {
        const char* texte;   // UTF-8
        qsizetype place;
        R raison;
        bool sansOctet;      // the encoder writes "?" for it
    };
    const Cas cas[] = {
        {"", -1, R::Aucune, false},
        {"BENALI Zoé ÇA", -1, R::Aucune, false},
        {"€ œ Š ‘’ “” … ™", -1, R::Aucune, false},
        {"ORAN\tCENTRE", -1, R::Aucune, false},
        {"بن علي", 0, R::HorsCodePage, true},
        {"MAÇON ΜΑΣΤΟΡΑΣ", 6, R::HorsCodePage, true},
        {"ALI\xE2\x80\x8F", 3, R::HorsCodePage, true},   // a right-to-left mark, which shows nothing
        {"x\xF0\x9F\x98\x80y", 1, R::HorsCodePage, true},   // outside the basic plane: the first of its pair
        {"AB\xC2\x81", 2, R::Indefini, false},
        {"\xC2\x9D", 0, R::Indefini, false},
        {"MA\x07" "CON", 2, R::Controle, false},
        {"A\rB", 1, R::Controle, false},
        {"FIN\x1A", 3, R::Controle, false},
        {"DEL\x7F", 3, R::Controle, false},
        {"C1\xC2\x80", 2, R::Controle, true},   // a C1 control the code page has no byte for
        // The first one found, whatever its reason.
        {"a\x01\xC2\x81ب", 1, R::Controle, true},
    };
    for (const Cas& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        const HorsTexte hors = horsWindows1252(texte);
        EXPECT_EQ(hors.place, c.place) << c.texte;
        EXPECT_EQ(hors.raison, c.raison) << c.texte;
        EXPECT_EQ(encoderWindows1252(texte).contains('?'), c.sansOctet) << c.texte;
    }
    // Of the characters that the 256 bytes decode to, those of text are
    // held: every byte but the control characters other than TAB and the
    // five bytes the code page leaves undefined.
    for (int b = 0; b < 256; ++b) {
        const QString c = decoderWindows1252(QByteArray(1, char(b)));
        const bool texte = b == '\t' || (b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90
                                          && b != 0x9D);
        EXPECT_EQ(horsWindows1252(c).raison == R::Aucune, texte) << b;
    }
}

TEST(FichierTexte, DecoupageDesLignes)
{
    struct Cas {
        QByteArray octets;
        QStringList lignes;
    };
    const Cas cas[] = {
        {QByteArray("a\r\nb\r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QByteArray("a\nb\rc\r\nd"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        {QByteArray("dernier sans fin"), {QStringLiteral("dernier sans fin")}},
        {QByteArray("a\r\n\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QByteArray("a\n\r"), {QStringLiteral("a"), QString()}},
        {QByteArray("\r\n"), {QString()}},
        {QByteArray(""), {}},
        {QByteArray("a;b; \r\n"), {QStringLiteral("a;b; ")}},
        {QByteArray("\xE9t\xE9\r\n"), {QStringLiteral("été")}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(decouperLignes(c.octets), c.lignes) << c.octets.toStdString();
}

TEST(FichierTexte, LecteurLigneALigne)
{
    LecteurTexte lecteur;
    EXPECT_FALSE(lecteur.estOuvert());
    lecteur.ouvrirOctets(QByteArray("DAS TREVAQUIN VER 3.0\r\n12345678;2023;\r\nfin"));
    EXPECT_TRUE(lecteur.estOuvert());
    EXPECT_EQ(lecteur.nombreLignes(), 3);
    EXPECT_FALSE(lecteur.finFichier());
    EXPECT_EQ(lecteur.lireLigne(), QStringLiteral("DAS TREVAQUIN VER 3.0"));
    EXPECT_EQ(lecteur.numeroLigne(), 1);
    EXPECT_EQ(lecteur.lireLigne(), QStringLiteral("12345678;2023;"));
    EXPECT_EQ(lecteur.lireLigne(), QStringLiteral("fin"));
    EXPECT_TRUE(lecteur.finFichier());
    EXPECT_EQ(lecteur.numeroLigne(), 3);
    EXPECT_EQ(lecteur.lireLigne(), QString());
    EXPECT_EQ(lecteur.numeroLigne(), 3);

    LecteurTexte vide;
    vide.ouvrirOctets(QByteArray());
    EXPECT_TRUE(vide.finFichier());
}

TEST(FichierTexte, EcritureCrLfEtRelecture)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("sortie.txt"));
    const QStringList lignes = {QStringLiteral("DAS TREVAQUIN VER 3.0"), QStringLiteral("é à ç €;"), QString()};
    QString erreur;
    ASSERT_TRUE(ecrireFichierTexte(chemin, lignes, &erreur)) << erreur.toStdString();

    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("DAS TREVAQUIN VER 3.0\r\n\xE9 \xE0 \xE7 \x80;\r\n\r\n"));
    f.close();

    LecteurTexte lecteur;
    ASSERT_TRUE(lecteur.ouvrir(chemin));
    EXPECT_EQ(lecteur.nombreLignes(), 3);
    EXPECT_EQ(lecteur.lireLigne(), lignes[0]);
    EXPECT_EQ(lecteur.lireLigne(), lignes[1]);
    EXPECT_EQ(lecteur.lireLigne(), QString());

    EXPECT_FALSE(lecteur.ouvrir(dossier.filePath(QStringLiteral("absent.txt"))));
    EXPECT_FALSE(lecteur.estOuvert());
    EXPECT_FALSE(ecrireFichierTexte(dossier.filePath(QStringLiteral("absent/sortie.txt")), lignes, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
}

TEST(FichierTexte, ChampsTerminesParUnPointVirgule)
{
    EXPECT_EQ(ligneDeChamps({QStringLiteral("a"), QString(), QStringLiteral("c")}), QStringLiteral("a;;c;"));
    EXPECT_EQ(ligneDeChamps({}), QString());
    for (const char* coupe : {"a;b", "a\rb", "a\nb", ";"})
        EXPECT_TRUE(coupeLesChamps(QString::fromLatin1(coupe))) << coupe;
    for (const char* entier : {"", "a b", "l'agence", "a\tb"})
        EXPECT_FALSE(coupeLesChamps(QString::fromLatin1(entier))) << entier;
}
