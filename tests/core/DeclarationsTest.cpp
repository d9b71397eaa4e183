/*
 * Tests the declaration rules in core/Declarations.h. The pure rules cover numbering of principal
 * and complementary declarations, reading and checking typed totals under a given locale, and
 * comparing totals to the cent. The database rules, run on a seeded DAS database, build line
 * queries, recompute header totals, detect lines, list existing numbers and check the employer.
 * The pure rules run as parameterized suites named after each case's nom. The database tests share
 * a fixture that seeds one employer, four DAS headers and six lines spread so each filter key
 * matters.
 */
#include <gtest/gtest.h>

#include "AideFenetresReference.h"
#include "core/Declarations.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"

using namespace reference;

namespace {

// The rules work from a description: one of a DAS-like kind and one of a
// DAC-like kind, with its count of entries.
DescriptionDeclaration das()
{
    // Each pair in cles names a header column, then the line column it matches: the header's Type
    // is compared with the line's type_das.
    DescriptionDeclaration d;
    d.tableEntetes = "entete_das";
    d.tableLignes = "ligne_das";
    d.cles = {{"num_emp", "num_emp"}, {"annee", "annee"}, {"Type", "type_das"}};
    d.colonneEmployeur = "num_emp";
    d.colonneSalarie = "num_salarie";
    d.colonneCompteur = "cpt_z";
    d.colonneMontant = "sal_annuel";
    d.sommeCalculee = "sum_calc";
    d.nombreCalcule = "total_calc";
    d.colonnesLignes = {"num_salarie", "cpt_z", "sal_annuel"};
    return d;
}

DescriptionDeclaration dac()
{
    // The conditional count fills effectif_reel with the lines whose type_es equals "E", next to
    // the plain line count in Effectif_calc.
    DescriptionDeclaration d;
    d.tableEntetes = "Entete_Dac";
    d.tableLignes = "Ligne_Dac";
    d.cles = {{"NumEmployeur", "NumEmployeur"}, {"Periode", "Periode"}, {"Type_dac", "Type_dac"}};
    d.colonneEmployeur = "NumEmployeur";
    d.colonneSalarie = "NumSalarie";
    d.colonneCompteur = "cpt_z";
    d.colonneMontant = "Assiette";
    d.sommeCalculee = "assiette_calc";
    d.nombreCalcule = "Effectif_calc";
    d.compteConditionnel = "effectif_reel";
    d.colonneCondition = "type_es";
    d.valeurCondition = "E";
    d.colonnesLignes = {"NumSalarie", "cpt_z", "Assiette"};
    return d;
}

// The three values follow the order of cles: employer, year or period, then type.
CleEntete cle(const QVariant& a, const QVariant& b, const QVariant& c) { return CleEntete{{a, b, c}, -1}; }

// --- Numbering -------------------------------------------------------------------------------

struct CasNumero {
    // existants holds the numbers already used for the same employer and year; the last two fields
    // are the expected result.
    const char* nom;
    QList<int> existants;
    bool complementaire;
    Numerotation::Issue issue;
    int numero;
};

// A principal declaration always gets number 1 and is refused once 1 exists. A complementary one
// gets the largest existing number plus one, but never below 2: {3, 1} gives 4, and {0} gives 2.
// With nothing existing, it gets 2 but must be confirmed.
const CasNumero casNumeros[] = {
    {"principale_sans_entete", {}, false, Numerotation::Attribue, 1},
    {"principale_refusee", {1}, false, Numerotation::PrincipaleExistante, 1},
    {"principale_refusee_parmi_d_autres", {2, 1, 3}, false, Numerotation::PrincipaleExistante, 1},
    {"principale_apres_une_complementaire_seule", {2}, false, Numerotation::Attribue, 1},
    {"complementaire_sans_entete_a_confirmer", {}, true, Numerotation::AConfirmer, 2},
    {"complementaire_apres_la_principale", {1}, true, Numerotation::Attribue, 2},
    {"complementaire_apres_1_et_2", {1, 2}, true, Numerotation::Attribue, 3},
    {"complementaire_apres_1_et_3", {3, 1}, true, Numerotation::Attribue, 4},
    {"complementaire_sans_principale", {2}, true, Numerotation::Attribue, 3},
    {"complementaire_jamais_numero_1", {0}, true, Numerotation::Attribue, 2},
};

class Numeros : public ::testing::TestWithParam<CasNumero> {};

TEST_P(Numeros, Numerotation)
{
    const CasNumero& c = GetParam();
    const Numerotation n = numeroterDeclaration(c.existants, c.complementaire);
    EXPECT_EQ(n.issue, c.issue);
    EXPECT_EQ(n.numero, c.numero);
}

// gtest requires parameter names of letters, digits and underscores only, hence the case names.
template <class Cas> std::string nomDuCas(const ::testing::TestParamInfo<Cas>& info) { return info.param.nom; }

INSTANTIATE_TEST_SUITE_P(Declarations, Numeros, ::testing::ValuesIn(casNumeros), nomDuCas<CasNumero>);

// --- Typed totals ----------------------------------------------------------------------------

struct CasTotaux {
    // montant and nombre are the typed texts; creation and modification are the verdicts expected
    // from each checking function.
    const char* nom;
    const char* montant;
    const char* nombre;
    TotauxSaisis::Verdict creation;
    TotauxSaisis::Verdict modification;
    qint64 dixMilliemes;   // of the amount read, when it is read
};

// Creation and modification differ on zeros. "0" with "00000" passes at creation but its amount is
// refused on modification, and "1000" with "0" is incoherent at creation but its count is refused
// on modification. 32767 is accepted as a count and anything from 32768 up is too big. "1 234,56"
// reads as 12345600 ten-thousandths, also with a narrow no-break space as grouping mark.
const CasTotaux casTotaux[] = {
    {"zero_et_zero", "0", "00000", TotauxSaisis::Corrects, TotauxSaisis::MontantIncorrect, 0},
    {"zero_et_cinq", "0", "5", TotauxSaisis::Incoherents, TotauxSaisis::MontantIncorrect, 0},
    {"mille_et_zero", "1000", "0", TotauxSaisis::Incoherents, TotauxSaisis::NombreIncorrect, 10000000},
    {"un_et_un", "1", "    1", TotauxSaisis::Corrects, TotauxSaisis::Corrects, 10000},
    {"montant_regroupe", "1 234,56", "12", TotauxSaisis::Corrects, TotauxSaisis::Corrects, 12345600},
    {"montant_affiche", "   1\u202f234,56", "12", TotauxSaisis::Corrects, TotauxSaisis::Corrects, 12345600},
    {"point_refuse_sous_une_virgule", "1234.56", "12", TotauxSaisis::MontantIncorrect, TotauxSaisis::MontantIncorrect, 0},
    {"negatif_nombre_faux_aussi", "-5", "ab", TotauxSaisis::MontantIncorrect, TotauxSaisis::MontantIncorrect, 0},
    {"montant_vide", "", "3", TotauxSaisis::MontantIncorrect, TotauxSaisis::MontantIncorrect, 0},
    {"lettre_au_montant", "12a", "3", TotauxSaisis::MontantIncorrect, TotauxSaisis::MontantIncorrect, 0},
    {"nombre_vide", "1000", "     ", TotauxSaisis::NombreIncorrect, TotauxSaisis::NombreIncorrect, 10000000},
    {"lettre_au_nombre", "1000", "1a", TotauxSaisis::NombreIncorrect, TotauxSaisis::NombreIncorrect, 10000000},
    {"nombre_negatif", "1000", "-3", TotauxSaisis::NombreIncorrect, TotauxSaisis::NombreIncorrect, 10000000},
    {"nombre_maximum", "1000", "32767", TotauxSaisis::Corrects, TotauxSaisis::Corrects, 10000000},
    {"nombre_au_dela", "1000", "32768", TotauxSaisis::NombreTropGrand, TotauxSaisis::NombreTropGrand, 10000000},
    {"nombre_de_cinq_neufs", "1000", "99999", TotauxSaisis::NombreTropGrand, TotauxSaisis::NombreTropGrand, 10000000},
    {"nombre_sans_fin", "1000", "99999999999999999999999", TotauxSaisis::NombreTropGrand, TotauxSaisis::NombreTropGrand,
     10000000},
};

class Totaux : public ::testing::TestWithParam<CasTotaux> {
protected:
    // The cases are written with a French comma decimal, so the locale is fixed per case and reset
    // afterwards so no other test inherits it.
    void SetUp() override { ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France)); }
    void TearDown() override { ParametresRegionaux::definirLocale(QLocale::system()); }
};

