/*
 * Exercises the DAS validation window opened from its menu entry. Each test writes a campaign 2019
 * file of semicolon-ended lines and hands it to the faked file dialog. It then clicks the buttons
 * or presses a key and checks the message boxes, the error lists, the labels, the Tab order and
 * the printed output. Printing goes one of two ways. Impression::redirigerVersPdf sends it to a
 * file until an empty path undoes the redirect. Otherwise the print dialog is told to print to a
 * chosen PDF. The comparison with the DAC amounts in the third tab runs after an extraction, which
 * opens the tabs and gives the annual total.
 */
#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Impression.h"
#include "support/Environnement.h"
#include "support/Clavier.h"
#include "support/LecturePdf.h"
#include "validation/FrmDasValide.h"
#include "AffichageQt.h"
#include "ControlesFenetre.h"

namespace {

// %1 takes the number of rejections and %2 the number of tolerated errors. Carriage returns split
// the box's lines.
const QString Resume = QStringLiteral("Extraction Terminée avec Nombre Erreurs : \r  - De Rejet : %1\r  - Sans Incidence : %2");

// Thirty-one fields of a DAS line that passes the campaign 2019 checks. Index 11, the CCP, stays
// empty, so compte is the only account. An empty compte gives "N° Compte CCP Vide ou non valide".
QStringList employe(const QString& nom, const QString& compte = QStringLiteral("00112345678901234561"))
{
    return {"851234567826", nom, "AHMED", "M", "15/03/1985", "ALGER", "12 RUE DES FRERES BOUADOU", "ALGER", "16000",
            "N", "N", "", compte, "001", "00101", "MACON", "240000,50", "12", "M", "01/07/2018", "E", "M",
            "0550123456", "a.b@mail.com", "123456789012345", "004", "MOHAMED", "SAIDI", "FATIMA",
            "123456789012345678", "01234"};
}

// Every field is followed by a semicolon, the last one too: {"a", "b"} gives "a;b;".
QString ligne(const QStringList& champs) { return champs.join(QLatin1Char(';')) + QLatin1Char(';'); }

class FrmDasValideTest : public ::testing::Test {
protected:
    FrmDasValide* ouvrir()
    {
        env.principale()->entree(QStringLiteral("wvalidate"))->trigger();
        return env.fenetre<FrmDasValide>(QStringLiteral("FrmDasValide"));
    }
    // The header holds the employer, the year, the DAS number, the total of annual wages and the
    // number of employees. The defaults match a single employe line, whose sal_annuel is
    // 240000,50.
    QString fichierDas(const QList<QStringList>& employes, const QString& somme = QStringLiteral("240000,50"),
                       const QString& nombre = QStringLiteral("1"))
    {
        QStringList lignes{QStringLiteral("DAS TREVAQUIN VER 3.0"),
                           ligne({"12345678", "2019", "1", somme, nombre})};
        for (const QStringList& e : employes)
            lignes << ligne(e);
        return env.ecrireFichier(QStringLiteral("12345678_DAS_2019.txt"), lignes);
    }
    // Sends the focus-out event straight to the box. This runs the box's leaving check and the
    // update of the total without moving the real focus or showing the window.
    void quitter(QLineEdit* boite)
    {
        QFocusEvent e(QEvent::FocusOut);
        QApplication::sendEvent(boite, &e);
    }

