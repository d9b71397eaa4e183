/*
 * Tests the DAS export of the header window, from seeded rows to the bytes of the written file.
 * Each test seeds an employer, a campaign, employees and lines, starts the program, opens the
 * header window and selects a header; it then exports and checks the file's bytes, the boxes shown
 * and what the export folder holds. Parameterized suites run the same export under two decimal
 * separators, under each refusal case, and with or without room on disk in a child process. The
 * last tests type a DAS through the windows and pass the exported file to the fund's check.
 */
#include "FixtureExportDas.h"

#include "platform/FichierTexte.h"
#include "platform/LecteurLignes.h"
#include "support/ExportEnfant.h"
#include "support/ProcessusEnfant.h"
#include "validation/VerificationFichier.h"

using das_memoire::numeroSS;

namespace {

// Each success box is this prefix followed by the file's path in native separators.
const QString Succes = "DAS exportée avec succès vers ";

// A DAS of 12345678 for 2019 with two lines: a national with every column
// filled (an accent in the first name, blanks around texts the file trims)
// and a foreigner whose optional columns hold no value.
class ExportDas : public FixtureExportDas {
protected:
    // Seeds the two employees and their lines, and a header whose totals match them: 240000.5 +
    // 250.75 = 240251.25 over 2 employees. It then starts the program, opens the window and
    // selects that header, leaving it in f.
    void preparer()
    {
        employeur("12345678");
        campagne(2019);
        // The leading and trailing blanks of " ALGER " are trimmed in the file, which shows
        // ";ALGER;".
        salarieComplet({{"prenom", "Zoé"}, {"lieu_naiss", " ALGER "}});
        salarieComplet(etranger());
        ligneComplete();
        // The foreigner's line is paid by the day (40 days, type J) and has neither an entry/exit
        // date nor its type, so those columns come out empty.
        ligneComplete({{"num_salarie", numeroSS("9012345678")},
                       {"sal_annuel", 250.75},
                       {"nbj_travail", 40},
                       {"type_dure", "J"},
                       {"date_es", QVariant()},
                       {"type_date_es", QVariant()}});
        // Arguments 240251.25 and 2 equal the sum and count of the two lines above; other values
        // make the export refuse, as the "totaux" case shows.
        entete("12345678", 2019, 1, 240251.25, 2);
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
        selectionner(f, "12345678", 2019, 1);
    }
    // Starts from every DAS column of the employee set to null, then fills only those a foreigner
    // needs, so every other column comes out empty in the file.
    static Changements etranger()
    {
        Changements c;
        for (const QString& colonne : colonnesSalarieDas())
            c[colonne] = QVariant();
        c.insert_or_assign("num_salarie", numeroSS("9012345678"));
        for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"nom", "DIALLO"},
                 {"prenom", "MAMADOU"},
                 {"sf", "C"},
                 {"date_naiss", "1990-01-12"},
                 {"adresse", " 5 RUE DE LA PAIX BOUZAREAH "},
                 {"presume", "N"},
                 {"etranger", "O"},
                 {"IdNat", "012"},
                 {"NIN", "12345678901234567_"}})
            c[k] = v;
        return c;
    }

    // Null until preparer opens the window.
    frmentdas* f = nullptr;
};

// The file's bytes, line by line, under the decimal separator.
QByteArray attendu(const QString& virgule)
{
    // n1 is the national's default number, n2 the foreigner's.
    const QString n1 = numeroSS(), n2 = numeroSS("9012345678");
    // The four lines are the version line, the header, then one line per employee; only the money
    // columns depend on the separator.
    const QStringList lignes = {
        "DAS TREVAQUIN VER 3.0",
        "12345678;2019;1;240251" + virgule + "25;2;",
        n1 + ";BENALI;Zoé;M;15/03/1985;ALGER;12 RUE DES FRERES BOUADOU;ALGER;16000;N;N;;00112345678901234561;001;00101;"
             "MACON;240000" + virgule + "5;12;M;01/07/2018;E;M;0550123456;a.b@mail.com;123456789012345;004;MOHAMED;"
             "SAIDI;FATIMA;123456789012345678;01234;",
        n2 + ";DIALLO;MAMADOU;C;12/01/1990;;5 RUE DE LA PAIX BOUZAREAH;;;N;O;;;;;;250" + virgule
            + "75;40;J;;;M;;;;012;;;;000000000000000000;;",
    };
    QByteArray octets;
    // Every line, the last one included, ends with CR LF after its Windows-1252 encoding.
    for (const QString& l : lignes)
        octets += encoderWindows1252(l) + "\r\n";
    return octets;
}