TEST_P(Totaux, CreationEtModification)
{
    const CasTotaux& c = GetParam();
    const TotauxSaisis creation = controlerTotauxSaisis(QString::fromUtf8(c.montant), QString::fromUtf8(c.nombre));
    EXPECT_EQ(creation.verdict, c.creation);
    // The amount is compared only when it was read, which is whenever the amount itself was not
    // refused.
    if (creation.verdict != TotauxSaisis::MontantIncorrect)
        EXPECT_EQ(creation.montant.dixMilliemes(), c.dixMilliemes);
    EXPECT_EQ(controlerTotauxModifies(QString::fromUtf8(c.montant), QString::fromUtf8(c.nombre)).verdict, c.modification);
}

INSTANTIATE_TEST_SUITE_P(Declarations, Totaux, ::testing::ValuesIn(casTotaux), nomDuCas<CasTotaux>);

// Under the C locale, the point is the decimal mark and the comma groups digits.
TEST(Declarations, MontantSaisiSelonLeSeparateurDeLaMachine)
{
    ParametresRegionaux::definirLocale(QLocale::c());
    EXPECT_EQ(lireMontantSaisi("1,234.56")->dixMilliemes(), 12345600);
    EXPECT_EQ(lireMontantSaisi("1234.56")->dixMilliemes(), 12345600);
    // The comma is the grouping mark there.
    EXPECT_EQ(lireMontantSaisi("1234,56")->dixMilliemes(), 1234560000);
    EXPECT_FALSE(lireMontantSaisi("12,34.5.6"));
    // A negative amount as an amount field shows it once left.
    EXPECT_EQ(lireMontantSaisi("(1,234.50)")->dixMilliemes(), -12345000);
    EXPECT_EQ(lireMontantSaisi(" (0.00) ")->dixMilliemes(), 0);
    // Parentheses must wrap a plain amount exactly once, with no minus sign inside.
    for (const char* incorrect : {"()", "(-5)", "(5", "5)", "((5))"})
        EXPECT_FALSE(lireMontantSaisi(incorrect)) << incorrect;
    ParametresRegionaux::definirLocale(QLocale::system());
}

