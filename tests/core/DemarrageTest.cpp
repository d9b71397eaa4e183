#include <QDir>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sys/resource.h>

#include "core/EtatMenu.h"
#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "core/Schema.h"
#include "platform/ParametresRegionaux.h"
#include "support/BasesPleines.h"
#include "support/Environnement.h"
#include "support/ProcessusEnfant.h"

namespace {
EnvironnementTest::Options livree()
{
    EnvironnementTest::Options o;
    o.charger = false;
    o.baseComplete = false;
    return o;
}

// In the child: the program started as the clerk starts it (Main), under a
// limit on the size of its files given in bytes, as under "ulimit -f" or on
// a full disk; the limit is set before the start and nothing else keeps the
// system from ending the program at a write past it. Writes the boxes the
// program showed, one a line, CR LF made visible.
ROUTINE_PROGRAMME(demarrerSansPlace)
{
    const rlim_t taille = arguments.value(0).toULongLong();
    const rlimit limite{taille, taille};
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0)
        return 2;
    ScriptBoites boites;
    const int code = lancerProgramme(argc, argv);
    for (const QString& t : boites.textes())
        std::cout << "boite:" << QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("|")).toStdString() << std::endl;
    // The load stopped: the program ends in error.
    return code == 1 ? 0 : 3;
}
} // namespace

TEST(Demarrage, UneBaseLivreeDemandeHuitDemarrages)
{
    EnvironnementTest env(livree());
    QStringList messages;
    for (int i = 0; i < 7; ++i) {
        env.boites.vider();
        EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Redemarrage) << i;
        ASSERT_EQ(env.boites.boites().size(), 1);
        EXPECT_EQ(env.boites.derniere().style, IconeInformation);
        messages << env.boites.derniere().texte;
    }
    EXPECT_EQ(messages.first(),
              "tables EnteteCI et Detail_Ci crées, Veuillez relancer une seconde fois l'application, SVP");
    EXPECT_EQ(messages.last(), "table Wilaya crée, Veuillez relancer une seconde fois l'application, SVP");
    env.boites.vider();
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet);
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_EQ(env.valeur("select count(*) from Banque").toInt(), 2);
    EXPECT_EQ(env.valeur("select count(*) from Commune").toInt(), 4);
    EXPECT_EQ(env.valeur("select count(*) from Wilaya").toInt(), 3);
    EXPECT_EQ(env.principale()->rsWilaya->nombre(), 3);
    EXPECT_EQ(env.principale()->windowTitle(), "DAS TREVAQUIN 1.0.46");
}

TEST(Demarrage, UneBaseAbsenteEstCreeeAvecLesTablesLivrees)
{
    EnvironnementTest env(livree());
    QFile::remove(env.chemin("Data/das.db"));
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Redemarrage);
    Connexion& cn = env.principale()->cn;
    for (const char* t : {"salarie", "employeur", "annee", "entete_das", "ligne_das", "Entete_CI", "Detail_CI"})
        EXPECT_TRUE(cn.tableExiste(t)) << t;
    EXPECT_FALSE(cn.tableExiste("Periode"));
    EXPECT_EQ(cn.colonnes("salarie").size(), 28);
}

