/*
 * Drives the employee import window through its controls on a test installation. A test writes a
 * file, queues its path as the open dialog's answer, and clicks "Importer...". It then checks the
 * message boxes, the counters on screen, the employeur and salarie tables, and the shared record
 * sets of the main window. Several tests start by adding a campaign or an existing employer or
 * employee with direct SQL, then call relireJeux so the application sees them. verifierFinDImport
 * checks the state every import must leave behind, whether it succeeded or failed. MenuImports
 * opens both import windows from the main menu.
 */
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "employees/FrmImpNat.h"
#include "employees/FrmImpSal.h"
#include "platform/Dimensions.h"
#include "support/Environnement.h"
#include "LignesImport.h"

using namespace lignes_import;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// Box shown after a successful import; the failure box starts with MessageEchec, then a line
// naming the faulty line.
const QString MessageReussite = q("Lecture Du Fichier Effectuée Avec Succès !  Résultat Affiché !");
const QString MessageEchec = q("Fichier incorrect! Importation échouée!!");

QString messageEmployeur(const QString& numero, const QString& raison)
{
    // The company name is padded with spaces to 40 characters. For example, "SOCIETE BATIMENT" (16
    // characters) is followed by 24 spaces before the line break.
    return q("Employeur: ") + numero + q("\r\n") + raison.leftJustified(40) + q("\r\najouté.");
}

// The import window shown on a loaded installation, driven through its controls.
class FenetreImpSal : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenetre = new FrmImpSal(env.principale());
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->show();
    }
    void TearDown() override
    {
        if (fenetre)
            fenetre->close();
    }
    template <class T> T* controle(const char* nom) { return fenetre->findChild<T*>(QString::fromUtf8(nom)); }
    QString texte(const char* label) { return controle<QLabel>(label)->text(); }

    // Chooses the file in the open dialog and clicks "Importer...".
    void importer(const QStringList& lignes)
    {
        // The file is written first and its path becomes the dialog's answer, so the click reads
        // it without showing a real dialog.
        env.dialogues.choisirFichier(env.ecrireFichier(QStringLiteral("salaries.txt"), lignes));
        controle<QPushButton>("CmdImport")->click();
    }
    void ajouterCampagne()
    {
        env.executer(QStringLiteral("insert into annee (annee, compagne) values (2020, 'du 01/07/2019 au 30/06/2020')"));
        // Reloads the shared record sets after SQL run outside the window, so the window and the
        // menu see the new campaign.
        env.relireJeux();
    }
    // Every column of a table, one text a row, to compare before and after.
    QList<QStringList> contenu(const QString& table) { return env.lignes(QStringLiteral("select * from ") + table); }
    // Whatever its outcome, an import must hide the bar, re-enable the button and drop the wait
    // cursor.
    void verifierFinDImport()
    {
        EXPECT_FALSE(controle<QProgressBar>("ProgressBar1")->isVisible());
        EXPECT_TRUE(controle<QPushButton>("CmdImport")->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    EnvironnementTest env;
    QPointer<FrmImpSal> fenetre;
};

TEST_F(FenetreImpSal, Chargement)
{
    EXPECT_EQ(fenetre->windowTitle(), q("Importation de salariés"));
    EXPECT_TRUE(fenetre->isModal());
    EXPECT_EQ(fenetre->size(), twipsEnPixels(QSize(4635, 4275)));
    for (const char* nom : {"LabSalAdd", "LabSalIgn", "LabTot"})
        EXPECT_TRUE(texte(nom).isEmpty()) << nom;
    EXPECT_EQ(controle<QPushButton>("CmdImport")->text(), q("Importer..."));
    EXPECT_EQ(controle<QPushButton>("Command1")->text(), q("Fermer"));
    verifierFinDImport();
}

TEST_F(FenetreImpSal, AnnulerLeDialogueNeFaitRien)
{
    env.dialogues.annulerFichier();
    controle<QPushButton>("CmdImport")->click();
    // Exactly one dialog was requested, an open dialog with no file filter.
    ASSERT_EQ(env.dialogues.appels().size(), 1);
    EXPECT_EQ(env.dialogues.appels().first().genre, q("ouvrir"));
    EXPECT_TRUE(env.dialogues.appels().first().filtre.isEmpty());
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_TRUE(contenu(QStringLiteral("employeur")).isEmpty());
    EXPECT_TRUE(texte("LabTot").isEmpty());
    verifierFinDImport();
}

TEST_F(FenetreImpSal, ImportAvecNouvelEmployeur)
{
    ajouterCampagne();
    MDI_princ* p = env.principale();
    ASSERT_FALSE(p->entree(QStringLiteral("wdas"))->isEnabled());   // no employer yet
    // This employee already exists, so the import skips his line and counts him as ignored.
    env.executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom) values ('700000000011', 1, 'CONNU')"));
    env.relireJeux();

    // The trailing empty string is a blank last line. It counts as neither added nor ignored, and
    // the total stays 3.
    importer(fichier(QStringLiteral("12345678"), {salarie(QStringLiteral("801234567890")).ligne(),
                                                  salarie(QStringLiteral("700000000011")).ligne(),
                                                  salarie(QStringLiteral("651111111122")).ligne(), QString()}));

    // On failure, the message lists every box text, so it shows which boxes appeared.
    ASSERT_EQ(env.boites.boites().size(), 2) << env.boites.textes().join(q(" / ")).toStdString();
    EXPECT_EQ(env.boites.boites()[0].texte, messageEmployeur(q("12345678"), q("SOCIETE BATIMENT")));
    EXPECT_EQ(env.boites.boites()[0].icone(), int(IconeInformation));
    EXPECT_EQ(env.boites.boites()[1].texte, MessageReussite);
    EXPECT_EQ(env.boites.boites()[1].icone(), int(IconeInformation));
    EXPECT_EQ(env.boites.boites()[1].titre, TitreApplication);
    EXPECT_EQ(texte("LabSalAdd"), q("2"));
    EXPECT_EQ(texte("LabSalIgn"), q("1"));
    EXPECT_EQ(texte("LabTot"), q("3"));
    EXPECT_EQ(fenetre->salariesAjoutes(), 2);
    EXPECT_EQ(fenetre->salariesIgnores(), 1);
    // The shared record sets show what was stored.
    EXPECT_EQ(p->rsSalarie->nombre(), 3);
    EXPECT_EQ(p->rsEmployeur->nombre(), 1);
    // The DAS entry becomes enabled only when an employer and a campaign both exist; the next test
    // leaves out the campaign.
    EXPECT_TRUE(p->entree(QStringLiteral("wdas"))->isEnabled());
    verifierFinDImport();
}

