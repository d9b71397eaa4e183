/*
 * Exercises the employee entry checks through their public calls: verifierSaisie runs the checks
 * and returns a ResultatControle, conclureControle and Controle_Saisie turn that result into
 * message boxes and a yes/no outcome, and a few helpers read or count rows of the salarie table.
 * Each test starts from a complete, valid entry and changes one or a few fields, so that exactly
 * the check under test fires. ScriptBoites records every box shown while it is alive and plays
 * back scripted answers, which lets a test assert the exact texts, styles and titles. The database
 * tests open a real file in a temporary folder and build the delivered schema before each test.
 */
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/Schema.h"
#include "employees/Controle_Saisie.h"
#include "platform/BoiteMessage.h"
#include "platform/Connexion.h"

namespace {

// Fixed "today" handed to every check through options(), so that the age limits give the same
// answer whatever day the tests run.
const QDate Aujourdhui(2024, 6, 1);

// A national with an SS number who passes every check without a warning:
// born in 1985 ("85..."), birth certificate 01234 (digits 3-6 of the SS number
// and 10-14 of the NIN), key 26.
SaisieSalarie saisieValide()
{
    // Every field a blocking check reads is filled with an accepted value, so a test that spoils
    // one field sees that field's refusal and no earlier one.
    SaisieSalarie s;
    s.numSS = QStringLiteral("8512345678");
    s.cle = QStringLiteral("26");
    s.dateNaissance = QStringLiteral("15/03/1985");
    s.numActeNaiss = QStringLiteral("01234");
    s.codeNationalite = QStringLiteral("004");
    s.nin = QStringLiteral("123456789012345678");
    s.communeChoisie = true;
    s.profession = QStringLiteral("MACON");
    s.nom = QStringLiteral("BENALI");
    s.prenom = QStringLiteral("AHMED");
    s.nomMere = QStringLiteral("SAIDI");
    s.prenomMere = QStringLiteral("FATIMA");
    s.prenomPere = QStringLiteral("MOHAMED");
    s.adresse = QStringLiteral("12 RUE DES FRERES BOUZID");
    s.sexeChoisi = true;
    s.telephone = QStringLiteral("0550123456");
    s.codePostal = QStringLiteral("16000");
    return s;
}

// A foreigner as the window shows him: birth certificate and NIN in zeros,
// no commune.
SaisieSalarie etrangerValide()
{
    // Starts from the national entry and changes only what a foreign employee needs, so the
    // foreign cases differ from the national ones only by these fields.
    SaisieSalarie s = saisieValide();
    s.etranger = true;
    s.numActeNaiss = QStringLiteral("00000");
    s.nin = QString(18, QLatin1Char('0'));
    s.communeChoisie = false;
    s.codeNationalite = QStringLiteral("012");
    return s;
}

// Builds the options with the fixed date; with no Connexion the checks that read the salarie table
// are not run, as the tests without a database rely on.
OptionsControle options(VarianteControle v = VarianteControle::Creation, Connexion* cn = nullptr)
{
    OptionsControle o;
    o.variante = v;
    o.cn = cn;
    o.aujourdhui = Aujourdhui;
    return o;
}

// Warnings are joined with carriage returns alone; the expected texts below are built from this
// constant so that a stray LF would show as a mismatch.
const QString CR = QStringLiteral("\r");

} // namespace

// --- The blocking chain, in its order ---------------------------------------------

struct CasBloquant {
    // Case name, reused as the generated test name by the lambda at the end of the instantiation,
    // so it must be a valid identifier and unique within the list.
    const char* nom;
    // Applied to a fresh valid entry; it must break exactly one check, or the one that comes first
    // in the chain is the one reported.
    std::function<void(SaisieSalarie&)> modifier;
    VarianteControle variante;
    // Which check refused the entry; the remaining fields are what that refusal must report and
    // show.
    ControleSalarie controle;
    QString message;
    ChampSalarie champ;
    int style;
    QString titre;
};

// Parameterised over the blocking cases; each instance checks both the computed refusal and the
// single box it produces.
class ChaineBloquante : public ::testing::TestWithParam<CasBloquant> {};

TEST_P(ChaineBloquante, BloqueSurLePremierControleEnEchec)
{
    const CasBloquant& cas = GetParam();
    ScriptBoites boites;
    SaisieSalarie s = saisieValide();
    // The modifier runs after the valid entry is built, so lambdas that replace the whole entry
    // (the foreign cases) still start from a known state.
    cas.modifier(s);
    // No connection is passed, so only the checks that need no table run here.
    const ResultatControle r = verifierSaisie(s, options(cas.variante));
    EXPECT_EQ(r.controle, cas.controle);
    EXPECT_EQ(r.message, cas.message);
    EXPECT_EQ(r.champ, cas.champ);
    EXPECT_EQ(r.style, cas.style);
    EXPECT_EQ(r.titre, cas.titre);

    // Shown, the refusal is that one box and nothing else.
    boites.vider();
    // conclureControle must report the entry as not accepted and show the refusal alone, even
    // though verifierSaisie itself may already have shown boxes; those are cleared just above.
    EXPECT_FALSE(conclureControle(r));
    ASSERT_EQ(boites.boites().size(), 1);
    EXPECT_EQ(boites.derniere().texte, cas.message);
    EXPECT_EQ(boites.derniere().style, cas.style);
    // An empty title in the result means the box falls back to the application title, which is why
    // most cases leave the title blank.
    EXPECT_EQ(boites.derniere().titre, cas.titre.isEmpty() ? TitreApplication : cas.titre);
}