// A first start that cannot write the new database (under a limit on the
// size of its files, the program started as the clerk starts it) is not
// ended by the system: it says so, naming the file and the system's reason
// in French, ends normally and leaves nothing behind; the next start, with
// room, creates it.
TEST(Demarrage, UneBaseQuiNePeutEtreCreeeNeLaisseRien)
{
    for (const char* taille : {"0", "8192"}) {
        EnvironnementTest env(livree());
        const QString base = env.chemin("Data/das.db");
        QFile::remove(base);

        ProcessusEnfant enfant(QStringLiteral("demarrerSansPlace"), {QString::fromLatin1(taille)});
        ASSERT_EQ(enfant.terminer(), 0) << taille << enfant.sortie().toStdString();
        const QString debut = QStringLiteral("boite:Source de données inaccéssible ou introuvable|")
            + QDir::toNativeSeparators(base) + QStringLiteral(" : ");
        QStringList boites;
        for (const QString& l : enfant.sortie().split(QLatin1Char('\n')))
            if (l.startsWith(QStringLiteral("boite:")))
                boites << l.trimmed();
        ASSERT_EQ(boites.size(), 1) << taille << enfant.sortie().toStdString();
        EXPECT_EQ(boites[0], debut + QStringLiteral("le fichier dépasserait la taille permise.")) << taille;
        EXPECT_EQ(QDir(env.chemin("Data")).entryList(QDir::Files), QStringList()) << taille;

        env.boites.vider();
        EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Redemarrage) << taille;
        EXPECT_TRUE(env.principale()->cn.tableExiste("salarie")) << taille;
        EXPECT_EQ(QDir(env.chemin("Data")).entryList(QDir::Files), QStringList{"das.db"}) << taille;
    }
}

// A database the start cannot create or open is named once, on the second
// line of the box, followed by the reason, which does not name it again: on
// a full disk the database itself and not the temporary file it was being
// built under, gone by then. Nothing is left behind, and the next start with
// room creates it.
TEST(Demarrage, LaBaseInaccessibleEstNommeeUneFois)
{
    struct Cas {
        const char* nom;
        bool disquePlein;
        bool dossierALaPlace;   // a folder where the file should be
        const char* raison;
    };
    const Cas cas[] = {
        {"disque plein", true, false, "la base de données ne peut plus grandir : le disque est plein."},
        {"un dossier à sa place", false, true, "la base de données ne peut pas être ouverte."},
    };
    for (const Cas& c : cas) {
        EnvironnementTest env(livree());
        const QString base = env.chemin("Data/das.db");
        QFile::remove(base);
        if (c.dossierALaPlace)
            ASSERT_TRUE(QDir().mkpath(base)) << c.nom;
        {
            std::optional<BasesPleines> plein;
            if (c.disquePlein)
                plein.emplace();
            env.boites.vider();
            EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Arrete) << c.nom;
        }
        EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Source de données inaccéssible ou introuvable\r\n")
                                                   + QDir::toNativeSeparators(base) + QStringLiteral(" : ")
                                                   + QString::fromUtf8(c.raison)})
            << c.nom;
        EXPECT_EQ(env.boites.derniere().style, IconeExclamation) << c.nom;
        if (c.dossierALaPlace)
            continue;
        EXPECT_EQ(QDir(env.chemin("Data")).entryList(QDir::Files), QStringList()) << c.nom;
        env.boites.vider();
        EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Redemarrage) << c.nom;
        EXPECT_EQ(QDir(env.chemin("Data")).entryList(QDir::Files), QStringList{"das.db"}) << c.nom;
    }
}

// A table the start cannot create on a full disk: the box names the table,
// and the database's reason ends its sentence as a clause. The next start
// with room creates it.
TEST(Demarrage, UneTableQuiNePeutEtreCreeeSurUnDisquePlein)
{
    EnvironnementTest env;
    env.executer("drop table Periode");
    // No free page is left for the new table to take.
    env.executer("vacuum");
    {
        BasesPleines plein;
        env.boites.vider();
        EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Arrete);
    }
    EXPECT_EQ(env.boites.textes(),
              QStringList{QStringLiteral("Création de la table Periode impossible : la base de données %1 ne peut plus "
                                         "grandir : le disque est plein.\nL'application va se fermer.")
                              .arg(env.chemin("Data/das.db"))});
    EXPECT_EQ(env.boites.derniere().style, IconeCritique);
    EXPECT_FALSE(env.principale()->cn.tableExiste("Periode"));
    env.boites.vider();
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Redemarrage);
    EXPECT_TRUE(env.principale()->cn.tableExiste("Periode"));
}

