// The lines of bytes read one at a time: the same lines as the whole-file
// reader, and the blank lines that close a file.
#include <gtest/gtest.h>

#include "platform/FichierTexte.h"
#include "platform/LignesOctets.h"

namespace {

QStringList toutes(LignesOctets& lignes)
{
    QStringList t;
    for (qsizetype i = 0; i < lignes.nombre(); ++i)
        t << lignes.ligne(i).toString();
    return t;
}

TEST(LignesOctets, MemesLignesQueLeLecteurDuFichierEntier)
{
    const QByteArray cas[] = {
        "a\r\nb\r\n", "a\nb\rc\r\nd", "dernier sans fin", "a\r\n\r\nb", "a\n\r", "\r\n", "", "\n", "\r", "\r\r\n",
        "\n\n", "a\r", "a\r\r", "\r\na", "x\n\r\ny\r\rz", "a;b; \r\n", "\xE9t\xE9\r\n\x80\x9F\r\n",
        QByteArray("nul\0dedans\r\nfin", 15),
    };
    for (const QByteArray& octets : cas) {
        LignesOctets lignes(octets);
        EXPECT_EQ(toutes(lignes), decouperLignes(octets)) << octets.toStdString();
    }
    // A line asked for past the last is empty; a line asked for again is the same.
    LignesOctets lignes(QByteArray("premiere\r\nseconde plus longue\r\nx"));
    EXPECT_TRUE(lignes.ligne(3).isEmpty());
    EXPECT_TRUE(lignes.ligne(-1).isEmpty());
    EXPECT_EQ(lignes.ligne(2), u"x");
    EXPECT_EQ(lignes.ligne(0), u"premiere");
}

TEST(LignesOctets, LignesBlanchesFinales)
{
    struct Cas {
        QByteArray octets;
        qsizetype gardees;
        qsizetype nombre;
    };
    const Cas cas[] = {
        {"a\r\nb\r\n", 0, 2},
        {"a\r\nb\r\n\r\n   \r\n\t\r\n", 0, 2},
        // A blank line between two others stays.
        {"a\r\n \r\nb\r\n  ", 0, 3},
        {" \r\n \r\n", 0, 0},
        // The lines kept whatever they hold.
        {" \r\n \r\n \r\n", 2, 2},
        {"a\r\n", 2, 1},
        // A no-break space (0xA0) is a blank; a lone character that is not.
        {"a\r\n\xA0\r\n", 0, 1},
        {"a\r\n\x80\r\n", 0, 2},
    };
    for (const Cas& c : cas) {
        LignesOctets lignes(c.octets);
        EXPECT_EQ(lignes.nombreSansBlanchesFinales(c.gardees), c.nombre) << c.octets.toStdString();
    }
}

} // namespace