namespace {
// Box styles are bit flags: a button set OR an icon. Most refusals use the exclamation icon; the
// birth certificate ones use the information icon.
const int Excl = BoutonOK | IconeExclamation;
const int Info = BoutonOK | IconeInformation;
const auto Creation = VarianteControle::Creation;
const auto Modification = VarianteControle::Modification;
const QString MsgNom = QStringLiteral("Veuillez saisir le nom de l'employé SVP !");
const QString MsgNationalite = QStringLiteral("Veuillez choisir la nationalité SVP !");
// The message text is kept exactly as the code produces it, spacing and accents included, because
// the comparison is exact.
const QString MsgNationaux = QStringLiteral(
    "Nationalité choisie autre que algérienne pour personnel nationaux , veuillez réctifier SVP !");
const QString MsgAnnee = QStringLiteral(
    "Pas de concordance entre le numéro SS et la l'année de naissance, veuillez corriger SVP!");

// Without SS number, so that the birth year alone can move.
void sansNumero(SaisieSalarie& s, const QString& date)
{
    // With the empty SS number and the "00" key, the SS number's year, key and birth certificate
    // checks are skipped, so the date checks can be reached with any birth year.
    s.numSS = NumeroSSVide;
    s.cle = QStringLiteral("00");
    s.dateNaissance = date;
}
} // namespace

