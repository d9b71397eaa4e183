#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "core/Main1.h"
#include "platform/Impression.h"
#include "support/ProcessusEnfant.h"

#include <iostream>

namespace {
class ImpressionPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        pdf = dossier.filePath(QStringLiteral("sortie.pdf"));
        Impression::redirigerVersPdf(pdf);
    }
    void TearDown() override { Impression::redirigerVersPdf(QString()); }

    QByteArray contenu() const
    {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dossier;
    QString pdf;
};

int compterPages(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}
} // namespace

TEST_F(ImpressionPdf, UneListeImprimeeDonneUnPdf)
{
    ImprimanteLignes imp;
    ASSERT_TRUE(imp.estPrete()) << imp.erreur().toStdString();
    imp.definirTaillePolice(12);
    imp.imprimerLigne();
    imp.imprimerLigne(QStringLiteral("\tLISTE DES ERREURS DE REJET DAS EMPLOYEUR N° 12345678 - ANNEE 2023"));
    imp.imprimerLigne();
    EXPECT_EQ(imp.page(), 1);
    ASSERT_TRUE(imp.terminer()) << imp.erreur().toStdString();

    const QByteArray octets = contenu();
    ASSERT_FALSE(octets.isEmpty());
    EXPECT_TRUE(octets.startsWith("%PDF"));
    EXPECT_EQ(compterPages(octets), 1);
}

TEST_F(ImpressionPdf, PositionCommeLObjetImprimante)
{
    ImprimanteLignes imp;
    imp.definirTaillePolice(12);
    EXPECT_DOUBLE_EQ(imp.police().pointSizeF(), 12.0);
    const int ligne = imp.hauteurTexteTwips(QStringLiteral("Ag"));
    // A 12-point line is a little more than 240 twips high.
    EXPECT_GE(ligne, 240);
    EXPECT_LE(ligne, 420);
    EXPECT_NEAR(imp.hauteurTexteTwips(QStringLiteral("a\rb")), 2 * ligne, 1);

    EXPECT_EQ(imp.y(), 0);
    imp.imprimer(QStringLiteral("Ligne"));
    EXPECT_EQ(imp.y(), 0);
    EXPECT_EQ(imp.x(), imp.largeurTexteTwips(QStringLiteral("Ligne")));
    EXPECT_GT(imp.x(), 0);

    imp.imprimerLigne(QStringLiteral(" suite"));
    EXPECT_EQ(imp.x(), 0);
    EXPECT_NEAR(imp.y(), ligne, 1);

    // A tab moves to the next stop; a carriage return starts a new line at
    // the left margin.
    imp.imprimer(QStringLiteral("a\t"));
    EXPECT_EQ(imp.x(), ImprimanteLignes::tabulationTwips);
    imp.imprimer(QStringLiteral("\t"));
    EXPECT_EQ(imp.x(), 2 * ImprimanteLignes::tabulationTwips);
    imp.imprimerLigne(QStringLiteral("N° SS: 1, \tNom : X\r  Erreur : date"));
    EXPECT_NEAR(imp.y(), 3 * ligne, 2);
    EXPECT_EQ(imp.x(), 0);

    imp.definirX(1000);
    imp.definirY(5000);
    imp.imprimer(QStringLiteral("ici"));
    EXPECT_EQ(imp.y(), 5000);
    EXPECT_EQ(imp.x(), 1000 + imp.largeurTexteTwips(QStringLiteral("ici")));

    // A larger font makes higher lines.
    imp.definirTaillePolice(24);
    EXPECT_GT(imp.hauteurTexteTwips(QStringLiteral("Ag")), ligne * 3 / 2);
    EXPECT_TRUE(imp.terminer());
}