    EnvironnementTest env;
};

TEST_F(FrmDasValideTest, OuvertureDepuisLeMenuEtFermeture)
{
    QAction* entree = env.principale()->entree(QStringLiteral("wvalidate"));
    EXPECT_EQ(entree->text(), QStringLiteral("Validation du fichier DAS"));
    EXPECT_EQ(entree->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    FrmDasValide* f = ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Validation Déclaration Annuelle des Salaires (D.A.S)"));
    EXPECT_FALSE(entree->isEnabled());
    EXPECT_FALSE(controle<QTabWidget>(f, "SSTab1")->isEnabled());
    EXPECT_EQ(controle<QLabel>(f, "LabDAS")->text(), QString());
    for (const char* nom : {"ListeErrRejet", "ListeO", "ListeN", "ListeNP", "ListeE", "ListeErrOK", "ListeOok", "ListeNok",
                            "ListeNPok", "ListeEok"})
        EXPECT_NE(f->findChild<QListView*>(QString::fromLatin1(nom)), nullptr) << nom;
    for (const char* nom : {"CmdExtFichier", "CmdImprimer", "CmdImprimerOK", "CmdVerifier", "cmdexit"})
        EXPECT_NE(f->findChild<QPushButton*>(QString::fromLatin1(nom)), nullptr) << nom;

    controle<QPushButton>(f, "cmdexit")->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(entree->isEnabled());
    EXPECT_EQ(env.fenetre<FrmDasValide>(QStringLiteral("FrmDasValide")), nullptr);
}

TEST_F(FrmDasValideTest, VerificationAfficheListesEtiquettesEtBoites)
{
    FrmDasValide* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // Two lines of 240000,50 make 480001.00 against a header of 479001, so LabDAS2 reports an
    // excess of 1000. The two lines match the header's count of 2, so the count part says "=".
    const QString chemin = fichierDas({employe(QStringLiteral("BENALI")), employe(QString(), QString())},
                                      QStringLiteral("479001"), QStringLiteral("2"));
    env.dialogues.choisirFichier(chemin);
    controle<QPushButton>(f, "CmdExtFichier")->click();

    EXPECT_EQ(env.boites.textes(),
              (QStringList{Resume.arg(2).arg(0),
                           QStringLiteral("Votre Das Contient des Erreurs !!!\rElle sera retournée par la TREVAQUIN !!!\r"
                                          "Veuillez Corriger votre Fichier avant envoi, S.V.P!!!")}));
    EXPECT_EQ(env.boites.boites().last().icone(), IconeExclamation);
    EXPECT_EQ(entrees(f, "ListeO"), (QStringList{"2", "2"}));
    EXPECT_EQ(entrees(f, "ListeE"), (QStringList{"Nom est Vide", "N° Compte CCP Vide ou non valide"}));
    EXPECT_EQ(entrees(f, "ListeErrRejet"), f->dernierResultat().rejets.messages);
    EXPECT_EQ(entrees(f, "ListeNP"), (QStringList{" AHMED", ""}));
    EXPECT_TRUE(entrees(f, "ListeErrOK").isEmpty());
    EXPECT_TRUE(controle<QTabWidget>(f, "SSTab1")->isEnabled());
    EXPECT_EQ(controle<QLabel>(f, "LabEmpl")->text(), QStringLiteral("12345678"));
    // The total is laid out with spaces between thousands and leading blanks, so the comparison
    // includes those blanks.
    EXPECT_EQ(controle<QLabel>(f, "LabTotSalaires")->text(), QStringLiteral("   480 001.00"));
    EXPECT_EQ(controle<QLabel>(f, "LabDAS2")->text(),
              QStringLiteral("Total Lignes DAS > Entête DAS de  1000\nTotal Nb Salariés Lignes DAS = Entête DAS"));
    EXPECT_EQ(controle<QLabel>(f, "Lab07")->text(), QStringLiteral("2018-07"));

    // Nothing chosen the second time: the lists are emptied, the tabs stay open.
    env.boites.vider();
    env.dialogues.annulerFichier();
    controle<QPushButton>(f, "CmdExtFichier")->click();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Aucun fichier n'a été sélectionné !!!")});
    EXPECT_EQ(env.boites.derniere().titre, QStringLiteral("DAS INFO"));
    EXPECT_TRUE(entrees(f, "ListeErrRejet").isEmpty());
    EXPECT_EQ(controle<QLabel>(f, "LabEmpl")->text(), QString());
    EXPECT_TRUE(controle<QTabWidget>(f, "SSTab1")->isEnabled());
}

// A line that is not text, after a line with a finding, in a check started
// from the keyboard: one box names the line, the column and the character's
// code in the imports' words; no summary and no verdict follow, the tabs stay
// closed and no total is shown, and the finding of the line before stays
// listed.
TEST_F(FrmDasValideTest, LigneQuiNEstPasDuTexte)
{
    // The main window has to be shown and active for the key press below to reach the focused
    // button.
    env.principale()->show();
    QApplication::setActiveWindow(env.principale());
    FrmDasValide* f = ouvrir();
    ASSERT_NE(f, nullptr);
    QByteArray octets;
    // Built as raw Latin-1 bytes with CRLF endings, so that a NUL byte can sit inside a line.
    for (const QString& l : {QStringLiteral("DAS TREVAQUIN VER 3.0"), ligne({"12345678", "2019", "1", "480001", "2"}),
                             ligne(employe(QString())), ligne(employe(QStringLiteral("BENALI")))})
        octets += l.toLatin1() + "\r\n";
    // Giving the length 6 keeps the NUL, where a plain C string would end. The file's fourth line,
    // counting the title, starts with "851234567826;", which is 13 characters. So B and E are
    // columns 14 and 15 and the NUL is column 16, as the box reports.
    octets.replace("BENALI", QByteArray("BE\0ALI", 6));
    env.dialogues.choisirFichier(env.ecrireOctets(QStringLiteral("12345678_DAS_2019.txt"), octets));

    // Focus on the button and then the space key start the check from the keyboard rather than by
    // a click.
    controle<QPushButton>(f, "CmdExtFichier")->setFocus(Qt::TabFocusReason);
    frapper(Qt::Key_Space);

    EXPECT_EQ(env.boites.textes(),
              QStringList{QStringLiteral("Ligne 4 : la colonne 16 contient un caractère de contrôle (code 0), qui "
                                         "n'est pas du texte.")});
    EXPECT_EQ(env.boites.derniere().titre, QStringLiteral("DAS INFO"));
    EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    EXPECT_EQ(entrees(f, "ListeO"), QStringList{"1"});
    EXPECT_EQ(entrees(f, "ListeE"), QStringList{"Nom est Vide"});
    // The stop leaves no verdict, the tabs closed and the total empty, though the header was read:
    // LabEmpl shows its employer.
    EXPECT_FALSE(f->dernierResultat().verdictRendu);
    EXPECT_FALSE(controle<QTabWidget>(f, "SSTab1")->isEnabled());
    EXPECT_EQ(controle<QLabel>(f, "LabEmpl")->text(), QStringLiteral("12345678"));
    EXPECT_EQ(controle<QLabel>(f, "LabTotSalaires")->text(), QString());
    EXPECT_EQ(controle<QLabel>(f, "LabDAS")->text(), QString());
}

// In the third tab, Tab goes through the sixteen month and quarter boxes row
// by row, then "Vérifier DAS/DACs", then "Fermer" under the tabs.
TEST_F(FrmDasValideTest, TabulationDuTroisiemeOnglet)
{
    env.principale()->show();
    QApplication::setActiveWindow(env.principale());
    FrmDasValide* f = ouvrir();
    ASSERT_NE(f, nullptr);
    env.dialogues.choisirFichier(fichierDas({employe(QStringLiteral("BENALI"))}));
    controle<QPushButton>(f, "CmdExtFichier")->click();
    auto* onglets = controle<QTabWidget>(f, "SSTab1");
    ASSERT_TRUE(onglets->isEnabled());
    // Index 2 is the tab of the month and quarter boxes. It can only be chosen once the extraction
    // has enabled the tabs.
    onglets->setCurrentIndex(2);
    controle<QPushButton>(f, "CmdExtFichier")->setFocus(Qt::TabFocusReason);
    // From the tab bar into the tab.
    EXPECT_EQ(parcoursTabulation(1), QStringList({"qt_tabwidget_tabbar"}));
    // The months run from July to June, and each quarter box comes after its three months: Txt07,
    // Txt08, Txt09, then TxtT3.
    const QStringList ecran = {"Txt07", "Txt08", "Txt09", "TxtT3", "Txt10", "Txt11", "Txt12", "TxtT4", "Txt01",
                               "Txt02", "Txt03", "TxtT1", "Txt04", "Txt05", "Txt06", "TxtT2", "CmdVerifier", "cmdexit"};
    EXPECT_EQ(parcoursTabulation(int(ecran.size())), ecran);
    // Shift+Tab from cmdexit goes back one step, to CmdVerifier.
    EXPECT_EQ(parcoursTabulation(1, Qt::ShiftModifier), QStringList({"CmdVerifier"}));
}

TEST_F(FrmDasValideTest, ImpressionDesListes)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("rejets.pdf"));
    // Every print goes to this file until the redirect is undone with an empty path at the end of
    // the test.
    Impression::redirigerVersPdf(pdf);
    FrmDasValide* f = ouvrir();
    ASSERT_NE(f, nullptr);
    env.dialogues.choisirFichier(fichierDas({employe(QString()), employe(QStringLiteral("SAID"))}, "480001", "2"));
    controle<QPushButton>(f, "CmdExtFichier")->click();
    const qsizetype appelsAvant = env.dialogues.appels().size();

