/*
 * Tests the DAC NOMINATIVE export of the declarations window. The fixtures fill salarie, Ligne_Dac
 * and Entete_Dac from dac_memoire::ligne models, start the program, select a header and click
 * export, then check the message boxes, the bytes of the file under the export folder and the Etat
 * of the period. Parameterised suites cover both decimal separators, every refusal (no file
 * replaced, period left 'N') and exports limited in file size in a child process. Other tests
 * cover file naming, the save dialog, a period that cannot be marked and untouched record sets.
 * LignesFichierDac builds file lines from a DAC in memory; AllerRetourDac types a DAC through the
 * windows and runs the fund's checker on the file.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <functional>

#include "FixtureDac.h"
#include "LignesDacEnMemoire.h"
#include "dac/FichierDac.h"
#include "dac/frm_add_Lndac.h"
#include "platform/FichierTexte.h"
#include "support/ExportEnfant.h"
#include "support/ProcessusEnfant.h"
#include "validation/VerificationFichier.h"

using dac_memoire::numeroSS;

namespace {

// The success box is this text followed by the native path of the written file.
const QString Succes = "DAC NOMINATIVE exportée avec succès vers ";
// The generic failure box, expected when the export cannot read the database or has no folder to
// write in.
const QString Echec = "Une erreur s'est produite, le fichier DAC NOMINATIVE n'a pas été généré, veuillez rectifier "
                      "l'erreur SVP\r\n";
// The name under the export folder carries no type number, so the principal and complementary DACs
// of one period share it.
const QString Nom = "12345678_DAC_NOMINATIVE_202001.txt";

// The DAC export on a loaded program: employees with every column the file
// reads, lines with every column, the export folder of the temporary root.
class FixtureExportDac : public FixtureDac {
protected:
    using Changements = dac_memoire::Changements;

    // An employee of the register: the columns of the valid national of
    // dac_memoire::ligne, with those changes (a Null QVariant stores Null).
    void salarieComplet(const Changements& changements = {})
    {
        // The column list starts with num_salarie and cpt_z, then the employee columns; the values
        // are read from the model in that same order, so the placeholders match the columns one
        // for one.
        const LigneDac modele = dac_memoire::ligne(changements);
        QStringList colonnes = {"num_salarie", "cpt_z"};
        colonnes << colonnesSalarieDac();
        QVariantList valeurs = {modele.valeur("NumSalarie"), modele.valeur("cpt_z")};
        for (const QString& c : colonnesSalarieDac())
            valeurs << modele.valeur(c);
        env.executer(QStringLiteral("insert into salarie (%1) values (%2)")
                         .arg(colonnes.join(", "), QStringList(colonnes.size(), "?").join(", ")),
                     valeurs);
    }
    // A line of the employee of dac_memoire::ligne (with those changes) in
    // the header 12345678, 202001, type.
    void ligneComplete(const Changements& changements = {}, int type = 1)
    {
        const LigneDac modele = dac_memoire::ligne(changements);
        QVariantList valeurs;
        for (const QString& c : colonnesLigneDac())
            valeurs << modele.valeur(c);
        // The header key goes last, which is why the placeholder count is the line columns plus 3.
        valeurs << QStringLiteral("12345678") << QStringLiteral("202001") << type;
        env.executer(QStringLiteral("insert into Ligne_Dac (%1, NumEmployeur, Periode, Type_dac) values (%2)")
                         .arg(colonnesLigneDac().join(", "), QStringList(colonnesLigneDac().size() + 3, "?").join(", ")),
                     valeurs);
    }
    // The period is always 202001; assiette, effectif and reel fill the declared totals that the
    // export compares with the lines.
    void enteteDac(const QString& num, int type, double assiette, int effectif, int reel)
    {
        env.executer("insert into Entete_Dac (NumEmployeur, Periode, Type_dac, Assiette, Effectif_Total, effectif_reel) "
                     "values (?, '202001', ?, ?, ?, ?)",
                     {num, type, assiette, effectif, reel});
    }

    QString cheminExport(const QString& nom = Nom) { return env.chemin(QStringLiteral("expor/") + nom); }
    // 'N' before any export; the tests expect 'O' only after a successful one.
    QString etat(const QString& code = "202001") { return env.valeur("select Etat from Periode where Code = ?", {code}).toString(); }
    // Exports the selected header into the export folder.
    void exporter(frmDecNom* f)
    {
        // With chkChemin checked the file goes to the export folder with no save dialog;
        // DossierChoisiDansLeDialogue unchecks it to get the dialog.
        f->chkChemin->setChecked(true);
        f->cmdexpor->click();
    }
};

// A DAC of 12345678 for January 2020 with two lines: a national with every
// column filled (an accent in the first name, blanks around texts the file
// trims) and a foreigner whose optional columns hold no value.
class ExportDac : public FixtureExportDac {
protected:
    // The declared totals match the lines: 40000.5 + 250.75 = 40251.25 over 2 lines, with 1 entry
    // because the foreigner's type_es is Null.
    void preparer()
    {
        employeur("12345678");
        periode("202001");
        salarieComplet({{"prenom", "Zoé"}, {"adresse", " 12 RUE DES FRERES BOUADOU "}});
        salarieComplet(etranger());
        ligneComplete();
        ligneComplete({{"NumSalarie", numeroSS("9012345678")},
                       {"Assiette", 250.75},
                       {"NbJt", 40},
                       {"type_Nbjt", "H"},
                       {"date_es", QVariant()},
                       {"type_es", QVariant()}});
        enteteDac("12345678", 1, 40251.25, 2, 1);
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
        // Headers are selected by the key "employer|period|type".
        selectionner(f, "12345678|202001|1");
    }
    // Every employee column starts Null, then a few are set. The Nulls produce the defaults seen
    // in attendu: 00000, 0000, zero-filled accounts, 000 and "Non fournie". An NIN made only of
    // underscores is written as 18 zeros.
    static Changements etranger()
    {
        Changements c;
        for (const QString& colonne : colonnesSalarieDac())
            c[colonne] = QVariant();
        for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"NumSalarie", numeroSS("9012345678")},
                 {"nom", "DIALLO"},
                 {"prenom", "MAMADOU"},
                 {"date_naiss", "1990-01-12"},
                 {"presume", "N"},
                 {"PrenomPere", "ALPHA"},
                 {"NomMere", "BA"},
                 {"PrenomMere", "AWA"},
                 {"etranger", "O"},
                 {"NIN", "__________________"},
                 {"num_cpt_ccp", ""},
                 {"profes", "COFFREUR"},
                 {"Email", "   "},
                 {"adresse", " 5 RUE DE LA PAIX BOUZAREAH "}})
            c[k] = v;
        return c;
    }

    frmDecNom* f = nullptr;
};

// The file's bytes, line by line, under the decimal separator.
QByteArray attendu(const QString& virgule)
{
    const QString n1 = numeroSS(), n2 = numeroSS("9012345678");
    // The lines are the title, the header (employer;period;type;assiette;effectif;reel;) and then
    // one line per employee; every data line ends with ';'.
    const QStringList lignes = {
        "DAC NOMINATIVE TREVAQUIN VER 1.0",
        "12345678;202001;1;40251" + virgule + "25;2;1;",
        n1 + ";BENALI;Zoé;15/03/1985;N;01234;1601;MOHAMED;SAIDI;FATIMA;N;123456789012345678;00000000000000000000;"
             "00112345678901234561;MACON;40000" + virgule + "5;22;J;02/01/2020;E;0550123456;a.b@mail.com;"
             "123456789012345;004;12 RUE DES FRERES BOUADOU;",
        n2 + ";DIALLO;MAMADOU;12/01/1990;N;00000;0000;ALPHA;BA;AWA;O;000000000000000000;00000000000000000000;"
             "00000000000000000000;COFFREUR;250" + virgule + "75;40;H;;;0000000000;Non fournie;000000000000000;000;"
             "5 RUE DE LA PAIX BOUZAREAH;",
    };
    QByteArray octets;
    for (const QString& l : lignes)
        octets += encoderWindows1252(l) + "\r\n";
    return octets;
}

// nom names the instance, locale is set before the program starts, and virgule is the separator
// the file is expected to use.
struct CasLocale {
    const char* nom;
    QLocale locale;
    const char* virgule;
};

class ExportDacLocale : public ExportDac, public ::testing::WithParamInterface<CasLocale> {};

TEST_P(ExportDacLocale, OctetsDuFichierPuisPeriodeMarquee)
{
    // Set before preparer, so the program starts under this locale.
    ParametresRegionaux::definirLocale(GetParam().locale);
    preparer();
    EXPECT_EQ(etat(), "N");
    exporter(f);
    EXPECT_EQ(env.boites.textes(), QStringList({Succes + QDir::toNativeSeparators(cheminExport())}));
    EXPECT_EQ(env.boites.derniere().icone(), IconeInformation);
    const QByteArray octets = lireOctets(cheminExport());
    EXPECT_EQ(octets, attendu(QString::fromLatin1(GetParam().virgule)));
    // "é" is one Windows-1252 byte.
    EXPECT_TRUE(octets.contains(";Zo\xE9;"));
    EXPECT_EQ(etat(), "O");
    // The computed totals of the header are not written by the export.
    EXPECT_EQ(totauxEnBase("202001", 1), "|1|");
    // After a successful export the window's current keys follow the exported header.
    EXPECT_EQ(f->NumEmployeurCourant, "12345678");
    EXPECT_EQ(f->PeriodeCourante, "202001");
}

// The French locale expects a comma and US English a point; each instance is named after nom.
INSTANTIATE_TEST_SUITE_P(Dac, ExportDacLocale,
                         ::testing::Values(CasLocale{"virgule", QLocale(QLocale::French, QLocale::France), ","},
                                           CasLocale{"point", QLocale(QLocale::English, QLocale::UnitedStates), "."}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The refusals: each shows its boxes and writes nothing, an earlier file of
// the same name staying as it was, and the period is not marked.
struct CasRefus {
    const char* nom;
    // Runs after preparer and before the export, to break one thing.
    std::function<void(EnvironnementTest&)> changer;
    QString debut;   // of the last box
    // Exclamation by default; the read failures expect the critical icon.
    int icone = IconeExclamation;
};

class RefusExportDac : public ExportDac, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(RefusExportDac, RienNEstEcritNiMarque)
{
    preparer();
    {
        // A previous file of the same name shows that a refusal leaves it byte for byte as it was.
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
    EXPECT_EQ(lireOctets(cheminExport()), QByteArray("ancien\r\n"));
    // The folder holds only that old file, so no partial or extra file is left behind.
    EXPECT_EQ(QDir(env.chemin("expor")).entryList(QDir::Files), QStringList({Nom}));
    EXPECT_EQ(etat(), "N");
}

// The part of the foreigner's messages that names him, with the double blanks the messages
// contain.
const QString Diallo = "du salarié Numéro SS : " + numeroSS("9012345678") + "  de l'employé  DIALLO    MAMADOU ";
const QString Totaux = "La somme des assiettes ou le nombre d'employé saisi dans l'en-tête DAC ne correspondent pas aux "
                       "sommes calculées sur les lignes de cette DAC.\r\nVerifiez vos lignes DAC SVP";

INSTANTIATE_TEST_SUITE_P(
    Dac, RefusExportDac,
    ::testing::Values(
        // Compared to the cent, whatever the decimal separator.
        CasRefus{"totaux_au_centime", [](EnvironnementTest& e) { e.executer("update Entete_Dac set Assiette = 40251.26"); },
                 Totaux},
        CasRefus{"nombre_d_employes", [](EnvironnementTest& e) { e.executer("update Entete_Dac set Effectif_Total = 3"); },
                 Totaux},
        // A stale computed total in the header does not count: the lines do.
        CasRefus{"totaux_calcules_des_lignes",
                 [](EnvironnementTest& e) {
                     // The declared and computed header values agree with each other (1 and 1) but
                     // not with the lines (40251.25 over 2), and the refusal follows the lines.
                     e.executer("update Entete_Dac set Assiette = 1, Effectif_Total = 1, assiette_calc = 1, "
                                "Effectif_calc = 1");
                 },
                 Totaux},
        CasRefus{"assiette_declaree_nulle", [](EnvironnementTest& e) { e.executer("update Entete_Dac set Assiette = null"); },
                 Totaux},
        CasRefus{"controle_des_lignes",
                 [](EnvironnementTest& e) { e.executer("update salarie set profes = 'MACO' where etranger = 'O'"); },
                 "La profession de l'employé  numéro :  " + numeroSS("9012345678")
                     + "   est non valide (Moins de 5 caractères ! ) , veuillez rectifier SVP !"},
        // The checks of every line come before the file's refusal, even when
        // the file fails on an earlier line.
        CasRefus{"controle_avant_le_fichier",
                 [](EnvironnementTest& e) {
                     // The first employee's address now holds a ';' the file would refuse, yet the
                     // expected box is the second line's profession check; "MACO" has four
                     // characters.
                     e.executer("update salarie set adresse = '12 RUE; DES FRERES BOUADOU' where etranger = 'N'");
                     e.executer("update salarie set profes = 'MACO' where etranger = 'O'");
                 },
                 "La profession de l'employé  numéro :  " + numeroSS("9012345678")
                     + "   est non valide (Moins de 5 caractères ! ) , veuillez rectifier SVP !"},
        CasRefus{"salarie_absent", [](EnvironnementTest& e) { e.executer("delete from salarie where etranger = 'O'"); },
                 "La ligne du salarié Numéro SS : " + numeroSS("9012345678") + " (compteur 1) n'a pas de salarié"},
        CasRefus{"point_virgule_dans_une_valeur",
                 [](EnvironnementTest& e) {
                     e.executer("update salarie set adresse = '5 RUE; DE LA PAIX BOUZAREAH' where etranger = 'O'");
                 },
                 "Le champ « Adresse » " + Diallo + "contient un « ; » ou un retour à la ligne : le fichier DAC "
                 "NOMINATIVE ne peut être exporté"},
        CasRefus{"retour_a_la_ligne_dans_une_valeur",
                 [](EnvironnementTest& e) {
                     // char(13) puts a carriage return inside the value.
                     e.executer("update salarie set PrenomMere = 'A' || char(13) || 'WA' where etranger = 'O'");
                 },
                 "Le champ « Prénom de la mère » " + Diallo + "contient un « ; » ou un retour à la ligne"},
        CasRefus{"valeur_requise_absente",
                 [](EnvironnementTest& e) { e.executer("update salarie set presume = null where etranger = 'O'"); },
                 "Le champ « Présumé » " + Diallo + "n'est pas renseigné"},
        // What Windows-1252 cannot hold would reach the fund as "?".
        CasRefus{"nom_en_arabe",
                 [](EnvironnementTest& e) { e.executer("update salarie set nom = ? where etranger = 'N'", {"بن علي"}); },
                 "Le champ « Nom » du salarié Numéro SS : " + numeroSS() + "  de l'employé  بن علي    Zoé contient le "
                 "caractère « ب » (U+0628), que le fichier ne peut pas contenir : le fichier DAC NOMINATIVE ne peut "
                 "être exporté, veuillez le corriger SVP"},
        CasRefus{"profession_en_grec",
                 [](EnvironnementTest& e) { e.executer("update salarie set profes = ? where etranger = 'O'", {"ΜΑΣΤΟΡΑΣ"}); },
                 "Le champ « Profession » " + Diallo + "contient le caractère « Μ » (U+039C), que le fichier ne peut "
                 "pas contenir : le fichier DAC NOMINATIVE ne peut être exporté, veuillez le corriger SVP"},
        // What the program's readers would refuse in the file it wrote.
        CasRefus{"caractere_de_controle",
                 [](EnvironnementTest& e) {
                     e.executer("update salarie set PrenomMere = 'A' || char(1) || 'WA' where etranger = 'O'");
                 },
                 "Le champ « Prénom de la mère » " + Diallo + "contient un caractère de contrôle (U+0001), que le "
                 "fichier ne peut pas contenir : le fichier DAC NOMINATIVE ne peut être exporté, veuillez le corriger SVP"},
        CasRefus{"point_de_code_indefini",
                 [](EnvironnementTest& e) {
                     // char(141) is U+008D, which Windows-1252 leaves undefined.
                     e.executer("update salarie set adresse = '5 RUE' || char(141) || ' DE LA PAIX BOUZAREAH' "
                                "where etranger = 'O'");
                 },
                 "Le champ « Adresse » " + Diallo + "contient le caractère U+008D, que Windows-1252 ne définit pas : le "
                 "fichier DAC NOMINATIVE ne peut être exporté, veuillez le corriger SVP"},
        CasRefus{"duree_absente", [](EnvironnementTest& e) { e.executer("update Ligne_Dac set NbJt = null"); },
                 "Le champ « Durée travaillée » du salarié Numéro SS : " + numeroSS()
                     + "  de l'employé  BENALI    Zoé n'est pas renseigné"},
        CasRefus{"effectif_reel_nul", [](EnvironnementTest& e) { e.executer("update Entete_Dac set effectif_reel = null"); },
                 "L'entête de cette DAC est incomplète"},
        CasRefus{"communes_illisibles", [](EnvironnementTest& e) { e.executer("alter table Commune rename to ailleurs"); },
                 "La table des communes n'a pas pu être lue", IconeCritique},
        CasRefus{"base_illisible", [](EnvironnementTest& e) { e.executer("alter table salarie rename to ailleurs"); },
                 Echec, IconeCritique}),
    [](const auto& info) { return std::string(info.param.nom); });

// In the child: the DAC window's export of its first header.
ROUTINE_PROGRAMME(exportDac)
{
    // In the child, the callback opens "wTraitDecNom" and hands back the open frmDecNom for
    // exporterDansLEnfant to export.
    return exporterDansLEnfant(argc, argv, [](MDI_princ* p) {
        ouvertureDe("wTraitDecNom")(p);
        return frmDecNom::ouverte();
    });
}

// An export whose file cannot be written whole (a full disk; here a limit
// on the size of the files of the child that exports) replaces nothing and
// leaves its period unmarked; with room, the same export writes the file
// whole and marks the period. A line is some 250 bytes.
class ExportDacSelonPlace : public FixtureExportDac, public ::testing::WithParamInterface<CasPlace> {};

TEST_P(ExportDacSelonPlace, RienNEstRemplaceNiMarqueSansLeFichierEntier)
{
    // At some 250 bytes a line, 300 employees make a file of about 75 KB, while 2 make well under
    // 1 KB.
    const int salaries = GetParam().grand ? 300 : 2;
    employeur("12345678");
    periode("202001");
    // One transaction for all the inserts.
    ASSERT_TRUE(env.executer("begin"));
    for (int i = 0; i < salaries; ++i) {
        // Numbers are "851234" followed by i on four digits (i = 12 gives "8512340012"), passed
        // through numeroSS.
        const QString numero = numeroSS(QStringLiteral("851234%1").arg(i, 4, 10, QLatin1Char('0')));
        salarieComplet({{"NumSalarie", numero}});
        ligneComplete({{"NumSalarie", numero}});
    }
    ASSERT_TRUE(env.executer("commit"));
    // Declared totals match the lines: 40000.5 per employee, and effectif equals reel because
    // every default line is an entry.
    enteteDac("12345678", 1, 40000.5 * salaries, salaries, salaries);
    demarrer();
    // The expected count of lines is the employees plus the title and the header.
    verifierExportSelonPlace(GetParam(), "exportDac", cheminExport(), MessageEchecExportDac,
                             Succes + QDir::toNativeSeparators(cheminExport()), salaries + 2);
    // A limit of 0 means no limit, the only case where the period gets marked.
    EXPECT_EQ(etat(), GetParam().limite == 0 ? "O" : "N");
}

INSTANTIATE_TEST_SUITE_P(Dac, ExportDacSelonPlace, ::testing::ValuesIn(casPlace()), nomCasPlace);

// The file's name comes only from an 8-digit employer number and a period
// code; nothing else reaches a path.
TEST_F(ExportDac, NomDuFichierSeulementDUnNumeroEtDUnePeriode)
{
    // An employer number that would lead out of the export folder if it reached the path.
    employeur("../dehor");
    periode("202001");
    enteteDac("../dehor", 1, 0, 0, 0);
    demarrer();
    f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "../dehor|202001|1");
    exporter(f);
    EXPECT_EQ(env.boites.textes(),
              QStringList({"Le fichier DAC NOMINATIVE est nommé d'après le numéro employeur (8 chiffres) et la période "
                           "(année puis mois 01 à 12 ou trimestre T1 à T4) : le numéro employeur « ../dehor » ou la "
                           "période « 202001 » de cette DAC ne convient pas, le fichier ne peut être exporté"}));
    // Nothing is written under the folder.
    EXPECT_TRUE(QDir(env.chemin("expor")).isEmpty());
    EXPECT_EQ(etat(), "N");

    struct Cas {
        QVariant num, periode;
        std::optional<int> numero;
        QString nom;
    };
    // Valid cases: a trimmed padded employer, and a type number 2 that adds "_2". Refused cases: 7
    // or 9 characters, a letter, month 13 or 00, quarter T5 or T0, a five-character period,
    // slashes and Null values. A refusal gives nullopt, compared here as "".
    for (const Cas& c : {Cas{"12345678", "202001", std::nullopt, Nom},
                         Cas{"12345678  ", "2020T4", 2, "12345678_DAC_NOMINATIVE_2020T4_2.txt"},
                         Cas{"12345678", "202012", std::nullopt, "12345678_DAC_NOMINATIVE_202012.txt"},
                         Cas{"1234567", "202001", std::nullopt, ""}, Cas{"123456789", "202001", std::nullopt, ""},
                         Cas{"1234567A", "202001", std::nullopt, ""}, Cas{"12345678", "202013", std::nullopt, ""},
                         Cas{"12345678", "202000", std::nullopt, ""}, Cas{"12345678", "2020T5", std::nullopt, ""},
                         Cas{"12345678", "2020T0", std::nullopt, ""}, Cas{"12345678", "20201", std::nullopt, ""},
                         Cas{"12345678", "20/../", std::nullopt, ""}, Cas{QVariant(), "202001", std::nullopt, ""},
                         Cas{"12345678", QVariant(), std::nullopt, ""}})
        EXPECT_EQ(nomFichierDac(c.num, c.periode, c.numero).value_or(QString()), c.nom)
            << c.num.toString().toStdString() << ' ' << c.periode.toString().toStdString();
}

// A header without lines passes the totals check with its zeros and is
// refused by the line checks.
TEST_F(ExportDac, SansLignes)
{
    employeur("12345678");
    periode("202001");
    enteteDac("12345678", 1, 0, 0, 0);
    demarrer();
    f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "12345678|202001|1");
    // A marker value, to see whether a refused export overwrites the window's current keys.
    f->NumEmployeurCourant = "autre";
    exporter(f);
    // With zero lines the zero totals agree, so the refusal comes from the line checks.
    EXPECT_EQ(env.boites.textes(), QStringList({"Pas de DAC nominative a exporté, veuillez reverifier SVP !"}));
    EXPECT_TRUE(QDir(env.chemin("expor")).isEmpty());
    EXPECT_EQ(etat(), "N");
    // The keys change only once the checks have passed.
    EXPECT_EQ(f->NumEmployeurCourant, "autre");
}

TEST_F(ExportDac, ComplementaireDansLeDossierFigeRemplaceLaPrincipale)
{
    preparer();
    // A complementary header of the same period with the same totals and the same two lines under
    // type 2.
    enteteDac("12345678", 2, 40251.25, 2, 1);
    ligneComplete({}, 2);
    ligneComplete({{"NumSalarie", numeroSS("9012345678")}, {"Assiette", 250.75}, {"NbJt", 40}, {"type_Nbjt", "H"},
                   {"date_es", QVariant()}, {"type_es", QVariant()}},
                  2);
    // The record sets are re-read after the direct inserts, before the second header is selected.
    env.relireJeux();
    exporter(f);
    selectionner(f, "12345678|202001|2");
    exporter(f);
    EXPECT_EQ(env.boites.textes().size(), 2);
    QByteArray complementaire = attendu(",");
    // Only the type field of the header line differs from the principal's file.
    complementaire.replace("12345678;202001;1;", "12345678;202001;2;");
    EXPECT_EQ(lireOctets(cheminExport()), complementaire);
    // Still one file: the complementary export replaced the principal under the same name.
    EXPECT_EQ(QDir(env.chemin("expor")).entryList(QDir::Files), QStringList({Nom}));
}

TEST_F(ExportDac, DossierChoisiDansLeDialogue)
{
    preparer();
    QDir().mkpath(env.chemin("ailleurs"));
    f->chkChemin->setChecked(false);

    // Cancelled: nothing written, nothing said, the period not marked.
    env.dialogues.annulerFichier();
    f->cmdexpor->click();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    ASSERT_EQ(env.dialogues.appels().size(), 1);
    EXPECT_EQ(env.dialogues.appels()[0].genre, "enregistrer");
    // The dialog proposes a name that carries the type number, unlike the folder export.
    EXPECT_EQ(env.dialogues.appels()[0].propose, "12345678_DAC_NOMINATIVE_202001_1.txt");
    EXPECT_TRUE(QDir(env.chemin("expor")).isEmpty());
    EXPECT_TRUE(QDir(env.chemin("ailleurs")).isEmpty());
    EXPECT_EQ(etat(), "N");

    // The path the dialog returns, under the name typed there.
    env.dialogues.choisirFichier(env.chemin("ailleurs/autre nom.txt"));
    f->cmdexpor->click();
    const QString chemin = env.chemin("ailleurs/autre nom.txt");
    EXPECT_EQ(env.boites.textes(), QStringList({Succes + QDir::toNativeSeparators(chemin)}));
    EXPECT_EQ(lireOctets(chemin), attendu(","));
    EXPECT_EQ(QDir(env.chemin("ailleurs")).entryList(QDir::Files), QStringList({"autre nom.txt"}));
    EXPECT_EQ(etat(), "O");
}

TEST_F(ExportDac, DossierExporAbsent)
{
    preparer();
    // Without the export folder the export fails with the generic failure box and creates no file.
    QDir(env.chemin("expor")).removeRecursively();
    exporter(f);
    ASSERT_EQ(env.boites.boites().size(), 1);
    EXPECT_TRUE(env.boites.derniere().texte.startsWith(Echec));
    EXPECT_EQ(env.boites.derniere().icone(), IconeCritique);
    EXPECT_FALSE(QFile::exists(cheminExport()));
    EXPECT_EQ(etat(), "N");
}

// The file is complete before the period is marked; a period that cannot be
// marked is said after the success.
TEST_F(ExportDac, PeriodeNonMarquable)
{
    preparer();
    // Any update of Periode aborts with this message, so marking fails after the file is written.
    env.executer("create trigger verrou before update on Periode begin select raise(abort, 'période verrouillée'); end");
    exporter(f);
    // The success box comes first, then the warning that the period could not be marked.
    ASSERT_EQ(env.boites.boites().size(), 2);
    EXPECT_EQ(env.boites.boites()[0].texte, Succes + QDir::toNativeSeparators(cheminExport()));
    EXPECT_EQ(env.boites.derniere().texte,
              "Le fichier a été écrit, mais la période 202001 n'a pas pu être marquée comme exportée :\r\n"
              "La base de données refuse cette valeur : période verrouillée.");
    EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    EXPECT_EQ(lireOctets(cheminExport()), attendu(","));
    EXPECT_EQ(etat(), "N");
}

// The export reads through its own queries: the shared lines set, the header
// list and an open lines window stay as they were.
TEST_F(ExportDac, JeuxPartagesEtFenetreDeLignesIntacts)
{
    preparer();
    // A lines window for the exported header, moved to its second row; the state of all the record
    // sets is noted before the export.
    frmlndac* l = lignesSansAttente(f, "12345678|202001|1");
    ASSERT_NE(l, nullptr);
    l->lignes()->allerA(2);
    const QString sourceLignes = l->lignes()->source();
    const QString sourcePartagee = p()->rsLigneDac->source();
    const int nombrePartage = p()->rsLigneDac->nombre();
    const int positionEntetes = rs()->position();

    exporter(f);
    EXPECT_EQ(lireOctets(cheminExport()), attendu(","));
    // The header window still points to the same lines window.
    EXPECT_EQ(f->lignesDac(), l);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->lignes()->source(), sourceLignes);
    EXPECT_EQ(l->lignes()->position(), 2);
    EXPECT_EQ(p()->rsLigneDac->source(), sourcePartagee);
    EXPECT_EQ(p()->rsLigneDac->nombre(), nombrePartage);
    EXPECT_EQ(rs()->position(), positionEntetes);
    EXPECT_EQ(l->typeDac(), 1);
}

TEST_F(ExportDac, SansEntete)
{
    employeur("12345678");
    periode("202001");
    demarrer();
    f = ouvrir();
    ASSERT_NE(f, nullptr);
    // With no header the export button is disabled; calling the slot directly must still answer
    // with a box.
    EXPECT_FALSE(f->cmdexpor->isEnabled());
    f->cmdexpor_Click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez sélectionner une DAC SVP"}));
}

// --- The file's lines, from a DAC in memory ------------------------------------------

class LignesFichierDac : public ::testing::Test {
protected:
    using Changements = dac_memoire::Changements;

    // A French locale so the amounts are written with a comma; the destructor puts back the system
    // locale for the tests that follow.
    LignesFichierDac() { ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France)); }
    ~LignesFichierDac() override { ParametresRegionaux::definirLocale(QLocale::system()); }

    // The fields of the one employee's line.
    static QStringList champs(const Changements& changements)
    {
        // The declaration holds a single line, so the file has the title, the header and that line
        // at index 2.
        const ContenuFichierDac c = contenuFichierDac(dac_memoire::declaration({dac_memoire::ligne(changements)}));
        EXPECT_TRUE(c.pret) << c.refus.toStdString();
        if (c.lignes.size() != 3)
            return {};
        // Since the line ends with ';', splitting gives an empty last piece, then the 25 fields.
        QStringList f = c.lignes[2].split(';');
        EXPECT_EQ(f.takeLast(), "");
        EXPECT_EQ(f.size(), 25);
        return f;
    }
};

// What the writer puts in place of a missing value, field by field
// (1-based, as the layout numbers them).
TEST_F(LignesFichierDac, ValeursParDefaut)
{
    struct Cas {
        const char* colonne;
        QVariant valeur;
        int champ;
        QString ecrit;
    };
    // Eighteen underscores become zeros, while a number that only ends in one underscore is
    // written unchanged.
    const QString nin18 = "__________________";
    // Null and "" give the zero fills. Blanks alone trim to nothing for num_cpt_ccp, Telephone and
    // profes, but give "Non fournie" for Email. A leading blank in NumActeNaiss is kept. Assiette
    // keeps its four decimals, and 1000 is written with none.
    for (const Cas& c : {
             Cas{"NumActeNaiss", QVariant(), 6, "00000"},
             Cas{"NumActeNaiss", "", 6, "00000"},
             Cas{"NumActeNaiss", " 1234", 6, " 1234"},
             Cas{"CommuneNaiss", QVariant(), 7, "0000"},
             Cas{"CommuneNaiss", "", 7, "0000"},
             Cas{"NIN", QVariant(), 12, "000000000000000000"},
             Cas{"NIN", "", 12, "000000000000000000"},
             Cas{"NIN", nin18, 12, "000000000000000000"},
             Cas{"NIN", "12345678901234567_", 12, "12345678901234567_"},
             Cas{"num_cpt_ccp", QVariant(), 13, "00000000000000000000"},
             Cas{"num_cpt_ccp", "", 13, "00000000000000000000"},
             Cas{"num_cpt_ccp", "   ", 13, ""},
             Cas{"num_cpt_ccp", " 1234567 ", 13, "1234567"},
             Cas{"num_cpt_banc", QVariant(), 14, "00000000000000000000"},
             Cas{"profes", QVariant(), 15, ""},
             Cas{"profes", "   ", 15, ""},
             Cas{"date_es", QVariant(), 19, ""},
             Cas{"type_es", QVariant(), 20, ""},
             Cas{"Telephone", QVariant(), 21, "0000000000"},
             Cas{"Telephone", "", 21, "0000000000"},
             Cas{"Telephone", "  ", 21, ""},
             Cas{"Email", QVariant(), 22, "Non fournie"},
             Cas{"Email", "", 22, "Non fournie"},
             Cas{"Email", "   ", 22, "Non fournie"},
             Cas{"Email", " a@b.dz ", 22, "a@b.dz"},
             Cas{"CinNumber", QVariant(), 23, "000000000000000"},
             Cas{"IdNat", QVariant(), 24, "000"},
             Cas{"IdNat", "", 24, "000"},
             Cas{"adresse", QVariant(), 25, ""},
             Cas{"nom", "", 2, ""},
             Cas{"Assiette", 1234.5678, 16, "1234,5678"},
             Cas{"Assiette", 1000, 16, "1000"},
         })
        EXPECT_EQ(champs({{c.colonne, c.valeur}}).value(c.champ - 1), c.ecrit) << c.colonne << ' ' << c.champ;
}

// Field 1 of the header: the employer number trimmed, in 8 characters.
TEST_F(LignesFichierDac, NumeroEmployeurSurHuit)
{
    struct Cas {
        const char* stocke;
        const char* ecrit;
    };
    // Trimmed, then padded with blanks or cut to 8: " 123 " gives "123     " and "1234567890"
    // gives "12345678".
    for (const Cas& c : {Cas{"1234567", "1234567 "}, Cas{"12345678  ", "12345678"}, Cas{" 123 ", "123     "},
                         Cas{"1234567890", "12345678"}}) {
        DonneesDac d = dac_memoire::declaration({dac_memoire::ligne()});
        d.entete.numEmployeur = QString::fromLatin1(c.stocke);
        const ContenuFichierDac contenu = contenuFichierDac(d);
        ASSERT_TRUE(contenu.pret);
        // The rest of the header comes from dac_memoire::declaration: 202001, type 1, 40000,5, 1
        // and 1.
        EXPECT_EQ(contenu.lignes[1], QString::fromLatin1(c.ecrit) + ";202001;1;40000,5;1;1;");
    }
}

// A DAC typed through the windows (its header in the header window, its
// lines in the add-line dialog of its lines window) is exported, and the
// fund's check of the file finds nothing to reject; a DAC with a duration
// the fund refuses (stored by the lines window, the dialog refusing it too)
// shows that rejection.
class AllerRetourDac : public FixtureExportDac {
protected:
    void SetUp() override
    {
        employeur("12345678");
        periode("202001");
        salarieComplet();
        // A second employee, a foreigner with no bank or postal account, so the two lines differ
        // in their optional fields.
        salarieComplet({{"NumSalarie", numeroSS("8612345678")},
                        {"nom", "KACI"},
                        {"date_naiss", "1986-05-02"},
                        {"NIN", "123456789012345679"},
                        {"num_cpt_banc", QVariant()},
                        {"num_cpt_ccp", QVariant()},
                        {"etranger", "O"},
                        {"IdNat", "012"}});
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
    }
    // Creates the header in the window, then its lines in its lines window:
    // typed into the add-line dialog, or stored by the lines window alone
    // (a duration the dialog refuses).
    void saisir(const QList<std::pair<QString, int>>& lignes, bool parLeDialogue = true)
    {
        f->CmbPeriode->setCurrentIndex(f->CmbPeriode->findText("202001"));
        f->cmbemp->setCurrentIndex(f->cmbemp->findText("12345678"));
        // The declared assiette is 40000.5 per line, written in the window's money format; the
        // count of lines is the declared effectif.
        f->sumedit->definirTexte(FormatNombre(40000.5 * lignes.size(), "#,##0.00;(#,##0.00)"));
        f->total_salEdit->definirTexte(QString::number(lignes.size()));
        // Creating the header must show no box.
        f->cmdajt->click();
        ASSERT_EQ(env.boites.textes(), QStringList());
        frmlndac* l = lignesSansAttente(f, "12345678|202001|1");
        ASSERT_NE(l, nullptr);
        if (parLeDialogue) {
            // Each employee is picked in the dialog's grid by the row showing his number,
            // displayed, then given an entry date, the amount and his days, and confirmed.
            frm_add_Lndac d(*l);
            d.show();
            for (const auto& [numero, jours] : lignes) {
                d.DataGrid1->cliquerLigne(rangee(d.DataGrid1, numero));
                d.CmdAff->click();
                FixtureDac::saisir(d, 0, "02/01/2020", "40000.50", 0, QString::number(jours));
                d.cmdok->click();
                ASSERT_EQ(env.boites.textes(), QStringList());
            }
        } else {
            // ajouterLigne stores the line without the dialog, so a duration the dialog refuses
            // (95 days) can still be saved.
            for (const auto& [numero, jours] : lignes)
                ASSERT_TRUE(l->ajouterLigne({{"NumSalarie", numero},
                                             {"cpt_z", 1},
                                             {"Assiette", QVariant::fromValue(*Monnaie::lire(QStringLiteral("40000.5")))},
                                             {"NbJt", jours},
                                             {"type_Nbjt", "J"},
                                             {"date_es", QDate(2020, 1, 2)},
                                             {"type_es", "E"}}));
        }
        // The lines window is closed and its events processed before the header is selected again
        // for the export.
        l->fermer();
        EnvironnementTest::traiterEvenements();
        selectionner(f, "12345678|202001|1");
    }
    // The row of the employee list that shows that number.
    static int rangee(GrilleDonnees* g, const QString& numero)
    {
        // Scans every cell of every row; an absent number records a failure and returns -1.
        for (int r = 0; r < g->model()->rowCount(); ++r)
            for (int c = 0; c < g->model()->columnCount(); ++c)
                if (g->model()->index(r, c).data().toString() == numero)
                    return r;
        ADD_FAILURE() << "salarié absent de la liste " << numero.toStdString();
        return -1;
    }
    ResultatVerification exporterEtVerifier()
    {
        env.boites.vider();
        exporter(f);
        EXPECT_EQ(env.boites.textes(), QStringList({Succes + QDir::toNativeSeparators(cheminExport())}));
        EXPECT_EQ(etat(), "O");
        // The exported file goes through the fund's check, run as of 1 March 2020.
        return verifierFichierDac(cheminExport(), QDate(2020, 3, 1));
    }
    static QStringList textes(const QList<BoiteAffichee>& boites)
    {
        QStringList t;
        for (const BoiteAffichee& b : boites)
            t << b.texte;
        return t;
    }

    frmDecNom* f = nullptr;
};

TEST_F(AllerRetourDac, FichierValideSansRejet)
{
    saisir({{numeroSS(), 22}, {numeroSS("8612345678"), 20}});
    const ResultatVerification v = exporterEtVerifier();
    EXPECT_TRUE(v.verdictRendu);
    EXPECT_EQ(v.rejets.messages, QStringList());
    EXPECT_EQ(v.sansIncidence.messages, QStringList());
    EXPECT_FALSE(textes(v.boites).join("|").contains("Votre DAC Contient des Erreurs"));
    // The header fields the check read: 80001 is 2 × 40000.5, with 2 employees of whom 2 are
    // entries.
    EXPECT_EQ(v.champsEntete, QStringList({"12345678", "202001", "1", "80001", "2", "2"}));
}

TEST_F(AllerRetourDac, LigneRejeteeParLaCaisse)
{
    // Stored through the lines window, since the dialog would refuse 95 days.
    saisir({{numeroSS(), 95}}, false);
    const ResultatVerification v = exporterEtVerifier();
    EXPECT_TRUE(v.verdictRendu);
    EXPECT_TRUE(v.rejets.messages.join("|").contains("Durée Travaillée = 95")) << v.rejets.messages.join("|").toStdString();
    EXPECT_TRUE(textes(v.boites).join("|").contains("Votre DAC Contient des Erreurs"));
}

} // namespace
