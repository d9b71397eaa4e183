// The import window of older DAS files, driven through its controls on a
// loaded installation.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/AideFenetresReference.h"
#include "das/FrmImpLigne.h"
#include "platform/Dimensions.h"
#include "support/BaseTenue.h"
#include "support/Environnement.h"
#include "LignesDasAnciennes.h"

using namespace lignes_das;
using namespace reference;

namespace {

// Reads each literal as UTF-8 so the accented expected texts compare equal to the QStrings the
// window shows.
QString q(const char* s) { return QString::fromUtf8(s); }

// Each refusal with a detail appends "\r\nLigne N : ..." to this text, N being the line of the
// file that was rejected.
const QString MessageEchec = q("Fichier incorrect! Importation échouée!!");
const QString MessageReussite = q("Importation du fichier DAS effectuée avec succès!");
// The number at its end is the employer of the default header Entete{}, the same value the success
// test reads back from num_emp.
const QString MessageEmployeur = q("Veuillez complèter les informations de cet employeur SVP  :  12345678");

// Each test gets a fresh environment and a shown import window, so message boxes, dialog answers
// and tables start empty.
class FenetreImpLigne : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenetre = new FrmImpLigne(env.principale());
        // With this flag, closing the window destroys it, which is why fenetre is a QPointer and
        // checks are written as fenetre && ...
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->show();
    }
    void TearDown() override
    {
        // A successful import or a click on "Fermer" has already closed and deleted the window,
        // and the QPointer is then null.
        if (fenetre)
            fenetre->close();
    }
    // findChild gives null when no child has that object name and type, so a renamed control fails
    // at the call site.
    template <class T> T* controleDe(const char* nom) { return fenetre->findChild<T*>(QString::fromUtf8(nom)); }

    // Chooses the file in the open dialog and clicks "Importer...".
    void importer(const QStringList& lignes)
    {
        // Queues the path as the answer of the next open-file dialog; the click then opens that
        // dialog and imports the file.
        env.dialogues.choisirFichier(env.ecrireFichier(QStringLiteral("das.txt"), lignes));
        controleDe<QPushButton>("CmdImport")->click();
    }
    // Every row of the tables the import writes to.
    QStringList contenu()
    {
        QStringList c;
        // Rows of all five tables in rowid order, so any insert, delete or change alters the list;
        // the refusal tests compare it before and after.
        for (const char* table : {"employeur", "annee", "entete_das", "salarie", "ligne_das"})
            c << rangees(env, QStringLiteral("select * from %1 order by rowid").arg(QLatin1String(table)));
        return c;
    }
    // The rows the shared record sets hold, set by set.
    QList<int> jeux()
    {
        // The main window's in-memory record sets; they show whether the window re-read them after
        // a success and left them alone after a failure.
        MDI_princ* p = env.principale();
        return {p->rsEmployeur->nombre(), p->rsAnnee->nombre(), p->rsEnteteDas->nombre(), p->rsSalarie->nombre(),
                p->rsLigneDas->nombre()};
    }
    // Every path out of an import, whether it succeeds or fails, must hide the progress bar,
    // enable the button again and remove the override cursor.
    void verifierFinDImport()
    {
        EXPECT_FALSE(controleDe<QProgressBar>("ProgressBar1")->isVisible());
        EXPECT_TRUE(controleDe<QPushButton>("CmdImport")->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    EnvironnementTest env;
    QPointer<FrmImpLigne> fenetre;
};

TEST_F(FenetreImpLigne, Chargement)
{
    EXPECT_EQ(fenetre->windowTitle(), q("Importation données DAS"));
    EXPECT_TRUE(fenetre->isModal());
    // The expected size is written in twips and converted by twipsEnPixels, so the comparison is
    // done in pixels.
    EXPECT_EQ(fenetre->size(), twipsEnPixels(QSize(4750, 2400)));
    EXPECT_EQ(controleDe<QLabel>("Label2")->text(),
              q("Veuillez sélectionner le fichier à importer en cliquant sur le bouton :"));
    EXPECT_EQ(controleDe<QPushButton>("CmdImport")->text(), q("Importer..."));
    EXPECT_EQ(controleDe<QPushButton>("Command1")->text(), q("Fermer"));
    verifierFinDImport();
    controleDe<QPushButton>("Command1")->click();
    // "Fermer" may already have deleted the window, hence the null check before isVisible.
    EXPECT_FALSE(fenetre && fenetre->isVisible());
}

TEST_F(FenetreImpLigne, AnnulerLeDialogueNeFaitRien)
{
    // An empty answer from the dialog must stop the import before any message or database work.
    env.dialogues.annulerFichier();
    controleDe<QPushButton>("CmdImport")->click();
    ASSERT_EQ(env.dialogues.appels().size(), 1);
    EXPECT_EQ(env.dialogues.appels().first().genre, q("ouvrir"));
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_TRUE(fenetre->isVisible());
    verifierFinDImport();
}

TEST_F(FenetreImpLigne, ImportReussiFermeLaFenetreEtRendTraitementDesDas)
{
    MDI_princ* p = env.principale();
    // The DAS menu entry stays disabled until an import has stored an employer and a campaign.
    ASSERT_FALSE(actif(env, "wdas"));   // no employer, no campaign yet
    // A version 2 file with one header and two DAS lines, the second with an empty employee
    // number.
    importer(fichier(true, Entete{}, {ligne(QStringLiteral("801234567890")), ligne(QString())}));

    ASSERT_EQ(env.boites.textes(), QStringList({MessageReussite, MessageEmployeur}));
    for (const BoiteMontree& b : env.boites.boites())
        EXPECT_EQ(b.style, int(IconeInformation));
    EXPECT_EQ(fenetre->result(), int(QDialog::Accepted));
    EXPECT_FALSE(fenetre && fenetre->isVisible());
    EXPECT_TRUE(actif(env, "wdas"));
    // The shared record sets show what was stored.
    EXPECT_EQ(jeux(), QList<int>({1, 1, 1, 2, 2}));
    EXPECT_EQ(p->rsEnteteDas->texte("num_emp"), q("12345678"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FenetreImpLigne, LeMenuOuvreLaListeDesEmployeursApresLImport)
{
    // The fixture's window is closed so that the menu opens its own modal instance, which the
    // handler below drives.
    fenetre->close();
    const QString chemin = env.ecrireFichier(QStringLiteral("das.txt"),
                                             fichier(false, Entete{}, {ligne(QStringLiteral("801234567890"))}));
    pendantLeDialogue([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), q("FrmImpLigne"));
        env.dialogues.choisirFichier(chemin);
        controle<QPushButton>(d, "CmdImport")->click();
    });
    // trigger blocks in the modal dialog until the handler's click imports the file and closes it;
    // after that the employer list must be open.
    env.principale()->entree(QStringLiteral("wImpDas"))->trigger();
    EXPECT_EQ(env.boites.textes(), QStringList({MessageReussite, MessageEmployeur}));
    QWidget* liste = env.trouverFenetre(QStringLiteral("Frm_imp"));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->isVisibleTo(env.principale()));
    // The import greys no menu entry.
    EXPECT_TRUE(actif(env, "wImpDas"));
}