TEST(Demarrage, LesGroupesManquantsSontCreesUnParDemarrage)
{
    EnvironnementTest env;
    env.executer("drop table Periode");
    env.executer("drop table Banque");
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Redemarrage);
    EXPECT_EQ(env.boites.derniere().texte, "table Période crée, Veuillez relancer une seconde fois l'application, SVP");
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Redemarrage);
    EXPECT_EQ(env.boites.derniere().texte, "table Banque crée, Veuillez relancer une seconde fois l'application, SVP");
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet);
    EXPECT_EQ(env.valeur("select count(*) from Banque").toInt(), 2);
}

TEST(Demarrage, UnePaireIncompleteEstCompletee)
{
    EnvironnementTest env;
    env.executer("drop table Detail_CI");
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Redemarrage);
    EXPECT_TRUE(env.principale()->cn.tableExiste("Detail_CI"));
    EXPECT_TRUE(env.principale()->cn.tableExiste("Entete_CI"));
}

TEST(Demarrage, UneTableLivreeManquanteArreteProprement)
{
    EnvironnementTest env;
    env.executer("drop table annee");
    env.boites.vider();
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Arrete);
    ASSERT_EQ(env.boites.boites().size(), 1);
    EXPECT_TRUE(env.boites.derniere().texte.contains("annee"));
    EXPECT_FALSE(env.principale()->cn.tableExiste("annee"));
}

struct CasMiseANiveau {
    int colonnes;
    bool accepte;
};

class MiseANiveauSalarie : public ::testing::TestWithParam<CasMiseANiveau> {};

TEST_P(MiseANiveauSalarie, PorteLaTableA28Colonnes)
{
    const CasMiseANiveau cas = GetParam();
    EnvironnementTest env;
    // Rebuild salarie with the first n columns of its layout and one row.
    const QStringList toutes = env.principale()->cn.colonnes("salarie");
    const QStringList gardees = toutes.mid(0, std::min<int>(cas.colonnes, 28));
    QStringList defs;
    for (const QString& c : gardees)
        defs << c + (c == "cpt_z" ? " Integer" : c == "date_naiss" ? " Date" : " char(50)");
    for (int i = 28; i < cas.colonnes; ++i)
        defs << QStringLiteral("extra%1 char(5)").arg(i);
    env.executer("drop table salarie");
    env.executer("create table salarie (" + defs.join(", ") + ")");
    env.executer("insert into salarie (num_salarie, cpt_z, nom) values ('123456789012', 1, 'ALI')");
    env.boites.vider();
    const auto fin = env.redemarrer();
    Connexion& cn = env.principale()->cn;
    if (cas.accepte) {
        EXPECT_EQ(fin, MDI_princ::FinChargement::Complet);
        EXPECT_EQ(cn.colonnes("salarie").size(), 28);
        EXPECT_EQ(cn.colonnes("salarie").last(), "PrenomMere");
        EXPECT_EQ(env.principale()->rsSalarie->nombreChamps(), 28);
        EXPECT_TRUE(env.valeur("select NIN from salarie").isNull());
        EXPECT_EQ(env.valeur("select nom from salarie").toString(), "ALI");
    } else {
        EXPECT_EQ(fin, MDI_princ::FinChargement::Arrete);
        ASSERT_EQ(env.boites.boites().size(), 1);
        EXPECT_EQ(env.boites.derniere().texte, "Format fichier incorrecte !");
        EXPECT_EQ(env.boites.derniere().style, IconeCritique);
        EXPECT_EQ(cn.colonnes("salarie").size(), cas.colonnes);
    }
}

INSTANTIATE_TEST_SUITE_P(Colonnes, MiseANiveauSalarie,
                         ::testing::Values(CasMiseANiveau{17, true}, CasMiseANiveau{18, true},
                                           CasMiseANiveau{22, true}, CasMiseANiveau{28, true},
                                           CasMiseANiveau{20, false}, CasMiseANiveau{29, false}));

struct CasAmorcage {
    const char* nom;
    QStringList lignes;
    QStringList codesAttendus;   // empty with echec: rolled back
    bool echec;
};

class AmorcageWilayas : public ::testing::TestWithParam<CasAmorcage> {};