// Declared and computed totals are compared as numbers to the cent: the
// decimal part counts whatever separator the machine writes.
TEST(Declarations, TotauxConcordentAuCentime)
{
    // The same expectations are run under both locales: the comparison does not depend on which
    // separator the machine writes.
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::French, QLocale::France)}) {
        ParametresRegionaux::definirLocale(l);
        // Amounts are compared in whole cents and the counts must also be equal. 1000.001 and
        // 1000.0 both give 100000 cents, and 0.1 + 0.2 matches 0.3 despite binary rounding; 1234.5
        // with counts 3 and 4 does not match.
        EXPECT_TRUE(totauxConcordent(1234.5, 3, 1234.50, 3));
        EXPECT_TRUE(totauxConcordent(0.3, 2, 0.1 + 0.2, 2));
        EXPECT_TRUE(totauxConcordent(1000.001, 1, 1000.0, 1));
        EXPECT_FALSE(totauxConcordent(1234.5, 3, 1234.51, 3));
        EXPECT_FALSE(totauxConcordent(1234.99, 3, 1234.0, 3));
        EXPECT_FALSE(totauxConcordent(1234.5, 3, 1234.5, 4));
        // Currency amounts, exact, compared to the cent as well.
        const auto m = [](const char* t) { return *Monnaie::lire(QString::fromLatin1(t)); };
        EXPECT_TRUE(totauxConcordent(m("1234.50"), 3, m("1234.5"), 3));
        EXPECT_TRUE(totauxConcordent(m("1000.001"), 1, m("1000"), 1));
        // Half a cent rounds up: 0.005 gives 1 cent, the same as 0.01.
        EXPECT_TRUE(totauxConcordent(m("0.005"), 1, m("0.01"), 1));
        EXPECT_FALSE(totauxConcordent(m("1234.5"), 3, m("1234.51"), 3));
        EXPECT_FALSE(totauxConcordent(m("1234.5"), 3, m("1234.5"), 2));
    }
    ParametresRegionaux::definirLocale(QLocale::system());
    // centimes rounds halves away from zero: 1.005 gives 101 though the nearest double lies just
    // below 1.005, and -1.005 gives -101.
    EXPECT_EQ(centimes(1.005), 101);
    EXPECT_EQ(centimes(-1.005), -101);
    EXPECT_EQ(centimes(2.994), 299);
}

