/*
 * Runs ControleLignesDas, the whole-file check before export, over declarations built in memory
 * with ligne and declaration. It reads the result: whether the file is accepted, the boxes it
 * would show in order, and the counts of valid SS numbers and of nationals with a usable account.
 * The parameterised cases change fields of one line and expect either acceptance, or a last
 * exclamation box with an exact text and title, with any information notices coming before it. The
 * remaining tests cover file-wide rules: an absent employee, the 90 % account rate, the declared
 * number of valid SS numbers, and stopping at the first faulty line.
 */
#include <QLocale>
#include <gtest/gtest.h>

#include "core/AideFenetresReference.h"
#include "das/ControleLignesDas.h"
#include "platform/ParametresRegionaux.h"
#include "LignesDasEnMemoire.h"

using namespace das_memoire;

namespace {

// Expected texts are built from the same pieces the check prints, with its exact double spaces.
// Employe names the default line, and SansNumero names a line whose number is twelve zeros.
const QString Employe = "Numéro SS : " + numeroSS() + "  de l'employé  BENALI    AHMED";
const QString SansNumero = "Numéro SS : 000000000000  de l'employé  BENALI    AHMED";
const QString Notice = SansNumero
    + " n'est pas valide, il sera pris en charge , mais vous devez  vous rapprocher des services de la CNAS afin de "
      "réclamer son numéro de sécurité social ";
const QString Nationalite = numeroSS() + "   BENALI    AHMED";
const QString TitreNationalite = "Controle nationalité";

// A case is accepted exactly when refus is empty. An empty title is the default for refusals shown
// without one.
struct CasControle {
    const char* nom;
    Changements changements;   // of the one line
    QString refus;             // the last box when refused; "" when accepted
    QString titre = {};        // of the refusal
    QStringList notices = {};  // information boxes before it
};

class ControleUneLigne : public ::testing::TestWithParam<CasControle> {};

TEST_P(ControleUneLigne, ParLigne)
{
    const CasControle& c = GetParam();
    // The declaration holds only the changed line, so every box comes from that line.
    const ResultatControleDas r = ControleLignesDas(declaration({ligne(c.changements)}));
    EXPECT_EQ(r.accepte, c.refus.isEmpty());
    QStringList notices;
    // Only information boxes count as notices. The refusal is read separately, as the last box.
    for (const BoiteMontree& b : r.boites)
        if (b.icone() == IconeInformation)
            notices << b.texte;
    EXPECT_EQ(notices, c.notices);
    // On acceptance there are no boxes beyond the notices, and the single line counts as one valid
    // SS number, the notice cases included.
    if (c.refus.isEmpty()) {
        EXPECT_EQ(r.boites.size(), c.notices.size());
        EXPECT_EQ(r.ssValides, 1);
        return;
    }
    ASSERT_FALSE(r.boites.isEmpty());
    EXPECT_EQ(r.boites.last().texte, c.refus);
    EXPECT_EQ(r.boites.last().icone(), IconeExclamation);
    EXPECT_EQ(r.boites.last().titre, c.titre);
}

// A number of twelve zeros with an entry on 1 June 2019: the no-number line that passes with a
// notice. sansNumero lays other values over it, replacing the same keys.
const Changements Sans = {{"num_salarie", "000000000000"}, {"date_es", "2019-06-01"}};
Changements sansNumero(const Changements& autres)
{
    Changements c = Sans;
    for (const auto& [k, v] : autres)
        c[k] = v;
    return c;
}
// A foreigner with an accepted code and a birth certificate number that would refuse a national,
// showing that this check is skipped for foreigners.
const Changements Etranger = {{"etranger", "O"}, {"IdNat", "001"}, {"NumActeNaiss", "09999"}};
// Only the nationality fields change, so the birth certificate number stays the default one.
Changements etranger(const QVariant& code) { return {{"etranger", "O"}, {"IdNat", code}}; }

INSTANTIATE_TEST_SUITE_P(
    Das, ControleUneLigne,
    ::testing::Values(
        CasControle{"national_valide", {}, ""},
        // A: an SS number.
        CasControle{"onze_caracteres", {{"num_salarie", "85123456782"}},
                    "Numéro SS : 85123456782  de l'employé  BENALI    AHMED pas valide moins de 12 caractères"},
        CasControle{"annee_de_naissance_autre", {{"date_naiss", "1986-03-15"}},
                    Employe + " N° SS ou date de naissance non valide "},
        CasControle{"date_de_naissance_absente", {{"date_naiss", QVariant()}},
                    Employe + " N° SS ou date de naissance non valide "},
        // The key of 8512345678 is 26.
        CasControle{"cle_fausse", {{"num_salarie", "851234567827"}},
                    "Numéro SS : 851234567827  de l'employé  BENALI    AHMED N° SS ou date de naissance non valide "},
        CasControle{"chiffres_et_lettre_sans_cle", {{"num_salarie", "85123A567826"}},
                    "Numéro SS : 85123A567826  de l'employé  BENALI    AHMED N° SS ou date de naissance non valide "},
        CasControle{"acte_de_naissance_autre", {{"NumActeNaiss", "09999"}},
                    Employe + " N° SS ou N° acte naissance non valide "},
        CasControle{"acte_de_naissance_absent", {{"NumActeNaiss", QVariant()}},
                    Employe + " N° SS ou N° acte naissance non valide "},
        CasControle{"etranger_sans_controle_de_l_acte", Etranger, ""},
        // B: no SS number; only an entry in June of the campaign year passes.
        CasControle{"sans_numero_entree_le_1er_juin", Sans, "", "", {Notice}},
        CasControle{"sans_numero_entree_le_30_juin", sansNumero({{"date_es", "2019-06-30"}}), "", "", {Notice}},
        CasControle{"sans_numero_entree_le_31_mai", sansNumero({{"date_es", "2019-05-31"}}),
                    SansNumero + " n'est pas valide, veuillez le renseigner SVP"},
        CasControle{"sans_numero_entree_le_1er_juillet", sansNumero({{"date_es", "2019-07-01"}}),
                    SansNumero + " Date d'entrée incorrecte , veuillez la modifier SVP"},
        CasControle{"sans_numero_sortie", sansNumero({{"type_date_es", "S"}}),
                    SansNumero + " n'est pas valide, veuillez le renseigner SVP "},
        CasControle{"sans_numero_entree_sans_date", sansNumero({{"date_es", QVariant()}}),
                    SansNumero + " n'est pas valide, veuillez le renseigner SVP"},
        // C: the nationality of a foreigner.
        CasControle{"etranger_001", etranger("001"), ""},
        CasControle{"etranger_246", etranger("246"), ""},
        CasControle{"etranger_004", etranger("004"), "Code nationalité incorrect pour le salarié N°  :  " + Nationalite},
        CasControle{"etranger_247", etranger("247"), "Code nationalité incorrect pour le salarié N°  :  " + Nationalite},
        CasControle{"etranger_trois_blancs", etranger("   "),
                    "Code nationalité incorrect pour le salarié N°  :  " + Nationalite},
        CasControle{"etranger_code_absent", etranger(QVariant()),
                    "Code nationalité non spécifié  pour le salarié :   " + Nationalite, TitreNationalite},
        CasControle{"etranger_code_vide", etranger(""),
                    "Code nationalité non spécifié  pour le salarié :   " + Nationalite, TitreNationalite},
        // Only "N" makes a national: a lower-case n is a foreigner, whose
        // code 004 is refused.
        CasControle{"n_minuscule_etranger", {{"etranger", "n"}},
                    "Code nationalité incorrect pour le salarié N°  :  " + Nationalite}),
    [](const auto& info) { return std::string(info.param.nom); });

class ControleLignesDasTest : public ::testing::Test {
protected:
    // The French locale makes the rate in the refusal read with a decimal comma. It is set in the
    // constructor and restored in the destructor, once per test.
    ControleLignesDasTest() { ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France)); }
    ~ControleLignesDasTest() override { ParametresRegionaux::definirLocale(QLocale::system()); }
};