TEST_F(FenetreImpSal, NouvelEmployeurSansCampagneLaisseTraitementDesDasGrise)
{
    // An empty list gives a file with only the header and employer lines. The employer is still
    // created and announced, and every count is 0.
    importer(fichier(QStringLiteral("12345678"), {}));
    ASSERT_EQ(env.boites.textes(), (QStringList{messageEmployeur(q("12345678"), q("SOCIETE BATIMENT")), MessageReussite}));
    EXPECT_FALSE(env.principale()->entree(QStringLiteral("wdas"))->isEnabled());
    EXPECT_EQ(texte("LabSalAdd"), q("0"));
    EXPECT_EQ(texte("LabSalIgn"), q("0"));
    EXPECT_EQ(texte("LabTot"), q("0"));
}

TEST_F(FenetreImpSal, EmployeurConnuSansMessage)
{
    // An employer already in the table is neither announced nor overwritten by the file's name and
    // address.
    env.executer(QStringLiteral("insert into employeur (num_emp, rais_soc, adresse) values ('12345678', 'ANCIEN', 'ICI')"));
    env.relireJeux();
    importer(fichier(QStringLiteral("12345678"), {salarie(QStringLiteral("801234567890")).ligne()}));
    EXPECT_EQ(env.boites.textes(), QStringList{MessageReussite});
    EXPECT_EQ(env.lignes(QStringLiteral("select rais_soc, adresse from employeur")),
              (QList<QStringList>{{q("ANCIEN"), q("ICI")}}));
}