// --- Queries, totals and the delete guard on a database ------------------------------------------

class DeclarationsBase : public ::testing::Test {
protected:
    // The 11111111/2020/1 header has three lines summing to 1000.10 + 2000.20 + 3000.30 = 6000.6.
    // The other three lines differ from it by type, year or employer alone. Headers of types 1 and
    // 2 for 2020 give the numbers {1, 2}.
    void SetUp() override
    {
        env.executer("insert into employeur (num_emp, rais_soc, adresse) values ('11111111', 'SARL BATIR', 'Alger')");
        for (const auto& [type, sum] : {std::pair{1, 0.0}, std::pair{2, 0.0}})
            env.executer("insert into entete_das (num_emp, annee, Type, sum_annuel, total_salarie) values "
                         "('11111111', 2020, ?, ?, 3)",
                         {type, sum});
        env.executer("insert into entete_das (num_emp, annee, Type) values ('11111111', 2019, 1)");
        env.executer("insert into entete_das (num_emp, annee, Type) values ('22222222', 2020, 1)");
        const QVariantList lignes[] = {
            {"120000000012", 1, "11111111", 2020, 1, 1000.10}, {"121111111111", 1, "11111111", 2020, 1, 2000.20},
            {"300000000030", 1, "11111111", 2020, 1, 3000.30}, {"120000000012", 1, "11111111", 2020, 2, 7.0},
            {"120000000012", 1, "11111111", 2019, 1, 9.0},     {"120000000012", 1, "22222222", 2020, 1, 11.0},
        };
        for (const QVariantList& l : lignes)
            env.executer("insert into ligne_das (num_salarie, cpt_z, num_emp, annee, type_das, sal_annuel) "
                         "values (?, ?, ?, ?, ?, ?)",
                         l);
    }
    Connexion& cn() { return env.principale()->cn; }
    // This returns the first column of each row, with the request's values bound to its
    // placeholders.
    QStringList numeros(const RequeteLignes& r) { return premiereColonne(env, r.sql, r.valeurs); }
    EnvironnementTest env;
};

TEST_F(DeclarationsBase, RequetesDesLignesDUneEntete)
{
    const CleEntete principale = cle("11111111", 2020, 1);
    const RequeteLignes toutes = requeteLignes(das(), principale);
    // The key values are bound in the order of cles.
    EXPECT_EQ(toutes.sql, "select num_salarie, cpt_z, sal_annuel from ligne_das where num_emp = ? and annee = ? and type_das = ?");
    EXPECT_EQ(numeros(toutes), QStringList({"120000000012", "121111111111", "300000000030"}));
    // The search text is trimmed: " 12 " finds the two numbers with "12" but not 300000000030.
    EXPECT_EQ(numeros(requeteRechercheLignes(das(), principale, " 12 ")), QStringList({"120000000012", "121111111111"}));
    EXPECT_EQ(numeros(requeteRechercheLignes(das(), principale, "121")), QStringList({"121111111111"}));
    // Wildcards are plain characters.
    EXPECT_TRUE(numeros(requeteRechercheLignes(das(), principale, "1%")).isEmpty());
    EXPECT_TRUE(numeros(requeteRechercheLignes(das(), principale, "1_")).isEmpty());

    const QStringList grille = {"num_salarie", "cpt_z", "sal_annuel"};
    // The column is matched against the grid's columns ignoring case and written as given there. A
    // column outside the grid, or one with anything appended, gives an empty request instead.
    const RequeteLignes triee = requeteLignesTriee(toutes, "SAL_ANNUEL", grille);
    EXPECT_EQ(triee.sql, toutes.sql + " order by sal_annuel");
    EXPECT_EQ(triee.valeurs, toutes.valeurs);
    EXPECT_TRUE(requeteLignesTriee(toutes, "annee", grille).estVide());
    EXPECT_TRUE(requeteLignesTriee(toutes, "sal_annuel; drop table ligne_das", grille).estVide());
}

