/*
 * Checks the window that validates nominative list files of "Chômage Intempèries". The tests open
 * it from its menu entry and write a version 1.0 or 2.0 file with the line builders of FichiersCi.
 * They run the extraction and read the boxes, the lists, the labels, the red given to the flagged
 * labels and the printed PDF. Later runs in the same window show what each run resets and what it
 * keeps until a run without findings.
 */
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Impression.h"
#include "support/Environnement.h"
#include "validation/FrmFileCI.h"
#include "AffichageQt.h"
#include "ControlesFenetre.h"
#include "FichiersCi.h"

namespace {
using namespace FichiersCi;

// The same summary as the DAS window: %1 is the number of rejections and %2 the number of
// tolerated errors.
const QString Resume = QStringLiteral("Extraction Terminée avec Nombre Erreurs : \r  - De Rejet : %1\r  - Sans Incidence : %2");
// The colour the window gives to labels whose values disagree with the header.
const QColor Rouge(192, 0, 0);

class FrmFileCITest : public ::testing::Test {
protected:
    FrmFileCI* ouvrir()
    {
        env.principale()->entree(QStringLiteral("wValidListNom"))->trigger();
        return env.fenetre<FrmFileCI>(QStringLiteral("FrmFileCI"));
    }
    // A file of either format, named after its reference.
    QString fichier(bool version1, const QList<QStringList>& employes, const QStringList& champsEntete = entete())
    {
        // Version 1 builds the header with enteteV1 and the lines with ligneV1. Version 2 builds
        // both the header and the lines with ligneV2.
        QStringList lignes{QStringLiteral("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER %1").arg(version1 ? "1.0" : "2.0"),
                           version1 ? enteteV1(champsEntete) : ligneV2(champsEntete)};
        for (const QStringList& e : employes)
            lignes << (version1 ? ligneV1(e) : ligneV2(e));
        return env.ecrireFichier(QStringLiteral("123456780000000001_CI.txt"), lignes);
    }
    QColor couleur(FrmFileCI* f, const char* etiquette)
    {
        // The test compares the WindowText colour of the label's palette with Rouge.
        return controle<QLabel>(f, etiquette)->palette().color(QPalette::WindowText);
    }

    EnvironnementTest env;
};

TEST_F(FrmFileCITest, OuvertureDepuisLeMenuEtFermeture)
{
    QAction* entree = env.principale()->entree(QStringLiteral("wValidListNom"));
    EXPECT_EQ(entree->text(), QStringLiteral("Validation du Fichier Liste Nominative"));
    FrmFileCI* f = ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Validation Fichier Liste Nominative \"Chômage Intempèries\""));
    EXPECT_FALSE(entree->isEnabled());
    EXPECT_FALSE(controle<QTabWidget>(f, "SSTab1")->isEnabled());
    EXPECT_EQ(controle<QTabWidget>(f, "SSTab1")->tabText(0), QStringLiteral("Erreurs Rejet Liste Nominative"));
    EXPECT_EQ(controle<QTabWidget>(f, "SSTab1")->count(), 2);
    for (const char* nom : {"LabEmpl", "LabRef", "LabDateArret", "LabDateReprise", "LabMtIndemnise", "LabEffectif", "LabChg26",
                            "LabCh1221", "LabChg0375", "LabNCompte", "LanBanque", "LabTotSalaires", "LabTotSalaries", "LabDAS",
                            "LabDAS2"})
        EXPECT_NE(f->findChild<QLabel*>(QString::fromLatin1(nom)), nullptr) << nom;
    EXPECT_EQ(controle<QLabel>(f, "LblChg26")->text(), QStringLiteral("Charge SS 26% - CNAS"));

    controle<QPushButton>(f, "cmdexit")->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(entree->isEnabled());
    EXPECT_EQ(env.fenetre<FrmFileCI>(QStringLiteral("FrmFileCI")), nullptr);
}

