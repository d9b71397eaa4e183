#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/DialoguesFichier.h"
#include "platform/Impression.h"
#include "support/LecturePdf.h"

namespace {

// The print dialog shown for real, as on a machine without a printer: the
// user picks "Print to File (PDF)", names the file and presses "Imprimer";
// the lines printed next are in that file.
TEST(DialogueImpression, FichierPdfChoisiAuDialogue)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("liste.pdf"));
    QString boutonImprimer;
    bool pdfPropose = false;
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&] {
        auto* dialogue = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialogue) {
            if (QWidget* autre = QApplication::activeModalWidget())
                autre->close();
            return;
        }
        auto* imprimantes = dialogue->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fichier = dialogue->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* boutons = dialogue->findChild<QDialogButtonBox*>();
        if (!imprimantes || !fichier || !boutons) {
            dialogue->reject();
            return;
        }
        for (int i = 0; i < imprimantes->count(); ++i)
            if (imprimantes->itemText(i).contains(QLatin1String("PDF"))) {
                imprimantes->setCurrentIndex(i);
                pdfPropose = true;
            }
        fichier->setText(pdf);
        QPushButton* imprimer = boutons->button(QDialogButtonBox::Ok);
        boutonImprimer = imprimer ? imprimer->text().remove(QLatin1Char('&')) : QString();
        if (pdfPropose && imprimer)
            imprimer->click();
        else
            dialogue->reject();
    });
    const ChoixImpression choix = DialogueImprimer(nullptr);
    EXPECT_TRUE(pdfPropose);
    EXPECT_EQ(boutonImprimer, QStringLiteral("Imprimer"));
    ASSERT_TRUE(choix.choisi);
    EXPECT_EQ(choix.destination.fichierPdf, pdf);

    ImprimanteLignes imprimante(choix.destination);
    ASSERT_TRUE(imprimante.estPrete()) << imprimante.erreur().toStdString();
    imprimante.imprimerLigne(QStringLiteral("\tLISTE DES ERREURS DE REJET"));
    imprimante.imprimerLigne(QStringLiteral("  Ligne N°: 4, \tN° SS: 851234567826\r  Erreur : Nom est Vide"));
    ASSERT_TRUE(imprimante.terminer()) << imprimante.erreur().toStdString();
    EXPECT_EQ(lignesPdf(pdf), (QStringList{QStringLiteral("LISTE DES ERREURS DE REJET"),
                                           QStringLiteral("Ligne N°: 4, N° SS: 851234567826"),
                                           QStringLiteral("Erreur : Nom est Vide")}));
}

// The print dialog, and the one the preview's print button opens, propose
// for "Print to File (PDF)" the document's file in the root folder, where
// the exports' save dialog opens, whatever the working folder; a character a
// file name cannot hold becomes "_". Printing without changing it writes
// there.
TEST(DialogueImpression, FichierProposeDansLaRacine)
{
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QByteArray avant = qgetenv("DAS_TREVAQUIN_RACINE");
    qputenv("DAS_TREVAQUIN_RACINE", QFile::encodeName(racine.path()));
    const QString attendu = racine.filePath(QStringLiteral("Rejets DAS_2020.pdf"));

    // Reads the file the print dialog proposes, then prints there or cancels.
    auto lireProposition = [](QString* propose, bool imprimer) {
        auto* dialogue = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialogue)
            return;
        auto* imprimantes = dialogue->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fichier = dialogue->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (imprimantes && fichier) {
            *propose = fichier->text();
            imprimantes->setCurrentIndex(imprimantes->count() - 1);
        }
        if (imprimer && fichier)
            dialogue->accept();
        else
            dialogue->reject();
    };
    QString propose;
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&] { lireProposition(&propose, true); });
    const ChoixImpression choix = DialogueImprimer(nullptr, QStringLiteral("Rejets DAS/2020"));
    EXPECT_EQ(propose, attendu);
    EXPECT_TRUE(choix.choisi);
    EXPECT_EQ(choix.destination.fichierPdf, attendu);

    QString proposeApercu;
    QTimer::singleShot(0, &contexte, [&] {
        auto* apercu = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!apercu)
            return;
        QTimer::singleShot(0, &contexte, [&] { lireProposition(&proposeApercu, false); });
        for (QAction* a : apercu->findChildren<QAction*>())
            if (a->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                a->trigger();
        if (apercu->isVisible())
            apercu->reject();
    });
    Impression::apercu(nullptr, QStringLiteral("Rejets DAS/2020"), [](QPrinter* p) { QPainter peintre(p); });
    EXPECT_EQ(proposeApercu, attendu);

    if (avant.isNull())
        qunsetenv("DAS_TREVAQUIN_RACINE");
    else
        qputenv("DAS_TREVAQUIN_RACINE", avant);
}

// A drawn document printed through the dialog: into the PDF file chosen,
// page after page; nothing when the dialog is cancelled; the reason when the
// file cannot be written.
TEST(DialogueImpression, DocumentDessineDansLeFichierChoisi)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("etat.pdf"));
    int dessins = 0;
    auto peindre = [&dessins](QPrinter* p) {
        ++dessins;
        QPainter peintre(p);
        peintre.drawText(200, 200, QStringLiteral("Déclaration annuelle"));
        p->newPage();
        peintre.drawText(200, 200, QStringLiteral("Page 2"));
    };
    ScriptDialogues script;
    script.imprimerVersPdf(pdf);
    const Impression::ResultatImpression fait = Impression::imprimerAvecDialogue(nullptr, QStringLiteral("Etat"), peindre);
    EXPECT_TRUE(fait.imprimee) << fait.erreur.toStdString();
    EXPECT_EQ(pagesPdf(pdf), (QList<QStringList>{{QStringLiteral("Déclaration annuelle")}, {QStringLiteral("Page 2")}}));

    script.annulerImpression();
    EXPECT_TRUE(Impression::imprimerAvecDialogue(nullptr, QStringLiteral("Etat"), peindre).annulee);
    EXPECT_EQ(dessins, 1);

    const QString impossible = dossier.filePath(QStringLiteral("absent/etat.pdf"));
    script.imprimerVersPdf(impossible);
    const Impression::ResultatImpression echec = Impression::imprimerAvecDialogue(nullptr, QStringLiteral("Etat"), peindre);
    EXPECT_FALSE(echec.imprimee);
    EXPECT_FALSE(echec.annulee);
    EXPECT_FALSE(echec.erreur.isEmpty());
}

// Only a real failure is reported, and it says why.
TEST(DialogueImpression, DestinationImpossibleDitPourquoi)
{
    QTemporaryDir dossier;
    DestinationImpression fichier;
    fichier.fichierPdf = dossier.filePath(QStringLiteral("absent/liste.pdf"));
    ImprimanteLignes versFichier(fichier);
    versFichier.imprimerLigne(QStringLiteral("Ligne"));
    EXPECT_FALSE(versFichier.terminer());
    EXPECT_TRUE(versFichier.erreur().contains(fichier.fichierPdf)) << versFichier.erreur().toStdString();

    DestinationImpression imprimante;
    imprimante.imprimante = QStringLiteral("IMPRIMANTE_QUI_N_EXISTE_PAS");
    QString raison;
    EXPECT_EQ(Impression::nouvelleImprimante(imprimante, &raison), nullptr);
    EXPECT_FALSE(raison.isEmpty());
}

} // namespace
