/*
 * Checks controlerLignesDac, which takes a declaration of DAC lines and a table of commune codes
 * and returns a ResultatControleDac: an accepte flag, the message boxes (boites) to show, and
 * counts of nationals with and without a usable account. Each case builds its declaration from the
 * default line of LignesDacEnMemoire, altered by a Changements map of field name to value; a null
 * QVariant stands for an empty database field. The AvecLocale fixture sets the French locale for
 * the test's lifetime, so rates print with a decimal comma. Parameterised suites cover one-line
 * refusals and accounts shared between lines; fixed tests cover the empty declaration, refusal
 * order, the account rate and the NIN notice.
 */
#include <QLocale>
#include <gtest/gtest.h>

#include "dac/ControleDacExport.h"
#include "platform/ParametresRegionaux.h"
#include "LignesDacEnMemoire.h"

using namespace dac_memoire;

namespace {

// The spaces are part of the expected wording, so this suffix is concatenated as is onto many
// refusal texts below.
const QString NonValide = "   est non valide, veuillez rectifier SVP !";
const QString Identite = "le numéro de sécurité sociale de l'employé BENALI   AHMED";
// The default line's SS number, read once at static initialisation; refusals about the default
// line quote it.
const QString Numero = numeroSS();
const QString TitreNationalite = "Controle nationalité";

class AvecLocale : public ::testing::Test {
protected:
    // Set before each test body so that FormatNombre writes a comma, as in "88,89"; without it the
    // rate texts would not match.
    AvecLocale() { ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France)); }
    // Restores the system locale so that later tests in the same binary are not run under French
    // formatting.
    ~AvecLocale() override { ParametresRegionaux::definirLocale(QLocale::system()); }
};

// Keeps the boxes' texts in their display order, so comparing with a QStringList checks both the
// number of boxes and their order.
QStringList textes(const ResultatControleDac& r)
{
    QStringList t;
    for (const BoiteMontree& b : r.boites)
        t << b.texte;
    return t;
}

// --- One line: tests 1 to 13, the commune and the nationality ----------------------

struct CasLigne {
    const char* nom;
    // Keys left out keep the default line's values; null variants clear a field.
    Changements changements;   // of the one line
    QString refus;             // "" when accepted
    // Empty for every case except a missing nationality, whose box carries TitreNationalite.
    QString titre = {};        // of the refusal
};

class ControleLigneDac : public AvecLocale, public ::testing::WithParamInterface<CasLigne> {};

// One line per case: it is accepted exactly when refus is empty, and otherwise yields a single
// exclamation box with the expected text and title.
TEST_P(ControleLigneDac, PremierEchec)
{
    const CasLigne& c = GetParam();
    const ResultatControleDac r = controlerLignesDac(declaration({ligne(c.changements)}), communes());
    EXPECT_EQ(r.accepte, c.refus.isEmpty());
    if (c.refus.isEmpty()) {
        EXPECT_EQ(textes(r), QStringList());
        return;
    }
    // ASSERT rather than EXPECT, because the next lines index boites[0].
    ASSERT_EQ(r.boites.size(), 1);
    EXPECT_EQ(r.boites[0].texte, c.refus);
    EXPECT_EQ(r.boites[0].icone(), IconeExclamation);
    EXPECT_EQ(r.boites[0].titre, c.titre);
}

// Marks the line as a foreigner with nationality code 012, a code inside the accepted range of 1
// to 246.
const Changements Etranger = {{"etranger", "O"}, {"IdNat", "012"}};
// Copies Etranger and lays the case's changes over it; a key in both takes the case's value.
Changements etranger(const Changements& autres)
{
    Changements c = Etranger;
    for (const auto& [k, v] : autres)
        c[k] = v;
    return c;
}

