/*
 * Tests how findings lists are printed. Title builders for the DAS, CI and DAC windows are checked
 * first. Next comes the text of one printed copy built by textesCopie, then the outcome of
 * imprimerConstats against scripted dialogs and message boxes. The fixture sends printing to a PDF
 * file in a temporary directory before each test and sets the redirection back to an empty path
 * afterwards, so whether a file exists tells whether anything was printed. The helpers listes and
 * complete build, from short rows, the findings to print and the text expected for a group's first
 * line.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/BoiteMessage.h"
#include "platform/DialoguesFichier.h"
#include "platform/Impression.h"
#include "validation/ImpressionConstats.h"
#include "AffichageQt.h"

namespace {

// The DAS rejection title for employer 12345678 and year 2019. The first title test expects
// titreImpressionDas to produce it, and the later tests pass it in as the title to print.
const QString Titre = QStringLiteral("LISTE DES ERREURS DE REJET DAS EMPLOYEUR N° 12345678 - ANNEE 2019");

// Each row is read as line, SS number, name and error, in that order, so every row needs four
// entries. The message text is the same for all rows, because the printed copy does not show it.
ListesConstats listes(const QList<QStringList>& entrees)
{
    ListesConstats l;
    for (const QStringList& e : entrees)
        l.ajouter(QStringLiteral("message"), e[0], e[1], e[2], e[3]);
    return l;
}

// The head of a group: two blanks, then fields separated by ", \t", then a lone CR before the
// error line. For example, complete("1", "A", "N", "e") gives "  Ligne N°: 1, \tN° SS: A, \tNom :
// N\r  Erreur : e".
QString complete(const QString& ligne, const QString& ss, const QString& nom, const QString& erreur)
{
    return QStringLiteral("  Ligne N°: ") + ligne + QStringLiteral(", \tN° SS: ") + ss + QStringLiteral(", \tNom : ") + nom
        + QStringLiteral("\r  Erreur : ") + erreur;
}

TEST(ImpressionConstats, TitresDeLaFenetreDas)
{
    // The flag selects the wording: true gives "DE REJET", false gives "MODIFIEES".
    EXPECT_EQ(titreImpressionDas(true, QStringLiteral("12345678"), QStringLiteral("2019")), Titre);
    EXPECT_EQ(titreImpressionDas(false, QStringLiteral("12345678"), QStringLiteral("2019")),
              QStringLiteral("LISTE DES ERREURS MODIFIEES DAS EMPLOYEUR N° 12345678 - ANNEE 2019"));
}

TEST(ImpressionConstats, TitresDeLaFenetreCiSansAnnee)
{
    // The CI titles carry no " - ANNEE" part, because no year is passed.
    EXPECT_EQ(titreImpressionCi(true, QStringLiteral("12345678")),
              QStringLiteral("LISTE DES ERREURS DE REJET CI EMPLOYEUR N° 12345678"));
    EXPECT_EQ(titreImpressionCi(false, QStringLiteral("12345678")),
              QStringLiteral("LISTE DES ERREURS MODIFIEES CI EMPLOYEUR N° 12345678"));
}

TEST(ImpressionConstats, TitresDeLaFenetreDac)
{
    // The DAC period is printed as given, whether it is a quarter ("2020T1") or a month
    // ("202001").
    EXPECT_EQ(titreImpressionDac(true, QStringLiteral("12345678"), QStringLiteral("2020T1")),
              QStringLiteral("LISTE DES ERREURS DE REJET DAC EMPLOYEUR N° 12345678 - ANNEE 2020T1"));
    EXPECT_EQ(titreImpressionDac(false, QStringLiteral("12345678"), QStringLiteral("202001")),
              QStringLiteral("LISTE DES ERREURS MODIFIEES DAC EMPLOYEUR N° 12345678 - ANNEE 202001"));
}

TEST(ImpressionConstats, TextesDUneCopie)
{
    // Every copy opens with an empty line, the title behind a TAB, and another empty line, before
    // any finding.
    const QStringList debut{QString(), QLatin1Char('\t') + Titre, QString()};
    // The later errors of a group carry fifteen blanks in place of the head.
    const QString quinze(15, QLatin1Char(' '));
    struct Cas {
        const char* nom;
        QList<QStringList> entrees;
        QStringList suite;
    };
    const Cas cas[] = {
        {"une", {{"1", "851234567826", "BENALI AHMED", "Nom est Vide"}},
         {QString(), complete("1", "851234567826", "BENALI AHMED", "Nom est Vide")}},
        {"groupées",
         {{"5", "A", "N5", "e1"}, {"5", "A", "N5", "e2"}, {"5", "A", "N5", "e3"}, {"7", "B", "N7", "e4"}},
         {QString(), complete("5", "A", "N5", "e1"), quinze + "e2", quinze + "e3", QString(), complete("7", "B", "N7", "e4")}},
        {"séparées",
         {{"5", "A", "N5", "e1"}, {"6", "B", "N6", "e2"}, {"5", "A", "N5", "e3"}},
         {QString(), complete("5", "A", "N5", "e1"), QString(), complete("6", "B", "N6", "e2"), QString(),
          complete("5", "A", "N5", "e3")}},
        {"vides", {{"-1", "", "", "e"}}, {QString(), complete("-1", "", "", "e")}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(textesCopie(listes(c.entrees), Titre), debut + c.suite) << c.nom;

    // Findings held in the message list alone print the title only.
    ListesConstats messages;
    messages.ajouterMessage(QStringLiteral("constat d'entête"));
    EXPECT_EQ(textesCopie(messages, Titre), debut);
}

class ImpressionConstatsTest : public ::testing::Test {
protected:
    // The PDF path is built from dossier, which is declared first and so already exists when pdf
    // is initialised.
    void SetUp() override { Impression::redirigerVersPdf(pdf); }
    void TearDown() override { Impression::redirigerVersPdf(QString()); }

    QTemporaryDir dossier;
    QString pdf = dossier.filePath(QStringLiteral("liste.pdf"));
    // boites records the message boxes shown and dialogues records the print dialog calls.
    // dialogues also gives the answer scripted by a test.
    ScriptBoites boites;
    ScriptDialogues dialogues;
};

TEST_F(ImpressionConstatsTest, RienAImprimerNOuvrePasLeDialogue)
{
    // With empty lists, no dialog is opened and no file is written; the outcome is RienAImprimer.
    EXPECT_EQ(imprimerConstats(nullptr, ListesConstats(), Titre), IssueImpression::RienAImprimer);
    EXPECT_TRUE(dialogues.appels().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(ImpressionConstatsTest, AnnulationNImprimeRien)
{
    // The scripted cancel makes the one dialog call return Annulee, with no PDF written and no box
    // shown.
    dialogues.annulerImpression();
    EXPECT_EQ(imprimerConstats(nullptr, listes({{"1", "A", "N", "e"}}), Titre), IssueImpression::Annulee);
    EXPECT_EQ(dialogues.appels().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(boites.boites().isEmpty());
}

TEST_F(ImpressionConstatsTest, PlusieursCopiesEnUnDocument)
{
    // Three copies of 200 findings must come out as one non-empty PDF, with no box shown.
    dialogues.imprimer(3);
    ListesConstats l;
    for (int i = 1; i <= 200; ++i)
        l.ajouter(QStringLiteral("m"), QString::number(i), QStringLiteral("851234567826"), QStringLiteral("NOM PRENOM"),
                  QStringLiteral("Nom est Vide"));
    EXPECT_EQ(imprimerConstats(nullptr, l, Titre), IssueImpression::Imprimee);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(boites.boites().isEmpty());
}

// A PDF file that cannot be written: the reason on a second line, as the
// exports give theirs, "<file> : <reason>.".
TEST_F(ImpressionConstatsTest, EchecAnnonce)
{
    // The path runs through folders that do not exist, so writing fails and one exclamation box
    // gives the path and the reason.
    const QString impossible = dossier.filePath(QStringLiteral("absent/dossier/liste.pdf"));
    Impression::redirigerVersPdf(impossible);
    dialogues.imprimer(1);
    EXPECT_EQ(imprimerConstats(nullptr, listes({{"1", "A", "N", "e"}}), Titre), IssueImpression::Echec);
    ASSERT_EQ(boites.boites().size(), 1);
    EXPECT_EQ(boites.boites()[0].texte,
              QStringLiteral("L'impression a échoué :\r\n") + impossible + QStringLiteral(" : fichier ou dossier introuvable."));
    EXPECT_EQ(boites.boites()[0].icone(), IconeExclamation);
}

} // namespace