TEST_F(FenetreImpSal, UneLigneFautiveNeLaisseRienNiDansLaBaseNiALEcran)
{
    MDI_princ* p = env.principale();
    // A first import, whose counts stay on screen after the failed one.
    importer(fichier(QStringLiteral("11111111"), {salarie(QStringLiteral("700000000011")).ligne()}));
    ASSERT_EQ(texte("LabTot"), q("1"));
    env.boites.vider();
    const auto salariesAvant = contenu(QStringLiteral("salarie"));
    const auto employeursAvant = contenu(QStringLiteral("employeur"));
    const int rsSalariesAvant = p->rsSalarie->nombre();
    const int rsEmployeursAvant = p->rsEmployeur->nombre();

    importer(fichier(QStringLiteral("12345678"), {salarie(QStringLiteral("801234567890")).ligne(),
                                                  salarie(QStringLiteral("651111111122")).ligne(),
                                                  salarie(QStringLiteral("551111111133"), q("31/02/1980")).ligne()}));

    // One box only: the new employer is never announced.
    ASSERT_EQ(env.boites.boites().size(), 1) << env.boites.textes().join(q(" / ")).toStdString();
    const BoiteMontree b = env.boites.derniere();
    EXPECT_TRUE(b.texte.startsWith(MessageEchec + q("\r\nLigne 5 : "))) << b.texte.toStdString();
    EXPECT_TRUE(b.texte.contains(q("31/02/1980")));
    EXPECT_EQ(b.icone(), int(IconeExclamation));
    EXPECT_EQ(b.titre, TitreApplication);
    EXPECT_EQ(contenu(QStringLiteral("salarie")), salariesAvant);
    EXPECT_EQ(contenu(QStringLiteral("employeur")), employeursAvant);
    EXPECT_EQ(p->rsSalarie->nombre(), rsSalariesAvant);
    EXPECT_EQ(p->rsEmployeur->nombre(), rsEmployeursAvant);
    // The counters still show the first import, whose single employee was added.
    EXPECT_EQ(texte("LabSalAdd"), q("1"));
    EXPECT_EQ(texte("LabTot"), q("1"));
    verifierFinDImport();
}

TEST_F(FenetreImpSal, FichiersRefuses)
{
    struct Cas {
        const char* nom;
        QStringList fichier;
        const char* detail;
    };
    const Cas cas[] = {
        {"numéro d'employeur de 7 chiffres", fichier(QStringLiteral("1234567"), {salarie(QStringLiteral("801234567890")).ligne()}),
         "Ligne 2 : le numéro d'employeur « 1234567 » doit compter exactement 8 chiffres."},
        {"ligne 1 seule", {EnteteFichierSalaries}, "Ligne 2 : la ligne de l'employeur manque."},
        {"ligne 1 en minuscules", {EnteteFichierSalaries.toLower(), employeur(QStringLiteral("12345678"))},
         "Ligne 1 : la première ligne doit être « TREVAQUIN SALARIE VER 1.0 »."},
    };
    for (const Cas& c : cas) {
        env.boites.vider();
        importer(c.fichier);
        EXPECT_EQ(env.boites.textes(), QStringList{MessageEchec + q("\r\n") + q(c.detail)}) << c.nom;
        EXPECT_EQ(env.boites.derniere().icone(), int(IconeExclamation)) << c.nom;
        EXPECT_TRUE(contenu(QStringLiteral("employeur")).isEmpty()) << c.nom;
        EXPECT_TRUE(contenu(QStringLiteral("salarie")).isEmpty()) << c.nom;
        verifierFinDImport();
    }

    // Bytes that are not text: the line and, for a byte, its column are named.
    struct CasOctets {
        const char* nom;
        QByteArray octets;
        const char* detail;
    };
    // The eight digits and "SOCI" take columns 1 to 12, and the next two bytes take 13 and 14, so
    // the undefined 0x81 is column 15.
    const CasOctets casOctets[] = {
        {"octet indéfini", "TREVAQUIN SALARIE VER 1.0\r\n12345678SOCI\xC9T\x81\r\n",
         "Ligne 2 : la colonne 15 contient l'octet 0x81, que Windows-1252 ne définit pas."},
        // The byte-order mark of UTF-8 before letters in Windows-1252.
        {"marque d'ordre UTF-8", "\xEF\xBB\xBFTREVAQUIN SALARIE VER 1.0\r\n12345678SOCI\xC9T\xC9\r\n",
         "Ligne 1 : le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252."},
    };
    for (const CasOctets& c : casOctets) {
        env.boites.vider();
        env.dialogues.choisirFichier(env.ecrireOctets(QStringLiteral("salaries.txt"), c.octets));
        controle<QPushButton>("CmdImport")->click();
        EXPECT_EQ(env.boites.textes(), QStringList{MessageEchec + q("\r\n") + q(c.detail)}) << c.nom;
        EXPECT_TRUE(contenu(QStringLiteral("employeur")).isEmpty()) << c.nom;
        verifierFinDImport();
    }
}

