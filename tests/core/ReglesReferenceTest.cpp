/*
 * Tests the reference rules. The pure helpers covered are: flattening text to one line, cutting it
 * to the column width, checking the employer key and the bank code, controlling and labelling the
 * campaign year, building quarter codes and building sort queries from a list of allowed columns.
 * Those helpers are fed tables of named cases. The record-set searches and the refusal to delete
 * an employer who still has declarations run against a small database that BaseReference builds in
 * a temporary directory for each test.
 */
#include <gtest/gtest.h>

#include "core/Main1.h"
#include "core/ReglesReference.h"
#include "platform/Connexion.h"
#include "platform/JeuEnregistrements.h"
#include <QTemporaryDir>

namespace {

// nom names the case in the failure output. entree is the input and attendu the expected result.
struct CasTexte {
    const char* nom;
    QString entree;
    QString attendu;
};

// A CR LF pair counts as one break and a lone CR or LF as one each. So "A\n\rB" gives two blanks
// while "A\r\nB" gives one.
TEST(ReglesReference, UnTexteSurPlusieursLignesTientSurUneLigne)
{
    const CasTexte cas[] = {
        {"sans saut", "SARL BATIR", "SARL BATIR"},
        {"CR LF", "SARL\r\nBATIR", "SARL BATIR"},
        {"CR seul", "SARL\rBATIR", "SARL BATIR"},
        {"LF seul", "SARL\nBATIR", "SARL BATIR"},
        {"deux sauts", "A\r\n\r\nB", "A  B"},
        {"LF CR", "A\n\rB", "A  B"},
        {"saut final", "A\r\n", "A "},
        {"vide", "", ""},
    };
    for (const CasTexte& c : cas)
        EXPECT_EQ(texteSurUneLigne(c.entree), c.attendu) << c.nom;
}

// Abbreviations are flattened, then cut to 10 characters, and designations are cut to 50. A
// 52-character designation loses its last two.
TEST(ReglesReference, AbreviationEtDesignationCoupeesALaColonne)
{
    EXPECT_EQ(abreviationStockee("ABCDEFGHIJKLMNO"), "ABCDEFGHIJ");
    EXPECT_EQ(abreviationStockee("BNA\r\nALG"), "BNA ALG");
    const QString cinquante(50, QLatin1Char('x'));
    EXPECT_EQ(designationStockee(cinquante), cinquante);
    EXPECT_EQ(designationStockee(cinquante + "yz"), cinquante);
}

// Only the empty text or blanks alone count as blank. sansBlancs removes inner blanks too, not
// only the ends.
TEST(ReglesReference, BlancsEtSansBlancs)
{
    EXPECT_TRUE(estBlanc(""));
    EXPECT_TRUE(estBlanc("   "));
    EXPECT_FALSE(estBlanc(" a "));
    EXPECT_EQ(sansBlancs(" 06 60 11 "), "066011");
}

struct CasCle {
    const char* nom;
    QString numero;
    QString cle;
    bool valide;
};

TEST(ReglesReference, RegleCleEmployeur)
{
    // 12345678: 2*(1+3+5+7) + (2+4+6+8) = 52, key 47.
    ASSERT_EQ(CalculCle("12345678"), "47");
    // The key is compared as text, so "47 " fails against "47". A number that is short, half
    // typed, blank, lettered or nine digits long fails even when the key is exactly CalculCle's
    // for it.
    const CasCle cas[] = {
        {"numéro et clé justes", "12345678", "47", true},
        {"blanc dans le numéro", "1234 678", CalculCle("1234678"), false},
        {"mauvaise clé", "12345678", "48", false},
        {"clé sur un chiffre", "12345678", "47 ", false},
        {"numéro à moitié saisi", "1234____", "47", false},
        {"numéro vide, clé 99", "________", "99", false},
        {"numéro en blancs, clé 99", "        ", "99", false},
        {"numéro court à clé juste", "1234    ", CalculCle("1234"), false},
        {"lettre dans le numéro", "1234567A", "47", false},
        {"neuf chiffres", "123456789", CalculCle("123456789"), false},
    };
    for (const CasCle& c : cas)
        EXPECT_EQ(cleEmployeurValide(c.numero, c.cle), c.valide) << c.nom;
    // A number typed with a blank around it in a blank-prompt field trims to
    // eight digits and passes.
    EXPECT_TRUE(cleEmployeurValide("12345678 ", "47"));
}

// Surrounding blanks are trimmed before the key is computed. Any non-digit, or an empty text,
// shows no key at all.
TEST(ReglesReference, CleAfficheeSeulementPourDesChiffres)
{
    EXPECT_EQ(cleAffichee("12345678"), "47");
    EXPECT_EQ(cleAffichee(" 1234 "), CalculCle("1234"));
    EXPECT_EQ(cleAffichee("12A45678"), "");
    EXPECT_EQ(cleAffichee(""), "");
}

struct CasCode {
    QString code;
    bool complet;
};

// Complete means exactly three digits. A blank, an underscore, a letter or a fourth character
// makes the code incomplete, wherever it stands.
TEST(ReglesReference, CodeBanqueSurTroisChiffres)
{
    const CasCode cas[] = {
        {"001", true}, {"999", true}, {"01_", false}, {"___", false}, {"01 ", false},
        {" 01", false}, {"1 3", false}, {"0010", false}, {"", false}, {"A01", false},
    };
    for (const CasCode& c : cas)
        EXPECT_EQ(codeBanqueComplet(c.code), c.complet) << c.code.toStdString();
}

// annee is the number expected back through the out pointer, and zero means the case does not
// check it.
struct CasAnnee {
    QString texte;
    ControleAnnee attendu;
    int annee;
};

TEST(ReglesReference, ControleDeLAnneeDeCampagne)
{
    // With 2024 as the current year, only 1998 to 2024 are Correcte. 1997 and 2025 are HorsBornes
    // but still hand back their number. Only the empty text is Vide, while blanks alone are
    // Incorrecte.
    const int courante = 2024;
    const CasAnnee cas[] = {
        {"", ControleAnnee::Vide, 0},
        {"abcd", ControleAnnee::Incorrecte, 0},
        {"199", ControleAnnee::Incorrecte, 0},
        {"20055", ControleAnnee::Incorrecte, 0},
        {"    ", ControleAnnee::Incorrecte, 0},
        {"2005.", ControleAnnee::Incorrecte, 0},
        {"20.5", ControleAnnee::Incorrecte, 0},
        {"-200", ControleAnnee::Incorrecte, 0},
        {"1e03", ControleAnnee::Incorrecte, 0},
        {"1997", ControleAnnee::HorsBornes, 1997},
        {"2025", ControleAnnee::HorsBornes, 2025},
        {"1998", ControleAnnee::Correcte, 1998},
        {"2024", ControleAnnee::Correcte, 2024},
        {" 2005 ", ControleAnnee::Correcte, 2005},
    };
    for (const CasAnnee& c : cas) {
        int annee = 0;
        EXPECT_EQ(controlerAnnee(c.texte, courante, &annee), c.attendu) << c.texte.toStdString();
        // Cases with no usable year leave annee unchecked, since nothing is promised about it.
        if (c.annee)
            EXPECT_EQ(annee, c.annee) << c.texte.toStdString();
    }
}

// Campaign n runs from 1 July of n-1 to 30 June of n. anneesProposees(courante, k) lists k years
// going down from courante, so (2024, 11) ends at 2014.
TEST(ReglesReference, LibelleEtAnneesProposees)
{
    EXPECT_EQ(libelleCampagne(2005), "du 01/07/2004 au 30/06/2005");
    EXPECT_EQ(libelleCampagne(2000), "du 01/07/1999 au 30/06/2000");
    EXPECT_EQ(anneesProposees(2024, 6), QStringList({"2024", "2023", "2022", "2021", "2020", "2019"}));
    EXPECT_EQ(anneesProposees(2024, 11).size(), 11);
    EXPECT_EQ(anneesProposees(2024, 11).last(), "2014");
}

// Quarter Tn gives months 3n-2 to 3n and then its own code, e.g. T2 gives 04, 05, 06 and T2. Any
// other quarter text gives an empty list.
TEST(ReglesReference, CodesDUnTrimestre)
{
    EXPECT_EQ(codesTrimestre("2006", "T1"), QStringList({"200601", "200602", "200603", "2006T1"}));
    EXPECT_EQ(codesTrimestre("2006", "T2"), QStringList({"200604", "200605", "200606", "2006T2"}));
    EXPECT_EQ(codesTrimestre("2006", "T3"), QStringList({"200607", "200608", "200609", "2006T3"}));
    EXPECT_EQ(codesTrimestre("2006", "T4"), QStringList({"200610", "200611", "200612", "2006T4"}));
    EXPECT_TRUE(codesTrimestre("2006", "T5").isEmpty());
    EXPECT_TRUE(codesTrimestre("2006", "").isEmpty());
}

// The column is matched against the grid's list regardless of case and written in the list's case,
// so "MAIL" gives "mail". A name not in the list, an appended statement, an empty name or an empty
// list all give an empty query.
TEST(ReglesReference, LeTriNePrendQueLesColonnesDeLaGrille)
{
    const QStringList colonnes = {"num_emp", "rais_soc", "adresse", "tel", "mail"};
    const QString base = "select * from employeur";
    EXPECT_EQ(requeteTriee(base, "adresse", colonnes), "select * from employeur order by adresse");
    EXPECT_EQ(requeteTriee(base, "MAIL", colonnes), "select * from employeur order by mail");
    EXPECT_EQ(requeteTriee(base, "num_emp; delete from employeur", colonnes), "");
    EXPECT_EQ(requeteTriee(base, "Abreviat", colonnes), "");
    EXPECT_EQ(requeteTriee(base, "", colonnes), "");
    EXPECT_EQ(requeteTriee(base, "adresse", {}), "");
}

// A small database of its own for the walks and the delete refusals.
class BaseReference : public ::testing::Test {
protected:
    // Four employers are stored, with 22222222 at positions 2 and 4, so searches can tell the
    // first match from a duplicate. The three declaration tables start empty.
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(cn.ouvrirOuCreer(dossier.path() + "/ref.db"));
        ASSERT_TRUE(cn.executer("CREATE TABLE employeur (num_emp char(8), rais_soc char(40), adresse char(50), "
                                "tel char(10), Mail char(40))"));
        ASSERT_TRUE(cn.executer("CREATE TABLE entete_das (num_emp char(8), annee Integer, Type Integer)"));
        ASSERT_TRUE(cn.executer("CREATE TABLE Entete_CI (N_Identifiant char(20) not null, N_employeur char(8))"));
        ASSERT_TRUE(cn.executer("CREATE TABLE Entete_Dac (NumEmployeur char(8) not null, Periode char(6))"));
        for (const char* n : {"11111111", "22222222", "33333333", "22222222"})
            ASSERT_TRUE(cn.executer("insert into employeur (num_emp, rais_soc) values (?, 'X')", {QString(n)}));
    }
    // QTemporaryDir removes the directory, and the database file in it, when the fixture is
    // destroyed, so every test starts from the same four rows.
    QTemporaryDir dossier;
    Connexion cn{"regles_reference"};
};

