#pragma once

// Helpers of the file-check tests: fixture lines, the texts every run shows,
// and the comparison of a class of findings with the entries expected.

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/FichierTexte.h"
#include "platform/ParametresRegionaux.h"
#include "validation/VerificationFichier.h"
#include "support/Graines.h"
#include "AffichageQt.h"

// The error handler's box of the DAS and DAC checks.
inline const QString TexteAnomalie = QStringLiteral(
    "Votre fichier présente des anomalies, veuillez vérifier les paramêtres régionaux de votre ordinateur SVP  "
    "(mettez le '.' au lieu de la ','   comme sépateur décimal) !");

// The summary box at the end of the line loop.
inline QString resumeExtraction(qint64 rejets, qint64 tolerees)
{
    return QStringLiteral("Extraction Terminée avec Nombre Erreurs : \r  - De Rejet : %1\r  - Sans Incidence : %2")
        .arg(rejets)
        .arg(tolerees);
}

// The check key of an SS number, computed here by the rule itself so that the
// fixtures do not lean on the code under test.
inline QString cleControle(const QString& dix)
{
    int somme = 0;
    for (int i = 0; i < dix.size(); ++i)
        somme += (i % 2 == 0 ? 2 : 1) * (dix[i].unicode() - '0');
    const int k = 99 - somme;
    return k < 10 ? QStringLiteral("0") + QString::number(k) : QString::number(k);
}

// An SS number of the birth year yy whose digits 3 to 6 are acte, with its key.
inline QString numeroSS(const QString& yy, const QString& acte = QStringLiteral("1234"))
{
    const QString dix = yy + acte + QStringLiteral("5678");
    return dix + cleControle(dix);
}

// A file line: every field followed by ";".
inline QString ligneChamps(const QStringList& champs) { return champs.join(QLatin1Char(';')) + QLatin1Char(';'); }

// The fields of a line with some of them, numbered from 1, replaced.
inline QStringList avecChangements(QStringList champs, const std::map<int, QString>& changements)
{
    for (const auto& [k, v] : changements)
        champs[k - 1] = v;
    return champs;
}

// A declaration file: its first line, its header line, one line per employee.
inline QStringList lignesFichier(const QString& premiere, const QStringList& entete, const QList<QStringList>& employes)
{
    QStringList lignes{premiere, ligneChamps(entete)};
    for (const QStringList& e : employes)
        lignes << ligneChamps(e);
    return lignes;
}

// The tests of a run: files written in a temporary folder, the regional
// settings of a decimal point unless a test changes them.
class TestVerificationFichier : public ::testing::Test {
protected:
    void SetUp() override { ParametresRegionaux::definirLocale(QLocale::c()); }
    void TearDown() override { ParametresRegionaux::definirLocale(QLocale::c()); }

    QString ecrire(const QStringList& lignes, const QString& nom)
    {
        const QString chemin = dossier.filePath(nom);
        EXPECT_TRUE(ecrireFixture(chemin, lignes));
        return chemin;
    }

    QTemporaryDir dossier;
};

inline QStringList textesBoites(const QList<BoiteAffichee>& boites)
{
    QStringList t;
    for (const BoiteAffichee& b : boites)
        t << b.texte;
    return t;
}

