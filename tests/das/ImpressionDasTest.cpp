#include "FixtureExportDas.h"

#include <QTemporaryDir>

#include "das/ImpressionDas.h"
#include "platform/FichierTexte.h"
#include "platform/Impression.h"
#include "support/ExportEnfant.h"
#include "support/LecturePdf.h"
#include "support/ProcessusEnfant.h"

using das_memoire::numeroSS;

namespace {

const QString MessageFormulaire = "La somme des salaires annuels ou le nombre de salaries saisis dans l'entête ne "
                                  "correspondent pas aux sommes calculées sur les lignes de cette DAS.\r\n"
                                  "Verifiez vos lignes DAS SVP";
const QString QuestionListe = "La somme des salaires annuels ou le nombre de salaries saisis dans l'en-tête ne "
                              "correspondent pas aux sommes calculées sur les lignes de cette DAS.\r\n"
                              "Voulez vous imprimer malgrès tout?";

// The printouts of the DAS of 12345678 for 2019 go to a PDF file, read back
// line by line. Its principal declaration has three lines, one an exit and
// one of an employee missing from the register.
class ImpressionDas : public FixtureExportDas {
protected:
    void SetUp() override
    {
        Impression::redirigerVersPdf(pdf);
        env.ecrireFichier("Caisse.txt", {"CAISSE NATIONALE DES CONGES PAYES DE TEST"});
        employeur("12345678", "SARL BATIR", "12 rue des Oliviers ALGER");
        env.executer("update employeur set tel = '021123456'");
        campagne(2019);
        salarieComplet();
        salarieComplet({{"num_salarie", numeroSS("8612345678")}, {"nom", "KACI"}, {"prenom", "SAMIR"}});
        ligneComplete();
        ligneComplete({{"num_salarie", numeroSS("8612345678")}, {"sal_annuel", 1000.25}, {"type_date_es", "S"}});
        ligneComplete({{"num_salarie", numeroSS("7012345678")}, {"sal_annuel", 500}});
        // Stale computed totals, which no printout reads.
        env.executer("insert into entete_das values ('12345678', 2019, 1, 241500.75, 3, 1, 1)");
    }
    void TearDown() override { Impression::redirigerVersPdf(QString()); }

    frmentdas* ouvrirSur(int type)
    {
        demarrer();
        frmentdas* f = ouvrir();
        EXPECT_NE(f, nullptr);
        if (f)
            selectionner(f, "12345678", 2019, type);
        return f;
    }
    QString texte() { return lignesPdf(pdf).join('\n'); }

    QTemporaryDir dossier;
    QString pdf = dossier.filePath("das.pdf");
};

TEST_F(ImpressionDas, FormulaireAvecLesTotauxDesLignes)
{
    frmentdas* f = ouvrirSur(1);
    ASSERT_NE(f, nullptr);
    f->Cmdprint->click();
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    const QString t = texte();
    for (const QString& attendu :
         {QString("CAISSE NATIONALE DES CONGES PAYES DE TEST"), QString("TREVAQUIN"),
          QString("DECLARATION ANNUELLE DES SALAIRES ET SALARIÉS (DAS)"), QString("SARL BATIR"), QString("12345678"),
          QString("12 rue des Oliviers ALGER"), QString("021123456"), QString("Pièces à joindre:"),
          QString("Date, signature et cachet de l'employeur:"),
          // The lines' totals: three lines, one exit, their wages.
          "Montant total des salaires " + FormatNombre(241500.75, "# ##0.00 ").trimmed()})
        EXPECT_TRUE(t.contains(attendu)) << attendu.toStdString() << "\n" << t.toStdString();
    EXPECT_EQ(FormatNombre(241500.75, "# ##0.00 "), "241 500,75 ");
    // Each count beside its label, which may take two lines.
    const auto pres = QRegularExpression::DotMatchesEverythingOption;
    EXPECT_TRUE(t.contains(QRegularExpression("employés.{0,40}\\b3\\b", pres))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("débauchés.{0,40}\\b1\\b", pres))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("Année de réference 2019\\s*$", QRegularExpression::MultilineOption)))
        << t.toStdString();
    EXPECT_FALSE(t.contains("Complémentaire"));
}