    // No tolerated error: nothing to print, no dialog.
    controle<QPushButton>(f, "CmdImprimerOK")->click();
    EXPECT_EQ(env.dialogues.appels().size(), appelsAvant);

    // Queues the print dialog's answer for the click on CmdImprimer below.
    env.dialogues.imprimer(2);
    controle<QPushButton>(f, "CmdImprimer")->click();
    EXPECT_EQ(env.dialogues.appels().size(), appelsAvant + 1);
    EXPECT_EQ(env.dialogues.appels().last().genre, QStringLiteral("imprimer"));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // Printing walks the four lists. Each holds the single rejection, so each ends on row 0.
    for (const char* nom : {"ListeO", "ListeN", "ListeNP", "ListeE"})
        EXPECT_EQ(controle<QListView>(f, nom)->currentIndex().row(), 0) << nom;
    Impression::redirigerVersPdf(QString());
}

// The print dialog set to "Print to File (PDF)", as on a machine without a
// printer: the rejection list is in the file, line after line, and no box
// speaks of a failure.
TEST_F(FrmDasValideTest, ImpressionDesRejetsDansLeFichierPdfChoisi)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("rejets DAS.pdf"));
    FrmDasValide* f = ouvrir();
    ASSERT_NE(f, nullptr);
    QStringList sansNom = employe(QString());
    QStringList dateFausse = employe(QStringLiteral("SAID"));
    // Index 4 is the birth date. Month 13 gives a rejection that quotes the date.
    dateFausse[4] = QStringLiteral("15/13/1985");
    env.dialogues.choisirFichier(fichierDas({sansNom, employe(QStringLiteral("BENALI")), dateFausse}, "720001.5", "3"));
    controle<QPushButton>(f, "CmdExtFichier")->click();
    env.boites.vider();

    env.dialogues.imprimerVersPdf(pdf);
    controle<QPushButton>(f, "CmdImprimer")->click();
    // No message box appears, so none reports a failure of the print to file.
    EXPECT_EQ(env.boites.textes(), QStringList());
    // Read back with the blanks of tabs and margins made one.
    EXPECT_EQ(lignesPdf(pdf), (QStringList{
                                  QStringLiteral("LISTE DES ERREURS DE REJET DAS EMPLOYEUR N° 12345678 - ANNEE 2019"),
                                  QStringLiteral("Ligne N°: 1, N° SS: 851234567826, Nom : AHMED"),
                                  QStringLiteral("Erreur : Nom est Vide"),
                                  QStringLiteral("Ligne N°: 3, N° SS: 851234567826, Nom : SAID AHMED"),
                                  QStringLiteral("Erreur : Date Naissance = 15/13/1985 est Non Valide"),
                              }));
}