// nom names the test instance; virgule is the decimal separator expected in the file under locale.
struct CasLocale {
    const char* nom;
    QLocale locale;
    const char* virgule;
};

class ExportDasLocale : public ExportDas, public ::testing::WithParamInterface<CasLocale> {};

TEST_P(ExportDasLocale, OctetsDuFichier)
{
    // The locale is set before the program starts and exports, so the file's amounts use its
    // separator: "240251,25" in French, "240251.25" in US English.
    ParametresRegionaux::definirLocale(GetParam().locale);
    preparer();
    exporter(f);
    EXPECT_EQ(env.boites.textes(), QStringList({Succes + QDir::toNativeSeparators(cheminExport())}));
    EXPECT_EQ(env.boites.derniere().icone(), IconeInformation);
    const QByteArray octets = lireOctets(cheminExport());
    EXPECT_EQ(octets, attendu(QString::fromLatin1(GetParam().virgule)));
    // "é" is one Windows-1252 byte.
    EXPECT_TRUE(octets.contains(";Zo\xE9;"));
    // The export writes nothing to the database.
    EXPECT_EQ(rangees(env, "select sum_calc, total_calc from entete_das"), QStringList({"|"}));
}

// The third argument names each instance after its nom, giving
// Das/ExportDasLocale.OctetsDuFichier/virgule and .../point.
INSTANTIATE_TEST_SUITE_P(Das, ExportDasLocale,
                         ::testing::Values(CasLocale{"virgule", QLocale(QLocale::French, QLocale::France), ","},
                                           CasLocale{"point", QLocale(QLocale::English, QLocale::UnitedStates), "."}),
                         [](const auto& info) { return std::string(info.param.nom); });

// A TAB in a value is a character of the file like any other: written as it
// stands, and read back by the program's line reader.
TEST_F(ExportDas, TabulationEcriteEtRelue)
{
    preparer();
    // char(9) puts a TAB inside the national's birthplace.
    env.executer("update salarie set lieu_naiss = 'ORAN' || char(9) || 'CENTRE' where etranger = 'N'");
    exporter(f);
    EXPECT_EQ(env.boites.textes(), QStringList({Succes + QDir::toNativeSeparators(cheminExport())}));
    EXPECT_TRUE(lireOctets(cheminExport()).contains(";15/03/1985;ORAN\tCENTRE;"));
    LecteurLignes lecteur;
    ASSERT_TRUE(lecteur.ouvrir(cheminExport()));
    QStringList lignes;
    while (lecteur.lireLigne())
        lignes << lecteur.ligne();
    EXPECT_FALSE(lecteur.enFaute()) << lecteur.cause().toStdString();
    // Four lines (version, header, two employees) show the TAB split no line.
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_TRUE(lignes[2].contains(QStringLiteral(";ORAN\tCENTRE;")));
}

// The refusals: each shows its one box and writes nothing, an earlier file
// of the same name staying as it was.
struct CasRefus {
    // nom names the instance; changer alters the database after preparer; debut is the start of
    // the last box's text; icone is its expected icon.
    const char* nom;
    std::function<void(EnvironnementTest&)> changer;
    QString debut;   // of the last box
    // Every case but the unreadable database expects the exclamation icon.
    int icone = IconeExclamation;
};