// A file as an older tool writes it: a TAB inside the place of birth, and the
// end-of-file mark after the last line. The employee is stored with his TAB.
TEST_F(FenetreImpSal, TabulationEtMarqueDeFinDeFichier)
{
    Salarie s = salarie(QStringLiteral("801234567890"));
    s.lieu = QStringLiteral("ORAN\tCENTRE");
    QByteArray octets;
    // The bytes are built by hand, each line followed by CRLF, so that the \x1A mark can come
    // after the last line.
    for (const QString& l : fichier(QStringLiteral("12345678"), {s.ligne()}))
        octets += l.toLatin1() + "\r\n";
    env.dialogues.choisirFichier(env.ecrireOctets(QStringLiteral("salaries.txt"), octets + "\x1A"));
    controle<QPushButton>("CmdImport")->click();
    EXPECT_EQ(env.boites.textes(), (QStringList{messageEmployeur(q("12345678"), q("SOCIETE BATIMENT")), MessageReussite}));
    EXPECT_EQ(texte("LabSalAdd"), q("1"));
    EXPECT_EQ(env.lignes(QStringLiteral("select num_salarie, lieu_naiss from salarie")),
              (QList<QStringList>{{q("801234567890"), q("ORAN\tCENTRE")}}));
    verifierFinDImport();
}

// The bar only shows activity: set to 1 before the employee lines, then after
// each line back to 0 and up by one once it stands at 5. While the lines are
// read it is visible and the pointer is the hourglass. Each import starts at 1
// again, whatever the previous one left.
TEST_F(FenetreImpSal, BarreDeProgressionPendantLaLecture)
{
    auto* barre = controle<QProgressBar>("ProgressBar1");
    // The bar counts from 0 to 5, so it cycles rather than measuring the whole file.
    ASSERT_EQ(barre->maximum(), 5);
    QList<int> valeurs;
    bool visibleEtSablier = true;
    // Each emitted value is recorded, and at that moment the bar must be visible and the override
    // cursor must be the wait cursor.
    QObject::connect(barre, &QProgressBar::valueChanged, barre, [&](int v) {
        valeurs << v;
        const QCursor* c = QApplication::overrideCursor();
        visibleEtSablier = visibleEtSablier && barre->isVisible() && c && c->shape() == Qt::WaitCursor;
    });
    QStringList salaries;
    for (int i = 1; i <= 6; ++i)
        salaries << salarie(QStringLiteral("80123456789%1").arg(i)).ligne();
    importer(fichier(QStringLiteral("12345678"), salaries));
    EXPECT_EQ(valeurs, (QList<int>{1, 2, 3, 4, 5, 0, 1, 2}));
    EXPECT_TRUE(visibleEtSablier);
    verifierFinDImport();

    valeurs.clear();
    importer(fichier(QStringLiteral("12345678"), {salarie(QStringLiteral("651111111122")).ligne()}));
    // The first import left the bar at 2, so setting it to 1 emits, and the single line raises it
    // to 2.
    EXPECT_EQ(valeurs, (QList<int>{1, 2}));
    EXPECT_EQ(texte("LabTot"), q("1"));
}

TEST_F(FenetreImpSal, FermerFermeLaFenetre)
{
    controle<QPushButton>("Command1")->click();
    // A widget closed with WA_DeleteOnClose is deleted through deleteLater, so events must run
    // before the pointer becomes null.
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(fenetre.isNull());
}

// The menu opens both imports modally and greys nothing.
TEST(MenuImports, OuvertureModale)
{
    EnvironnementTest env;
    MDI_princ* p = env.principale();
    EXPECT_FALSE(p->entree(QStringLiteral("wImpFichSal"))->isVisible());
    EXPECT_TRUE(p->entree(QStringLiteral("wImpTabNat"))->isEnabled());
    struct Cas {
        const char* entree;
        const char* fenetre;
    };
    for (const Cas& c : {Cas{"wImpFichSal", "FrmImpSal"}, Cas{"wImpTabNat", "FrmImpNat"}}) {
        // A hidden entry reads as disabled: what matters is that nothing changes it.
        const bool active = p->entree(q(c.entree))->isEnabled();
        bool vue = false;
        bool modale = false;
        // Starts opposite to the expected value, so the check fails if the timer never ran.
        bool entreeActive = !active;
        // The triggered entry opens a modal window and does not return while it is open. This
        // zero-delay timer runs inside that window's event loop, inspects the window, then closes
        // it so trigger returns.
        QTimer::singleShot(0, [&] {
            QWidget* w = env.trouverFenetre(q(c.fenetre));
            vue = w && w->isVisible();
            modale = w && QApplication::activeModalWidget() == w;
            entreeActive = p->entree(q(c.entree))->isEnabled();
            if (w)
                w->close();
        });
        p->entree(q(c.entree))->trigger();
        EXPECT_TRUE(vue) << c.entree;
        EXPECT_TRUE(modale) << c.entree;
        EXPECT_EQ(entreeActive, active) << c.entree;
        EXPECT_EQ(p->entree(q(c.entree))->isEnabled(), active) << c.entree;
    }
}

} // namespace