TEST_F(FenetreImpLigne, RefusLaissentLaFenetreOuverteEtRienEnBase)
{
    // An existing header for 87654321/2018 makes the "entête existante" case refuse; relireJeux
    // loads it into the record sets the window reads.
    env.executer(QStringLiteral("insert into entete_das (num_emp, annee, Type) values ('87654321', 2018, 2)"));
    env.relireJeux();
    struct Cas {
        const char* nom;
        QStringList fichier;
        QString message;
        QString titre;
    };
    Entete ancienne;
    ancienne.annee = QStringLiteral("1997");
    Entete existante;
    existante.numEmp = QStringLiteral("87654321");
    existante.annee = QStringLiteral("2018");
    Entete employeurCourt;
    employeurCourt.numEmp = QStringLiteral("1234567");
    const QList<Ligne> lignes = {ligne(QStringLiteral("801234567890"))};
    // The first case swaps only the version line of a valid file (mid(1) drops it). Only the year
    // refusal uses its own title; the others use the application title.
    const Cas cas[] = {
        {"première ligne", QStringList{QStringLiteral("DAS TREVAQUIN VER 3.0")} + fichier(false, Entete{}, lignes).mid(1),
         MessageEchec + q("\r\nLigne 1 : la première ligne doit être « DAS TREVAQUIN VER 1.0 » ou "
                          "« DAS TREVAQUIN VER 2.0 »."),
         TitreApplication},
        {"année", fichier(false, ancienne, lignes), q("L'année de campagne de cette DAS est incorrecte"),
         q("Interruption de l'importation")},
        {"employeur", fichier(false, employeurCourt, lignes),
         MessageEchec + q("\r\nLigne 2 : le numéro d'employeur « 1234567 » (colonnes 1 à 8) doit compter exactement "
                          "8 chiffres."),
         TitreApplication},
        {"entête existante", fichier(false, existante, lignes),
         q("Veuillez supprimer l'entête DAS saisie, avant importation DAS !"), TitreApplication},
    };
    // One snapshot serves every case, so each refusal must leave the tables exactly as they were
    // before the loop.
    const QStringList avant = contenu();
    for (const Cas& c : cas) {
        // Emptying the boxes makes the size-1 check cover only the current case.
        env.boites.vider();
        importer(c.fichier);
        ASSERT_EQ(env.boites.boites().size(), 1) << c.nom;
        EXPECT_EQ(env.boites.boites()[0].texte, c.message) << c.nom;
        EXPECT_EQ(env.boites.boites()[0].style, int(IconeExclamation)) << c.nom;
        EXPECT_EQ(env.boites.boites()[0].titre, c.titre) << c.nom;
        EXPECT_TRUE(fenetre->isVisible()) << c.nom;
        verifierFinDImport();
        EXPECT_EQ(contenu(), avant) << c.nom;
    }
}