class RefusExport : public ExportDas, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(RefusExport, RienNEstEcrit)
{
    preparer();
    {
        // An earlier file at the export's path; the test ends by checking its bytes are still
        // exactly "ancien\r\n".
        QFile ancien(cheminExport());
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write("ancien\r\n");
    }
    GetParam().changer(env);
    exporter(f);
    ASSERT_FALSE(env.boites.boites().isEmpty());
    EXPECT_TRUE(env.boites.derniere().texte.startsWith(GetParam().debut)) << env.boites.derniere().texte.toStdString();
    EXPECT_EQ(env.boites.derniere().icone(), GetParam().icone);
    EXPECT_FALSE(env.boites.textes().join("|").contains(Succes));
    // The earlier file is byte for byte what it was.
    EXPECT_EQ(lireOctets(cheminExport()), QByteArray("ancien\r\n"));
    // The folder still holds only that one file, so a refused export leaves no other file beside
    // it.
    EXPECT_EQ(QDir(env.chemin("expor")).entryList(QDir::Files), QStringList({"12345678_DAS_2019.txt"}));
}

// The tail that every message about the foreigner's fields shares, blanks included.
const QString Diallo = "du salarié Numéro SS : " + numeroSS("9012345678") + "  de l'employé  DIALLO    MAMADOU ";

INSTANTIATE_TEST_SUITE_P(
    Das, RefusExport,
    ::testing::Values(
        CasRefus{"totaux",
                 [](EnvironnementTest& e) { e.executer("update entete_das set sum_annuel = 240252.25"); },
                 "La somme des salaires annuels ou le nombre de salaries saisis dans l'en-tête DAS ne correspondent pas "
                 "aux sommes calculées sur les lignes de cette DAS.\r\nVerifiez vos lignes DAS SVP"},
        // A stale computed total in the header does not count: the lines do.
        CasRefus{"totaux_calcules_des_lignes",
                 [](EnvironnementTest& e) {
                     // Every total in the header is set to 1, including the computed columns, yet
                     // the export still refuses: it compares the typed totals with sums it
                     // computes from the lines.
                     e.executer("update entete_das set sum_annuel = 1, total_salarie = 1, sum_calc = 1, total_calc = 1");
                 },
                 "La somme des salaires annuels ou le nombre de salaries saisis dans l'en-tête DAS ne"},
        CasRefus{"controle_des_lignes",
                 [](EnvironnementTest& e) { e.executer("update salarie set NumActeNaiss = '09999' where etranger = 'N'"); },
                 "Numéro SS : " + numeroSS() + "  de l'employé  BENALI    Zoé N° SS ou N° acte naissance non valide "},
        // The checks of every line come before the file's refusal, even when
        // the file fails on an earlier line.
        CasRefus{"controle_avant_le_fichier",
                 [](EnvironnementTest& e) {
                     // The national's address gets a ";", which alone would refuse the file on the
                     // first line.
                     e.executer("update salarie set adresse = '12 RUE; DES FRERES BOUADOU' where etranger = 'N'");
                     // The foreigner's nationality code is made invalid; the expected box is about
                     // this one, so every line's checks run before the ";" refusal.
                     e.executer("update salarie set IdNat = '999' where etranger = 'O'");
                 },
                 "Code nationalité incorrect pour le salarié N°  :  " + numeroSS("9012345678") + "   DIALLO"},
        CasRefus{"salarie_absent",
                 [](EnvironnementTest& e) { e.executer("delete from salarie where etranger = 'O'"); },
                 "La ligne du salarié Numéro SS : " + numeroSS("9012345678") + " (compteur 1) n'a pas de salarié"},
        CasRefus{"point_virgule_dans_une_valeur",
                 [](EnvironnementTest& e) { e.executer("update salarie set adresse = '5 RUE; DE LA PAIX' where etranger = 'O'"); },
                 "Le champ « Adresse » " + Diallo + "contient un « ; » ou un retour à la ligne"},
        CasRefus{"retour_a_la_ligne_dans_une_valeur",
                 [](EnvironnementTest& e) { e.executer("update salarie set profes = 'MA' || char(10) || 'CON' where etranger = 'O'"); },
                 "Le champ « Profession » " + Diallo + "contient un « ; » ou un retour à la ligne"},
        CasRefus{"valeur_requise_absente",
                 [](EnvironnementTest& e) { e.executer("update salarie set sf = null where etranger = 'O'"); },
                 "Le champ « Situation familiale » " + Diallo + "n'est pas renseigné"},
        // What Windows-1252 cannot hold would reach the fund as "?".
        CasRefus{"nom_en_arabe",
                 [](EnvironnementTest& e) { e.executer("update salarie set nom = ? where etranger = 'N'", {"بن علي"}); },
                 "Le champ « Nom » du salarié Numéro SS : " + numeroSS() + "  de l'employé  بن علي    Zoé contient le "
                 "caractère « ب » (U+0628), que le fichier ne peut pas contenir : le fichier DAS ne peut être exporté, "
                 "veuillez le corriger SVP"},
        CasRefus{"profession_en_grec",
                 [](EnvironnementTest& e) { e.executer("update salarie set profes = ? where etranger = 'O'", {"ΜΑΣΤΟΡΑΣ"}); },
                 "Le champ « Profession » " + Diallo + "contient le caractère « Μ » (U+039C), que le fichier ne peut "
                 "pas contenir : le fichier DAS ne peut être exporté, veuillez le corriger SVP"},
        // What the program's readers would refuse in the file it wrote.
        CasRefus{"caractere_de_controle",
                 [](EnvironnementTest& e) { e.executer("update salarie set profes = 'MA' || char(7) || 'CON' where etranger = 'O'"); },
                 "Le champ « Profession » " + Diallo + "contient un caractère de contrôle (U+0007), que le fichier ne "
                 "peut pas contenir : le fichier DAS ne peut être exporté, veuillez le corriger SVP"},
        CasRefus{"point_de_code_indefini",
                 [](EnvironnementTest& e) {
                     // char(129) is U+0081, which the expected box says Windows-1252 does not
                     // define.
                     e.executer("update salarie set adresse = '5 RUE' || char(129) || ' DE LA PAIX' where etranger = 'O'");
                 },
                 "Le champ « Adresse » " + Diallo + "contient le caractère U+0081, que Windows-1252 ne définit pas : le "
                 "fichier DAS ne peut être exporté, veuillez le corriger SVP"},
        CasRefus{"base_illisible",
                 [](EnvironnementTest& e) { e.executer("alter table salarie rename to salarie_ailleurs"); },
                 "Une erreur s'est produite, le fichier n'a pas été totalement généré, veuillez rectifier l'erreur "
                 "SVP\r\n",
                 IconeCritique}),
    [](const auto& info) { return std::string(info.param.nom); });

