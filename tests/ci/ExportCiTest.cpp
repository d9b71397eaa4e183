/*
 * Tests the CI export against a fixture with one employer, one header whose totals match its two
 * lines, and the two employees behind those lines. The fixture opens the CI window and selects
 * that header, and each test then drives the export button. The tests compare the exported file
 * byte for byte under two locales and pass it through the program's own CI-file check. They also
 * follow the save dialog and check that each refusal or failed write leaves the folder as it was,
 * including in a child process limited in file size. Finally they cover how a file name is built
 * from a reference, and confirm that an open lines window keeps its rows.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FixtureCi.h"
#include "ci/FichierCi.h"
#include "platform/Chemins.h"
#include "support/ExportEnfant.h"
#include "support/ProcessusEnfant.h"
#include "validation/VerificationFichier.h"

namespace {

// Eight-digit employer number followed by ten digits; it names the exported file and identifies
// the header in every test.
const QString kReference = "123456780000000001";
const QString kTitreAbandon = "Abandon de la génération du fichier";
// The leading space is part of the title, and titles are compared exactly.
const QString kTitreTotaux = " Intérruption de génération du Bordereau de paiement";

// A declaration of two lines whose totals agree and whose values every check
// of the fund accepts, in the installation's export folder.
class ExportCi : public FixtureCi {
protected:
    // The header's montant_indemnise and sum_calc are both 18657 = 12642 + 6015, and total_calc
    // equals effect_mis_arret (2), so the totals agree. Each line's indemnity is three quarters of
    // hours × wage: 112 × 150.5 = 16856, three quarters 12642; 80 × 100.25 = 8020, three quarters
    // 6015.
    void SetUp() override
    {
        employeur("12345678");
        env.executer("insert into Entete_CI (N_Identifiant, N_employeur, date_arret, date_reprise, effect_mis_arret, "
                     "montant_indemnise, sum_calc, total_calc, ChargePat, ChargeCp, ChargeCi, HTS, NCompteBnq, LibAgBnq, "
                     "Telephone) values (?, '12345678', '2024-02-01', '2024-02-15', 2, 18657, 18657, 2, 4850.82, "
                     "2278.02, 69.96, 40, ?, 'BNA BIR MOURAD RAIS', '0215512345')",
                     {kReference, kCompte});
        // The second employee has the all-zero number with counter 2. The first one's profession
        // holds a "Ç", which must reach the file as one Windows-1252 byte.
        employe("851234567826", 1, "BENALI", "AHMED", "1985-03-15", "MAÇON");
        employe("000000000000", 2, "SAIDI", "KARIM", "1990-01-01", "PEINTRE");
        // Both lines resume on 15 February, the header's own resumption date, set inside ligneCi.
        ligneCi("851234567826", 1, "2020-01-01", "2024-02-01", 112, 150.5, 12642);
        ligneCi("000000000000", 2, "2019-06-01", "2024-02-05", 80, 100.25, 6015);
        // The rows are inserted before the window opens, and the header is then selected, because
        // the export acts on the selected header.
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
        selectionner(f, kReference);
    }

    // Values are bound as parameters, so names holding quotes or ";" are stored as plain data. The
    // profession is a QVariant so that a null can be passed.
    void employe(const QString& numero, int cptZ, const QString& nom, const QString& prenom, const QString& naissance,
                 const QVariant& profession)
    {
        env.executer("insert into salarie (num_salarie, cpt_z, nom, prenom, date_naiss, profes) values (?, ?, ?, ?, ?, ?)",
                     {numero, cptZ, nom, prenom, naissance, profession});
    }
    // Date_reprise is fixed at 2024-02-15; the reference defaults to the fixture's header.
    void ligneCi(const QString& numero, int cptZ, const QString& embauche, const QString& arret, int heures,
                 double horaire, double indemnite, const QString& reference = kReference)
    {
        env.executer("insert into Detail_CI (N_Identif, N_SecSoc, Cpt_z, Date_embauche, date_arret, Date_reprise, "
                     "Nb_Heure, Salaire_Horaire, Mt_Indemnise) values (?, ?, ?, ?, ?, '2024-02-15', ?, ?, ?)",
                     {reference, numero, cptZ, embauche, arret, heures, horaire, indemnite});
    }
    // The export into the fixed folder; the path of the file it names.
    QString exporterDansLeDossierFixe()
    {
        // Ticking chkChemin sends the export to Chemins::exportation() with no save dialog. The
        // returned path is computed here, so it names the expected file even when the export
        // refuses.
        f->chkChemin->setChecked(true);
        f->cmdexpor->click();
        return QDir(Chemins::exportation()).filePath(kReference + "_CI .txt");
    }
    // Names of files only; used to show that no extra or partial file is left beside the export.
    QStringList fichiersExportes() { return QDir(Chemins::exportation()).entryList(QDir::Files); }

    FrmEntCi* f = nullptr;
};

// The file's bytes: Windows-1252, CR LF after every line, every field
// followed by ";", amounts with the regional decimal mark and only the
// decimals they have.
TEST_F(ExportCi, OctetsDuFichierSelonLeSeparateurDecimal)
{
    // SAIDI's null profession must come out as an empty field between two ";" in the expected
    // bytes.
    env.executer("update salarie set profes = null where cpt_z = 2");
    // "\xC7" is the single byte expected for the "Ç" of MAÇON. Amounts keep only the decimals they
    // have (150,5 and 12642, never 150,50 or 12642,00).
    const QByteArray attendu = QByteArray("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 2.0\r\n"
                                          "123456780000000001;01/02/2024;15/02/2024;18657;2;4850,82;2278,02;69,96;40;"
                                          "00112345678901234561;BNA BIR MOURAD RAIS;0215512345;\r\n"
                                          "851234567826;BENALI;AHMED;15/03/1985;MA\xC7ON;01/01/2020;01/02/2024;"
                                          "15/02/2024;112;150,5;12642;\r\n"
                                          "000000000000;SAIDI;KARIM;01/01/1990;;01/06/2019;05/02/2024;15/02/2024;80;"
                                          "100,25;6015;\r\n");
    const QString chemin = exporterDansLeDossierFixe();
    EXPECT_EQ(env.boites.textes(),
              QStringList{"Fichier Liste Nominative exportée avec succès vers " + QDir::toNativeSeparators(chemin)});
    EXPECT_EQ(env.boites.derniere().icone(), IconeInformation);
    EXPECT_EQ(lireOctets(chemin), attendu);

    // Under the US locale, only the five amounts that have decimals change their comma to a point;
    // dates and integers stay the same. The second export overwrites the same file, so exactly one
    // file remains.
    ParametresRegionaux::definirLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    exporterDansLeDossierFixe();
    QByteArray point = attendu;
    for (const char* montant : {"4850,82", "2278,02", "69,96", "150,5", "100,25"}) {
        QByteArray avecPoint(montant);
        avecPoint.replace(',', '.');
        point.replace(QByteArray(montant), avecPoint);
    }
    EXPECT_EQ(lireOctets(chemin), point);
    EXPECT_EQ(fichiersExportes(), QStringList{kReference + "_CI .txt"});
}

// The program's own check of CI files passes the file it writes.
TEST_F(ExportCi, LaVerificationDesFichiersCiAccepteLeFichier)
{
    // Each locale's file is checked as of 1 March 2024, after the 15 February resumption. Totals
    // read from the file: 18657 of indemnities for 2 employees, with no DAS2 label.
    for (const QLocale& l : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        ParametresRegionaux::definirLocale(l);
        const ResultatVerification r = verifierFichierCi(exporterDansLeDossierFixe(), QDate(2024, 3, 1));
        EXPECT_TRUE(r.verdictRendu) << l.name().toStdString();
        EXPECT_EQ(r.rejets.messages, QStringList()) << l.name().toStdString();
        EXPECT_EQ(r.sansIncidence.messages, QStringList()) << l.name().toStdString();
        EXPECT_EQ(r.etiquettes.value("LabTotSalaires"), "18657");
        EXPECT_EQ(r.etiquettes.value("LabTotSalaries"), "2");
        EXPECT_EQ(r.etiquettes.value("LabDAS2"), "");
    }
}

// The save dialog proposes the name made of the reference; the file goes to
// the path it returns, under the name typed there. Cancelling writes and
// says nothing.
TEST_F(ExportCi, DossierChoisiDansLeDialogue)
{
    // The temporary folder and its contents are removed when the test ends. The scripted answer
    // makes the export write under the typed name, not the proposed one.
    QTemporaryDir ailleurs;
    env.dialogues.choisirFichier(QDir(ailleurs.path()).filePath("autre nom.txt"));
    f->cmdexpor->click();
    ASSERT_EQ(env.dialogues.appels().size(), 1);
    EXPECT_EQ(env.dialogues.appels()[0].genre, "enregistrer");
    // The proposed name has no space before ".txt", unlike the name used in the fixed folder.
    EXPECT_EQ(env.dialogues.appels()[0].propose, kReference + "_CI.txt");
    const QString chemin = QDir(ailleurs.path()).filePath("autre nom.txt");
    EXPECT_EQ(QDir(ailleurs.path()).entryList(QDir::Files), QStringList{"autre nom.txt"});
    EXPECT_EQ(env.boites.derniere().texte,
              "Fichier Liste Nominative exportée avec succès vers " + QDir::toNativeSeparators(chemin));

    env.boites.vider();
    // A cancelled dialog still counts as a call, but no file is written and no box is shown.
    env.dialogues.annulerFichier();
    f->cmdexpor->click();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_EQ(env.dialogues.appels().size(), 2);
}

// Every refusal shows its box and leaves the folder as it was: no file, or
// the file of an earlier export unchanged.
TEST_F(ExportCi, RefusSansToucherAuFichier)
{
    // A first good export supplies the bytes that every refused export must leave untouched.
    const QString chemin = exporterDansLeDossierFixe();
    const QByteArray avant = lireOctets(chemin);
    ASSERT_FALSE(avant.isEmpty());

    struct Cas {
        const char* nom;
        QStringList sql;
        QString texte;
        QString titre;
    };
    // For a line whose employee is missing, the message names the SS number and the counter, since
    // the all-zero number can be shared.
    const QString ligneAbsente = "La ligne du salarié Numéro SS : 000000000000 (compteur 2) n'a pas de salarié "
                                 "correspondant dans le fichier des salariés : créez ce salarié ou supprimez sa ligne "
                                 "CI SVP";
    // Each case holds the SQL that breaks one rule, plus the exact text and title expected. "Un
    // centime d'écart" makes the declared sum differ from the lines by 0.01.
    const Cas cas[] = {
        {"compte absent", {"update Entete_CI set NCompteBnq = null"}, " Veuillez saisir le numéro de compte bancaire SVP !",
         kTitreAbandon},
        {"compte faux", {"update Entete_CI set NCompteBnq = '00112345678901234562'"},
         " Numèro de compte bancaire incorrecte  SVP !", kTitreAbandon},
        {"agence absente", {"update Entete_CI set LibAgBnq = null"}, "libellé agence bancaire non saisi SVP !", kTitreAbandon},
        {"agence en blancs", {"update Entete_CI set LibAgBnq = '   '"}, "libellé agence bancaire vide SVP !", kTitreAbandon},
        {"téléphone en blancs", {"update Entete_CI set Telephone = '  '"},
         "Veuillez saisir votre numéro de telephone au niveau du masque affiliation employeur SVP !", kTitreAbandon},
        {"totaux jamais calculés", {"update Entete_CI set sum_calc = null, total_calc = null"},
         "Les sommes calculées sur les lignes de cette déclaration CI ne sont pas encore connues : ouvrez ses lignes "
         "pour les calculer, puis exportez-la à nouveau SVP !",
         kTitreTotaux},
        {"un centime d'écart", {"update Entete_CI set sum_calc = 18657.01"}, messageTotauxExportCi(), kTitreTotaux},
        {"une ligne de plus", {"update Entete_CI set total_calc = 3"}, messageTotauxExportCi(), kTitreTotaux},
        {"salarié supprimé", {"delete from salarie where cpt_z = 2"}, ligneAbsente, kTitreAbandon},
        {"point-virgule", {"update salarie set prenom = 'KARIM;ALI' where cpt_z = 2"},
         "Le champ « Prénom » du salarié Numéro SS : 000000000000  de l'employé  SAIDI    KARIM;ALI contient un « ; » ou un retour à la ligne : le "
         "fichier CI ne peut être exporté, veuillez le corriger SVP",
         kTitreAbandon},
        {"retour à la ligne", {"update salarie set profes = 'MACON' || char(13) || char(10) || 'X' where cpt_z = 1"},
         "Le champ « Profession » du salarié Numéro SS : 851234567826  de l'employé  BENALI    AHMED contient un « ; » ou un retour à la ligne : le "
         "fichier CI ne peut être exporté, veuillez le corriger SVP",
         kTitreAbandon},
        {"agence avec point-virgule", {"update Entete_CI set LibAgBnq = 'BNA;ALGER'"},
         "Le champ « Agence bancaire » de l'entête contient un « ; » ou un retour à la ligne : le fichier CI ne peut être "
         "exporté, veuillez le corriger SVP",
         kTitreAbandon},
        // What Windows-1252 cannot hold would reach the fund as "?".
        {"nom en arabe", {"update salarie set nom = 'بن علي' where cpt_z = 1"},
         "Le champ « Nom » du salarié Numéro SS : 851234567826  de l'employé  بن علي    AHMED contient le caractère « ب » "
         "(U+0628), que le fichier ne peut pas contenir : le fichier CI ne peut être exporté, veuillez le corriger SVP",
         kTitreAbandon},
        {"profession en grec", {"update salarie set profes = 'ΜΑΣΤΟΡΑΣ' where cpt_z = 2"},
         "Le champ « Profession » du salarié Numéro SS : 000000000000  de l'employé  SAIDI    KARIM contient le "
         "caractère « Μ » (U+039C), que le fichier ne peut pas contenir : le fichier CI ne peut être exporté, veuillez "
         "le corriger SVP",
         kTitreAbandon},
        {"agence en arabe", {"update Entete_CI set LibAgBnq = 'البنك'"},
         "Le champ « Agence bancaire » de l'entête contient le caractère « ا » (U+0627), que le fichier ne peut pas "
         "contenir : le fichier CI ne peut être exporté, veuillez le corriger SVP",
         kTitreAbandon},
        // What the program's readers would refuse in the file it wrote.
        {"caractère de contrôle", {"update salarie set profes = 'MACON' || char(27) where cpt_z = 1"},
         "Le champ « Profession » du salarié Numéro SS : 851234567826  de l'employé  BENALI    AHMED contient un "
         "caractère de contrôle (U+001B), que le fichier ne peut pas contenir : le fichier CI ne peut être exporté, "
         "veuillez le corriger SVP",
         kTitreAbandon},
        {"point de code indéfini", {"update Entete_CI set LibAgBnq = 'BNA' || char(157) || 'ALGER'"},
         "Le champ « Agence bancaire » de l'entête contient le caractère U+009D, que Windows-1252 ne définit pas : le "
         "fichier CI ne peut être exporté, veuillez le corriger SVP",
         kTitreAbandon},
        {"heures absentes", {"update Detail_CI set Nb_Heure = null where Cpt_z = 1"},
         "Le champ « Nombre d'heures » du salarié Numéro SS : 851234567826  de l'employé  BENALI    AHMED n'est pas renseigné : le fichier CI ne peut "
         "être exporté, veuillez le corriger SVP",
         kTitreAbandon},
        {"naissance absente", {"update salarie set date_naiss = null where cpt_z = 1"},
         "Le champ « Date de naissance » du salarié Numéro SS : 851234567826  de l'employé  BENALI    AHMED n'est pas renseigné : le fichier CI ne "
         "peut être exporté, veuillez le corriger SVP",
         kTitreAbandon},
    };
    // Each case runs inside a savepoint that is rolled back and released, so every case starts
    // from the fixture's data. An ASSERT stops the loop there, because later cases would otherwise
    // see earlier changes.
    for (const Cas& c : cas) {
        ASSERT_TRUE(env.executer("savepoint cas"));
        for (const QString& sql : c.sql)
            ASSERT_TRUE(env.executer(sql)) << c.nom;
        env.boites.vider();
        exporterDansLeDossierFixe();
        EXPECT_EQ(env.boites.textes(), QStringList{c.texte}) << c.nom;
        EXPECT_EQ(env.boites.derniere().titre, c.titre) << c.nom;
        EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation) << c.nom;
        // A refusal must neither rewrite the earlier file nor leave a second file beside it.
        EXPECT_EQ(lireOctets(chemin), avant) << c.nom;
        EXPECT_EQ(fichiersExportes(), QStringList{kReference + "_CI .txt"}) << c.nom;
        ASSERT_TRUE(env.executer("rollback to cas"));
        ASSERT_TRUE(env.executer("release cas"));
    }
    // With the totals of the lines under a "," and the declared ones read
    // whole, they would agree: they are compared to the cent.
    env.executer("update Entete_CI set montant_indemnise = 18657.99");
    // Here the declared total differs from the lines by 0.99, below one unit, and it is still
    // refused. This change is not rolled back because it is the test's last step.
    env.boites.vider();
    exporterDansLeDossierFixe();
    EXPECT_EQ(env.boites.textes(), QStringList{messageTotauxExportCi()});
}

// A folder that cannot be written to is said, and the export ends; no header
// selected, nothing is read.
TEST_F(ExportCi, EchecsDitsEtAucuneEntete)
{
    // Removing the export folder makes the write fail. Only the fixed prefix, which ends in CR LF,
    // is compared, not the text that follows it.
    QDir(Chemins::exportation()).removeRecursively();
    exporterDansLeDossierFixe();
    ASSERT_EQ(env.boites.boites().size(), 1);
    EXPECT_TRUE(env.boites.derniere().texte.startsWith("Le fichier CI n'a pas pu être écrit :\r\n"));
    EXPECT_EQ(env.boites.derniere().icone(), IconeCritique);
    EXPECT_EQ(env.boites.derniere().titre, kTitreAbandon);

    // With every header deleted and the data sets read again, no header can be selected, so the
    // export stops before reading anything.
    env.executer("delete from Detail_CI");
    env.executer("delete from Entete_CI");
    env.relireJeux();
    env.boites.vider();
    f->cmdexpor->click();
    EXPECT_EQ(env.boites.textes(), QStringList{"Veuillez sélectionner une déclaration CI SVP"});
}

// In the child: the CI window's export of its first header.
ROUTINE_PROGRAMME(exportCi)
{
    // The child opens the CI window through the wTraitCi menu entry and hands that window to
    // exporterDansLEnfant, which runs its export.
    return exporterDansLEnfant(argc, argv, [](MDI_princ* p) {
        p->entree("wTraitCi")->trigger();
        return FrmEntCi::ouverte();
    });
}

// An export whose file cannot be written whole (a full disk; here a limit
// on the size of the files of the child that exports) replaces nothing;
// with room, the same export writes the file whole. A line is some 110
// bytes.
class ExportCiSelonPlace : public ExportCi, public ::testing::WithParamInterface<CasPlace> {};

TEST_P(ExportCiSelonPlace, RienNEstRemplaceSansLeFichierEntier)
{
    // The large case adds 700 employees and 700 lines, about 700 × 110 ≈ 77 000 more bytes. The
    // expected line count is ajoutes + 4: the title line, the header and the two fixture lines.
    const int ajoutes = GetParam().grand ? 700 : 0;
    // All 1400 inserts are committed in one transaction.
    ASSERT_TRUE(env.executer("begin"));
    for (int i = 0; i < ajoutes; ++i) {
        // The number is "86" followed by i padded to ten digits: i = 7 gives "860000000007". These
        // never clash with the fixture's numbers.
        const QString numero = QStringLiteral("86%1").arg(i, 10, 10, QLatin1Char('0'));
        employe(numero, 1, "BENALI", "AHMED", "1985-03-15", "MAÇON");
        ligneCi(numero, 1, "2020-01-01", "2024-02-01", 112, 150.5, 12642);
    }
    // The header totals follow the added lines so that the totals check still passes: with 700
    // added, 18657 + 12642 × 700 = 8 867 057, and the count is 702.
    ASSERT_TRUE(env.executer("update Entete_CI set montant_indemnise = ?, sum_calc = ?, effect_mis_arret = ?, "
                             "total_calc = ?",
                             {18657 + 12642 * ajoutes, 18657 + 12642 * ajoutes, 2 + ajoutes, 2 + ajoutes}));
    ASSERT_TRUE(env.executer("commit"));
    const QString chemin = QDir(Chemins::exportation()).filePath(kReference + "_CI .txt");
    verifierExportSelonPlace(GetParam(), "exportCi", chemin, "Le fichier CI n'a pas pu être écrit :",
                             messageExportCiReussi(chemin), ajoutes + 4, kTitreAbandon);
}

// One instance for each case returned by casPlace(), each named by nomCasPlace.
INSTANTIATE_TEST_SUITE_P(Ci, ExportCiSelonPlace, ::testing::ValuesIn(casPlace()), nomCasPlace);

// The file is named after the reference alone once it is one: nothing taken
// from the data makes a path.
TEST(NomFichierCi, SeulementUneReference)
{
    // In the fixed folder the name has a space before ".txt". The chosen-folder name has none, and
    // the spaces around the reference are dropped: " 123456781 " gives "123456781_CI.txt", with
    // one digit after the employer number.
    EXPECT_EQ(nomFichierCi("123456780000000001", DossierExportCi::Fixe), "123456780000000001_CI .txt");
    EXPECT_EQ(nomFichierCi(" 123456781 ", DossierExportCi::Choisi), "123456781_CI.txt");
    // Refused references include the empty string, the employer number with no digits after it, 19
    // digits, a path separator and an inner space.
    for (const char* refusee : {"", "12345678", "1234567800000000012", "12345678/../x", "1234567800 1",
                                "12345678000000000\xC2\xB2"})
        EXPECT_FALSE(nomFichierCi(QString::fromUtf8(refusee), DossierExportCi::Choisi).has_value()) << refusee;
}

TEST_F(ExportCi, ReferenceQuiNeNommePasDeFichier)
{
    // The lines are moved to the new reference as well, so they still belong to the header. The
    // sets are read again before it is selected.
    env.executer("update Detail_CI set N_Identif = '12345678AB'");
    env.executer("update Entete_CI set N_Identifiant = '12345678AB'");
    env.relireJeux();
    selectionner(f, "12345678AB");
    exporterDansLeDossierFixe();
    EXPECT_EQ(env.boites.textes(),
              QStringList{"Le fichier CI est nommé d'après la référence de la déclaration, le numéro employeur (8 "
                          "chiffres) suivi de 1 à 10 chiffres : la référence « 12345678AB » ne convient pas, le fichier "
                          "ne peut être exporté"});
    // A refused reference stops the export before any file is written.
    EXPECT_TRUE(fichiersExportes().isEmpty());
}

// The export reads the declaration through queries of its own: an open
// lines window keeps its lines and its search.
TEST_F(ExportCi, LaFenetreDesLignesGardeSesLignes)
{
    // The lines window opens on the selected header, and the search "85" leaves BENALI's line
    // alone. After the export, the count, the query source and the grid's 9 columns must all be
    // unchanged.
    f->grille()->doubleCliquerLigne(rs()->position() - 1);
    frmlnCi* l = f->lignesCi();
    ASSERT_NE(l, nullptr);
    l->num_salarieedit->setText("85");
    l->Cmdchr->click();
    ASSERT_EQ(l->lignes()->nombre(), 1);
    const QString sql = l->lignes()->source();
    exporterDansLeDossierFixe();
    EXPECT_EQ(env.boites.derniere().icone(), IconeInformation);
    EXPECT_EQ(l->lignes()->nombre(), 1);
    EXPECT_EQ(l->lignes()->source(), sql);
    EXPECT_EQ(l->DataGrid1->champs().size(), 9);
}

} // namespace
