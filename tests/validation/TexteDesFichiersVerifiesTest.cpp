// The file checks read their file as every reader of the program does: a
// line that is not text ends the run with one box in the imports' words,
// naming the line, the column and the character's code, and no summary,
// totals or verdict; a TAB inside a field stays a character of its field.
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/FichierTexte.h"
#include "platform/LecteurLignes.h"
#include "validation/VerificationFichier.h"
#include "AideVerification.h"
#include "FichiersCi.h"
#include "FichiersDac.h"
#include "FichiersDas.h"
#include "support/Graines.h"

namespace {

// A clean file of one employee line in one format, and its check.
struct Format {
    const char* nom;
    QStringList lignes;   // the first line, the header line, the employee line
    QString fichier;      // the name the check compares with the header
    std::function<ResultatVerification(const QString&)> verifier;
    QString titre;        // the title of the check's reading boxes
    int colonneN;         // the column of the "N" of the surname "BENALI" on the employee line
};

std::vector<Format> formats()
{
    using namespace FichiersCi;
    return {
        {"DAS",
         {QStringLiteral("DAS TREVAQUIN VER 3.0"), ligneChamps(FichiersDas::entete()), ligneChamps(FichiersDas::employe())},
         QStringLiteral("12345678_DAS_2019.txt"),
         [](const QString& chemin) { return verifierFichierDas(chemin, QDate(2019, 9, 1)); }, QStringLiteral("DAS INFO"),
         16},
        {"DAC",
         {QStringLiteral("DAC NOMINATIVE TREVAQUIN VER 1.0"), ligneChamps(FichiersDac::entete()),
          ligneChamps(FichiersDac::employe())},
         FichiersDac::nomExporte(FichiersDac::entete()),
         [](const QString& chemin) { return verifierFichierDac(chemin, QDate(2020, 4, 15)); }, QStringLiteral("DAC INFO"),
         16},
        {"CI version 2",
         {QStringLiteral("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 2.0"), ligneV2(entete()), ligneV2(employe())},
         QStringLiteral("123456780000000001_CI.txt"),
         [](const QString& chemin) { return verifierFichierCi(chemin, QDate(2024, 3, 1)); },
         QStringLiteral("Fichier Déclaration nominative CI"), 16},
        {"CI version 1",
         {QStringLiteral("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 1.0"), enteteV1(entete()), ligneV1(employe())},
         QStringLiteral("123456780000000001_CI.txt"),
         [](const QString& chemin) { return verifierFichierCi(chemin, QDate(2024, 3, 1)); },
         QStringLiteral("Fichier Déclaration nominative CI"), 15},
    };
}

// The lines of a file, each followed by CR LF, in Windows-1252.
QByteArray octets(const QStringList& lignes)
{
    QByteArray o;
    for (const QString& l : lignes)
        o += encoderWindows1252(l) + "\r\n";
    return o;
}

// The same text in UTF-16, its byte-order mark first, low bytes first.
QByteArray utf16(const QByteArray& texte)
{
    QByteArray o("\xFF\xFE");
    for (const char c : texte)
        o += QByteArray(1, c) + QByteArray(1, '\0');
    return o;
}

class TexteDesFichiersVerifies : public TestVerificationFichier {
protected:
    QString ecrireOctets(const QString& nom, const QByteArray& contenu)
    {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu);
        f.close();
        garderGraine(nom, contenu);
        return chemin;
    }
};