TEST_F(ImpressionPdf, NouvellePageQuandLaLigneNeTientPlus)
{
    ImprimanteLignes imp;
    imp.definirTaillePolice(12);
    const int ligne = imp.hauteurTexteTwips(QStringLiteral("X"));
    const int parPage = imp.hauteurPageTwips() / ligne;
    ASSERT_GT(parPage, 20);

    for (int i = 0; i < parPage; ++i)
        imp.imprimerLigne(QStringLiteral("Ligne %1").arg(i + 1));
    EXPECT_EQ(imp.page(), 1);
    EXPECT_LE(imp.y(), imp.hauteurPageTwips());

    // The next line does not fit: it goes at the top of page 2.
    imp.imprimerLigne(QStringLiteral("premiere de la page 2"));
    EXPECT_EQ(imp.page(), 2);
    EXPECT_NEAR(imp.y(), ligne, 1);

    for (int i = 0; i < parPage; ++i)
        imp.imprimerLigne(QStringLiteral("Suite %1").arg(i + 1));
    EXPECT_EQ(imp.page(), 3);

    imp.nouvellePage();
    EXPECT_EQ(imp.page(), 4);
    EXPECT_EQ(imp.y(), 0);
    imp.imprimerLigne(QStringLiteral("derniere"));
    ASSERT_TRUE(imp.terminer());
    EXPECT_EQ(compterPages(contenu()), 4);
}

TEST_F(ImpressionPdf, RienImprimeRienEnvoye)
{
    ImprimanteLignes imp;
    EXPECT_TRUE(imp.terminer());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ImpressionPdf, EchecSignalePourUnCheminImpossible)
{
    Impression::redirigerVersPdf(dossier.filePath(QStringLiteral("absent/sortie.pdf")));
    ImprimanteLignes imp;
    imp.imprimerLigne(QStringLiteral("Ligne"));
    imp.imprimerLigne(QStringLiteral("Ligne"));
    EXPECT_FALSE(imp.estPrete());
    EXPECT_FALSE(imp.terminer());
    EXPECT_FALSE(imp.erreur().isEmpty());
}