// The lambda names each instance after nom, so names must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Dac, ControleLigneDac,
    ::testing::Values(
        CasLigne{"national_valide", {}, ""},
        CasLigne{"etranger_valide", Etranger, ""},
        // 1: the SS number.
        CasLigne{"sans_numero_ss", {{"NumSalarie", "000000000000"}}, Identite + "  est obligatoire !"},
        CasLigne{"etranger_sans_numero_ss", etranger({{"NumSalarie", "000000000000"}}), Identite + "  est obligatoire !"},
        // 2: twelve characters.
        CasLigne{"onze_caracteres", {{"NumSalarie", "85123456782"}}, Identite + "  est non valide !"},
        // 3: the birth year.
        CasLigne{"annee_de_naissance_autre", {{"date_naiss", "1986-03-15"}},
                 Identite + "  ne concorde pas avec sa date de naissance  !"},
        CasLigne{"date_de_naissance_nulle_refusee_par_13", {{"date_naiss", QVariant()}},
                 "La date de naissance de l'employé  numéro :  " + Numero + NonValide},
        CasLigne{"date_de_naissance_qui_n_en_est_pas_une", {{"date_naiss", "xx/xx/1985"}},
                 "La date de naissance de l'employé  numéro :  " + Numero + NonValide},
        // 4 and 5: a national's birth certificate.
        CasLigne{"acte_nul", {{"NumActeNaiss", QVariant()}},
                 "le numéro de l'acte de naissance de l'employé BENALI   AHMED  est obligatoire  !"},
        CasLigne{"acte_vide", {{"NumActeNaiss", ""}}, Identite + "  ou le numéro de l'acte de naissance est non valide  !"},
        CasLigne{"acte_autre", {{"NumActeNaiss", "09999"}}, Identite + "  ou le numéro de l'acte de naissance est non valide  !"},
        CasLigne{"etranger_sans_acte", etranger({{"NumActeNaiss", QVariant()}}), ""},
        // 6 to 10: the names, shown as stored.
        CasLigne{"nom_blanc", {{"nom", "   "}}, "Le Nom de l'employé  numéro :  " + Numero + NonValide},
        CasLigne{"prenom_nul", {{"prenom", QVariant()}}, "Le prenom de l'employé  numéro :  " + Numero + NonValide},
        CasLigne{"prenom_blanc", {{"prenom", "  "}}, "Le Prenom de l'employé  numéro :  " + Numero + NonValide},
        CasLigne{"prenom_du_pere", {{"PrenomPere", ""}}, "Le prenom du pére de l'employé  numéro :  " + Numero + NonValide},
        CasLigne{"nom_de_la_mere", {{"NomMere", QVariant()}},
                 "Le Nom de la mére de l'employé  numéro :  " + Numero + NonValide},
        CasLigne{"prenom_de_la_mere", {{"PrenomMere", " "}},
                 "Le prenom de la Mére de l'employé  numéro :  " + Numero + NonValide},
        CasLigne{"nom_et_prenom_blancs_dans_l_identite", {{"NumSalarie", "000000000000"}, {"nom", " X "}},
                 "le numéro de sécurité sociale de l'employé  X    AHMED  est obligatoire !"},
        // 11 and 12: profession and address, trimmed.
        CasLigne{"profession_nulle", {{"profes", QVariant()}}, "La profession de l'employé  numéro :  " + Numero + NonValide},
        CasLigne{"profession_de_4", {{"profes", " MACO "}},
                 "La profession de l'employé  numéro :  " + Numero
                     + "   est non valide (Moins de 5 caractères ! ) , veuillez rectifier SVP !"},
        CasLigne{"profession_de_5", {{"profes", "  MACON  "}}, ""},
        CasLigne{"adresse_nulle", {{"adresse", QVariant()}}, "L'adresse de l'employé  numéro :  " + Numero + NonValide},
        CasLigne{"adresse_de_14", {{"adresse", "12 RUE DES ORM"}},
                 "L'adresse de l'employé  numéro :  " + Numero
                     + "   est non valide (Moins de 15 caractères ! ) , veuillez rectifier SVP !"},
        CasLigne{"adresse_de_15", {{"adresse", " 12 RUE DES ORME "}}, ""},
        // A national's commune of birth, before the nationality.
        CasLigne{"commune_hors_table", {{"CommuneNaiss", "9999"}, {"IdNat", ""}}, "Le champ commune de naissance est obligatoire !"},
        CasLigne{"commune_nulle", {{"CommuneNaiss", QVariant()}}, "Le champ commune de naissance est obligatoire !"},
        CasLigne{"etranger_sans_commune", etranger({{"CommuneNaiss", QVariant()}}), ""},
        // A national's nationality code: 1 to 246.
        CasLigne{"nationalite_vide", {{"IdNat", ""}},
                 "Code nationalité non spécifié  pour l'employé :   " + Numero + "   BENALI    AHMED", TitreNationalite},
        CasLigne{"nationalite_nulle", {{"IdNat", QVariant()}},
                 "Code nationalité non spécifié  pour l'employé :   " + Numero + "   BENALI    AHMED", TitreNationalite},
        CasLigne{"nationalite_000", {{"IdNat", "000"}},
                 "Code nationalité incorrect pour le salarié N°  :  " + Numero + "   BENALI    AHMED"},
        CasLigne{"nationalite_247", {{"IdNat", "247"}},
                 "Code nationalité incorrect pour le salarié N°  :  " + Numero + "   BENALI    AHMED"},
        CasLigne{"nationalite_sans_chiffres", {{"IdNat", "ABC"}},
                 "Code nationalité incorrect pour le salarié N°  :  " + Numero + "   BENALI    AHMED"},
        CasLigne{"nationalite_012", {{"IdNat", "012"}}, ""},
        CasLigne{"nationalite_246", {{"IdNat", "246"}}, ""},
        CasLigne{"etranger_sans_nationalite", etranger({{"IdNat", QVariant()}}), ""}),
    [](const auto& info) { return std::string(info.param.nom); });