TEST_P(AmorcageWilayas, RemplitLaTable)
{
    const CasAmorcage cas = GetParam();
    EnvironnementTest env;
    env.executer("delete from Wilaya");
    env.ecrireFichier("Wilayas.txt", cas.lignes);
    env.boites.vider();
    const auto fin = env.redemarrer();
    EXPECT_EQ(fin, cas.echec ? MDI_princ::FinChargement::Arrete : MDI_princ::FinChargement::Complet);
    QStringList codes;
    for (const QStringList& l : env.lignes("select Code from Wilaya order by Code"))
        codes << l[0];
    EXPECT_EQ(codes, cas.codesAttendus);
    EXPECT_EQ(env.principale()->rsWilaya->nombre(), cas.codesAttendus.size());
    EXPECT_EQ(!env.boites.boites().isEmpty(), cas.echec);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, AmorcageWilayas,
    ::testing::Values(
        CasAmorcage{"avecFin", {"01Adrar", "02Chlef", "End"}, {"01", "02"}, false},
        // The last data line of a file without its "End" line is kept.
        CasAmorcage{"sansFin", {"01Adrar", "02Chlef"}, {"01", "02"}, false},
        CasAmorcage{"ligneBlanche", {"01Adrar", "", "   ", "02Chlef", "End"}, {"01", "02"}, false},
        CasAmorcage{"finAuMilieu", {"01Adrar", "End", "02Chlef"}, {"01"}, false},
        CasAmorcage{"doublon", {"01Adrar", "01Adrar", "End"}, {}, true}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Amorcage, FichierAbsentOuVide)
{
    EnvironnementTest env;
    env.executer("delete from Banque");
    env.executer("delete from Commune");
    env.ecrireFichier("Banques.txt", {});
    env.boites.vider();
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Arrete);
    ASSERT_EQ(env.boites.boites().size(), 1);
    EXPECT_EQ(env.boites.derniere().texte, "Fichier Banques Inexistant! Veuillez réinstaller l'application DAS SVP!!");
    EXPECT_EQ(env.boites.derniere().style, IconeExclamation);
    // The communes are neither opened nor seeded in this run.
    EXPECT_EQ(env.valeur("select count(*) from Commune").toInt(), 0);
}

// A reference file whose bytes are not text loads nothing: the load stops,
// naming the file and the line, and the next start tries again.
TEST(Amorcage, FichierQuiNEstPasDuTexte)
{
    struct Cas {
        const char* nom;
        const char* fichier;
        const char* table;
        QByteArray octets;
        const char* erreur;
    };
    const Cas cas[] = {
        {"UTF-8", "Wilayas.txt", "Wilaya", "01Adrar\r\n02Chlef\r\n16Alg\xC3\xA9rie\r\nEnd\r\n",
         "(Wilayas.txt, ligne 3 : le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252)."},
        {"NUL", "Wilayas.txt", "Wilaya", QByteArray("01Adrar\r\n02\0\0\r\nEnd\r\n", 20),
         "(Wilayas.txt, ligne 2 : la colonne 3 contient un caractère de contrôle (code 0), qui n'est pas du texte)."},
        {"octet indéfini", "Wilayas.txt", "Wilaya", "01Adrar\r\n02Chlef\r\n03La\x8Dghouat\r\nEnd\r\n",
         "(Wilayas.txt, ligne 3 : la colonne 5 contient l'octet 0x8D, que Windows-1252 ne définit pas)."},
        // The byte-order mark is not read as three letters of the first
        // bank's code, even when the line holds a Windows-1252 letter.
        {"marque d'ordre UTF-8", "Banques.txt", "Banque",
         "\xEF\xBB\xBF" "007CCP       Alg\xE9rie Poste\r\n002BEA       Banque Ext\xE9rieure\r\nEnd\r\n",
         "(Banques.txt, ligne 1 : le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252)."},
        // The database's refusal, in French, closes the parenthesis.
        {"doublon", "Wilayas.txt", "Wilaya", "01Adrar\r\n01Adrar\r\nEnd\r\n",
         "(Wilayas.txt, ligne 2 : la valeur existe déjà dans la colonne Code de la table Wilaya)."},
        {"Ctrl-Z entre deux lignes", "Banques.txt", "Banque", "007CCP       CCP\r\n\x1A\r\n002BEA       BEA\r\nEnd\r\n",
         "(Banques.txt, ligne 2 : la colonne 1 contient un caractère de contrôle (code 26), qui n'est pas du texte)."},
    };
    for (const Cas& c : cas) {
        EnvironnementTest env;
        env.executer(QStringLiteral("delete from %1").arg(QLatin1String(c.table)));
        env.ecrireOctets(c.fichier, c.octets);
        env.boites.vider();
        EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Arrete) << c.nom;
        ASSERT_EQ(env.boites.boites().size(), 1) << c.nom;
        EXPECT_TRUE(env.boites.derniere().texte.startsWith(
            QString::fromUtf8("Le chargement de la table %1 a échoué et a été annulé ").arg(QLatin1String(c.table))
            + QString::fromUtf8(c.erreur)))
            << env.boites.derniere().texte.toStdString();
        EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from %1").arg(QLatin1String(c.table))).toInt(), 0) << c.nom;
    }
}