TEST_F(ImpressionPdf, ApercuRedirigeImprimeDansLePdf)
{
    int appels = 0;
    const bool ok = Impression::apercu(nullptr, QStringLiteral("Liste"), [&](QPrinter* p) {
        ++appels;
        QPainter peintre(p);
        peintre.drawText(100, 100, QStringLiteral("Déclaration"));
        p->newPage();
        peintre.drawText(100, 100, QStringLiteral("Page 2"));
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(appels, 1);
    EXPECT_TRUE(contenu().startsWith("%PDF"));
    EXPECT_EQ(compterPages(contenu()), 2);
}

TEST_F(ImpressionPdf, ApercuALItalienne)
{
    QSizeF page;
    EXPECT_TRUE(Impression::apercu(
        nullptr, QStringLiteral("Liste"),
        [&](QPrinter* p) {
            page = p->pageLayout().fullRectPoints().size();
            QPainter peintre(p);
            peintre.drawText(100, 100, QStringLiteral("x"));
        },
        QPageLayout::Landscape));
    EXPECT_GT(page.width(), page.height());
    EXPECT_EQ(compterPages(contenu()), 1);
}

TEST_F(ImpressionPdf, ApercuEnEchec)
{
    // An earlier file must not pass for the failed print.
    {
        QFile ancien(pdf);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write("%PDF-1.4 ancien");
    }
    EXPECT_FALSE(Impression::apercu(nullptr, QStringLiteral("Rien"), [](QPrinter*) {}));

    Impression::redirigerVersPdf(dossier.filePath(QStringLiteral("absent/sortie.pdf")));
    EXPECT_FALSE(Impression::apercu(nullptr, QStringLiteral("Liste"), [](QPrinter* p) {
        QPainter peintre;
        if (peintre.begin(p))
            peintre.drawText(100, 100, QStringLiteral("x"));
    }));
}

namespace {
// In the child: prints a list of lines over a few pages into the PDF file
// arguments[0], chosen in the print dialog, through the line printer of the
// file checks.
bool listeDansUnPdf(const QString& pdf, QString* erreur)
{
    DestinationImpression destination;
    destination.fichierPdf = pdf;
    ImprimanteLignes imp(destination);
    for (int i = 1; i <= 200; ++i)
        imp.imprimerLigne(QStringLiteral("  Ligne N°: %1, \tN° SS: 851234567826\r  Erreur : Nom est Vide").arg(i));
    const bool fini = imp.terminer();
    *erreur = imp.erreur();
    return fini;
}

// In the child: the same pages shown in a preview and printed from its
// print button into the PDF file, accepted in the print dialog that button
// opens.
bool apercuDansUnPdf(const QString& pdf, QString* erreur)
{
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&contexte, pdf] {
        auto* apercu = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!apercu)
            return;
        QAction* imprimer = nullptr;
        for (QAction* a : apercu->findChildren<QAction*>())
            if (a->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                imprimer = a;
        if (!imprimer) {
            apercu->reject();
            return;
        }
        apercu->printer()->setOutputFormat(QPrinter::PdfFormat);
        apercu->printer()->setOutputFileName(pdf);
        QTimer::singleShot(0, &contexte, [] {
            if (auto* dialogue = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
                dialogue->accept();
        });
        imprimer->trigger();
        if (apercu->isVisible())
            apercu->reject();
    });
    return Impression::apercu(
        nullptr, QStringLiteral("Liste"),
        [](QPrinter* p) {
            QPainter peintre(p);
            for (int page = 1; page <= 3; ++page) {
                if (page > 1)
                    p->newPage();
                peintre.drawText(200, 200, QStringLiteral("Page %1").arg(page));
            }
        },
        QPageLayout::Portrait, erreur);
}

// In the child: prints by the way arguments[1] names into the PDF file
// arguments[0], the size of its files limited to arguments[2] bytes (0: no
// limit), and writes the error out.
ROUTINE_ENFANT(impressionDansUnPdf)
{
    // The process as the program prepares it at its start.
    preparerProcessus();
    const qint64 limite = arguments.value(2).toLongLong();
    if (limite > 0 && !limiterTailleFichiers(limite))
        return 4;
    QString erreur;
    const bool fini = arguments.value(1) == QLatin1String("apercu") ? apercuDansUnPdf(arguments.value(0), &erreur)
                                                                     : listeDansUnPdf(arguments.value(0), &erreur);
    std::cout << "erreur : " << erreur.toStdString() << std::endl;
    return fini ? 0 : 1;
}

class ImpressionSansPlace : public ::testing::TestWithParam<const char*> {};
} // namespace

// A print into a PDF file that cannot be written whole (a full disk; here a
// limit on the size of the child's files) leaves an earlier file of that
// name as it was and says which file it could not write and why, as
// "<file> : <reason>."; with room, the same print replaces it with a whole
// document. Both the line printer and the preview's print button print so.
TEST_P(ImpressionSansPlace, UnPdfIncompletNeRemplaceRien)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString pdf = dossier.filePath(QStringLiteral("liste.pdf"));
    const QString genre = QString::fromLatin1(GetParam());
    const QByteArray ancien("%PDF-1.4 d'une impression précédente\n%%EOF\n");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(ancien), ancien.size());
    }
    {
        ProcessusEnfant enfant(QStringLiteral("impressionDansUnPdf"), {pdf, genre, QStringLiteral("4096")});
        EXPECT_EQ(enfant.terminer(), 1) << enfant.sortie().toStdString();
        EXPECT_TRUE(enfant.sortie().contains(
            QStringLiteral("erreur : %1 : le fichier dépasserait la taille permise.\n").arg(pdf)))
            << enfant.sortie().toStdString();
    }
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ancien);
    f.close();
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("liste.pdf")});

    {
        ProcessusEnfant enfant(QStringLiteral("impressionDansUnPdf"), {pdf, genre, QStringLiteral("0")});
        EXPECT_EQ(enfant.terminer(), 0) << enfant.sortie().toStdString();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray document = f.readAll();
    EXPECT_TRUE(document.startsWith("%PDF-"));
    EXPECT_TRUE(document.trimmed().endsWith("%%EOF"));
    EXPECT_GE(compterPages(document), 2);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("liste.pdf")});
}

INSTANTIATE_TEST_SUITE_P(Impression, ImpressionSansPlace, ::testing::Values("liste", "apercu"),
                         [](const auto& info) { return std::string(info.param); });