TEST_F(ImpressionDas, ComplementaireSurLeFormulaireEtLaJaquette)
{
    env.executer("update entete_das set Type = 2");
    env.executer("update ligne_das set type_das = 2");
    frmentdas* f = ouvrirSur(2);
    ASSERT_NE(f, nullptr);
    f->Cmdprint->click();
    EXPECT_TRUE(texte().contains("2019 (Complémentaire)")) << texte().toStdString();

    f->CmdCD->click();
    const QString jaquette = texte();
    for (const char* attendu : {"TREVAQUIN", "Employeur", "Numéro: 12345678", "SARL BATIR", "12 rue des Oliviers ALGER",
                                "Année 2019 (Complémentaire)"})
        EXPECT_TRUE(jaquette.contains(QString::fromUtf8(attendu))) << attendu << "\n" << jaquette.toStdString();
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

TEST_F(ImpressionDas, TotauxDiscordants)
{
    env.executer("update entete_das set total_salarie = 2");
    frmentdas* f = ouvrirSur(1);
    ASSERT_NE(f, nullptr);

    // The form is refused.
    f->Cmdprint->click();
    EXPECT_EQ(env.boites.textes(), QStringList({MessageFormulaire}));
    EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    EXPECT_FALSE(QFile::exists(pdf));

    // The list asks; No prints nothing, Yes prints.
    env.boites.vider();
    env.boites.repondre(RepNon);
    f->CmdPrintLn->click();
    EXPECT_EQ(env.boites.textes(), QStringList({QuestionListe}));
    EXPECT_EQ(env.boites.derniere().style, BoutonsOuiNon);
    EXPECT_FALSE(QFile::exists(pdf));
    env.boites.repondre(RepOui);
    f->CmdPrintLn->click();
    EXPECT_TRUE(texte().contains("DAS TREVAQUIN"));

    // The jacket has no check.
    env.boites.vider();
    QFile::remove(pdf);
    f->CmdCD->click();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_TRUE(texte().contains("Numéro: 12345678"));
}

TEST_F(ImpressionDas, ListeDesLignesDuRegistre)
{
    frmentdas* f = ouvrirSur(1);
    ASSERT_NE(f, nullptr);
    f->CmdPrintLn->click();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    const QStringList lignes = lignesPdf(pdf);
    const QString t = lignes.join('\n');
    EXPECT_EQ(lignes.value(0), "DAS TREVAQUIN");
    // Columns close together may read as one word.
    EXPECT_TRUE(t.contains(QRegularExpression(numeroSS() + " ?BENALI AHMED 15/03/1985 12 M 240000,5 MACON")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(numeroSS("8612345678") + " ?KACI SAMIR 15/03/1985 12 M 1000,25")))
        << t.toStdString();
    // The line whose employee is not in the register is not listed.
    EXPECT_FALSE(t.contains(numeroSS("7012345678")));
}

// A long list: the column titles head every page, "DAS TREVAQUIN" the first.
TEST_F(ImpressionDas, TitresSurChaquePage)
{
    QList<LigneListeDas> lignes;
    for (int i = 0; i < 45; ++i)
        lignes << LigneListeDas{QStringLiteral("8500000%1").arg(i, 5, 10, QLatin1Char('0')), "NOM", "PRENOM",
                                "01/01/1980", "12", "M", "1000", "MACON", "RUE", "", ""};
    ASSERT_TRUE(Impression::apercu(nullptr, TitreListeDas, [&](QPrinter* p) { peindreListeDas(p, lignes); },
                                   QPageLayout::Landscape));
    const QList<QStringList> pages = pagesPdf(pdf);
    ASSERT_GE(pages.size(), 3);
    int vues = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString page = pages[i].join('\n');
        EXPECT_TRUE(page.contains("N° SS Nom Prénom")) << "page " << i + 1;
        EXPECT_TRUE(page.contains("Adresse Compte CCP")) << "page " << i + 1;
        EXPECT_EQ(page.contains("DAS TREVAQUIN"), i == 0) << "page " << i + 1;
        vues += int(page.count(QRegularExpression("8500000\\d{5}")));
    }
    EXPECT_EQ(vues, 45);
}