// A file as an older tool writes it: TABs inside a bank's name, the
// end-of-file mark right after the text of its last line.
TEST(Amorcage, TabulationEtMarqueDeFinDeFichier)
{
    EnvironnementTest env;
    env.executer("delete from Banque");
    env.ecrireOctets("Banques.txt", "007CCP       Alg\xE9rie\tPoste\r\n002BEA       Banque\tExt\xE9rieure\x1A");
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet);
    EXPECT_EQ(env.lignes("select Code, Abreviat, Libelle from Banque order by Code"),
              (QList<QStringList>{{"002", "BEA", "Banque\tExtérieure"}, {"007", "CCP", "Algérie\tPoste"}}));
}

TEST(Amorcage, BanquesColonnesEtLignesBlanches)
{
    EnvironnementTest env;
    env.executer("delete from Banque");
    env.ecrireFichier("Banques.txt", {"007CCP       " + QString(60, 'x'), "", "", "002BEA       Banque Extérieure", "End"});
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet);
    const auto l = env.lignes("select Code, Abreviat, Libelle from Banque order by Code");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], (QStringList{"002", "BEA", "Banque Extérieure"}));
    EXPECT_EQ(l[1], (QStringList{"007", "CCP", QString(50, 'x')}));
}

TEST(Menu, EtatDeConception)
{
    EnvironnementTest env;
    MDI_princ* p = env.principale();
    struct Etat { const char* nom; const char* legende; const char* raccourci; bool actif; bool visible; };
    const Etat etats[] = {
        {"wannee", "Table Campagne", "Ctrl+P", true, true},
        {"wImp", "Table employeur", "Ctrl+E", true, true},
        {"wsal", "Table Salarié", "Ctrl+S", true, true},
        {"wbnq", "Table Banque", "Ctrl+B", true, true},
        {"wPeriode", "Table Periode", "", false, true},
        {"wImpFichSal", "Fichier Salariés", "Ctrl+R", true, false},
        {"wImpTabNat", "Fichier nationalité", "", true, true},
        {"wImpDas", "Fichier salarié", "Ctrl+L", true, true},
        {"wquit", "Quitter", "Ctrl+Q", true, true},
        {"wdas", "Traitement des DAS", "Ctrl+T", false, true},
        {"wTransfLgDas", "Transfert Lignes DAS", "Ctrl+G", true, true},
        {"wdetail", "Détail Das", "", true, false},
        {"wTraitCi", "Traitement CI", "Ctrl+I", true, true},
        {"wdecmentrim", "Déclaration mensuelle ou trimestrielle", "", false, true},
        {"wvalidate", "Validation du fichier DAS", "Ctrl+O", true, true},
        {"wValidListNom", "Validation du Fichier Liste Nominative", "", true, true},
        {"wValideDac", "Validation de la DAC NOMINATIVE", "", false, true},
        {"wGen", "Générerateur de clés", "", true, false},
        {"whelp", "&Aide", "", true, false},
        {"wman", "Manuel d'utilisation", "", true, false},
    };
    for (const Etat& e : etats) {
        QAction* a = p->entree(e.nom);
        ASSERT_NE(a, nullptr) << e.nom;
        EXPECT_EQ(a->text(), QString::fromUtf8(e.legende)) << e.nom;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(e.raccourci))) << e.nom;
        // A hidden action reports itself disabled whatever its flag.
        if (e.visible)
            EXPECT_EQ(a->isEnabled(), e.actif) << e.nom;
        EXPECT_EQ(a->isVisible(), e.visible) << e.nom;
    }
}