// Cases are listed in the order the checks run; each one assumes every check before it passes on
// the valid entry.
INSTANTIATE_TEST_SUITE_P(
    Controles, ChaineBloquante,
    ::testing::Values(
        CasBloquant{"LongueurSS", [](SaisieSalarie& s) { s.numSS = QStringLiteral("851234567 "); }, Creation,
                    ControleSalarie::LongueurNumeroSS,
                    QStringLiteral("la taille du numéro SS, sans la clés de control  est égal à 10!"),
                    ChampSalarie::NumeroSS, Excl, {}},
        CasBloquant{"SSVideDeBlancs", [](SaisieSalarie& s) { s.numSS = QString(10, QLatin1Char(' ')); }, Creation,
                    ControleSalarie::LongueurNumeroSS,
                    QStringLiteral("la taille du numéro SS, sans la clés de control  est égal à 10!"),
                    ChampSalarie::NumeroSS, Excl, {}},
        CasBloquant{"AnneeSS", [](SaisieSalarie& s) { s.dateNaissance = QStringLiteral("15/03/1986"); }, Creation,
                    ControleSalarie::NumeroSSAnnee, MsgAnnee, ChampSalarie::NumeroSS, Excl,
                    QStringLiteral("Controle sasie")},
        // The SS number's year is checked before the date itself.
        CasBloquant{"DateVideAvecSS", [](SaisieSalarie& s) { s.dateNaissance = QStringLiteral("__/__/____"); },
                    Creation, ControleSalarie::NumeroSSAnnee, MsgAnnee, ChampSalarie::NumeroSS, Excl,
                    QStringLiteral("Controle sasie")},
        CasBloquant{"ActeVide", [](SaisieSalarie& s) { s.numActeNaiss = QStringLiteral("_____"); }, Creation,
                    ControleSalarie::ActeObligatoire, QStringLiteral("Numéro d'acte de naissance est obligatoire !"),
                    ChampSalarie::Aucun, Info, {}},
        CasBloquant{"ActeZeros", [](SaisieSalarie& s) { s.numActeNaiss = QStringLiteral("00000"); }, Creation,
                    ControleSalarie::ActeObligatoire, QStringLiteral("Numéro d'acte de naissance est obligatoire !"),
                    ChampSalarie::Aucun, Info, {}},
        CasBloquant{"ActeModification", [](SaisieSalarie& s) { s.numActeNaiss = QStringLiteral("00000"); },
                    Modification, ControleSalarie::ActeObligatoire,
                    QStringLiteral("Numéro d'acte de naissance non fournie, il est obligatoire pour la DAC Nominatif !"),
                    ChampSalarie::Aucun, Info, {}},
        CasBloquant{"ActeEtSS", [](SaisieSalarie& s) { s.numActeNaiss = QStringLiteral("01235"); }, Creation,
                    ControleSalarie::ActeNumeroSS,
                    QStringLiteral("Le numéro d'acte de naissance ou numéro SS erroné, veuillez revérifier SVP !"),
                    ChampSalarie::Aucun, Excl, {}},
        CasBloquant{"Cle", [](SaisieSalarie& s) { s.cle = QStringLiteral("27"); }, Creation,
                    ControleSalarie::CleNumeroSS,
                    QStringLiteral("Numéro SS ou clés de controle incorrecte, Veuillez corriger SVP!!!"),
                    ChampSalarie::NumeroSS, Excl, QStringLiteral("control de clés SS")},
        CasBloquant{"CleVide", [](SaisieSalarie& s) { s.cle = QStringLiteral("  "); }, Creation,
                    ControleSalarie::CleNumeroSS,
                    QStringLiteral("Numéro SS ou clés de controle incorrecte, Veuillez corriger SVP!!!"),
                    ChampSalarie::NumeroSS, Excl, QStringLiteral("control de clés SS")},
        CasBloquant{"SansNationalite", [](SaisieSalarie& s) { s.codeNationalite.clear(); }, Creation,
                    ControleSalarie::NationaliteChoisie, MsgNationalite, ChampSalarie::Aucun, Excl, {}},
        // The modification window checks the nationality after the national
        // checks: a national without one gets the national message.
        CasBloquant{"SansNationaliteModification", [](SaisieSalarie& s) { s.codeNationalite.clear(); },
                    Modification, ControleSalarie::NationaliteNationale, MsgNationaux, ChampSalarie::Aucun, Excl, {}},
        CasBloquant{"EtrangerSansNationaliteModification",
                    [](SaisieSalarie& s) {
                        s = etrangerValide();
                        s.codeNationalite.clear();
                    },
                    Modification, ControleSalarie::NationaliteChoisie, MsgNationalite, ChampSalarie::Aucun, Excl, {}},
        CasBloquant{"NationalEtranger", [](SaisieSalarie& s) { s.codeNationalite = QStringLiteral("012"); },
                    Creation, ControleSalarie::NationaliteNationale, MsgNationaux, ChampSalarie::Aucun, Excl, {}},
        CasBloquant{"Commune", [](SaisieSalarie& s) { s.communeChoisie = false; }, Creation,
                    ControleSalarie::CommuneChoisie,
                    QStringLiteral("Veuillez sélectionner la commune de naissance SVP!"), ChampSalarie::Commune, Excl,
                    {}},
        CasBloquant{"EtrangerAlgerien",
                    [](SaisieSalarie& s) {
                        s = etrangerValide();
                        s.codeNationalite = QStringLiteral("004");
                    },
                    Creation, ControleSalarie::NationaliteEtrangere,
                    QStringLiteral("Erreur, nationalité algérienne choisie pour personnel etranger , veuillez "
                                   "réctifier SVP !"),
                    ChampSalarie::Aucun, Excl, {}},
        CasBloquant{"Profession", [](SaisieSalarie& s) { s.profession = QStringLiteral(" ABCD   "); }, Creation,
                    ControleSalarie::Profession,
                    QStringLiteral("la taille autorisée pour la fonction est de 5 caractères au minimum !"),
                    ChampSalarie::Profession, Excl, {}},
        CasBloquant{"NomVide", [](SaisieSalarie& s) { s.nom = QStringLiteral("   "); }, Creation,
                    ControleSalarie::NomSaisi, MsgNom, ChampSalarie::Nom, Excl, {}},
        CasBloquant{"NomChiffres", [](SaisieSalarie& s) { s.nom = QStringLiteral("BEN4LI"); }, Creation,
                    ControleSalarie::NomAlphabetique,
                    QStringLiteral("le nom de l'employé ne peut contenir que des caractères alphabétiques !"),
                    ChampSalarie::Nom, Excl, {}},
        // The first name's refusal repeats the surname's message.
        CasBloquant{"PrenomVide", [](SaisieSalarie& s) { s.prenom.clear(); }, Creation, ControleSalarie::PrenomSaisi,
                    MsgNom, ChampSalarie::Prenom, Excl, {}},
        CasBloquant{"PrenomPoint", [](SaisieSalarie& s) { s.prenom = QStringLiteral("A.HMED"); }, Creation,
                    ControleSalarie::PrenomAlphabetique,
                    QStringLiteral("le prénom de l'employé ne peut contenir que des caractères alphabétiques !"),
                    ChampSalarie::Prenom, Excl, {}},
        CasBloquant{"DateImpossible", [](SaisieSalarie& s) { s.dateNaissance = QStringLiteral("31/02/1985"); },
                    Creation, ControleSalarie::DateNaissance,
                    QStringLiteral("Veuillez Saisir une Date de naissance Correcte SVP!!!"),
                    ChampSalarie::DateNaissance, Excl, {}},
        CasBloquant{"DateVideSansSS", [](SaisieSalarie& s) { sansNumero(s, QStringLiteral("__/__/____")); },
                    Creation, ControleSalarie::DateNaissance,
                    QStringLiteral("Veuillez Saisir une Date de naissance Correcte SVP!!!"),
                    ChampSalarie::DateNaissance, Excl, {}},
        CasBloquant{"Age15", [](SaisieSalarie& s) { sansNumero(s, QStringLiteral("01/01/2009")); }, Creation,
                    ControleSalarie::AgeMinimum,
                    QStringLiteral("Salarié de moins de 16 ans, veuillez saisir une date de naissance valide SVP"),
                    ChampSalarie::DateNaissance, Excl, {}},
        CasBloquant{"Age86", [](SaisieSalarie& s) { sansNumero(s, QStringLiteral("31/12/1938")); }, Creation,
                    ControleSalarie::AgeMaximum,
                    QStringLiteral(" Cette Date de Naissance est trop Ancienne, Veuillez Saisir une Date Valide SVP!!!"),
                    ChampSalarie::DateNaissance, Excl, {}},
        CasBloquant{"Sexe", [](SaisieSalarie& s) { s.sexeChoisi = false; }, Creation, ControleSalarie::Sexe,
                    QStringLiteral("Veuillez indiquer le sexe de ce salarié SVP!"), ChampSalarie::Sexe, Excl, {}}),
    [](const ::testing::TestParamInfo<CasBloquant>& info) { return std::string(info.param.nom); });