TEST_F(ControleLignesDasTest, SalarieAbsentRefuse)
{
    // Both lines are otherwise valid. The line flagged absent produces the single box, which names
    // the SS number and counter.
    LigneDas absent = ligne();
    absent.salariePresent = false;
    const ResultatControleDas r = ControleLignesDas(declaration({ligne(), absent}));
    EXPECT_FALSE(r.accepte);
    ASSERT_EQ(r.boites.size(), 1);
    EXPECT_TRUE(r.boites[0].texte.startsWith("La ligne du salarié Numéro SS : " + numeroSS() + " (compteur 1)"));
}

// Lines with (true) or without a usable account, all nationals.
DonneesDas nationaux(int avecCompte, int sansCompte)
{
    QList<LigneDas> lignes;
    for (int i = 0; i < avecCompte + sansCompte; ++i)
        lignes << ligne(i < avecCompte ? Changements{} : Changements{{"num_cpt_banc", "00000000000000000000"}});
    return declaration(lignes);
}

TEST_F(ControleLignesDasTest, TauxDeComptesAuSeuilDe90)
{
    // 9 of 10 is exactly 90 % and passes, so the threshold is inclusive. 8 of 9 is 800 / 9 =
    // 88.888…, shown as 88,89 with the French comma, and is refused.
    const ResultatControleDas neufSurDix = ControleLignesDas(nationaux(9, 1));
    EXPECT_TRUE(neufSurDix.accepte);
    EXPECT_EQ(neufSurDix.nationaux, 10);
    EXPECT_EQ(neufSurDix.nationauxAvecCompte, 9);

    const ResultatControleDas huitSurNeuf = ControleLignesDas(nationaux(8, 1));
    EXPECT_FALSE(huitSurNeuf.accepte);
    ASSERT_EQ(huitSurNeuf.boites.size(), 1);
    EXPECT_EQ(huitSurNeuf.boites[0].texte,
              "Votre fichier Présente un taux insuffisant de salariés avec un numéro de compte valide   : "
                  + FormatNombre(800.0 / 9, "## ###.00") + "   %, il sera refusé, veuillez le compéter SVP");
    EXPECT_TRUE(huitSurNeuf.boites[0].texte.contains("88,89   %"));
    EXPECT_EQ(huitSurNeuf.boites[0].icone(), IconeExclamation);
}