TEST_F(TexteDesFichiersVerifies, LigneQuiNEstPasDuTexteRefuseeSansVerdict)
{
    for (const Format& format : formats()) {
        const QByteArray propre = octets(format.lignes);
        // The employee line is the file's third; its surname's "N" replaced.
        const qsizetype n = propre.indexOf("BENALI") + 2;
        ASSERT_EQ(n - propre.lastIndexOf("\r\n", n) - 1, format.colonneN) << format.nom;
        auto remplacerN = [&](const QByteArray& par) { return QByteArray(propre).replace(n, 1, par); };
        const QString colonne = QString::number(format.colonneN);

        // The clean file and a TAB inside a field: the run of a clean file.
        const ResultatVerification attendu = format.verifier(ecrireOctets(format.fichier, propre));
        ASSERT_TRUE(attendu.verdictRendu) << format.nom;
        EXPECT_EQ(textesBoites(attendu.boites).value(0), resumeExtraction(0, 0)) << format.nom;
        EXPECT_EQ(attendu.rejets.taille() + attendu.sansIncidence.taille(), 0) << format.nom;
        QByteArray tabulation = propre;
        tabulation.replace("MACON", "MA\tON");
        ASSERT_NE(tabulation, propre);
        attendreMemeResultat(format.verifier(ecrireOctets(format.fichier, tabulation)), attendu, format.nom);

        struct Cas {
            const char* nom;
            QByteArray octets;
            QString boite;
        };
        const Cas cas[] = {
            {"Ctrl-Z dans le nom", remplacerN("\x1A"),
             "Ligne 3 : la colonne " + colonne + " contient un caractère de contrôle (code 26), qui n'est pas du texte."},
            {"NUL dans le nom", remplacerN(QByteArray(1, '\0')),
             "Ligne 3 : la colonne " + colonne + " contient un caractère de contrôle (code 0), qui n'est pas du texte."},
            {"octet indéfini dans le nom", remplacerN("\x81"),
             "Ligne 3 : la colonne " + colonne + " contient l'octet 0x81, que Windows-1252 ne définit pas."},
            {"nom en UTF-8", QByteArray(propre).replace("BENALI", "B\xC3\x89NALI"),
             QStringLiteral("Ligne 3 : le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252.")},
            // On the first line, in place of the wrong first line's box; on
            // the header line, before the header is split.
            {"NUL sur la première ligne", QByteArray(1, '\0') + propre,
             QStringLiteral("Ligne 1 : la colonne 1 contient un caractère de contrôle (code 0), qui n'est pas du texte.")},
            {"Ctrl-Z sur la ligne d'entête", QByteArray(propre).insert(propre.indexOf("\r\n") + 2, "\x1A"),
             QStringLiteral("Ligne 2 : la colonne 1 contient un caractère de contrôle (code 26), qui n'est pas du texte.")},
            {"fichier en UTF-16", utf16(propre),
             QStringLiteral("Ligne 1 : le fichier est enregistré en UTF-16 ; il doit l'être en Windows-1252.")},
        };
        for (const Cas& c : cas) {
            const ResultatVerification r = format.verifier(ecrireOctets(format.fichier, c.octets));
            const std::string nom = std::string(format.nom) + " / " + c.nom;
            ASSERT_EQ(r.boites.size(), 1) << nom << " : " << textesBoites(r.boites).join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(r.boites[0].texte, c.boite) << nom;
            EXPECT_EQ(r.boites[0].titre, format.titre) << nom;
            EXPECT_EQ(r.boites[0].style, IconeExclamation) << nom;
            EXPECT_FALSE(r.verdictRendu) << nom;
            EXPECT_FALSE(r.ongletsActives) << nom;
            EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabTotSalaries")), QString()) << nom;
        }
    }
}

// A line longer than what the program's line reader keeps of a line by
// default: the check judges the whole line, its last field included, as it
// judges the same line with a short address.
TEST_F(TexteDesFichiersVerifies, LigneTresLongueJugeeEntiere)
{
    const Format format = formats().front();
    auto verifier = [&](const QString& adresse, const QString& acte) {
        QStringList champs = FichiersDas::employe({{7, adresse}, {31, acte}});
        QStringList lignes = format.lignes;
        lignes[2] = ligneChamps(champs);
        return format.verifier(ecrireOctets(format.fichier, octets(lignes)));
    };
    const QString longue(LecteurLignes::LongueurGardee + 1000, QLatin1Char('A'));
    const ResultatVerification propre = verifier(longue, FichiersDas::employe()[30]);
    EXPECT_TRUE(propre.verdictRendu);
    EXPECT_EQ(propre.rejets.taille() + propre.sansIncidence.taille(), 0);

    // The birth certificate's number, the last field, wrong past the
    // characters kept by default.
    const ResultatVerification courte = verifier(FichiersDas::employe()[6], QStringLiteral("ABCDE"));
    const ResultatVerification faux = verifier(longue, QStringLiteral("ABCDE"));
    ASSERT_GT(courte.rejets.taille() + courte.sansIncidence.taille(), 0);
    EXPECT_TRUE(faux.verdictRendu);
    EXPECT_EQ(faux.rejets.textesCourts, courte.rejets.textesCourts);
    EXPECT_EQ(faux.sansIncidence.textesCourts, courte.sansIncidence.textesCourts);
}

} // namespace