// Positions count from 1, and the optional last argument is the position to search after. Starting
// after 2 finds the duplicate at 4, while starting after 3 misses 33333333 at 3. A miss returns 0.
TEST_F(BaseReference, LaRechercheParcourtEtSArreteAuPremier)
{
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable("employeur"));
    EXPECT_EQ(chercherPosition(rs, "num_emp", "22222222"), 2);
    EXPECT_EQ(rs.position(), 2);
    EXPECT_EQ(chercherPosition(rs, "num_emp", "22222222", 2), 4);
    EXPECT_EQ(chercherPosition(rs, "num_emp", "33333333", 3), 0);
    EXPECT_EQ(chercherPosition(rs, "num_emp", "44444444"), 0);
    EXPECT_EQ(rs.position(), 4);   // left on the last row
    // Values are compared whole, so a seven-digit prefix of a stored number does not match. An
    // empty set returns 0.
    EXPECT_EQ(chercherPosition(rs, "num_emp", "2222222"), 0);   // compared whole, as stored
    JeuEnregistrements vide(&cn);
    ASSERT_TRUE(vide.ouvrir("select * from employeur where num_emp = ?", {"0"}));
    EXPECT_EQ(chercherPosition(vide, "num_emp", "0"), 0);
}

struct CasRetrouver {
    const char* nom;
    // Position is 1-based; a miss leaves it unchanged.
    int positionAvant;      // where the set stands before the search
    const char* valeur;     // the key the dialog was filled with
    int trouvee;            // the position returned
    int positionApres;      // where the set stands after it
};