TEST_F(FrmDasValideTest, ConfrontationAvecLesDacs)
{
    FrmDasValide* f = ouvrir();
    ASSERT_NE(f, nullptr);
    env.dialogues.choisirFichier(fichierDas({employe(QStringLiteral("BENALI"))}));
    controle<QPushButton>(f, "CmdExtFichier")->click();
    env.boites.vider();

    auto* t07 = controle<QLineEdit>(f, "Txt07");
    auto* t08 = controle<QLineEdit>(f, "Txt08");
    auto* t3 = controle<QLineEdit>(f, "TxtT3");
    auto* somme = controle<QLabel>(f, "LabSommeDAC");
    // Leaving an empty box writes 0 into it, and the total of the boxes stays 0.
    quitter(controle<QLineEdit>(f, "Txt01"));
    EXPECT_EQ(controle<QLineEdit>(f, "Txt01")->text(), QStringLiteral("0"));
    EXPECT_EQ(somme->text(), QStringLiteral("0"));

    // Letters after the amount are dropped on leaving, and the amount kept becomes the total.
    t07->setText(QStringLiteral("1500.75abc"));
    quitter(t07);
    EXPECT_EQ(t07->text(), QStringLiteral("1500.75"));
    EXPECT_EQ(somme->text(), QStringLiteral("1500.75"));

    // A negative amount raises a box and empties the field. The total stays at 1500.75.
    t08->setText(QStringLiteral("-5"));
    quitter(t08);
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Veuillez Saisir un Montant Correct S.V.P!!!")});
    EXPECT_EQ(env.boites.derniere().titre, QStringLiteral("DAS"));
    EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    EXPECT_EQ(t08->text(), QString());
    EXPECT_EQ(somme->text(), QStringLiteral("1500.75"));

    env.boites.vider();
    // July and the third quarter are both filled. The check refuses a quarter given together with
    // one of its months and writes no comparison into LabDAS3.
    t3->setText(QStringLiteral("100"));
    quitter(t3);
    controle<QPushButton>(f, "CmdVerifier")->click();
    EXPECT_EQ(env.boites.textes(),
              QStringList{QStringLiteral("Vous Avez Saisi Pour Le(s) Trimestre(s)   T3\rLa Période Trimestrielle + "
                                         "Mensuelle(s) !!!\rVeuillez Corriger l'Erreur S.V.P !!!")});
    EXPECT_EQ(controle<QLabel>(f, "LabDAS3")->text(), QString());

    env.boites.vider();
    // With the quarter cleared, the DAS total 240000.50 less the DACs' 1500.75 gives the excess of
    // 238499.75. The box says "Supérieur du" where the label says "Supérieur au".
    t3->setText(QString());
    quitter(t3);
    controle<QPushButton>(f, "CmdVerifier")->click();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Montant DAS Annuelle Supérieur du Total DACs")});
    EXPECT_EQ(controle<QLabel>(f, "LabDAS3")->text(),
              QStringLiteral("Montant DAS Annuelle Supérieur au Total DACs\nDe :  238499.75"));

    // A new run empties the boxes, their total and the comparison.
    env.dialogues.choisirFichier(fichierDas({employe(QStringLiteral("BENALI"))}));
    // A second extraction in the same window clears the month boxes, their total and LabDAS3.
    controle<QPushButton>(f, "CmdExtFichier")->click();
    EXPECT_EQ(t07->text(), QString());
    EXPECT_EQ(somme->text(), QString());
    EXPECT_EQ(controle<QLabel>(f, "LabDAS3")->text(), QString());
}

} // namespace
