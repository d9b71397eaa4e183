// The declaration rules on the DAC's own description: exact sums of currency
// amounts, the count of entries, and employer numbers and periods stored with
// or without their padding blanks.

#include <gtest/gtest.h>

#include "core/AideFenetresReference.h"
#include "dac/DeclarationDac.h"
#include "platform/JeuEnregistrements.h"
#include "support/Environnement.h"

using namespace reference;

namespace {

// Each test gets a fresh EnvironnementTest holding one employer, '11111111' (SARL BATIR, Alger),
// inserted by SetUp. The helpers add headers and lines by their keys only, so every column they do
// not name is left to the table's defaults.
class DeclarationDac : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.executer("insert into employeur (num_emp, rais_soc, adresse) values ('11111111', 'SARL BATIR', 'Alger')");
    }
    // Only the key is written; the declared Assiette and effectif columns are not set here.
    void entete(const QString& num, const QString& periode, int type)
    {
        env.executer("insert into Entete_Dac (NumEmployeur, Periode, Type_dac) values (?, ?, ?)", {num, periode, type});
    }
    // es defaults to "E", an entry line, and cpt_z is always 1.
    void ligne(const QString& numero, const QString& num, const QString& periode, int type, const QVariant& assiette,
               const QString& es = "E")
    {
        env.executer("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, type_es) "
                     "values (?, 1, ?, ?, ?, ?, ?)",
                     {numero, periode, type, num, assiette, es});
    }
    Connexion& cn() { return env.principale()->cn; }
    // Runs the query's SQL with its bound values and keeps the first column, the employee numbers.
    QStringList numeros(const RequeteLignes& r) { return premiereColonne(env, r.sql, r.valeurs); }
    EnvironnementTest env;
};

// Amounts that no binary fraction holds add up to the cent, however many.
TEST_F(DeclarationDac, TotauxExactsEnMonnaie)
{
    entete("11111111", "202001", 1);
    // Thirty entry lines of 0.1, numbered "1" plus i on 11 digits (i = 7 gives "100000000007").
    // The expected sum is 3.00 + 123456789.07 + 0.2 = 123456792.27 over 32 lines, of which 30 are
    // entries.
    for (int i = 0; i < 30; ++i)
        ligne(QStringLiteral("1%1").arg(i, 11, 10, QLatin1Char('0')), "11111111", "202001", 1, 0.1);
    ligne("200000000000", "11111111", "202001", 1, 123456789.07, "S");
    ligne("300000000000", "11111111", "202001", 1, 0.2, "S");
    const ResultatTotaux r = recalculerTotaux(cn(), declarationDac(), cleDac("11111111", "202001", 1));
    ASSERT_TRUE(r.reussi) << r.erreur.toStdString();
    EXPECT_EQ(r.montant, Monnaie::lire(QStringLiteral("123456792.27")));
    EXPECT_EQ(r.nombre, 32);
    // The header row reads assiette_calc|effectif_reel|Effectif_calc.
    EXPECT_EQ(rangees(env, "select assiette_calc, effectif_reel, Effectif_calc from Entete_Dac"),
              QStringList({"123456792.27|30|32"}));
    EXPECT_TRUE(totauxConcordent(*Monnaie::lire(QStringLiteral("123456792.27")), 32, r.montant, r.nombre));
}

// Only the lines of an entry, "E" exactly, count in effectif_reel; every
// line counts in Effectif_calc.
TEST_F(DeclarationDac, EffectifReelCompteLesEntreesSeules)
{
    entete("11111111", "202001", 1);
    ligne("100000000000", "11111111", "202001", 1, 10, "E");
    ligne("200000000000", "11111111", "202001", 1, 20, "S");
    // Lowercase "e" and the empty string are not entries, so only the lines at 125 and 129 count:
    // 2 entries among 5 lines, summing 10+20+30+40+50 = 150.
    ligne("300000000000", "11111111", "202001", 1, 30, "e");
    ligne("400000000000", "11111111", "202001", 1, 40, "");
    ligne("500000000000", "11111111", "202001", 1, 50, "E");
    ASSERT_TRUE(recalculerTotaux(cn(), declarationDac(), cleDac("11111111", "202001", 1)).reussi);
    EXPECT_EQ(rangees(env, "select assiette_calc, effectif_reel, Effectif_calc from Entete_Dac"), QStringList({"150|2|5"}));
}

// Employer numbers and periods match whether either side keeps its padding
// blanks: lines, totals, the delete guard, the numbering and the employer.
TEST_F(DeclarationDac, CorrespondanceSansBlancsFinaux)
{
    entete("11111111  ", "202001", 1);
    entete("11111111", "2020T1", 2);
    entete("22222222", "202001", 1);
    ligne("100000000000", "11111111", "202001", 1, 10);
    ligne("200000000000", "11111111    ", "202001", 1, 20, "S");
    ligne("300000000000", "11111111", "2020T1", 2, 5);
    ligne("400000000000", "22222222", "202001", 1, 7);

    // Three spellings of one key, padded on either side, must give the same results each time
    // round.
    for (const CleEntete& cle : {cleDac("11111111  ", "202001", 1), cleDac("11111111", "202001", 1),
                                 cleDac("11111111            ", "202001  ", 1)}) {
        // The 200 line matches despite its padded employer; the 300 line (type 2, 2020T1) and the
        // 400 line (other employer) do not.
        EXPECT_EQ(numeros(requeteLignes(declarationDac(), cle)), QStringList({"100000000000", "200000000000"}));
        EXPECT_EQ(numeros(requeteRechercheLignes(declarationDac(), cle, "2")), QStringList({"200000000000"}));
        const PresenceLignes p = presenceLignes(cn(), declarationDac(), cle);
        EXPECT_TRUE(p.lue && p.presentes);
        EXPECT_EQ(coordonneesEmployeur(cn(), declarationDac(), cle), "SARL BATIR     Alger");
        ASSERT_TRUE(recalculerTotaux(cn(), declarationDac(), cle).reussi);
        // Only the first header gets totals: 10 + 20 = 30, one entry because the 200 line is "S",
        // and two lines. The other headers keep empty totals. Repeating the recomputation for each
        // key leaves the same rows.
        EXPECT_EQ(rangees(env, "select NumEmployeur, Periode, Type_dac, assiette_calc, effectif_reel, Effectif_calc "
                               "from Entete_Dac order by rowid"),
                  QStringList({"11111111|202001|1|30|1|2", "11111111|2020T1|2|||", "22222222|202001|1|||"}));
    }
    EXPECT_FALSE(presenceLignes(cn(), declarationDac(), cleDac("11111111", "202001", 2)).presentes);

    // The existing type numbers for the padded employer in 202001 are {1}; the lowercase "2020t1"
    // still finds the type-2 header of 2020T1.
    const NumerosExistants n = numerosExistants(cn(), declarationDac(), {"11111111   ", "202001"});
    ASSERT_TRUE(n.lus);
    EXPECT_EQ(n.numeros, QList<int>({1}));
    EXPECT_EQ(numerosExistants(cn(), declarationDac(), {"11111111", "2020t1"}).numeros, QList<int>({2}));

    QString erreur;
    // An unknown employer gives nullopt without setting erreur, so absence is not reported as an
    // error.
    EXPECT_EQ(raisonSociale(cn(), "11111111  ", &erreur), std::optional<QString>("SARL BATIR"));
    EXPECT_EQ(raisonSociale(cn(), "33333333", &erreur), std::nullopt);
    EXPECT_TRUE(erreur.isEmpty());
}

} // namespace