// An edit dialog finds its row again by the key it was filled with; when that
// row has gone, the set stays where it stood.
TEST_F(BaseReference, UnDialogueRetrouveSaLigneParSaCle)
{
    // From position 4 the search still returns 2, so it scans from the first row rather than from
    // where the set stood.
    const CasRetrouver cas[] = {
        {"ligne présente", 1, "33333333", 3, 3},
        {"première de deux égales", 4, "22222222", 2, 2},
        {"ligne disparue", 3, "44444444", 0, 3},
        {"jamais rempli", 1, "", 0, 1},
    };
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable("employeur"));
    for (const CasRetrouver& c : cas) {
        ASSERT_TRUE(rs.allerA(c.positionAvant)) << c.nom;
        EXPECT_EQ(retrouverLigne(rs, "num_emp", c.valeur), c.trouvee) << c.nom;
        EXPECT_EQ(rs.position(), c.positionApres) << c.nom;
    }
    JeuEnregistrements vide(&cn);
    ASSERT_TRUE(vide.ouvrir("select * from employeur where num_emp = ?", {"0"}));
    EXPECT_EQ(retrouverLigne(vide, "num_emp", "11111111"), 0);
}

// positionEditee is the row being edited. autre is the position of another row holding the value,
// or 0 when there is none.
struct CasAutre {
    const char* nom;
    const char* valeur;
    int positionEditee;
    int autre;
};