// Fixed tests that share only the French locale.
class ControleDac : public AvecLocale {};

TEST_F(ControleDac, SansLigneOuSalarieAbsent)
{
    // An empty declaration is refused with one box and has no lines to check.
    ResultatControleDac r = controlerLignesDac(declaration({}), communes());
    EXPECT_FALSE(r.accepte);
    EXPECT_EQ(textes(r), QStringList({"Pas de DAC nominative a exporté, veuillez reverifier SVP !"}));

    // A line whose employee has left the register is named, never skipped.
    LigneDac absent = ligne({{"NumSalarie", numeroSS("9012345678")}});
    // Marks the line's employee as missing from the register; the first, valid line then gives no
    // box, and the refusal names only the absent one.
    absent.salariePresent = false;
    r = controlerLignesDac(declaration({ligne(), absent}), communes());
    EXPECT_FALSE(r.accepte);
    EXPECT_EQ(textes(r), QStringList({"La ligne du salarié Numéro SS : " + numeroSS("9012345678")
                                      + " (compteur 1) n'a pas de salarié correspondant dans le fichier des salariés : "
                                        "créez ce salarié ou supprimez sa ligne DAC SVP"}));
}

TEST_F(ControleDac, LePremierEchecCacheLesSuivants)
{
    // The second line fails on its blank name and the third lacks an SS number, yet only the
    // second line's box appears: checking stops at the first failure.
    const ResultatControleDac r = controlerLignesDac(
        declaration({ligne(), ligne({{"nom", ""}}), ligne({{"NumSalarie", "000000000000"}})}), communes());
    EXPECT_EQ(textes(r), QStringList({"Le Nom de l'employé  numéro :  " + Numero + NonValide}));
}

TEST_F(ControleDac, CodesDesCommunes)
{
    // A 1601 commune code appears in the table; lookups match after trimming blanks, and neither
    // the empty string nor the prefix "160" matches.
    const CodesCommunes c = communes();
    EXPECT_TRUE(c.contient("1601"));
    EXPECT_TRUE(c.contient(" 1601 "));
    EXPECT_FALSE(c.contient(""));
    EXPECT_FALSE(c.contient("160"));
}

// --- The share of nationals with a usable account ------------------------------------

// n lines of one national, avecCompte of them with his valid bank account
// and the others without any account, plus foreigners without account.
DonneesDac nationaux(int n, int avecCompte, int etrangers = 0)
{
    // Each line uses the default line; only the bank account field changes.
    QList<LigneDac> lignes;
    for (int i = 0; i < n; ++i)
        lignes << ligne(i < avecCompte ? Changements{} : Changements{{"num_cpt_banc", QVariant()}});
    for (int i = 0; i < etrangers; ++i)
        lignes << ligne({{"etranger", "O"}, {"IdNat", "012"}, {"num_cpt_banc", QVariant()}});
    return declaration(lignes);
}

// Builds the expected refusal for a rate in percent; the assertion at the end of TauxDeComptes
// pins its format, 800/9 giving "88,89".
QString refusTaux(double taux)
{
    return "Votre fichier risque d'être retourné pour cause de taux de salarié avec N° Compte  insuffisant : "
        + FormatNombre(taux, "## ###.00") + "   %";
}