// In the child: the DAS window's export of its first header.
ROUTINE_PROGRAMME(exportDas)
{
    // The child opens the DAS window through its menu entry "wdas" and hands that window back for
    // the export.
    return exporterDansLEnfant(argc, argv, [](MDI_princ* p) {
        p->entree("wdas")->trigger();
        return frmentdas::ouverte();
    });
}

// An export whose file cannot be written whole (a full disk; here a limit
// on the size of the files of the child that exports) replaces nothing;
// with room, the same export writes the file whole. A line is some 270
// bytes.
class ExportDasSelonPlace : public FixtureExportDas, public ::testing::WithParamInterface<CasPlace> {};

TEST_P(ExportDasSelonPlace, RienNEstRemplaceSansLeFichierEntier)
{
    // Large runs write 300 employees, some 81,000 bytes at about 270 a line; small runs write 2.
    const int salaries = GetParam().grand ? 300 : 2;
    employeur("12345678");
    campagne(2019);
    // The inserts share one transaction, so the rows are committed together rather than row by
    // row.
    ASSERT_TRUE(env.executer("begin"));
    for (int i = 0; i < salaries; ++i) {
        // The index is padded to 4 digits: i = 7 gives "8512340007" before numeroSS.
        const QString numero = numeroSS(QStringLiteral("851234%1").arg(i, 4, 10, QLatin1Char('0')));
        salarieComplet({{"num_salarie", numero}});
        ligneComplete({{"num_salarie", numero}});
    }
    ASSERT_TRUE(env.executer("commit"));
    // Each line is 240000.5, so with 2 employees the header holds 480001 and 2, matching the
    // lines.
    entete("12345678", 2019, 1, 240000.5 * salaries, salaries);
    demarrer();
    // The expected line count is one per employee plus the version and header lines: 302 or 4.
    verifierExportSelonPlace(GetParam(), "exportDas", cheminExport(), MessageEchecExport,
                             Succes + QDir::toNativeSeparators(cheminExport()), salaries + 2);
}