// An accepted case only needs a name and the change; success means no refusal, no warning and no
// box.
struct CasAccepte {
    const char* nom;
    std::function<void(SaisieSalarie&)> modifier;
};

class SaisieAcceptee : public ::testing::TestWithParam<CasAccepte> {};

TEST_P(SaisieAcceptee, PasseSansBlocage)
{
    ScriptBoites boites;
    SaisieSalarie s = saisieValide();
    GetParam().modifier(s);
    // Default options: creation mode, no connection, fixed date.
    const ResultatControle r = verifierSaisie(s, options());
    EXPECT_FALSE(r.bloque()) << r.message.toStdString();
    // The warnings text is printed on failure so that an unexpected warning is readable in the
    // test log.
    EXPECT_TRUE(r.avertissements.isEmpty()) << r.avertissements.toStdString();
    EXPECT_TRUE(boites.boites().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Controles, SaisieAcceptee,
    ::testing::Values(
        CasAccepte{"Valide", [](SaisieSalarie&) {}},
        // Without SS number: no key and no birth certificate checked.
        CasAccepte{"SansNumeroNiActe",
                   [](SaisieSalarie& s) {
                       // The birth certificate and NIN are left empty or zeroed too, showing that
                       // neither is required once the SS number is absent.
                       sansNumero(s, QStringLiteral("15/03/1985"));
                       s.numActeNaiss = QStringLiteral("_____");
                       s.nin = QString(18, QLatin1Char('0'));
                   }},
        // A foreigner skips the birth certificate, the NIN and the commune.
        CasAccepte{"Etranger", [](SaisieSalarie& s) { s = etrangerValide(); }},
        CasAccepte{"Age16", [](SaisieSalarie& s) { sansNumero(s, QStringLiteral("31/12/2008")); }},
        CasAccepte{"Age85", [](SaisieSalarie& s) { sansNumero(s, QStringLiteral("01/01/1939")); }},
        CasAccepte{"NinZeros", [](SaisieSalarie& s) { s.nin = QString(18, QLatin1Char('0')); }},
        CasAccepte{"EmailValide", [](SaisieSalarie& s) { s.email = QStringLiteral("  a.b@c.dz "); }},
        CasAccepte{"TelephoneParDefaut", [](SaisieSalarie& s) { s.telephone = QStringLiteral("0000000000"); }},
        CasAccepte{"AdresseSurDeuxLignes",
                   [](SaisieSalarie& s) { s.adresse = QStringLiteral("12 RUE DES\r\nFRERES"); }}),
    [](const ::testing::TestParamInfo<CasAccepte>& info) { return std::string(info.param.nom); });

// --- Warnings --------------------------------------------------------------------

struct CasAvertissement {
    // Case name used as the generated test name.
    const char* nom;
    std::function<void(SaisieSalarie&)> modifier;
    // The full accumulated warnings text, separators included.
    QString avertissements;
    // Texts of the boxes shown at once while checking, apart from the final warnings box; empty
    // when the warning is only accumulated.
    QStringList boitesImmediates;
};

class Avertissements : public ::testing::TestWithParam<CasAvertissement> {};

TEST_P(Avertissements, SontCumulesDansUnSeulTexte)
{
    const CasAvertissement& cas = GetParam();
    ScriptBoites boites;
    SaisieSalarie s = saisieValide();
    cas.modifier(s);
    // Warnings never block: the result must stay unblocked whatever the warnings.
    const ResultatControle r = verifierSaisie(s, options());
    EXPECT_FALSE(r.bloque()) << r.message.toStdString();
    EXPECT_EQ(r.avertissements, cas.avertissements);
    // Compares texts and their order, so an extra or missing immediate box fails the case.
    EXPECT_EQ(boites.textes(), cas.boitesImmediates);
}

// Each warning except the NIN one is wrapped as CR + text + CR, so two consecutive warnings are
// separated by two CRs, as the ParentsVides and Plusieurs cases show.
INSTANTIATE_TEST_SUITE_P(
    Controles, Avertissements,
    ::testing::Values(
        // The NIN warning opens the text with a single CR after it, and the
        // NIN's other checks are skipped.
        CasAvertissement{"NinIncomplet", [](SaisieSalarie& s) { s.nin = QStringLiteral("12345678901234____"); },
                         QStringLiteral("Le Numéro d'Identification National : NIN est Incorrecte") + CR,
                         {}},
        CasAvertissement{"NinEtActe", [](SaisieSalarie& s) { s.nin = QStringLiteral("123456789999995678"); },
                         CR + QStringLiteral("Pas de concordance entre le NIn et le numéro de l'acte de naissance !") + CR,
                         {}},
        CasAvertissement{"ParentsVides",
                         [](SaisieSalarie& s) {
                             s.nomMere = QStringLiteral("  ");
                             s.prenomMere.clear();
                             s.prenomPere.clear();
                         },
                         CR + QStringLiteral("le nom de la mère de l'employé n'est pas saisi !") + CR + CR
                             + QStringLiteral("le prénom de la mère de l'employé n'est pas saisi!") + CR + CR
                             + QStringLiteral("le prénom du père de l'employé n'est pas saisi !") + CR,
                         {}},
        CasAvertissement{"ParentsChiffres",
                         [](SaisieSalarie& s) {
                             s.nomMere = QStringLiteral("SA1DI");
                             s.prenomMere = QStringLiteral("F.");
                             s.prenomPere = QStringLiteral("M,");
                         },
                         CR + QStringLiteral("le nom de la mère de l'employé ne peut contenir que des caractères alphabétiques !")
                             + CR + CR
                             + QStringLiteral("le prénom de la mère de l'employé ne peut contenir que des caractères alphabétiques !")
                             + CR + CR
                             + QStringLiteral("le prénom du père de l'employé ne peut contenir que des caractères alphabétiques !")
                             + CR,
                         {}},
        CasAvertissement{"AdresseCourte", [](SaisieSalarie& s) { s.adresse = QStringLiteral("  RUE X        "); },
                         CR + QStringLiteral("Le champ adresse doit contenir 15 caractères au minimum !") + CR,
                         {}},
        CasAvertissement{"Email", [](SaisieSalarie& s) { s.email = QStringLiteral("ab.dz"); },
                         CR + QStringLiteral("Format du mail incorrecte !") + CR,
                         {QStringLiteral("EMail incorrecte, manque du caractère '@' !!")}},
        // An empty telephone is always tested, and refused.
        CasAvertissement{"TelephoneVide", [](SaisieSalarie& s) { s.telephone = QStringLiteral("__________"); },
                         CR + QStringLiteral("Format du Telephone incorrecte !") + CR,
                         {QStringLiteral("Vous devez compléter le numéro de télephone SVP, ne laissez pas de "
                                         "caractère '_'   !")}},
        CasAvertissement{"CodePostal", [](SaisieSalarie& s) { s.codePostal = QStringLiteral("16A0"); },
                         CR + QStringLiteral("Code postal incorrect !") + CR, {QStringLiteral("Code postal incorrect!")}},
        CasAvertissement{"Plusieurs",
                         [](SaisieSalarie& s) {
                             // Three warnings at once: the NIN warning comes first and opens the
                             // text without a leading CR, then the father's first name, then the
                             // address.
                             s.nin = QString(18, QLatin1Char('_'));
                             s.prenomPere.clear();
                             s.adresse = QStringLiteral("ALGER");
                         },
                         QStringLiteral("Le Numéro d'Identification National : NIN est Incorrecte") + CR + CR
                             + QStringLiteral("le prénom du père de l'employé n'est pas saisi !") + CR + CR
                             + QStringLiteral("Le champ adresse doit contenir 15 caractères au minimum !") + CR,
                         {}}),
    [](const ::testing::TestParamInfo<CasAvertissement>& info) { return std::string(info.param.nom); });

// Controle_Saisie shows the warnings in one box, then asks whether to save anyway; the answer
// decides acceptance, and no field is designated for focus.
TEST(ConclusionControle, AfficheLesAvertissementsPuisPoseUneQuestion)
{
    SaisieSalarie s = saisieValide();
    s.adresse = QStringLiteral("ALGER");
    for (const int reponse : {RepOui, RepNon}) {
        ScriptBoites boites;
        // Scripted answers are consumed in order: OK for the warnings box, then the yes/no answer
        // under test.
        boites.repondre({RepOK, reponse});
        const IssueControle issue = Controle_Saisie(s, options());
        EXPECT_EQ(issue.accepte, reponse == RepOui);
        EXPECT_EQ(issue.champ, ChampSalarie::Aucun);
        // Exactly two boxes: the warnings and the question, nothing else.
        ASSERT_EQ(boites.boites().size(), 2);
        EXPECT_EQ(boites.boites()[0].texte,
                  CR + QStringLiteral("Le champ adresse doit contenir 15 caractères au minimum !") + CR);
        EXPECT_EQ(boites.boites()[1].texte,
                  QStringLiteral("Des erreurs existent pour cet affilié, voulez vous tous de même enregistrer "
                                 "l'affiliation de cet employé ?"));
        // The question uses the yes/no buttons alone, without icon flags.
        EXPECT_EQ(boites.boites()[1].style, int(BoutonsOuiNon));
    }
}

TEST(ConclusionControle, UnBlocageApresDesAvertissementsNeMontreQueLeBlocage)
{
    // Warnings and immediate boxes are produced first, then the missing sex blocks; the expected
    // texts show that only the refusal reaches the user.
    ScriptBoites boites;
    SaisieSalarie s = saisieValide();
    s.nin = QString(18, QLatin1Char('_'));
    s.nomMere.clear();
    s.codePostal = QStringLiteral("X");     // an immediate box, shown before the refusal
    s.sexeChoisi = false;
    const IssueControle issue = Controle_Saisie(s, options());
    EXPECT_FALSE(issue.accepte);
    // The blocking check's field is returned so the window can move focus to it.
    EXPECT_EQ(issue.champ, ChampSalarie::Sexe);
    EXPECT_EQ(boites.textes(), QStringList{QStringLiteral("Veuillez indiquer le sexe de ce salarié SVP!")});
}

// With a clean entry Controle_Saisie accepts without any box or question.
TEST(ConclusionControle, SansAvertissementRienNEstAffiche)
{
    ScriptBoites boites;
    const IssueControle issue = Controle_Saisie(saisieValide(), options());
    EXPECT_TRUE(issue.accepte);
    EXPECT_TRUE(boites.boites().isEmpty());
}

// In modification mode an entry without SS number first gets an information box, then a yes/no
// question whose answer decides acceptance.
TEST(ConclusionControle, ModificationSansNumeroDemandeDAbord)
{
    SaisieSalarie s = saisieValide();
    sansNumero(s, QStringLiteral("15/03/1985"));
    for (const int reponse : {RepOui, RepNon}) {
        ScriptBoites boites;
        // OK for the information box, then the answer to the question.
        boites.repondre({RepOK, reponse});
        const IssueControle issue = Controle_Saisie(s, options(Modification));
        EXPECT_EQ(issue.accepte, reponse == RepOui);
        ASSERT_EQ(boites.boites().size(), 2);
        EXPECT_EQ(boites.boites()[0].texte,
                  QStringLiteral("Il est préférable d'affecté à cet employé son numéro de sécurité sociale!"));
        EXPECT_EQ(boites.boites()[0].style, Info);
        EXPECT_EQ(boites.boites()[1].texte,
                  QStringLiteral("Voulez vous effectuer ces changements pour cet employé, même sans numéro SS ?"));
        // The question has the question icon and the second button as default, so pressing Enter
        // answers no.
        EXPECT_EQ(boites.boites()[1].style, BoutonsOuiNon | IconeQuestion | BoutonDefaut2);
    }
    // The creation window asks nothing of the kind.
    ScriptBoites boites;
    // The same entry in creation mode is accepted silently.
    EXPECT_TRUE(Controle_Saisie(s, options(Creation)).accepte);
    EXPECT_TRUE(boites.boites().isEmpty());
}

// --- What reads salarie --------------------------------------------------------------

class ControleBase : public ::testing::Test {
protected:
    // Each test gets a fresh database file in its own temporary folder, so rows inserted by one
    // test never reach another.
    void SetUp() override
    {
        ASSERT_TRUE(cn.ouvrirOuCreer(dossier.filePath(QStringLiteral("das.db"))));
        // The delivered schema must exist before any insert; the connection's last error is
        // printed if it fails.
        ASSERT_TRUE(Schema::creerBaseLivree(cn)) << cn.derniereErreur().toStdString();
    }
    // Inserts one salarie row with only the columns the checks read; empty QString arguments are
    // bound as they are for ccp and bank account.
    void ajouter(const QString& num, int cpt, const QString& nom, const QString& prenom, const QString& date,
                 const QString& nin, const QString& ccp = QString(), const QString& banc = QString())
    {
        ASSERT_TRUE(cn.executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom, prenom, date_naiss, NIN, "
                                               "num_cpt_ccp, num_cpt_banc) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                                {num, cpt, nom, prenom, date, nin, ccp, banc}))
            << cn.derniereErreur().toStdString();
    }
    // Declared before cn and so destroyed after it, which keeps the folder alive while the
    // connection still uses the file.
    QTemporaryDir dossier;
    // Named connection, so it does not collide with other connections opened by the test run.
    Connexion cn{QStringLiteral("controle_saisie_test")};
};

// A NIN already held by another employee shows an immediate box and also goes into the warnings,
// without blocking.
TEST_F(ControleBase, NinDejaAffecteAvertitSansBloquer)
{
    ajouter(QStringLiteral("851234567826"), 1, QStringLiteral("D'ALI"), QStringLiteral("KARIM"),
            QStringLiteral("1985-03-15"), QStringLiteral("123456789012345678"));
    // The stored surname's apostrophe appears unchanged in the message; surname and first name are
    // placed between runs of three spaces.
    const QString attendu = QStringLiteral("Le numéro NIN en cours est déja affecté à un autre employé !   D'ALI   KARIM"
                                           "   , Veuillez rectifier SVP !");
    ScriptBoites boites;
    const ResultatControle r = verifierSaisie(saisieValide(), options(Creation, &cn));
    EXPECT_FALSE(r.bloque());
    EXPECT_EQ(boites.textes(), QStringList{attendu});
    EXPECT_EQ(boites.derniere().style, Excl);
    // The same text that was shown is accumulated, wrapped in CRs like the other warnings.
    EXPECT_EQ(r.avertissements, CR + attendu + CR);
}

// The other holder of the NIN is ignored when surname, first name and birth date match the entry;
// the surname is compared ignoring case and trailing blanks, as "benali " matches "BENALI".
TEST_F(ControleBase, NinDuMemeEmployeOuDeLEmployeModifieNEstPasSignale)
{
    // The same person typed again: same surname, first name and birth date.
    ajouter(QStringLiteral("851234567826"), 1, QStringLiteral("BENALI"), QStringLiteral("AHMED"),
            QStringLiteral("1985-03-15"), QStringLiteral("123456789012345678"));
    ScriptBoites boites;
    SaisieSalarie s = saisieValide();
    s.nom = QStringLiteral("benali ");
    EXPECT_TRUE(verifierSaisie(s, options(Creation, &cn)).avertissements.isEmpty());

    // The employee being modified keeps his NIN when his name changes.
    s.nom = QStringLiteral("BENALLI");
    // A changed surname no longer matches the stored row, so without an exclusion the NIN is
    // reported as taken.
    OptionsControle o = options(Modification, &cn);
    EXPECT_FALSE(verifierSaisie(s, o).avertissements.isEmpty());
    boites.vider();
    // Excluding the row's key (SS number and counter) removes the employee being modified from the
    // search, so no warning and no box.
    o.exclure = CleSalarie{QStringLiteral("851234567826"), 1};
    EXPECT_TRUE(verifierSaisie(s, o).avertissements.isEmpty());
    EXPECT_TRUE(boites.boites().isEmpty());
}

// A NIN still holding underscores raises only the format warning; the table is not searched, so
// the stored row with the same underscores causes no duplicate box.
TEST_F(ControleBase, NinIncompletNInterrogePasLaTable)
{
    ajouter(QStringLiteral("851234567826"), 1, QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("1985-03-15"),
            QString(18, QLatin1Char('_')));
    ScriptBoites boites;
    SaisieSalarie s = saisieValide();
    s.nin = QString(18, QLatin1Char('_'));
    EXPECT_EQ(verifierSaisie(s, options(Creation, &cn)).avertissements,
              QStringLiteral("Le Numéro d'Identification National : NIN est Incorrecte") + CR);
    EXPECT_TRUE(boites.boites().isEmpty());
}

TEST_F(ControleBase, NumeroEtCompteurs)
{
    // With no row, the first counter for employees without number is 1.
    EXPECT_EQ(prochainCptZSansNumero(cn), 1);
    ajouter(NumeroSalarieVide, 1, QStringLiteral("A"), QStringLiteral("B"), {}, {});
    ajouter(NumeroSalarieVide, 4, QStringLiteral("C"), QStringLiteral("D"), {}, {});
    ajouter(QStringLiteral("851234567826"), 9, QStringLiteral("E"), QStringLiteral("F"), {}, {});
    // Only the unnumbered rows count: counters 1 and 4 give 4 + 1 = 5, while the numbered row's 9
    // is ignored.
    EXPECT_EQ(prochainCptZSansNumero(cn), 5);

    EXPECT_TRUE(numeroSalarieExiste(cn, QStringLiteral("851234567826")));
    EXPECT_FALSE(numeroSalarieExiste(cn, QStringLiteral("851234567827")));
    // A '%' in the searched number is matched literally, not as a pattern, so it finds nothing.
    EXPECT_FALSE(numeroSalarieExiste(cn, QStringLiteral("8512345678%")));
    // The row with this number has counter 9; excluding that exact key leaves no other row with
    // the number.
    EXPECT_FALSE(numeroSalarieExiste(cn, QStringLiteral("851234567826"), CleSalarie{QStringLiteral("851234567826"), 9}));
    // Excluding a key that matches no row changes nothing, so the number is still found.
    EXPECT_TRUE(numeroSalarieExiste(cn, QStringLiteral("851234567826"), CleSalarie{QStringLiteral("851234567826"), 1}));
}

// compteAffecteAutre reports an account as held by someone else only when a row has that account
// and both its surname and first name differ from the ones given.
TEST_F(ControleBase, CompteAffecteAUnAutre)
{
    ajouter(QStringLiteral("851234567826"), 1, QStringLiteral("BENALI"), QStringLiteral("AHMED"), {}, {},
            QStringLiteral("123456768"), QStringLiteral("00112345678901234561"));
    struct Cas {
        ColonneCompte colonne;
        QString compte, nom, prenom;
        bool attendu;
    };
    // Traced against the stored row BENALI AHMED: SAIDI KARIM differs on both and is reported; a
    // match on either name, in any case, is not; an unknown account, a '%' pattern or an account
    // sought in the other column finds nothing.
    const QList<Cas> cas = {
        {ColonneCompte::Ccp, QStringLiteral("123456768"), QStringLiteral("SAIDI"), QStringLiteral("KARIM"), true},
        {ColonneCompte::Ccp, QStringLiteral("123456768"), QStringLiteral("BENALI"), QStringLiteral("KARIM"), false},
        {ColonneCompte::Ccp, QStringLiteral("123456768"), QStringLiteral("SAIDI"), QStringLiteral("AHMED"), false},
        {ColonneCompte::Ccp, QStringLiteral("123456768"), QStringLiteral("saidi"), QStringLiteral("ahmed"), false},
        {ColonneCompte::Ccp, QStringLiteral("99999"), QStringLiteral("SAIDI"), QStringLiteral("KARIM"), false},
        {ColonneCompte::Ccp, QStringLiteral("12345%"), QStringLiteral("SAIDI"), QStringLiteral("KARIM"), false},
        {ColonneCompte::Bancaire, QStringLiteral("00112345678901234561"), QStringLiteral("SAIDI"),
         QStringLiteral("KARIM"), true},
        {ColonneCompte::Bancaire, QStringLiteral("123456768"), QStringLiteral("SAIDI"), QStringLiteral("KARIM"), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(compteAffecteAutre(cn, c.colonne, c.compte, c.nom, c.prenom), c.attendu)
            << c.compte.toStdString() << " " << c.nom.toStdString() << " " << c.prenom.toStdString();
    // Excluding the holder's own key hides the only row, so the account is not reported even for a
    // different name.
    EXPECT_FALSE(compteAffecteAutre(cn, ColonneCompte::Ccp, QStringLiteral("123456768"), QStringLiteral("SAIDI"),
                                    QStringLiteral("KARIM"), CleSalarie{QStringLiteral("851234567826"), 1}));
}

// lireNationalites returns code and label pairs sorted by code, not by insertion order, with
// trailing blanks removed from the label.
TEST_F(ControleBase, NationalitesDansLOrdreDeLeurCode)
{
    ASSERT_TRUE(cn.executer(QStringLiteral("CREATE TABLE Nationalite (ID char(3), Libelle char(40))")));
    // Rows are inserted out of order and one label carries a trailing space, so both the sort and
    // the trimming are exercised.
    for (const auto& [id, libelle] : QList<QPair<QString, QString>>{
             {QStringLiteral("012"), QStringLiteral("TUNISIENNE ")},
             {QStringLiteral("004"), QStringLiteral("ALGERIENNE")},
             {QStringLiteral("001"), QStringLiteral("AFGHANE")}})
        ASSERT_TRUE(cn.executer(QStringLiteral("insert into Nationalite values (?, ?)"), {id, libelle}));
    const auto liste = lireNationalites(cn);
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0], qMakePair(QStringLiteral("001"), QStringLiteral("AFGHANE")));
    EXPECT_EQ(liste[1], qMakePair(QStringLiteral("004"), QStringLiteral("ALGERIENNE")));
    EXPECT_EQ(liste[2], qMakePair(QStringLiteral("012"), QStringLiteral("TUNISIENNE")));
}

// --- Shared rules of the saves ------------------------------------------------------------

TEST(ReglesEnregistrement, CompteBancaire)
{
    // Default text used when the bank account is left empty or blank.
    const QString vingtZeros(20, QLatin1Char('0'));
    struct Cas {
        QString texte;
        QString parDefaut;
        DefautCompteBancaire defaut;
    };
    // An all-blank mask or an empty text becomes twenty zeros, and twenty zeros pass; a partly
    // filled mask is reported incomplete, and a partly typed number is kept as typed.
    const QList<Cas> cas = {
        {QString(20, QLatin1Char('_')), vingtZeros, DefautCompteBancaire::Incomplet},
        {QString(), vingtZeros, DefautCompteBancaire::Aucun},
        {vingtZeros, vingtZeros, DefautCompteBancaire::Aucun},
        {QStringLiteral("0000____________0000"), vingtZeros, DefautCompteBancaire::Incomplet},
        {QStringLiteral("00112345678901______"), QStringLiteral("00112345678901______"), DefautCompteBancaire::Incomplet},
        {QStringLiteral("00112345678901234561"), QStringLiteral("00112345678901234561"), DefautCompteBancaire::Aucun},
        {QStringLiteral("00112345678901234562"), QStringLiteral("00112345678901234562"), DefautCompteBancaire::Cle97},
        {QStringLiteral("00710000000000000035"), QStringLiteral("00710000000000000035"), DefautCompteBancaire::CompteRip},
        // The mod-97 refusal comes before the postal one.
        {QStringLiteral("00710000000000000036"), QStringLiteral("00710000000000000036"), DefautCompteBancaire::Cle97},
    };
    // Both calls take the same raw text, so the default text and the check are independent of each
    // other.
    for (const Cas& c : cas) {
        EXPECT_EQ(compteBancaireParDefaut(c.texte), c.parDefaut) << c.texte.toStdString();
        EXPECT_EQ(controlerCompteBancaire(c.texte), c.defaut) << c.texte.toStdString();
    }
}

// nettoyerCcp strips separators and leading zeros, and controlerCcp judges the raw text as given.
TEST(ReglesEnregistrement, NettoyageEtControleCcp)
{
    struct Cas {
        QString texte;
        QString nettoye;
        DefautCcp defaut;
    };
    // Traced: "00-1234567/68" loses its dash, slash and leading zeros to give "123456768", but the
    // raw text is refused for its format; "000" and "ABCDE" clean to empty; 21 digits are too
    // long.
    const QList<Cas> cas = {
        {QString(), QString(), DefautCcp::Aucun},
        // The save cleans the text before it checks it; uncleaned, it is refused.
        {QStringLiteral("1234567 68"), QStringLiteral("123456768"), DefautCcp::Format},
        {QStringLiteral("00-1234567/68"), QStringLiteral("123456768"), DefautCcp::Format},
        {QStringLiteral("123456768"), QStringLiteral("123456768"), DefautCcp::Aucun},
        {QStringLiteral("123456769"), QStringLiteral("123456769"), DefautCcp::Cle},
        {QStringLiteral("1234"), QStringLiteral("1234"), DefautCcp::Format},
        {QStringLiteral("000"), QString(), DefautCcp::Format},
        {QStringLiteral("ABCDE"), QString(), DefautCcp::Format},
        {QStringLiteral("123456789012345678901"), QStringLiteral("123456789012345678901"), DefautCcp::Format},
        // Twenty digits keep their leading zeros: a postal RIP.
        {QStringLiteral("00710000000000000035"), QStringLiteral("00710000000000000035"), DefautCcp::Aucun},
        {QStringLiteral("00710000000000000036"), QStringLiteral("00710000000000000036"), DefautCcp::Rip},
        {QStringLiteral("00112345678901234561"), QStringLiteral("00112345678901234561"), DefautCcp::Rip},
    };
    // An empty text passes both calls, so an empty CCP is allowed.
    for (const Cas& c : cas) {
        EXPECT_EQ(nettoyerCcp(c.texte), c.nettoye) << c.texte.toStdString();
        EXPECT_EQ(controlerCcp(c.texte), c.defaut) << c.texte.toStdString();
    }
}