TEST_F(ControleDac, TauxDeComptes)
{
    struct Cas {
        int n, avecCompte, etrangers;
        bool accepte;
    };
    // The limit lies at 90 %: 9 of 10 (foreigners aside), 18 of 20 and 1 of 1 pass; 8 of 9 (88.89
    // %), 17 of 20 (85 %) and 0 of 1 are refused; 0 nationals with 3 foreigners pass.
    for (const Cas& c : {Cas{10, 9, 5, true}, Cas{9, 8, 0, false}, Cas{1, 1, 0, true}, Cas{1, 0, 0, false},
                         Cas{0, 0, 3, true}, Cas{20, 18, 0, true}, Cas{20, 17, 0, false}}) {
        const ResultatControleDac r = controlerLignesDac(nationaux(c.n, c.avecCompte, c.etrangers), communes());
        EXPECT_EQ(r.accepte, c.accepte) << c.n << ' ' << c.avecCompte;
        EXPECT_EQ(r.nationaux, c.n);
        EXPECT_EQ(r.nationauxAvecCompte, c.avecCompte);
        if (!c.accepte) {
            ASSERT_EQ(r.boites.size(), 1);
            // Recomputes the rate the same way; this is reached only for refused cases, where n is
            // at least 1, so there is no division by zero.
            EXPECT_EQ(r.boites[0].texte, refusTaux(c.avecCompte * 100.0 / c.n));
            // Rate refusals show the critical icon, unlike line refusals, which show the
            // exclamation icon.
            EXPECT_EQ(r.boites[0].icone(), IconeCritique);
        }
    }
    EXPECT_EQ(refusTaux(800.0 / 9), "Votre fichier risque d'être retourné pour cause de taux de salarié avec N° Compte  "
                                    "insuffisant :  88,89   %");
}

// Just below 90 %, the rate is refused even though its two decimals read 90.
TEST_F(ControleDac, TauxJusteSousNonanteArrondiANonante)
{
    // 18000 of 20001 is 89.9955 %, which two decimals show as 90,00; it is still refused, so the
    // limit is compared against the unrounded rate.
    const ResultatControleDac r = controlerLignesDac(nationaux(20001, 18000), communes());
    EXPECT_FALSE(r.accepte);
    EXPECT_EQ(textes(r), QStringList({refusTaux(1800000.0 / 20001)}));
    EXPECT_TRUE(textes(r)[0].contains("90,00"));
}

// A national counts as having an account when either the CCP or the bank account is usable; a
// faulty CCP does not spoil a valid bank account.
TEST_F(ControleDac, CompteUtilisable)
{
    struct Cas {
        const char* nom;
        QVariant ccp, banque;
        bool utilisable;
    };
    // A postal account of 5 to 19 characters ends with the key of what
    // precedes it.
    QString ccp = "12345678";
    // CleCcp gives the key of the eight digits, and the valid CCP case is those digits followed by
    // that key.
    const QString cleCcp = CleCcp(ccp);
    for (const Cas& c : {Cas{"banque_valide", QVariant(), "00112345678901234561", true},
                         Cas{"ccp_valide", "12345678" + cleCcp, QVariant(), true},
                         Cas{"ccp_faux_banque_valide", "1234567800", "00112345678901234561", true},
                         Cas{"ccp_de_zeros_banque_valide", "00000000", "00112345678901234561", true},
                         Cas{"banque_fausse", QVariant(), "00112345678901234562", false},
                         Cas{"banque_de_zeros", QVariant(), "00000000000000000000", false},
                         Cas{"aucun", "", "", false}}) {
        const ResultatControleDac r =
            controlerLignesDac(declaration({ligne({{"num_cpt_ccp", c.ccp}, {"num_cpt_banc", c.banque}})}), communes());
        EXPECT_EQ(r.nationauxAvecCompte, c.utilisable ? 1 : 0) << c.nom;
    }
}

// --- The NIN notice -----------------------------------------------------------------------

QString noticeNin(double part)
{
    // Same number format as refusTaux; the notice's wording is fixed, whatever the rate that
    // triggered it.
    return "Votre fichier présente un taux élevé de non renseignement du NIN  et supérieur à 30%   : "
        + FormatNombre(part, "## ###.00") + "   %";
}