INSTANTIATE_TEST_SUITE_P(Das, ExportDasSelonPlace, ::testing::ValuesIn(casPlace()), nomCasPlace);

TEST_F(ExportDas, NomDuFichierSeulementDUnNumeroEtDUneAnnee)
{
    // An employer number that would lead the file out of its folder.
    employeur("../dehor");
    // An employer number holding "../" tests whether the file name could leave the export folder.
    campagne(2019);
    entete("../dehor", 2019, 1);
    demarrer();
    f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "../dehor", 2019, 1);
    exporter(f);
    EXPECT_EQ(env.boites.textes(),
              QStringList({"Le fichier DAS est nommé d'après le numéro employeur (8 chiffres) et l'année (4 chiffres) : "
                           "le numéro employeur « ../dehor » ou l'année « 2019 » de cette DAS ne convient pas, le "
                           "fichier ne peut être exporté"}));
    // Nothing was written next to the root under the name the "../" would lead to.
    EXPECT_FALSE(QFile::exists(env.chemin("dehor_DAS_2019.txt")));
    EXPECT_TRUE(QDir(env.chemin("expor")).isEmpty());

    // One case of nomFichierDas: its employer number and year, and the name expected, empty where
    // none is given.
    struct Cas {
        QVariant num, annee;
        QString nom;
    };
    // Only an 8-digit number with a 4-digit year gives a name; 7 digits, a letter, a 2-digit year
    // or a null value give none, and value_or turns that into "".
    for (const Cas& c : {Cas{"12345678", 2019, "12345678_DAS_2019.txt"}, Cas{"1234567", 2019, ""},
                         Cas{"1234567A", 2019, ""}, Cas{"12345678", 19, ""}, Cas{QVariant(), 2019, ""},
                         Cas{"12345678", QVariant(), ""}})
        EXPECT_EQ(nomFichierDas(c.num, c.annee).value_or(QString()), c.nom) << c.num.toString().toStdString();
}

TEST_F(ExportDas, SansLignesDeuxLignes)
{
    employeur("12345678");
    campagne(2019);
    // A header with zero totals and no lines gives a file of just the version and header lines.
    entete("12345678", 2019, 1, 0, 0);
    demarrer();
    f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "12345678", 2019, 1);
    exporter(f);
    EXPECT_EQ(lireOctets(cheminExport()), QByteArray("DAS TREVAQUIN VER 3.0\r\n12345678;2019;1;0;0;\r\n"));
}

TEST_F(ExportDas, PrincipaleEtComplementaireMemeFichier)
{
    preparer();
    // A complementary header (type 2) with zero totals is added after the program has started.
    entete("12345678", 2019, 2, 0, 0);
    // Reloads the program's data sets so the header inserted after start can be selected below.
    env.relireJeux();
    exporter(f);
    selectionner(f, "12345678", 2019, 2);
    exporter(f);
    // The file name has no DAS type in it, so the complementary's export replaces the principal's
    // file and only its two lines remain.
    EXPECT_EQ(lireOctets(cheminExport()), QByteArray("DAS TREVAQUIN VER 3.0\r\n12345678;2019;2;0;0;\r\n"));
    // One success box per export.
    EXPECT_EQ(env.boites.textes().size(), 2);
}