TEST_F(ImpressionDas, ErreurDeLaBase)
{
    frmentdas* f = ouvrirSur(1);
    ASSERT_NE(f, nullptr);
    env.executer("alter table ligne_das rename to lignes_ailleurs");
    f->Cmdprint->click();
    f->CmdPrintLn->click();
    f->CmdCD->click();
    EXPECT_EQ(env.boites.boites().size(), 3);
    for (const BoiteMontree& b : env.boites.boites())
        EXPECT_TRUE(b.texte.contains("ligne_das")) << b.texte.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// A PDF file that cannot be written is said with its reason in French, under
// the printout's failure, as the exports say theirs: "<file> : <reason>.".
TEST_F(ImpressionDas, FichierImpossibleDitPourquoi)
{
    frmentdas* f = ouvrirSur(1);
    ASSERT_NE(f, nullptr);
    const QString impossible = dossier.filePath("absent/das.pdf");
    Impression::redirigerVersPdf(impossible);
    f->CmdCD->click();
    ASSERT_EQ(env.boites.boites().size(), 1);
    EXPECT_EQ(env.boites.derniere().texte,
              "L'impression n'a pas pu être terminée.\r\n" + impossible + " : fichier ou dossier introuvable.");
    EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    EXPECT_FALSE(QFile::exists(impossible));
}

// In the child: the program started as the clerk starts it prints the CD
// jacket of the first DAS into the PDF file arguments[1], the size of its
// files limited to arguments[0] bytes, and reports its boxes.
ROUTINE_PROGRAMME(impressionDasSansPlace)
{
    ScriptBoites boites;
    Impression::redirigerVersPdf(arguments.value(1));
    int code = 2;
    lancerProgramme(argc, argv, [&](MDI_princ* p) {
        p->entree("wdas")->trigger();
        frmentdas* f = frmentdas::ouverte();
        if (!f) {
            code = 3;
            return;
        }
        f->grille()->cliquerLigne(0);
        if (!limiterTailleFichiers(arguments.value(0).toLongLong())) {
            code = 4;
            return;
        }
        boites.vider();
        f->CmdCD->click();
        rapporterBoites(boites);
        code = 0;
    });
    return code;
}

// A printout into a PDF file that cannot grow (a full disk; here a limit on
// the size of the files of the program that prints) does not end the
// program: its box gives the file and the system's reason in French on a
// line of its own; an earlier file of that name stays as it was and nothing
// is left beside it.
TEST_F(ImpressionDas, SansPlaceLaBoiteDitPourquoi)
{
    const QByteArray ancien("%PDF-1.4 d'une impression précédente\n%%EOF\n");
    ASSERT_TRUE(ecrireFichierEntier(pdf, ancien));
    const IssueExportEnfant issue = exporterDansUnEnfant(QStringLiteral("impressionDasSansPlace"), 4096, {pdf});
    ASSERT_EQ(issue.code, 0) << issue.sortie.toStdString();
    ASSERT_EQ(issue.boites.size(), 1) << issue.sortie.toStdString();
    EXPECT_EQ(issue.boites[0].texte,
              "L'impression n'a pas pu être terminée.\r\n" + pdf + " : le fichier dépasserait la taille permise.");
    EXPECT_EQ(issue.boites[0].icone(), IconeExclamation);
    EXPECT_EQ(lireOctets(pdf), ancien);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"das.pdf"});
}

TEST_F(ImpressionDas, EmployeurSupprime)
{
    frmentdas* f = ouvrirSur(1);
    ASSERT_NE(f, nullptr);
    env.executer("delete from employeur");
    f->CmdCD->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Ce numéro d'employeur n'éxiste pas"}));
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