TEST_F(DeclarationsBase, TotauxDeToutesLesLignesDeLEnteteSeule)
{
    // Only the matching header gets sum_calc and total_calc; the others stay null, which shows as
    // empty fields.
    const ResultatTotaux r = recalculerTotaux(cn(), das(), cle("11111111", 2020, 1));
    ASSERT_TRUE(r.reussi) << r.erreur.toStdString();
    EXPECT_TRUE(r.enteteTrouvee);
    EXPECT_DOUBLE_EQ(r.somme, 6000.6);
    EXPECT_EQ(r.nombre, 3);
    EXPECT_EQ(rangees(env, "select num_emp, annee, Type, sum_calc, total_calc from entete_das order by rowid"),
              QStringList({"11111111|2020|1|6000.6|3", "11111111|2020|2||", "11111111|2019|1||", "22222222|2020|1||"}));

    // A header without lines gets zeros; a key no header carries writes
    // nothing and still tells the totals of its lines.
    env.executer("delete from ligne_das where type_das = 2");
    // The type 2 header has no line left, so it receives 0 and 0 rather than nulls.
    EXPECT_TRUE(recalculerTotaux(cn(), das(), cle("11111111", 2020, 2)).reussi);
    EXPECT_EQ(rangees(env, "select sum_calc, total_calc from entete_das where Type = 2"), QStringList({"0|0"}));
    // With no header for 2021 the call still succeeds; it only reports that no header was found.
    const ResultatTotaux sansEntete = recalculerTotaux(cn(), das(), cle("11111111", 2021, 1));
    EXPECT_TRUE(sansEntete.reussi);
    EXPECT_FALSE(sansEntete.enteteTrouvee);
    EXPECT_EQ(sansEntete.nombre, 0);
}

TEST_F(DeclarationsBase, TotauxAvecUnCompteConditionnel)
{
    env.executer("insert into Entete_Dac (NumEmployeur, Periode, Type_dac) values ('11111111', '202001', 1)");
    env.executer("insert into Entete_Dac (NumEmployeur, Periode, Type_dac) values ('11111111', '202002', 1)");
    for (const auto& [numero, periode, es, assiette] :
         {std::tuple{"1", "202001", "E", 100.25}, std::tuple{"2", "202001", "S", 200.5}, std::tuple{"3", "202001", "E", 0.25},
          std::tuple{"4", "202002", "E", 5.0}})
        env.executer("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, type_es) "
                     "values (?, 1, ?, 1, '11111111', ?, ?)",
                     {numero, periode, assiette, es});
    // All three 202001 lines count: 100.25 + 200.5 + 0.25 = 301.0 and a count of 3. Only the two
    // "E" lines go to effectif_reel. The 202002 header is left unwritten though it has a line.
    const ResultatTotaux r = recalculerTotaux(cn(), dac(), cle("11111111", "202001", 1));
    ASSERT_TRUE(r.reussi) << r.erreur.toStdString();
    EXPECT_DOUBLE_EQ(r.somme, 301.0);
    EXPECT_EQ(r.nombre, 3);
    EXPECT_EQ(rangees(env, "select Periode, assiette_calc, effectif_reel, Effectif_calc from Entete_Dac order by Periode"),
              QStringList({"202001|301|2|3", "202002|||"}));
}