TEST_F(ExportDas, DossierChoisiDansLeDialogue)
{
    preparer();
    QDir().mkpath(env.chemin("ailleurs"));
    // With the box unchecked the export asks for its path through the save dialog.
    f->chkChemin->setChecked(false);

    // Cancelled: nothing written, nothing said.
    env.dialogues.annulerFichier();
    f->cmdexpor->click();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    ASSERT_EQ(env.dialogues.appels().size(), 1);
    EXPECT_EQ(env.dialogues.appels()[0].genre, "enregistrer");
    // The dialog proposes the name built from the employer number and year.
    EXPECT_EQ(env.dialogues.appels()[0].propose, "12345678_DAS_2019.txt");
    EXPECT_TRUE(QDir(env.chemin("expor")).isEmpty());
    EXPECT_TRUE(QDir(env.chemin("ailleurs")).isEmpty());

    // The path the dialog returns, under the name typed there: a file of the
    // proposed name in that folder stays as it was.
    {
        QFile propose(env.chemin("ailleurs/12345678_DAS_2019.txt"));
        ASSERT_TRUE(propose.open(QIODevice::WriteOnly));
        propose.write("principale\r\n");
    }
    // The dialog now returns a path under another name; the file of the proposed name in the same
    // folder must stay untouched.
    env.dialogues.choisirFichier(env.chemin("ailleurs/autre nom.txt"));
    f->cmdexpor->click();
    const QString chemin = env.chemin("ailleurs/autre nom.txt");
    EXPECT_EQ(env.boites.textes(), QStringList({Succes + QDir::toNativeSeparators(chemin)}));
    EXPECT_EQ(lireOctets(chemin), attendu(","));
    EXPECT_EQ(lireOctets(env.chemin("ailleurs/12345678_DAS_2019.txt")), QByteArray("principale\r\n"));
}

TEST_F(ExportDas, DossierExporAbsent)
{
    preparer();
    // With the export folder removed the export has nowhere to write and must fail with one
    // critical box.
    QDir(env.chemin("expor")).removeRecursively();
    exporter(f);
    ASSERT_EQ(env.boites.boites().size(), 1);
    EXPECT_TRUE(env.boites.derniere().texte.startsWith(MessageEchecExport + "\r\n"));
    EXPECT_EQ(env.boites.derniere().icone(), IconeCritique);
    EXPECT_FALSE(QFile::exists(cheminExport()));
}

// The export reads through its own query: the shared lines set, the header
// list and an open lines window stay as they were.
TEST_F(ExportDas, JeuxPartagesEtFenetreDeLignesIntacts)
{
    preparer();
    // Opens the lines window of the selected header; the grid row is the set's position minus one.
    f->grille()->doubleCliquerLigne(rs()->position() - 1);
    frmlndas* l = f->lignesDas();
    ASSERT_NE(l, nullptr);
    l->lignes()->allerA(2);
    const QString sourceLignes = l->lignes()->source();
    const QString sourcePartagee = p()->rsLigneDas->source();
    const int nombrePartage = p()->rsLigneDas->nombre();
    const int positionEntetes = rs()->position();
    // The window's current employer, year and type, joined to compare after the export.
    const QString courantes = f->NumEmpCourant + '|' + QString::number(f->AnneeCourante) + '|'
        + QString::number(f->TypeDasCourant);

    exporter(f);
    EXPECT_EQ(lireOctets(cheminExport()), attendu(","));
    EXPECT_EQ(f->lignesDas(), l);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->lignes()->source(), sourceLignes);
    EXPECT_EQ(l->lignes()->position(), 2);
    EXPECT_EQ(p()->rsLigneDas->source(), sourcePartagee);
    EXPECT_EQ(p()->rsLigneDas->nombre(), nombrePartage);
    EXPECT_EQ(rs()->position(), positionEntetes);
    EXPECT_EQ(f->NumEmpCourant + '|' + QString::number(f->AnneeCourante) + '|' + QString::number(f->TypeDasCourant),
              courantes);
}

TEST_F(ExportDas, SansEntete)
{
    employeur("12345678");
    campagne(2019);
    demarrer();
    f = ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cmdexpor->toolTip(), "pour exporter la DAS sur fichier");
    EXPECT_FALSE(f->chkChemin->isChecked());
    // The actions are greyed; the export itself refuses too.
    EXPECT_FALSE(f->cmdexpor->isEnabled());
    // The handlers are called directly, past the greyed buttons; each of the four shows the same
    // box.
    f->cmdexpor_Click();
    f->Cmdprint_Click();
    f->CmdPrintLn_Click();
    f->CmdCD_Click();
    EXPECT_EQ(env.boites.textes(), QStringList(4, "Veuillez sélectionner une DAS SVP"));
}