// The rule alone: one campaign and one employer at least, read from the tables.
TEST(Menu, TraitementDasPossible)
{
    EnvironnementTest env;
    Connexion& cn = env.principale()->cn;
    EXPECT_FALSE(traitementDasPossible(cn));
    env.executer("insert into employeur (num_emp, rais_soc) values ('12345678', 'SARL')");
    EXPECT_FALSE(traitementDasPossible(cn));
    env.executer("insert into annee values (2020, 'du 01/07/2019 au 30/06/2020')");
    EXPECT_TRUE(traitementDasPossible(cn));
    env.executer("delete from employeur");
    EXPECT_FALSE(traitementDasPossible(cn));
    actualiserTraitementDas(env.principale());
    EXPECT_FALSE(env.principale()->entree("wdas")->isEnabled());
}

TEST(Menu, TraitementDesDasSuitCampagnesEtEmployeurs)
{
    EnvironnementTest env;
    EXPECT_FALSE(env.principale()->entree("wdas")->isEnabled());
    env.executer("insert into annee values (2020, 'du 01/07/2019 au 30/06/2020')");
    env.redemarrer();
    EXPECT_FALSE(env.principale()->entree("wdas")->isEnabled());
    env.executer("insert into employeur (num_emp, rais_soc) values ('12345678', 'SARL')");
    env.redemarrer();
    EXPECT_TRUE(env.principale()->entree("wdas")->isEnabled());
    env.principale()->griser("wdas");
    EXPECT_FALSE(env.principale()->entree("wdas")->isEnabled());
    env.principale()->activer("wdas");
    EXPECT_TRUE(env.principale()->entree("wdas")->isEnabled());
}

TEST(Fenetres, CentrerFormEnTwips)
{
    EXPECT_EQ(positionCentree(QSize(12000, 8000), QSize(5000, 3000), false), QPoint(3500, 3515));
    EXPECT_EQ(positionCentree(QSize(12000, 8000), QSize(5000, 3000), true), QPoint(3500, 2500));
    // Larger than the area: at its top left; a window of its own is not held.
    EXPECT_EQ(positionCentree(QSize(4000, 2000), QSize(5000, 3000), true), QPoint(0, 0));
    EXPECT_EQ(positionCentree(QSize(4000, 2000), QSize(5000, 3000), false), QPoint(-500, 515));
}

TEST(Fenetres, LegendeEtVersion)
{
    EXPECT_EQ(legendeAvecVersion("DAS TREVAQUIN", "1.0.46"), "DAS TREVAQUIN 1.0.46");
    EXPECT_EQ(legendeAvecVersion("DAS TREVAQUIN", "2.10.7"), "DAS TREVAQUIN 2.10.7");
    EXPECT_EQ(legendeAvecVersion("DAS TREVAQUIN", "02.010.007"), "DAS TREVAQUIN 2.10.7");
}

TEST(Fenetres, DetecterSeparateurSuitLesReglagesRegionaux)
{
    const QLocale avant = ParametresRegionaux::locale();
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
    DetecterSeparateur();
    EXPECT_EQ(SepDecimalLocal, ",");
    EXPECT_EQ(SepDecimalAutre, ".");
    ParametresRegionaux::definirLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    DetecterSeparateur();
    EXPECT_EQ(SepDecimalLocal, ".");
    EXPECT_EQ(SepDecimalAutre, ",");
    ParametresRegionaux::definirLocale(avant);
}