TEST_F(ControleLignesDasTest, UnCompteUtilisableSuffit)
{
    QString numero = "1234567";
    // A postal account followed by its own key. A line counts if it has either usable account, so
    // two lines of three qualify and 66.67 % is refused.
    const QString ccp = numero + CleCcp(numero);
    // A postal account alone, a bank account alone, then neither.
    const DonneesDas d = declaration({ligne({{"num_cpt_ccp", ccp}, {"num_cpt_banc", QVariant()}}),
                                      ligne({{"num_cpt_ccp", ""}}),
                                      ligne({{"num_cpt_ccp", QVariant()}, {"num_cpt_banc", "  "}})});
    const ResultatControleDas r = ControleLignesDas(d);
    EXPECT_EQ(r.nationaux, 3);
    EXPECT_EQ(r.nationauxAvecCompte, 2);
    EXPECT_FALSE(r.accepte);
}

TEST_F(ControleLignesDasTest, EtrangersHorsDuTauxDeComptes)
{
    QList<LigneDas> lignes;
    for (int i = 0; i < 3; ++i)
        lignes << ligne({{"etranger", "O"}, {"IdNat", "012"}, {"num_cpt_banc", QVariant()}});
    // With no nationals the rate is not applied, so three foreigners without a bank account are
    // accepted. Their SS numbers still count as valid.
    const ResultatControleDas r = ControleLignesDas(declaration(lignes));
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(r.nationaux, 0);
    EXPECT_EQ(r.ssValides, 3);
}

TEST_F(ControleLignesDasTest, NombreDeNumerosSSValidesEgalAuNombreDeclare)
{
    const QString refus = "Votre DAS doit contenir 100% des numéro SS valide, veuillez corriger SVP";
    // No line: a declared count of 0 passes, and the account rule is skipped.
    EXPECT_TRUE(ControleLignesDas(declaration({})).accepte);
    // A declared count of 1 with no lines: the refusal is the only box.
    DonneesDas unDeclare = declaration({});
    unDeclare.entete.totalSalarie = 1;
    ResultatControleDas r = ControleLignesDas(unDeclare);
    EXPECT_FALSE(r.accepte);
    EXPECT_EQ(r.boites.value(0).texte, refus);

    // The line without SS number that June lets through counts as valid.
    DonneesDas deux = declaration({ligne(), ligne(sansNumero({}))});
    r = ControleLignesDas(deux);
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(r.ssValides, 2);
    // Raising the declared count to 3 keeps the line's notice first and adds the refusal after it,
    // so the count is compared only after every line is checked.
    deux.entete.totalSalarie = 3;
    r = ControleLignesDas(deux);
    EXPECT_FALSE(r.accepte);
    ASSERT_EQ(r.boites.size(), 2);
    EXPECT_EQ(r.boites[0].texte, Notice);
    EXPECT_EQ(r.boites[1].texte, refus);
}

TEST_F(ControleLignesDasTest, LaPremiereLigneFautiveArreteLeControle)
{
    // The second line fails and the third would: only the second speaks, and
    // the notice of the first line was given before it.
    const ResultatControleDas r = ControleLignesDas(declaration(
        {ligne(sansNumero({})), ligne({{"NumActeNaiss", "00000"}}), ligne({{"num_salarie", "1"}})}));
    // The second line refuses and the third is never checked, so ssValides counts only the first
    // line.
    EXPECT_FALSE(r.accepte);
    ASSERT_EQ(r.boites.size(), 2);
    EXPECT_EQ(r.boites[0].texte, Notice);
    EXPECT_EQ(r.boites[1].texte, Employe + " N° SS ou N° acte naissance non valide ");
    EXPECT_EQ(r.ssValides, 1);
}

} // namespace