// A DAS typed through the windows (its header in the header window, its line
// through the lines window) is exported, and the fund's check of the file
// finds nothing to reject; a second DAS with an address the fund refuses
// shows that rejection.
class AllerRetour : public FixtureExportDas {
protected:
    void SetUp() override
    {
        employeur("12345678");
        campagne(2019);
        salarieComplet();
        salarieComplet({{"num_salarie", numeroSS("8612345678")},
                        {"date_naiss", "1986-05-02"},
                        {"adresse", "RUE COURTE"}});
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
    }
    // Creates the header in the window, then its lines in its lines window.
    void saisir(int type, const QStringList& numeros)
    {
        choisir(f, "2019", "12345678");
        // The typed total is 240000.5 per employee, so it matches the lines added below.
        f->sumEdit->definirTexte(FormatNombre(240000.5 * numeros.size(), "#,##0.00;(#,##0.00)"));
        // The count is right-justified on 5 characters: 2 gives "    2".
        f->total_salEdit->definirTexte(QString::number(numeros.size()).rightJustified(5, ' '));
        // Checked only for a complementary (type above 1).
        f->cmplCheck->setChecked(type > 1);
        f->cmdajt->click();
        selectionner(f, "12345678", 2019, type);
        // Opens the lines window of the header just created.
        f->grille()->doubleCliquerLigne(rs()->position() - 1);
        frmlndas* l = f->lignesDas();
        ASSERT_NE(l, nullptr);
        for (const QString& n : numeros)
            ASSERT_TRUE(l->ajouterLigne({{"num_salarie", n},
                                         {"cpt_z", 1},
                                         {"sal_annuel", 240000.5},
                                         {"nbj_travail", 12},
                                         {"type_dure", "M"},
                                         {"date_es", QDate(2018, 7, 1)},
                                         {"type_date_es", "E"}}));
        // Closing the lines window and then processing events lets it finish closing before the
        // header is selected again.
        l->cmdclose->click();
        EnvironnementTest::traiterEvenements();
        selectionner(f, "12345678", 2019, type);
    }
    ResultatVerification exporterEtVerifier()
    {
        // Clears earlier boxes so only the export's one box is compared.
        env.boites.vider();
        exporter(f);
        EXPECT_EQ(env.boites.textes(), QStringList({Succes + QDir::toNativeSeparators(cheminExport())}));
        // The exported file is checked by the fund's verification as of 1 September 2019.
        return verifierFichierDas(cheminExport(), QDate(2019, 9, 1));
    }
    // Keeps only the text of each box.
    static QStringList textes(const QList<BoiteAffichee>& boites)
    {
        QStringList t;
        for (const BoiteAffichee& b : boites)
            t << b.texte;
        return t;
    }

    frmentdas* f = nullptr;
};

TEST_F(AllerRetour, FichierValideSansRejet)
{
    saisir(1, {numeroSS()});
    const ResultatVerification v = exporterEtVerifier();
    EXPECT_TRUE(v.verdictRendu);
    EXPECT_EQ(v.rejets.messages, QStringList());
    EXPECT_EQ(v.sansIncidence.messages, QStringList());
    EXPECT_FALSE(textes(v.boites).join("|").contains("Votre Das Contient des Erreurs"));
    // The verification reads the header's amount back as "240000.5", whatever the export's
    // separator.
    EXPECT_EQ(v.champsEntete, QStringList({"12345678", "2019", "1", "240000.5", "1"}));
}

TEST_F(AllerRetour, LigneRejeteeParLaCaisse)
{
    saisir(1, {numeroSS(), numeroSS("8612345678")});
    const ResultatVerification v = exporterEtVerifier();
    EXPECT_TRUE(v.verdictRendu);
    ASSERT_EQ(v.rejets.taille(), 1);
    // The second employee's address "RUE COURTE" is the one thing the fund rejects.
    EXPECT_TRUE(v.rejets.messages[0].contains("Adresse : RUE COURTE  Vide ou non valide"))
        << v.rejets.messages[0].toStdString();
    // The rejected line is identified by that employee's number alone.
    EXPECT_EQ(v.rejets.numerosSS, QStringList({numeroSS("8612345678")}));
    EXPECT_TRUE(textes(v.boites).join("|").contains("Votre Das Contient des Erreurs"));
}

} // namespace
