// The read errors that the imports share: the fault of the line the reader
// stopped at, and the file without a first line.
#include <gtest/gtest.h>

#include "platform/ErreurImport.h"
#include "platform/LecteurLignes.h"

namespace {

TEST(ErreurImport, FauteDeLectureEtFichierVide)
{
    struct Cas {
        QByteArray octets;
        qsizetype ligne;
        const char* texte;
    };
    const Cas cas[] = {
        {"", 1, "Ligne 1 : le fichier est vide."},
        {"\x1A", 1, "Ligne 1 : le fichier est vide."},
        {"ab\x01", 1, "Ligne 1 : la colonne 3 contient un caractère de contrôle (code 1), qui n'est pas du texte."},
    };
    for (const Cas& c : cas) {
        LecteurLignes lecteur;
        lecteur.ouvrirOctets(c.octets);
        EXPECT_FALSE(lecteur.lireLigne());
        const ErreurImport e = erreurPremiereLigne(lecteur);
        EXPECT_EQ(e.ligne, c.ligne) << c.texte;
        EXPECT_EQ(e.texte(), QString::fromUtf8(c.texte));
    }
    // A fault further on is that line's.
    LecteurLignes lecteur;
    lecteur.ouvrirOctets("a\r\nb\x90\r\n");
    EXPECT_TRUE(lecteur.lireLigne());
    EXPECT_FALSE(lecteur.lireLigne());
    EXPECT_EQ(erreurDeLecture(lecteur).texte(),
              QStringLiteral("Ligne 2 : la colonne 2 contient l'octet 0x90, que Windows-1252 ne définit pas."));
    // A fault on no line is its cause alone, a sentence of its own.
    EXPECT_EQ((ErreurImport{0, QStringLiteral("la base est pleine.")}).texte(), QStringLiteral("La base est pleine."));
}

} // namespace