TEST_F(ControleDac, NoticeNin)
{
    struct Cas {
        const char* nom;
        // entreesSansNin entries get a NIN made of underscores, entreesNinNul get a null NIN, the
        // rest keep the default; sortiesSansNin are exits with an underscore NIN.
        int entrees, entreesSansNin, sortiesSansNin, entreesNinNul;
        QStringList boites;
    };
    // 7 unfilled NIN among 10 entries triggers the notice and 6 of 10 does not; exits are not
    // counted, a null NIN does not add to the unfilled ones, and 2 of 2 shows 100.
    for (const Cas& c : {Cas{"sept_sur_dix", 10, 7, 0, 0, {noticeNin(70)}},
                         Cas{"six_sur_dix", 10, 6, 0, 0, {}},
                         Cas{"sorties_ne_comptent_pas", 3, 0, 7, 0, {}},
                         Cas{"nin_nul_non_compte", 10, 6, 0, 4, {}},
                         Cas{"toutes", 2, 2, 0, 0, {noticeNin(100)}}}) {
        QList<LigneDac> lignes;
        for (int i = 0; i < c.entrees; ++i)
            lignes << ligne(i < c.entreesSansNin ? Changements{{"NIN", "12345678901234567_"}}
                            : i < c.entreesSansNin + c.entreesNinNul ? Changements{{"NIN", QVariant()}}
                                                                      : Changements{});
        for (int i = 0; i < c.sortiesSansNin; ++i)
            lignes << ligne({{"NIN", "__________________"}, {"type_es", "S"}});
        const ResultatControleDac r = controlerLignesDac(declaration(lignes), communes());
        // The notice refuses nothing: the checks go on to the accounts.
        EXPECT_TRUE(r.accepte) << c.nom;
        EXPECT_EQ(textes(r), c.boites) << c.nom;
        // The notice, when present, uses the information icon.
        for (const BoiteMontree& b : r.boites)
            EXPECT_EQ(b.icone(), IconeInformation);
    }
}

TEST_F(ControleDac, NoticeNinPuisRefusDeComptes)
{
    // Both lines are entries with an unfilled NIN, and they keep the default bank account under
    // two different names, so the duplicate check fails after the notice.
    const ResultatControleDac r = controlerLignesDac(
        declaration({ligne({{"NIN", "1_"}}), ligne({{"nom", "KACI"}, {"NIN", "2_"}})}), communes());
    EXPECT_FALSE(r.accepte);
    // The notice comes first and stays in the list when a later refusal sets accepte to false.
    EXPECT_EQ(textes(r), QStringList({noticeNin(100),
                                      "Numéro de compte bancaire : 00112345678901234561  , affecté en double, veuillez "
                                      "réctifier dans la table salarié SVP"}));
}

// --- The four passes over shared accounts ------------------------------------------------

struct CasDouble {
    const char* nom;
    // Changes applied on top of etrangerAvec's foreigner fields.
    Changements premier, second;   // two foreigners' lines
    // The account label and number only; the shared suffix is added in the test body.
    QString refus;                 // "" when accepted
};

class ComptesEnDouble : public AvecLocale, public ::testing::WithParamInterface<CasDouble> {};

// Foreigners take no part in the share of accounts, and every pass takes
// them.
LigneDac etrangerAvec(const Changements& changements)
{
    // Clears the bank account so that only the accounts a case sets can collide, and uses
    // foreigners so that the account rate cannot refuse the declaration.
    Changements c = {{"etranger", "O"}, {"IdNat", "012"}, {"num_cpt_banc", QVariant()}};
    for (const auto& [k, v] : changements)
        c[k] = v;
    return ligne(c);
}

TEST_P(ComptesEnDouble, Passes)
{
    const CasDouble& c = GetParam();
    const ResultatControleDac r =
        controlerLignesDac(declaration({etrangerAvec(c.premier), etrangerAvec(c.second)}), communes());
    EXPECT_EQ(r.accepte, c.refus.isEmpty());
    if (c.refus.isEmpty()) {
        EXPECT_EQ(textes(r), QStringList());
        return;
    }
    ASSERT_EQ(r.boites.size(), 1);
    // Every duplicate refusal is its account's label followed by the same suffix.
    EXPECT_EQ(r.boites[0].texte, c.refus + "  , affecté en double, veuillez réctifier dans la table salarié SVP");
    EXPECT_EQ(r.boites[0].icone(), IconeCritique);
}

// A different first name, which makes the second line another person for the duplicate passes.
const Changements Autre = {{"prenom", "KARIM"}};
// base is taken by value, so the shared Autre map is never changed.
Changements avec(Changements base, const Changements& autres)
{
    for (const auto& [k, v] : autres)
        base[k] = v;
    return base;
}

