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
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

#include "platform/DialoguesFichier.h"
#include "platform/Impression.h"
#include "support/LecturePdf.h"

namespace {

// In the print dialog on screen: "Print to File (PDF)" into that file, and
// "Imprimer". False when the dialog is not the print dialog or lacks those.
bool imprimerDansLePdf(const QString& pdf)
{
    auto* dialogue = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialogue) {
        if (QWidget* autre = QApplication::activeModalWidget())
            autre->close();
        return false;
    }
    auto* imprimantes = dialogue->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fichier = dialogue->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* boutons = dialogue->findChild<QDialogButtonBox*>();
    QPushButton* imprimer = boutons ? boutons->button(QDialogButtonBox::Ok) : nullptr;
    int pdfPropose = -1;
    for (int i = 0; imprimantes && i < imprimantes->count(); ++i)
        if (imprimantes->itemText(i).contains(QLatin1String("PDF")))
            pdfPropose = i;
    if (!fichier || !imprimer || pdfPropose < 0) {
        dialogue->reject();
        return false;
    }
    imprimantes->setCurrentIndex(pdfPropose);
    fichier->setText(pdf);
    imprimer->click();
    return true;
}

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
        if (auto* dialogue = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            if (auto* boutons = dialogue->findChild<QDialogButtonBox*>())
                if (QPushButton* imprimer = boutons->button(QDialogButtonBox::Ok))
                    boutonImprimer = imprimer->text().remove(QLatin1Char('&'));
        pdfPropose = imprimerDansLePdf(pdf);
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

// The preview's print button, as its bar shows it.
QToolButton* boutonImprimer(QPrintPreviewDialog& apercu)
{
    for (QToolBar* barre : apercu.findChildren<QToolBar*>())
        for (QAction* a : barre->actions())
            if (a->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                return qobject_cast<QToolButton*>(barre->widgetForAction(a));
    return nullptr;
}

// Answers the print dialog each time it shows, whenever that is: a key sent
// through a window lets the pending events run before the dialog opens.
class ReponseAuDialogue : public QObject {
public:
    explicit ReponseAuDialogue(std::function<void()> reponse) : reponse_(std::move(reponse))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show && qobject_cast<QPrintDialog*>(objet))
            QMetaObject::invokeMethod(this, reponse_, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> reponse_;
};

// The preview prints from the keyboard, as from its print button: Ctrl+P, or
// Tab up to the print button and Enter, open the print dialog, and the
// print then goes where it says (here a PDF file). The keys come through
// the preview's window, as the keyboard sends them.
TEST(DialogueImpression, ApercuImprimeAuClavier)
{
    enum class Touches { CtrlP, TabPuisEntree };
    for (const Touches touches : {Touches::CtrlP, Touches::TabPuisEntree}) {
        const int cas = int(touches);
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath(QStringLiteral("lignes.pdf"));
        bool boutonAtteint = false;
        bool dialogueMontre = false;
        ReponseAuDialogue reponse([&] { dialogueMontre = imprimerDansLePdf(pdf); });
        QObject contexte;
        QTimer::singleShot(0, &contexte, [&] {
            auto* apercu = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!apercu)
                return;
            QApplication::setActiveWindow(apercu);
            QWindow* fenetre = apercu->windowHandle();
            if (touches == Touches::CtrlP) {
                QTest::keyClick(fenetre, Qt::Key_P, Qt::ControlModifier);
            } else {
                QToolButton* imprimer = boutonImprimer(*apercu);
                for (int i = 0; i < 40 && imprimer && !boutonAtteint; ++i) {
                    QTest::keyClick(fenetre, Qt::Key_Tab);
                    boutonAtteint = QApplication::focusWidget() == imprimer;
                }
                if (boutonAtteint)
                    QTest::keyClick(fenetre, Qt::Key_Return);
            }
            if (apercu->isVisible())
                apercu->reject();
        });
        const bool imprime = Impression::apercu(nullptr, QStringLiteral("Lignes DAS"), [](QPrinter* p) {
            QPainter peintre(p);
            peintre.drawText(200, 200, QStringLiteral("Ligne 1"));
            p->newPage();
            peintre.drawText(200, 200, QStringLiteral("Ligne 2"));
        });
        EXPECT_EQ(boutonAtteint, touches == Touches::TabPuisEntree) << cas;
        EXPECT_TRUE(dialogueMontre) << cas;
        EXPECT_TRUE(imprime) << cas;
        EXPECT_EQ(pagesPdf(pdf), (QList<QStringList>{{QStringLiteral("Ligne 1")}, {QStringLiteral("Ligne 2")}})) << cas;
    }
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
