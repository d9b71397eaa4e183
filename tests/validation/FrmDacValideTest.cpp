/*
 * Drives the DAC nominative check window through its test environment and pins what it shows. The
 * window is opened through the opener of its greyed menu entry. Each test writes a small period
 * 2020T1 file, queues it as the answer of the faked file dialog and clicks the buttons. It then
 * reads the message boxes, the list views, the labels and the PDF written through the print
 * dialog. Each test gets its own EnvironnementTest, so the boxes and dialog calls it counts are
 * its own. A dialog's answer has to be queued before the click that opens that dialog.
 */
#include <QAbstractItemModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ParametresRegionaux.h"
#include "support/Environnement.h"
#include "support/LecturePdf.h"
#include "validation/FrmDacValide.h"
#include "AideVerification.h"
#include "ControlesFenetre.h"

namespace {

// Follows the export's name pattern, employer_DAC_NOMINATIVE_period_1.txt. It goes with the
// employer 12345678 and period 2020T1 that fichierDac writes into the header.
const QString NomFichier = QStringLiteral("12345678_DAC_NOMINATIVE_2020T1_1.txt");

// A national line of period 2020T1 that passes every check, with the surname
// and bank account given.
QStringList employe(const QString& nom, const QString& compte = QStringLiteral("00112345678901234561"))
{
    // Twenty-five fields in the order of the DAC line. The CCP field stays empty, so compte is the
    // only account. An empty nom gives the rejection "Nom est Vide". A compte of twenty zeros with
    // the empty CCP gives "N° Compte CCP / et compte Bancaire non disponible".
    return {numeroSS(QStringLiteral("85")), nom, "AHMED", "15/03/1985", "N", "01234", "1601", "MOHAMED", "SAIDI", "FATIMA", "N",
            "123456789012345678", "", compte, "MACON", "60000,50", "66", "J", "01/01/2020", "E", "0550123456",
            "a.b@mail.com", "123456789012345", "004", "12 RUE DES FRERES BOUADOU"};
}

class FrmDacValideTest : public ::testing::Test {
protected:
    // The menu entry stays greyed: the window is reached through its opener.
    FrmDacValide* ouvrir()
    {
        // The menu entry is disabled, so triggering it opens nothing. Instead, the opener looked
        // up by the entry's name is called on the main window. The window is then found by its
        // object name, and that lookup gives null when the window did not open.
        ouvertureDe(QStringLiteral("wValideDac"))(env.principale());
        return env.fenetre<FrmDacValide>(QStringLiteral("FrmDacValide"));
    }
    // Writes the title line, the header and the employee lines. The effectif goes into the header
    // twice, as the number of employees and as the number without the leavers. The assiette is the
    // header total that the check compares with the sum of the lines.
    QString fichierDac(const QList<QStringList>& employes, const QString& assiette, const QString& effectif)
    {
        return env.ecrireFichier(NomFichier, lignesFichier(QStringLiteral("DAC NOMINATIVE TREVAQUIN VER 1.0"),
                                                           {"12345678", "2020T1", "1", assiette, effectif, effectif}, employes));
    }