TEST_F(FrmFileCITest, VerificationAfficheListesEtiquettesCouleursEtBoites)
{
    FrmFileCI* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // The second line resumes after the site: a rejection in the message list alone.
    env.dialogues.choisirFichier(fichier(false, {employe(), employe({{2, ""}, {8, "16/02/2024"}})}, entete({{5, "2"}})));
    controle<QPushButton>(f, "CmdExtFichier")->click();

    EXPECT_EQ(env.boites.textes(),
              (QStringList{Resume.arg(2).arg(0),
                           QStringLiteral("Votre Fichier de déclaration de la liste nominative vous sera retourné par la TREVAQUIN")}));
    // The verdict of this window comes with the critical icon.
    EXPECT_EQ(env.boites.derniere().icone(), IconeCritique);
    EXPECT_EQ(entrees(f, "ListeErrRejet").size(), 2);
    EXPECT_EQ(entrees(f, "ListeO"), QStringList{"2"});
    EXPECT_EQ(entrees(f, "ListeE"), QStringList{"Nom est Vide"});
    EXPECT_TRUE(controle<QTabWidget>(f, "SSTab1")->isEnabled());
    EXPECT_EQ(controle<QLabel>(f, "LabRef")->text(), QStringLiteral("0000000001"));
    // Two lines make 1800 indemnified, 900 above the header. So both amount labels turn red and
    // LabDAS2 states the 900.
    EXPECT_EQ(controle<QLabel>(f, "LabTotSalaires")->text(), QStringLiteral("1800"));
    EXPECT_EQ(controle<QLabel>(f, "LabDAS2")->text(),
              QStringLiteral("Cumul Montant indemnisé du Fichier déclaration nominative > Entête Fichier de     900."));
    EXPECT_EQ(couleur(f, "LabMtIndemnise"), Rouge);
    EXPECT_EQ(couleur(f, "LabTotSalaires"), Rouge);
    EXPECT_NE(couleur(f, "LabEffectif"), Rouge);

    // A run that stops on its first line resets the labels but keeps the colours.
    env.boites.vider();
    // A DAS title line does not open a CI file, so the run stops on its first line. The colours
    // set by the previous run stay.
    env.dialogues.choisirFichier(env.ecrireFichier(QStringLiteral("autre.txt"), {QStringLiteral("DAS TREVAQUIN VER 3.0"), "x"}));
    controle<QPushButton>(f, "CmdExtFichier")->click();
    EXPECT_EQ(env.boites.derniere().titre, QStringLiteral("Fichier Déclaration nominative CI"));
    EXPECT_TRUE(entrees(f, "ListeErrRejet").isEmpty());
    EXPECT_EQ(controle<QLabel>(f, "LabMtIndemnise")->text(), QStringLiteral("0"));
    EXPECT_EQ(couleur(f, "LabMtIndemnise"), Rouge);
    EXPECT_TRUE(controle<QTabWidget>(f, "SSTab1")->isEnabled());

    // A clean file: the colours come back.
    env.dialogues.choisirFichier(fichier(false, {employe()}));
    controle<QPushButton>(f, "CmdExtFichier")->click();
    // A run without findings gives the labels their usual colour back and empties LabDAS2.
    EXPECT_NE(couleur(f, "LabMtIndemnise"), Rouge);
    EXPECT_EQ(controle<QLabel>(f, "LabDAS2")->text(), QString());
}

TEST_F(FrmFileCITest, ImpressionDesListes)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("rejets.pdf"));
    // Redirects printing to the file until the empty path at the end of the test.
    Impression::redirigerVersPdf(pdf);
    FrmFileCI* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // One version 1 line with an empty surname gives one rejection and no tolerated error, so
    // CmdImprimerOK below opens no dialog.
    env.dialogues.choisirFichier(fichier(true, {employe({{2, ""}})}));
    controle<QPushButton>(f, "CmdExtFichier")->click();
    const qsizetype appelsAvant = env.dialogues.appels().size();

    controle<QPushButton>(f, "CmdImprimerOK")->click();
    EXPECT_EQ(env.dialogues.appels().size(), appelsAvant);

    env.dialogues.imprimer(1);
    controle<QPushButton>(f, "CmdImprimer")->click();
    EXPECT_EQ(env.dialogues.appels().size(), appelsAvant + 1);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // Printing walks ListeE, which holds the single rejection and so ends on row 0.
    EXPECT_EQ(controle<QListView>(f, "ListeE")->currentIndex().row(), 0);
    Impression::redirigerVersPdf(QString());
}

} // namespace