INSTANTIATE_TEST_SUITE_P(
    Dac, ComptesEnDouble,
    ::testing::Values(
        CasDouble{"ccp_meme_personne", {{"num_cpt_ccp", "1234567"}}, {{"num_cpt_ccp", "1234567"}}, ""},
        CasDouble{"ccp_meme_personne_blancs_autour", {{"num_cpt_ccp", "1234567"}},
                  {{"num_cpt_ccp", "1234567"}, {"nom", " BENALI "}}, ""},
        CasDouble{"ccp_autre_prenom", {{"num_cpt_ccp", "1234567"}}, avec(Autre, {{"num_cpt_ccp", "1234567"}}),
                  "Numéro de compte CCP : 1234567"},
        CasDouble{"ccp_autre_date_de_naissance", {{"num_cpt_ccp", "1234567"}},
                  {{"num_cpt_ccp", "1234567"}, {"date_naiss", "1985-03-16"}}, "Numéro de compte CCP : 1234567"},
        CasDouble{"ccp_differents", {{"num_cpt_ccp", "1234567"}}, avec(Autre, {{"num_cpt_ccp", "1234568"}}), ""},
        CasDouble{"ccp_vides", {{"num_cpt_ccp", ""}}, avec(Autre, {{"num_cpt_ccp", ""}}), ""},
        // Pass 1 has no exempt value.
        CasDouble{"ccp_de_zeros", {{"num_cpt_ccp", "00000"}}, avec(Autre, {{"num_cpt_ccp", "00000"}}),
                  "Numéro de compte CCP : 00000"},
        CasDouble{"banque_autre_personne", {{"num_cpt_banc", "00112345678901234561"}},
                  avec(Autre, {{"num_cpt_banc", "00112345678901234561"}}),
                  "Numéro de compte bancaire : 00112345678901234561"},
        CasDouble{"banque_de_zeros", {{"num_cpt_banc", "00000000000000000000"}},
                  avec(Autre, {{"num_cpt_banc", "00000000000000000000"}}), ""},
        // Passes 3 and 4: the 17-character tail of 20-character accounts.
        CasDouble{"banques_memes_17_derniers", {{"num_cpt_banc", "00112345678901234561"}},
                  avec(Autre, {{"num_cpt_banc", "00212345678901234561"}}), "Numéro de compte bancaire : 12345678901234561"},
        CasDouble{"banques_memes_17_derniers_meme_personne", {{"num_cpt_banc", "00112345678901234561"}},
                  {{"num_cpt_banc", "00212345678901234561"}}, ""},
        CasDouble{"banques_de_19_caracteres", {{"num_cpt_banc", "0112345678901234561"}},
                  avec(Autre, {{"num_cpt_banc", "0212345678901234561"}}), ""},
        CasDouble{"banques_queue_de_zeros", {{"num_cpt_banc", "00100000000000000000"}},
                  avec(Autre, {{"num_cpt_banc", "00200000000000000000"}}), ""},
        CasDouble{"rip_memes_17_derniers", {{"num_cpt_ccp", "00799999999999999999"}},
                  avec(Autre, {{"num_cpt_ccp", "00899999999999999999"}}), "Numéro de compte CCP - RIP : 99999999999999999"},
        CasDouble{"rip_queue_de_zeros", {{"num_cpt_ccp", "00700000000000000000"}},
                  avec(Autre, {{"num_cpt_ccp", "00800000000000000000"}}), ""}),
    [](const auto& info) { return std::string(info.param.nom); });

// Every row of an account is compared with the first person seen with it.
TEST_F(ControleDac, TroisLignesDUnCompte)
{
    // a and b share a CCP but differ in first name; autre has its own CCP and a third name.
    const LigneDac a = etrangerAvec({{"num_cpt_ccp", "1234567"}});
    const LigneDac b = etrangerAvec({{"num_cpt_ccp", "1234567"}, {"prenom", "KARIM"}});
    const LigneDac autre = etrangerAvec({{"num_cpt_ccp", "7654321"}, {"prenom", "SAMIR"}});
    // In every order, with repeats of a and another account in between, the shared CCP gives
    // exactly one box.
    for (const QList<LigneDac>& lignes : {QList<LigneDac>{a, a, b}, QList<LigneDac>{b, autre, a, a},
                                          QList<LigneDac>{a, autre, b}}) {
        const ResultatControleDac r = controlerLignesDac(declaration(lignes), communes());
        EXPECT_EQ(textes(r), QStringList({"Numéro de compte CCP : 1234567  , affecté en double, veuillez réctifier dans "
                                          "la table salarié SVP"}));
    }
    // Two copies of the same person around another account pass.
    EXPECT_TRUE(controlerLignesDac(declaration({a, autre, a}), communes()).accepte);
}

} // namespace