// Everything two runs showed is the same: boxes, lists, labels, verdict.
inline void attendreMemeResultat(const ResultatVerification& obtenu, const ResultatVerification& attendu, const char* nom)
{
    EXPECT_EQ(textesBoites(obtenu.boites), textesBoites(attendu.boites)) << nom;
    for (qsizetype k = 0; k < std::min(obtenu.boites.size(), attendu.boites.size()); ++k) {
        EXPECT_EQ(obtenu.boites[k].titre, attendu.boites[k].titre) << nom;
        EXPECT_EQ(obtenu.boites[k].style, attendu.boites[k].style) << nom;
    }
    for (const auto& [o, a] : {std::pair{&obtenu.rejets, &attendu.rejets}, {&obtenu.sansIncidence, &attendu.sansIncidence}}) {
        EXPECT_EQ(o->messages, a->messages) << nom;
        EXPECT_EQ(o->lignes, a->lignes) << nom;
        EXPECT_EQ(o->textesCourts, a->textesCourts) << nom;
    }
    EXPECT_EQ(obtenu.etiquettes, attendu.etiquettes) << nom;
    EXPECT_EQ(obtenu.enRouge, attendu.enRouge) << nom;
    EXPECT_EQ(obtenu.verdictRendu, attendu.verdictRendu) << nom;
    EXPECT_EQ(obtenu.ongletsActives, attendu.ongletsActives) << nom;
    EXPECT_EQ(obtenu.champsEntete, attendu.champsEntete) << nom;
}

// The end-of-file mark (Ctrl-Z) that older tools write, on a file that the
// check finds clean (written with CR LF line ends at chemin). As the file's
// last byte, after the last line end or right after the last line's text,
// the mark ends the file: the run shows what it shows on the file as
// written. Anywhere else (a line of its own, a second mark before the last)
// it is a control character on the line after the file's last one, which
// the run refuses as a line that is not text, with no verdict. Each variant
// is written over the file, under its name, which the checks compare with
// the header.
template <class Verifier>
void verifierMarqueDeFinDeFichier(const QString& chemin, Verifier verifier)
{
    QFile lu(chemin);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    const QByteArray propre = lu.readAll();
    lu.close();
    ASSERT_TRUE(propre.endsWith("\r\n"));
    const ResultatVerification attendu = verifier(chemin);
    ASSERT_TRUE(attendu.verdictRendu) << textesBoites(attendu.boites).join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(attendu.rejets.taille() + attendu.sansIncidence.taille(), 0);
    const QString refus = QStringLiteral("Ligne %1 : la colonne 1 contient un caractère de contrôle (code 26), qui "
                                         "n'est pas du texte.")
                              .arg(propre.count("\r\n") + 1);

    struct Cas {
        const char* nom;
        QByteArray octets;
        bool finale;
    };
    const Cas cas[] = {
        {"après la dernière fin de ligne", propre + "\x1A", true},
        {"après le texte de la dernière ligne", propre.chopped(2) + "\x1A", true},
        {"sur une ligne à elle", propre + "\x1A\r\n", false},
        {"deux marques", propre + "\x1A\x1A", false},
    };
    for (const Cas& c : cas) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.octets);
        f.close();
        garderGraine(QFileInfo(chemin).fileName(), c.octets);
        const ResultatVerification r = verifier(chemin);
        if (c.finale) {
            attendreMemeResultat(r, attendu, c.nom);
        } else {
            EXPECT_EQ(textesBoites(r.boites), QStringList{refus}) << c.nom;
            EXPECT_FALSE(r.verdictRendu) << c.nom;
        }
    }
}

// One finding as its lists hold it: the full message, the short text, the name.
struct Constat {
    QString message, court, nom;
};

// The findings of one class, all of employee line 1 with the SS number ss.
inline void verifierListes(const ListesConstats& obtenues, const QList<Constat>& attendues, const QString& ss,
                           const char* nom, const char* classe)
{
    QStringList messages, courts, noms;
    for (const Constat& c : attendues) {
        messages << c.message;
        courts << c.court;
        noms << c.nom;
    }
    EXPECT_EQ(obtenues.messages, messages) << nom << " / " << classe;
    EXPECT_EQ(obtenues.textesCourts, courts) << nom << " / " << classe;
    EXPECT_EQ(obtenues.nomsPrenoms, noms) << nom << " / " << classe;
    EXPECT_EQ(obtenues.lignes, QStringList(attendues.size(), QStringLiteral("1"))) << nom << " / " << classe;
    EXPECT_EQ(obtenues.numerosSS, QStringList(attendues.size(), ss)) << nom << " / " << classe;
}