TEST_F(FenetreImpLigne, UneLigneRefuseeNeLaisseRienNiEnBaseNiALEcran)
{
    env.executer(QStringLiteral("create trigger refus before insert on ligne_das when new.num_salarie = '651111111122' "
                                "begin select raise(abort, 'ligne refusée'); end"));
    const QStringList avant = contenu();
    const QList<int> jeuxAvant = jeux();
    importer(fichier(false, Entete{},
                     {ligne(QStringLiteral("801234567890")), ligne(QString()), ligne(QStringLiteral("651111111122"))}));
    ASSERT_EQ(env.boites.boites().size(), 1);
    EXPECT_EQ(env.boites.boites()[0].texte,
              MessageEchec
                  + q("\r\nLigne 5 : ajout de la ligne DAS impossible (la base de données refuse cette valeur : ligne "
                      "refusée)."));
    EXPECT_EQ(contenu(), avant);
    // The record sets are not re-read on failure either.
    EXPECT_EQ(jeux(), jeuxAvant);
    EXPECT_FALSE(actif(env, "wdas"));
    EXPECT_TRUE(fenetre->isVisible());
    verifierFinDImport();

    // Once the file is right, the same window imports it.
    env.executer(QStringLiteral("drop trigger refus"));
    env.boites.vider();
    importer(fichier(false, Entete{},
                     {ligne(QStringLiteral("801234567890")), ligne(QString()), ligne(QStringLiteral("651111111122"))}));
    EXPECT_EQ(env.boites.textes(), QStringList({MessageReussite, MessageEmployeur}));
    // Three DAS lines now, so three employees and three lines.
    EXPECT_EQ(jeux(), QList<int>({1, 1, 1, 3, 3}));
}

// Another program holds the database: the box says which step could not be
// done, the database's reason closing that sentence inside its parenthesis;
// nothing is stored, and once the file is free the same window imports it.
TEST_F(FenetreImpLigne, UneBaseTenueParUnAutreProgramme)
{
    const QStringList avant = contenu();
    const QString base = env.chemin(QStringLiteral("Data/das.db"));
    const QStringList lignes = fichier(false, Entete{}, {ligne(QStringLiteral("801234567890"))});
    {
        // The database stays held for as long as this object lives; sortie() explains a failure to
        // take it.
        BaseTenueAilleurs autre(base);
        ASSERT_TRUE(autre.tenue()) << autre.sortie().toStdString();
        env.principale()->cn.definirAttenteVerrou(50);
        importer(lignes);
        EXPECT_EQ(env.boites.textes(),
                  QStringList{MessageEchec
                              + q("\r\nLigne 2 : recherche de l'entête DAS impossible (la base de données %1 est "
                                  "verrouillée par un autre programme).")
                                    .arg(base)});
        EXPECT_TRUE(fenetre->isVisible());
        // Back in the event loop, the busy cursor of the wait is gone.
        EnvironnementTest::traiterEvenements();
        verifierFinDImport();
    }
    // Leaving the block released the database: nothing was stored, and the same lines now import.
    EXPECT_EQ(contenu(), avant);
    env.boites.vider();
    importer(lignes);
    EXPECT_EQ(env.boites.textes(), QStringList({MessageReussite, MessageEmployeur}));
}

TEST_F(FenetreImpLigne, LaPremiereLigneFautiveEstNommee)
{
    // The file is read no further than its first wrong line.
    Ligne naissance = ligne(QStringLiteral("700000000011"));
    naissance.naissance = QStringLiteral("32/01/1980");
    importer(fichier(false, Entete{},
                     {ligne(QStringLiteral("801234567890")), naissance, ligne(QStringLiteral("801234567890"))}));
    EXPECT_EQ(env.boites.textes(),
              QStringList{MessageEchec + q("\r\nLigne 4 : la date de naissance « 32/01/1980 » n'est pas une date "
                                           "jj/mm/aaaa.")});
    // Joining every row gives an empty string only when all five tables are empty.
    EXPECT_TRUE(contenu().join(QString()).isEmpty());

    // An empty file.
    env.boites.vider();
    env.dialogues.choisirFichier(env.ecrireOctets(QStringLiteral("das.txt"), QByteArray()));
    controleDe<QPushButton>("CmdImport")->click();
    EXPECT_EQ(env.boites.textes(), QStringList{MessageEchec + q("\r\nLigne 1 : le fichier est vide.")});
    EXPECT_TRUE(contenu().join(QString()).isEmpty());

    // A file saved as UTF-8.
    env.boites.vider();
    env.dialogues.choisirFichier(
        env.ecrireOctets(QStringLiteral("das.txt"), "DAS TREVAQUIN VER 1.0\r\n12345678\xC3\xA9" "2019\r\n"));
    controleDe<QPushButton>("CmdImport")->click();
    EXPECT_EQ(env.boites.textes(),
              QStringList{MessageEchec + q("\r\nLigne 2 : le fichier est enregistré en UTF-8 ; il doit l'être en "
                                           "Windows-1252.")});
    EXPECT_TRUE(contenu().join(QString()).isEmpty());
    verifierFinDImport();
}

} // namespace