    EnvironnementTest env;
};

QString texte(QWidget* f, const char* label) { return controle<QLabel>(f, label)->text(); }

// Pins three things: the greyed entry, the window's first state with closed tabs and empty verdict
// labels, and that closing enables the entry again and removes the window.
TEST_F(FrmDacValideTest, OuvertureParSonOuvreurEtFermeture)
{
    QAction* entree = env.principale()->entree(QStringLiteral("wValideDac"));
    EXPECT_EQ(entree->text(), QStringLiteral("Validation de la DAC NOMINATIVE"));
    EXPECT_FALSE(entree->isEnabled());
    entree->trigger();
    EXPECT_EQ(env.fenetre<FrmDacValide>(QStringLiteral("FrmDacValide")), nullptr);

    FrmDacValide* f = ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Validation Déclaration Nominative"));
    EXPECT_FALSE(entree->isEnabled());
    auto* onglets = controle<QTabWidget>(f, "SSTab1");
    EXPECT_FALSE(onglets->isEnabled());
    ASSERT_EQ(onglets->count(), 2);
    EXPECT_EQ(onglets->tabText(0), QStringLiteral("Erreurs Rejet DAC"));
    EXPECT_EQ(onglets->tabText(1), QStringLiteral("Erreurs / Lignes OK"));
    EXPECT_EQ(texte(f, "LabelTot"), QStringLiteral("Mt Total Assiette Lignes :"));
    EXPECT_EQ(texte(f, "LabelTotNbSal"), QStringLiteral("Nb Total Employés:"));
    EXPECT_EQ(texte(f, "LblNbDACReel"), QStringLiteral("Effectif restant:"));
    EXPECT_EQ(texte(f, "LabDAC"), QString());
    EXPECT_EQ(texte(f, "LabDAC2"), QString());
    for (const char* nom : {"ListeErrRejet", "ListeO", "ListeN", "ListeNP", "ListeE", "ListeErrOK", "ListeOok", "ListeNok",
                            "ListeNPok", "ListeEok"})
        EXPECT_NE(f->findChild<QListView*>(QString::fromLatin1(nom)), nullptr) << nom;
    for (const char* nom : {"CmdExtFichier", "CmdImprimer", "CmdImprimerOK", "cmdexit"})
        EXPECT_NE(f->findChild<QPushButton*>(QString::fromLatin1(nom)), nullptr) << nom;

    // Closing the window enables its entry again.
    controle<QPushButton>(f, "cmdexit")->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(entree->isEnabled());
    EXPECT_EQ(env.fenetre<FrmDacValide>(QStringLiteral("FrmDacValide")), nullptr);
}

TEST_F(FrmDacValideTest, VerificationAfficheListesEtiquettesEtBoites)
{
    FrmDacValide* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // Two lines of 60000,50 make 120001.00 against a header of 120000, and two lines stand against
    // an effectif of 3. So LabDAC2 reports an excess of 1.00 and a gap of -1. Both rejections
    // belong to the second line, so ListeO shows "2" twice.
    env.dialogues.choisirFichier(
        fichierDac({employe(QStringLiteral("BENALI")), employe(QString(), QString(20, QLatin1Char('0')))}, "120000", "3"));
    controle<QPushButton>(f, "CmdExtFichier")->click();

    EXPECT_EQ(env.boites.textes(),
              (QStringList{resumeExtraction(2, 0),
                           QStringLiteral("Votre DAC Contient des Erreurs !!!\rElle sera retournée par la TREVAQUIN !!!\r"
                                          "Veuillez Corriger votre Fichier avant envoi, S.V.P!!!")}));
    EXPECT_EQ(env.boites.derniere().titre, QStringLiteral("DAC TREVAQUIN"));
    EXPECT_EQ(env.boites.boites().last().icone(), IconeExclamation);
    EXPECT_EQ(entrees(f, "ListeO"), (QStringList{"2", "2"}));
    EXPECT_EQ(entrees(f, "ListeE"), (QStringList{"Nom est Vide", "N° Compte CCP / et compte Bancaire non disponible"}));
    // The surname and first name are joined with a space, so the empty surname leaves " AHMED" for
    // each of the line's two errors.
    EXPECT_EQ(entrees(f, "ListeNP"), (QStringList{" AHMED", " AHMED"}));
    EXPECT_EQ(entrees(f, "ListeErrRejet"), f->dernierResultat().rejets.messages);
    EXPECT_TRUE(entrees(f, "ListeErrOK").isEmpty());
    EXPECT_TRUE(controle<QTabWidget>(f, "SSTab1")->isEnabled());
    EXPECT_EQ(texte(f, "LabEmpl"), QStringLiteral("12345678"));
    EXPECT_EQ(texte(f, "LabAnn"), QStringLiteral("2020T1"));
    // LabNbDACReel shows the header's count without the leavers, not the number of lines read.
    EXPECT_EQ(texte(f, "LabNbDACReel"), QStringLiteral("3"));
    EXPECT_EQ(texte(f, "LabTotSalaires"), FormatNombre(Monnaie::depuisEntier(120001), QStringLiteral("## ### ### ### ###.00")));
    EXPECT_EQ(texte(f, "LabDAC2"), QStringLiteral("Total Lignes DAC > Entête DAC de  ")
                                       + FormatNombre(Monnaie::depuisEntier(1), QStringLiteral("## ### ### ### ###.00"))
                                       + QStringLiteral("\nTotal Nb Salariés Lignes DAC < Entête DAC de  -1"));
    EXPECT_EQ(texte(f, "LabDAC"), QStringLiteral("Nbre Erreurs De Rejet : 2 ,  Sans Incidence : 0\n"));
    // After a check, the total labels say Salaires and Salariés instead of the Assiette and
    // Employés shown at opening.
    EXPECT_EQ(texte(f, "LabelTot"), QStringLiteral("Mt Total Salaires Lignes :"));
    EXPECT_EQ(texte(f, "LabelTotNbSal"), QStringLiteral("Nb Total Salariés :"));

    // Nothing chosen the second time: lists and labels are reset, the tabs stay open.
    env.boites.vider();
    env.dialogues.annulerFichier();
    controle<QPushButton>(f, "CmdExtFichier")->click();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Aucun fichier n'a été sélectionné !!!")});
    EXPECT_EQ(env.boites.derniere().titre, QStringLiteral("Dac INFO"));
    EXPECT_TRUE(entrees(f, "ListeErrRejet").isEmpty());
    EXPECT_TRUE(entrees(f, "ListeE").isEmpty());
    EXPECT_EQ(texte(f, "LabEmpl"), QString());
    EXPECT_EQ(texte(f, "LabTotSalaires"), QString());
    EXPECT_EQ(texte(f, "LabelTot"), QStringLiteral("Mt Total Assiette Lignes :"));
    // After the reset this label reads "Nb Total employés :". That differs in case and spacing
    // from the "Nb Total Employés:" shown at opening, and the tests pin both.
    EXPECT_EQ(texte(f, "LabelTotNbSal"), QStringLiteral("Nb Total employés :"));
    EXPECT_TRUE(controle<QTabWidget>(f, "SSTab1")->isEnabled());
}

// The tolerated errors printed into the PDF file chosen in the print dialog:
// the title names the employer and the period of the file; two errors of
// consecutive lines each print in full.
TEST_F(FrmDacValideTest, ImpressionDesModifications)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("modifications DAC.pdf"));
    FrmDacValide* f = ouvrir();
    ASSERT_NE(f, nullptr);
    QStringList sansMail = employe(QStringLiteral("SAID"));
    // Index 21 is the Email field. "Non fournie" there is a tolerated error, and it is printed
    // upper-cased as NON FOURNIE.
    sansMail[21] = QStringLiteral("Non fournie");
    // Three lines of 60000,50 make 180001.50, the header's total written with a dot, and the
    // effectif 3 matches. Only the tolerated list is filled: the print of rejections below opens
    // no dialog.
    env.dialogues.choisirFichier(fichierDac({employe(QStringLiteral("BENALI")), sansMail, sansMail}, "180001.5", "3"));
    controle<QPushButton>(f, "CmdExtFichier")->click();
    env.boites.vider();
    // Counted after the extraction, so the file dialog's call stays out of the comparisons that
    // follow.
    const qsizetype appelsAvant = env.dialogues.appels().size();

    // No rejection: nothing to print, no dialog.
    controle<QPushButton>(f, "CmdImprimer")->click();
    EXPECT_EQ(env.dialogues.appels().size(), appelsAvant);

    // Queues the print dialog's answer, printing to this PDF file, before the click that opens the
    // dialog.
    env.dialogues.imprimerVersPdf(pdf);
    controle<QPushButton>(f, "CmdImprimerOK")->click();
    // Exactly one new dialog call, the print dialog, and no message box about the print.
    EXPECT_EQ(env.dialogues.appels().size(), appelsAvant + 1);
    EXPECT_EQ(env.boites.textes(), QStringList());
    const QString ss = numeroSS(QStringLiteral("85"));
    // Read back with the blanks of tabs and margins made one.
    EXPECT_EQ(lignesPdf(pdf), (QStringList{
                                  QStringLiteral("LISTE DES ERREURS MODIFIEES DAC EMPLOYEUR N° 12345678 - ANNEE 2020T1"),
                                  QStringLiteral("Ligne N°: 2, N° SS: ") + ss + QStringLiteral(", Nom : SAID AHMED"),
                                  QStringLiteral("Erreur : Mail = NON FOURNIE est incorrecte"),
                                  QStringLiteral("Ligne N°: 3, N° SS: ") + ss + QStringLiteral(", Nom : SAID AHMED"),
                                  QStringLiteral("Erreur : Mail = NON FOURNIE est incorrecte"),
                              }));
    // The printing walked the four lists: their last entries stay selected.
    for (const char* nom : {"ListeOok", "ListeNok", "ListeNPok", "ListeEok"})
        EXPECT_EQ(controle<QListView>(f, nom)->currentIndex().row(), 1) << nom;
}

} // namespace