TEST_F(DeclarationsBase, GardeDeSuppressionEtNumerosExistants)
{
    // Lines are present only under the first key; type 3 and the 22222222/2019 key have none.
    for (const auto& [c, presentes] : {std::pair{cle("11111111", 2020, 1), true}, std::pair{cle("11111111", 2020, 3), false},
                                       std::pair{cle("22222222", 2019, 1), false}}) {
        const PresenceLignes p = presenceLignes(cn(), das(), c);
        EXPECT_TRUE(p.lue);
        EXPECT_EQ(p.presentes, presentes);
    }
    // With employer and year as the key, the types of that employer's 2020 headers come back; the
    // 2019 header and the other employer's do not count.
    const NumerosExistants n = numerosExistants(cn(), das(), {"11111111", 2020});
    ASSERT_TRUE(n.lus);
    EXPECT_EQ(n.numeros, QList<int>({1, 2}));
    EXPECT_TRUE(numerosExistants(cn(), das(), {"33333333", 2020}).numeros.isEmpty());

    // Once the lines table is gone, the read fails and reports lue false with an error text.
    env.executer("drop table ligne_das");
    const PresenceLignes illisible = presenceLignes(cn(), das(), cle("11111111", 2020, 1));
    EXPECT_FALSE(illisible.lue);
    EXPECT_FALSE(illisible.erreur.isEmpty());
}

// One line per employee in a declaration, and his lines in the other
// declarations of the same employer and campaign.
TEST_F(DeclarationsBase, LignesDUnSalarie)
{
    // ici means a line in the keyed declaration; ailleurs means a line in other declarations of
    // the same employer and year.
    struct Cas {
        const char* numero;
        int cptZ;
        CleEntete cle;
        bool ici;
        bool ailleurs;
    };
    // 121111111111 under type 2 is not there but is found under type 1, and 120000000012 for
    // 22222222 type 2 is found under its type 1 though no type 2 header exists. A different cpt_z,
    // or the 11-digit "12000000001", matches nothing, so the number must match exactly.
    const Cas cas[] = {
        {"120000000012", 1, cle("11111111", 2020, 1), true, true},
        {"121111111111", 1, cle("11111111", 2020, 1), true, false},
        {"121111111111", 2, cle("11111111", 2020, 1), false, false},
        {"121111111111", 1, cle("11111111", 2020, 2), false, true},
        {"300000000030", 1, cle("11111111", 2019, 1), false, false},
        {"120000000012", 1, cle("22222222", 2020, 2), false, true},
        {"12000000001", 1, cle("11111111", 2020, 1), false, false},
    };
    for (const Cas& c : cas) {
        const PresenceLignes ici = presenceLignesSalarie(cn(), das(), c.cle, c.numero, c.cptZ);
        const PresenceLignes ailleurs =
            presenceLignesSalarie(cn(), das(), c.cle, c.numero, c.cptZ, PorteeLignes::AutresDeclarationsDuGroupe);
        EXPECT_TRUE(ici.lue && ailleurs.lue);
        EXPECT_EQ(ici.presentes, c.ici) << c.numero << ' ' << c.cle.valeurs.value(2).toInt();
        EXPECT_EQ(ailleurs.presentes, c.ailleurs) << c.numero << ' ' << c.cle.valeurs.value(2).toInt();
    }
    env.executer("drop table ligne_das");
    const PresenceLignes illisible = presenceLignesSalarie(cn(), das(), cle("11111111", 2020, 1), "120000000012", 1);
    EXPECT_FALSE(illisible.lue);
    EXPECT_FALSE(illisible.erreur.isEmpty());
}

TEST_F(DeclarationsBase, EmployeurEtSesCoordonnees)
{
    // With no employer rows at all, the result is AucunEmployeur rather than Inconnu.
    EXPECT_EQ(controlerEmployeur(cn(), "11111111"), ControleEmployeur::Existe);
    EXPECT_EQ(controlerEmployeur(cn(), "33333333"), ControleEmployeur::Inconnu);
    EXPECT_EQ(messageEmployeur(ControleEmployeur::Inconnu), "Ce numéro d'employeur n'éxiste pas");
    // The name and address are joined by five spaces; an employer without a row gives an empty
    // text.
    EXPECT_EQ(coordonneesEmployeur(cn(), das(), cle("11111111", 2019, 1)), "SARL BATIR     Alger");
    EXPECT_EQ(coordonneesEmployeur(cn(), das(), cle("22222222", 2020, 1)), "");
    env.executer("delete from employeur");
    EXPECT_EQ(controlerEmployeur(cn(), "11111111"), ControleEmployeur::AucunEmployeur);
    EXPECT_EQ(messageEmployeur(ControleEmployeur::AucunEmployeur), "Il n'y a pas d'employeur!");
}

} // namespace