// The uniqueness walk of an edit dialog skips the edited row and leaves the
// set on it whatever it finds.
TEST_F(BaseReference, LUniciteDUneModificationIgnoreLaLigneEditee)
{
    // The edited row's own value gives 0. A duplicate of the edited row at 2 is found at 4, so
    // only the edited position itself is skipped.
    const CasAutre cas[] = {
        {"son propre numéro", "11111111", 1, 0},
        {"le numéro d'une autre", "33333333", 1, 3},
        {"un doublon de la ligne éditée", "22222222", 2, 4},
        {"un numéro libre", "44444444", 3, 0},
    };
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable("employeur"));
    for (const CasAutre& c : cas) {
        EXPECT_EQ(chercherAutrePosition(rs, "num_emp", c.valeur, c.positionEditee), c.autre) << c.nom;
        EXPECT_EQ(rs.position(), c.positionEditee) << c.nom;
    }
}

// sql is run before the check, and nullptr means nothing is inserted.
struct CasRefus {
    const char* nom;
    const char* sql;
    RefusSuppressionEmployeur refus;
};

TEST_F(BaseReference, LaSuppressionEstRefuseeTantQuUneDeclarationPorteLeNumero)
{
    // Inserts accumulate from case to case. Each case adds one more kind of declaration, and the
    // result names DAS first, then CI, then DAC. So with CI and DAC both present, EntetesCi comes
    // back.
    const CasRefus cas[] = {
        {"aucune déclaration", nullptr, RefusSuppressionEmployeur::Aucun},
        {"DAC", "insert into Entete_Dac values ('11111111', '2006T1')", RefusSuppressionEmployeur::EntetesDac},
        {"CI et DAC", "insert into Entete_CI values ('11111111000120060101', '11111111')",
         RefusSuppressionEmployeur::EntetesCi},
        {"DAS, CI et DAC", "insert into entete_das values ('11111111', 2006, 1)", RefusSuppressionEmployeur::EntetesDas},
    };
    for (const CasRefus& c : cas) {
        if (c.sql)
            ASSERT_TRUE(cn.executer(c.sql)) << c.nom;
        EXPECT_EQ(refusSuppressionEmployeur(cn, "11111111"), c.refus) << c.nom;
    }
    // Another employer's declarations do not count, nor a number that only
    // begins the same way.
    EXPECT_EQ(refusSuppressionEmployeur(cn, "22222222"), RefusSuppressionEmployeur::Aucun);
    EXPECT_EQ(refusSuppressionEmployeur(cn, "1111111"), RefusSuppressionEmployeur::Aucun);
    // The number is a bound value, never part of the query.
    EXPECT_EQ(refusSuppressionEmployeur(cn, "x' or '1'='1"), RefusSuppressionEmployeur::Aucun);
}

// A missing declaration table is treated as having no rows, so deletion is not refused because of
// it.
TEST_F(BaseReference, UneTableDeDeclarationsAbsenteNeRefusePas)
{
    ASSERT_TRUE(cn.executer("drop table Entete_Dac"));
    EXPECT_EQ(refusSuppressionEmployeur(cn, "11111111"), RefusSuppressionEmployeur::Aucun);
}

TEST(ReglesReference, MessagesDeRefus)
{
    // Each kind of declaration names itself in the message, and Aucun gives an empty text.
    EXPECT_EQ(messageRefusSuppression(RefusSuppressionEmployeur::EntetesDas),
              "Il existe une ou plusieurs en-têtes DAS pour cet employeur, supprimez les d'abord");
    EXPECT_EQ(messageRefusSuppression(RefusSuppressionEmployeur::EntetesCi),
              "Il existe une ou plusieurs en-têtes CI pour cet employeur, supprimez les d'abord");
    EXPECT_EQ(messageRefusSuppression(RefusSuppressionEmployeur::EntetesDac),
              "Il existe une ou plusieurs en-têtes DAC pour cet employeur, supprimez les d'abord");
    EXPECT_EQ(messageRefusSuppression(RefusSuppressionEmployeur::Aucun), "");
}

} // namespace
