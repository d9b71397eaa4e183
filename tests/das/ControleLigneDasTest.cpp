/*
 * Runs the entry checks of one DAS line as table-driven cases. Each case starts from saisieValide,
 * applies one or more Modification closures, and compares the verdict's check, its question and
 * whether it blocks. Adding a line (controlerAjoutLigneDas) reads a temporary database that SetUp
 * fills with register rows and existing lines, so the employee, counter and existing-line checks
 * have data to find. Changing a line (controlerModificationLigneDas) and the key check
 * (controlerCleLigneDas) run without a database. Each suite sets the C locale so that wages parse
 * and questions format the same on every machine, and puts back the system locale afterwards.
 */
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/Main1.h"
#include "core/Schema.h"
#include "das/ControleLigneDas.h"
#include "das/DeclarationDas.h"
#include "platform/BoiteMessage.h"
#include "platform/Connexion.h"
#include "platform/ParametresRegionaux.h"

// The entry checks of a DAS line, in the campaign 2020 (1 July 2019 to
// 30 June 2020) of the principal DAS of employer 11111111.

namespace {

using C = ControleLigneDas;
using Modification = std::function<void(SaisieLigneDas&)>;

// The campaign year given to both checks. A date on or after 1 July 2020 falls after the campaign,
// as the SortieLe1erJuilletDeLAnnee and JuilletDeLAnnee cases show.
const int Annee = 2020;
const QString Dupont = QStringLiteral("1200000000");     // key 95, no line in the DAS
const QString Durand = QStringLiteral("1211111111");     // key 83, a line in the DAS
const QString Inconnu = QStringLiteral("1300000000");    // key 94, not in the register

// Builds the confirmation asked for an accepted wage: the monthly average as the check formats it,
// leading spaces included, then a run of blanks. Adding uses two blanks and changing uses three,
// so an expected text must match character for character.
QString question(const char* montant, const char* blancs)
{
    return QStringLiteral("le salaire déclaré mensuel moyen est de : ") + QString::fromUtf8(montant)
        + QString::fromLatin1(blancs) + QStringLiteral("Da, Voulez vous valider ses données ?");
}
QString questionAjout(const char* montant) { return question(montant, "  "); }
QString questionModification(const char* montant) { return question(montant, "   "); }

// A line that every check accepts: Dupont's wage of 120 000 for twelve months
// since 1 July 2019.
SaisieLigneDas saisieValide()
{
    // All fields are filled so that a case changes only what it tests. 120 000 over 12 months
    // gives the 10 000.00 of the accepted question.
    SaisieLigneDas s;
    s.salaire = QStringLiteral("120000.00");
    s.numero = Dupont;
    s.cle = QStringLiteral("95");
    s.duree = 12;
    s.unite = QStringLiteral("M");
    s.mouvement = MouvementDas::Entree;
    s.date = QStringLiteral("01/07/2019");
    return s;
}

// Each case applies its closures to a fresh copy of saisieValide, so no case sees another case's
// changes.
Modification duree(qint64 valeur, const char* unite)
{
    return [=](SaisieLigneDas& s) {
        s.duree = valeur;
        s.unite = QString::fromLatin1(unite);
    };
}
Modification mouvement(MouvementDas m, const char* date)
{
    return [=](SaisieLigneDas& s) {
        s.mouvement = m;
        s.date = QString::fromLatin1(date);
    };
}
// Copies the list into a vector owned by the lambda because the initializer_list's storage ends
// with the call. The changes apply in order, so a later change to the same field wins.
Modification ensemble(std::initializer_list<Modification> modifications)
{
    std::vector<Modification> liste(modifications);
    return [liste](SaisieLigneDas& s) {
        for (const Modification& m : liste)
            m(s);
    };
}
Modification salaire(const char* texte)
{
    return [=](SaisieLigneDas& s) { s.salaire = QString::fromUtf8(texte); };
}
// Number, key, picked flag and counter are set together. The register lookup needs the number with
// its key and the counter, and the picked flag lets the zero number with key "00" through.
Modification employe(const QString& numero, const char* cle, bool choisi = false, int cptZ = 1)
{
    return [=](SaisieLigneDas& s) {
        s.numero = numero;
        s.cle = QString::fromLatin1(cle);
        s.numeroDeLaListe = choisi;
        s.cptZ = cptZ;
    };
}

// One parameterised case. nom also becomes the generated test's name, and the question must be the
// exact expected text.
struct Cas {
    const char* nom;
    Modification modifier;
    C controle;
    QString question;   // empty: none asked
};

// Makes gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }
std::string nomDuCas(const ::testing::TestParamInfo<Cas>& info) { return info.param.nom; }

// --- "Créer" ----------------------------------------------------------------------------

const Cas casAjout[] = {
    {"Accepte", {}, C::Aucun, questionAjout("  10 000.00")},
    {"SalaireNonNumerique", salaire("douze"), C::SalaireNonNumerique, {}},
    {"SalaireNonNumeriqueAvantLeSalarie", ensemble({salaire("1.2.3"), employe("          ", "__")}),
     C::SalaireNonNumerique, {}},
    {"AucunSalarie", employe("          ", "__"), C::SalarieNonChoisi, {}},
    {"DixZerosSaisis", employe(NumeroSSVide, "99"), C::NumeroABlanc, {}},
    // The picked employee without number: key "00", not checked.
    {"DixZerosChoisis", employe(NumeroSSVide, "00", true, 3), C::Aucun, questionAjout("  10 000.00")},
    {"CleFausse", employe(Dupont, "96"), C::NumeroIncorrect, {}},
    {"CleIncomplete", employe(Dupont, "9_"), C::NumeroIncorrect, {}},
    {"BlancDansLeNumero", employe("12000 0000", "95"), C::NumeroIncorrect, {}},
    {"SalarieInconnu", employe(Inconnu, "94"), C::SalarieInconnu, {}},
    // A number of the register with another counter names nobody.
    {"CompteurDUnAutre", employe(Dupont, "95", true, 2), C::SalarieInconnu, {}},
    {"LigneExistante", employe(Durand, "83"), C::LigneExistante, {}},
    {"EntreeSansDate", mouvement(MouvementDas::Entree, "__/__/____"), C::DateIncorrecte, {}},
    {"SortieDateIncomplete", mouvement(MouvementDas::Sortie, "12/__/2019"), C::DateIncorrecte, {}},
    {"DateInexistante", mouvement(MouvementDas::Sortie, "31/02/2020"), C::DateIncorrecte, {}},
    {"NiMouvementNiDate", mouvement(MouvementDas::Aucun, "__/__/____"), C::DateIncorrecte, {}},
    {"DateSansMouvement", mouvement(MouvementDas::Aucun, "01/03/2020"), C::DateSansMouvement, {}},
    {"SortieLe1erJuilletDeLAnnee", mouvement(MouvementDas::Sortie, "01/07/2020"), C::DateApresCampagne, {}},
    {"EntreeAnneeSuivante", mouvement(MouvementDas::Entree, "01/01/2021"), C::DateApresCampagne, {}},
    {"EntreeLe30Juin", ensemble({mouvement(MouvementDas::Entree, "30/06/2020"), duree(1, "J")}), C::Aucun,
     questionAjout(" 3 603 603.60")},
    {"DureeNulle", duree(0, "M"), C::DureeIncorrecte, {}},
    {"DureeNegative", duree(-1, "H"), C::DureeIncorrecte, {}},
    {"DouzeMois", duree(12, "M"), C::Aucun, questionAjout("  10 000.00")},
    {"TreizeMois", duree(13, "M"), C::DureeAuDelaDuMaximum, {}},
    {"Jours314", duree(314, "J"), C::Aucun, questionAjout("  11 464.93")},
    {"Jours315", duree(315, "J"), C::DureeAuDelaDuMaximum, {}},
    {"Heures2512", duree(2512, "H"), C::Aucun, questionAjout("  8 280.09")},
    {"Heures2513", duree(2513, "H"), C::DureeAuDelaDuMaximum, {}},
    // 2080 hours make 12.0002 months, 260 days 8.6667.
    {"Heures2080", duree(2080, "H"), C::Aucun, questionAjout("  9 999.83")},
    {"Jours260", duree(260, "J"), C::Aucun, questionAjout("  13 846.10")},
    // Another unit: no maximum, no days check, no question.
    {"AutreUnite", duree(99999, "X"), C::Aucun, {}},
    {"SansUnite", duree(5, ""), C::Aucun, {}},
    // Entry on 1 March 2020: 122 days to 1 July.
    {"Entree1erMars4Mois", ensemble({mouvement(MouvementDas::Entree, "01/03/2020"), duree(4, "M")}), C::Aucun,
     questionAjout("  30 000.00")},
    {"Entree1erMars5Mois", ensemble({mouvement(MouvementDas::Entree, "01/03/2020"), duree(5, "M")}), C::DureeEtDate, {}},
    // Exit on 31 August 2019: 61 days since 1 July, 488 hours.
    {"Sortie31Aout488Heures", ensemble({mouvement(MouvementDas::Sortie, "31/08/2019"), duree(488, "H")}), C::Aucun,
     questionAjout("  42 622.72")},
    {"Sortie31Aout489Heures", ensemble({mouvement(MouvementDas::Sortie, "31/08/2019"), duree(489, "H")}),
     C::DureeEtDate, {}},
    // The wage's own checks come after the question.
    {"SalaireNegatif", salaire("-5"), C::SalaireNegatif, questionAjout("-   .42")},
    {"SalaireNegatifEntreParentheses", salaire("(1,200.00)"), C::SalaireNegatif, questionAjout("-   100.00")},
    {"SalaireNul", salaire("0"), C::SalaireNulAvecDuree, questionAjout("   .00")},
    {"SalaireNulAutreUnite", ensemble({salaire("0.00"), duree(3, "X")}), C::SalaireNulAvecDuree, {}},
};

// Fixture for adding a line. gtest builds a new fixture for each test, so each test gets its own
// temporary folder and connection, and rows one test inserts or deletes never reach another.
class AjoutLigne : public ::testing::TestWithParam<Cas> {
protected:
    // With the C locale, "1,234.56" reads as 1234.56 (the comma groups thousands), and the
    // expected amounts in the questions do not depend on the machine.
    static void SetUpTestSuite() { ParametresRegionaux::definirLocale(QLocale::c()); }
    static void TearDownTestSuite() { ParametresRegionaux::definirLocale(QLocale::system()); }

    void SetUp() override
    {
        // The database file lives in the fixture's temporary folder and gets the shipped schema.
        // An ASSERT failing inside SetUp stops the test before its body runs.
        ASSERT_TRUE(cn.ouvrirOuCreer(dossier.filePath(QStringLiteral("das.db"))));
        ASSERT_TRUE(Schema::creerBaseLivree(cn)) << cn.derniereErreur().toStdString();
        // Register rows: Dupont and Durand under counter 1, and the zero number under counters 1
        // and 3. This is why a picked zero number with counter 3 passes while Dupont under counter
        // 2 is unknown.
        for (const auto& [numero, cptZ] : {std::pair{Dupont + "95", 1}, std::pair{Durand + "83", 1},
                                            std::pair{NumeroSalarieVide, 1}, std::pair{NumeroSalarieVide, 3}})
            executer("insert into salarie (num_salarie, cpt_z, nom, prenom, date_naiss) values (?, ?, 'NOM', 'PRENOM', "
                     "'1980-05-01')",
                     {numero, cptZ});
        // Durand has a line in this DAS, Dupont one in the complementary DAS.
        executer("insert into ligne_das (num_salarie, cpt_z, num_emp, annee, type_das, sal_annuel) values (?, 1, "
                 "'11111111', 2020, 1, 5)",
                 {Durand + "83"});
        // Dupont's line is of type 2. The checks run against type 1 (see controler), so this line
        // must not make Dupont's entry count as existing.
        executer("insert into ligne_das (num_salarie, cpt_z, num_emp, annee, type_das, sal_annuel) values (?, 1, "
                 "'11111111', 2020, 2, 5)",
                 {Dupont + "95"});
    }
    // An ASSERT in a void helper returns only from the helper, but the failure still marks the
    // test as failed.
    void executer(const char* sql, const QVariantList& valeurs = {})
    {
        ASSERT_TRUE(cn.executer(QString::fromUtf8(sql), valeurs)) << cn.derniereErreur().toStdString();
    }
    // Every add check targets the principal DAS (type 1) of employer 11111111 for the year 2020.
    VerdictLigneDas controler(const SaisieLigneDas& s) { return controlerAjoutLigneDas(cn, cleDas("11111111", Annee, 1), s); }

    QTemporaryDir dossier;
    Connexion cn{QStringLiteral("controle_ligne_das_test")};
};

TEST_P(AjoutLigne, ChaineDesControles)
{
    const Cas& c = GetParam();
    SaisieLigneDas s = saisieValide();
    // An empty Modification marks the unchanged valid entry. It must be skipped, because calling
    // an empty std::function throws.
    if (c.modifier)
        c.modifier(s);
    // The days check compares the duration with the days between the movement date and the
    // campaign bound, at 30 days a month and eight hours a day. An entry on 1 March leaves 122
    // days: 4 months (120 days) fit and 5 months (150 days) do not. An exit on 31 August leaves 61
    // days, which is 488 hours.
    const VerdictLigneDas v = controler(s);
    EXPECT_EQ(v.controle, c.controle) << v.message.toStdString();
    EXPECT_EQ(v.question.toStdString(), c.question.toStdString());
    // A verdict blocks exactly when it carries a message. This also holds for the negative and
    // zero wage refusals, which still carry a question.
    EXPECT_EQ(v.bloque(), !v.message.isEmpty());
}

// nomDuCas turns each nom into a test name, so names must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ControleLigneDas, AjoutLigne, ::testing::ValuesIn(casAjout), nomDuCas);

// Each refusal with its message, its box and its field, as the dialog shows them.
TEST_F(AjoutLigne, MessagesBoitesEtChamps)
{
    // Most refusals show an OK button with the exclamation icon. The blank-number and wrong-number
    // boxes show the OK button alone.
    const int Excl = BoutonOK | IconeExclamation;
    struct Attendu {
        Modification modifier;
        QString message;
        int style;
        ChampLigneDas champ;
    };
    // Each entry changes one field of the valid entry, so it meets only the check it aims at. Only
    // the non-numeric wage and the wrong key name a field for the dialog.
    const Attendu attendus[] = {
        {salaire("x"), "Veuillez saisir un montant monètaire SVP", Excl, ChampLigneDas::Salaire},
        {employe("", ""), "Vous n'avez pas sélectionné de salarié ! ", Excl, ChampLigneDas::Aucun},
        {employe(NumeroSSVide, "00"),
         "Le numéro de sécurité sociale est à blanc, sélectionnez le salarié à partir de la commande INSERER ", BoutonOK,
         ChampLigneDas::Aucun},
        {employe(Dupont, "12"), "Le numéro de sécurité sociale est incorrecte ", BoutonOK, ChampLigneDas::Numero},
        {employe(Inconnu, "94"), "ce salarié n'existe pas! Nous vous invitons à le créer", Excl, ChampLigneDas::Aucun},
        {employe(Durand, "83"), "une ligne das existe déja pour ce salarié!", Excl, ChampLigneDas::Aucun},
        {mouvement(MouvementDas::Aucun, "__/__/____"), "Date d'Entree / Sortie incorrecte !", Excl, ChampLigneDas::Aucun},
        {mouvement(MouvementDas::Aucun, "02/02/2020"),
         "Vous avez rempli le champ date sans indiquer s'il s'agit d'une date d'entrée ou de sortie!", Excl,
         ChampLigneDas::Aucun},
        {mouvement(MouvementDas::Entree, "01/07/2020"), "La date est superieure à l'année de compagne!", Excl,
         ChampLigneDas::Aucun},
        {duree(0, "J"), "Veuillez saisir une valeur correcte pour la durée de travail SVP", Excl, ChampLigneDas::Aucun},
        {duree(13, "M"), "Durée de travail superieure au maximum autorisé!", Excl, ChampLigneDas::Aucun},
        {ensemble({mouvement(MouvementDas::Entree, "01/06/2020"), duree(2, "M")}),
         "Date entrée ou durée travaillée erronée, veuillez rectifier SVP!", Excl, ChampLigneDas::Aucun},
        {salaire("-1"), "Veuillez saisir une valeur positive de salaire annuel", Excl, ChampLigneDas::Aucun},
        {salaire("0"), "Vous devez accompagner un salaire nul d'une durée de travail nulle!", Excl, ChampLigneDas::Aucun},
    };
    // The failure output repeats the message, so a wrong style or field can be traced to its
    // entry.
    for (const Attendu& a : attendus) {
        SaisieLigneDas s = saisieValide();
        a.modifier(s);
        const VerdictLigneDas v = controler(s);
        EXPECT_EQ(v.message, a.message);
        EXPECT_EQ(v.style, a.style) << a.message.toStdString();
        EXPECT_EQ(v.champ, a.champ) << a.message.toStdString();
    }
}

// What an accepted line stores: the trimmed number followed by the key, the
// wage as a number and the date.
TEST_F(AjoutLigne, ValeursLues)
{
    SaisieLigneDas s = saisieValide();
    // The blanks that pad the ten-character number are trimmed before the key is appended. The
    // register row is therefore inserted as "12345" plus its key so the lookup finds it.
    s.numero = QStringLiteral("12345     ");
    s.cle = CalculCle(QStringLiteral("12345"));
    executer("insert into salarie (num_salarie, cpt_z) values (?, 1)", {"12345" + s.cle});
    s.salaire = QStringLiteral("1,234.56");
    // 15 September 2019 leaves 290 days to 1 July 2020, which is room for nine months at 30 days
    // each.
    s.date = QStringLiteral("15/09/2019");
    s.duree = 9;
    const VerdictLigneDas v = controler(s);
    ASSERT_FALSE(v.bloque()) << v.message.toStdString();
    EXPECT_EQ(v.numSalarie, "12345" + s.cle);
    EXPECT_DOUBLE_EQ(v.salaire, 1234.56);
    EXPECT_EQ(v.date, QDate(2019, 9, 15));

    // The picked employee without number.
    s = saisieValide();
    // The picked zero number is stored as NumeroSalarieVide, the register's form of it, not as ten
    // zeros followed by a key.
    employe(NumeroSSVide, "00", true, 3)(s);
    EXPECT_EQ(controler(s).numSalarie, NumeroSalarieVide);
}

// With nobody in the register, any employee is one to create, and the
// dialog is told so.
TEST_F(AjoutLigne, RegistreVide)
{
    // Once the register is empty, the unknown-employee verdict carries no message and sets
    // registreVide instead.
    executer("delete from salarie");
    const VerdictLigneDas v = controler(saisieValide());
    EXPECT_EQ(v.controle, C::SalarieInconnu);
    EXPECT_TRUE(v.registreVide);
    EXPECT_TRUE(v.message.isEmpty());
    // The key is checked first all the same.
    SaisieLigneDas s = saisieValide();
    s.cle = QStringLiteral("11");
    EXPECT_EQ(controler(s).controle, C::NumeroIncorrect);
}

// --- Key check -------------------------------------------------------------------------------

TEST(ControleLigneDas, CleDuNumero)
{
    struct {
        const char* numero;
        const char* cle;
        bool choisi;
        C controle;
    } const cas[] = {
        {"1200000000", "95", false, C::Aucun},
        {"1200000000", "95", true, C::Aucun},
        {"1200000000", "59", false, C::NumeroIncorrect},
        {"12345     ", "75", false, C::Aucun},   // 99 - (2+2+6+4+10)
        {"12 45     ", "75", false, C::NumeroIncorrect},
        {"1234567890", "__", false, C::NumeroIncorrect},
        {"0000000000", "99", false, C::NumeroABlanc},
        {"0000000000", "00", true, C::Aucun},
        {"0000000000", "__", true, C::Aucun},
    };
    // A failure prints the number and key of the case.
    for (const auto& c : cas)
        EXPECT_EQ(controlerCleLigneDas(QString::fromLatin1(c.numero), QString::fromLatin1(c.cle), c.choisi).controle,
                  c.controle)
            << c.numero << ' ' << c.cle;
}

// --- "Enregistrer" ----------------------------------------------------------------------------

const Cas casModification[] = {
    {"Accepte", {}, C::Aucun, questionModification("  10 000.00")},
    {"SalaireNonNumerique", salaire("douze"), C::SalaireNonNumerique, {}},
    {"SalaireNul", salaire("0.00"), C::SalaireNul, {}},
    {"SalaireNulDureeNulle", ensemble({salaire("0"), duree(0, "M")}), C::SalaireNul, {}},
    {"DateVideAvecMouvement", mouvement(MouvementDas::Sortie, "__/__/____"), C::DateIncorrecte, {}},
    {"NiMouvementNiDate", mouvement(MouvementDas::Aucun, "__/__/____"), C::DateIncorrecte, {}},
    {"DateIncomplete", mouvement(MouvementDas::Aucun, "01/0_/2020"), C::DateIncorrecte, {}},
    {"DateSansMouvement", mouvement(MouvementDas::Aucun, "01/03/2020"), C::DateSansMouvement, {}},
    {"JuilletDeLAnnee", mouvement(MouvementDas::Sortie, "15/07/2020"), C::DateApresCampagne, {}},
    {"DureeNegative", duree(-1, "M"), C::DureeIncorrecte, {}},
    // A duration of 0 passes and makes no months.
    {"DureeNulle", duree(0, "J"), C::Aucun, {}},
    {"Heures2512", duree(2512, "H"), C::Aucun, questionModification("  8 280.09")},
    {"Heures2513", duree(2513, "H"), C::DureeAuDelaDuMaximum, {}},
    {"TreizeMois", duree(13, "M"), C::DureeAuDelaDuMaximum, {}},
    {"Jours314", duree(314, "J"), C::Aucun, questionModification("  8 407.66")},
    {"Jours315", duree(315, "J"), C::DureeAuDelaDuMaximum, {}},
    // A day is 1/22 of a month here: 22 days make one month.
    {"Jours22", duree(22, "J"), C::Aucun, questionModification("  120 000.00")},
    {"Heures2080", duree(2080, "H"), C::Aucun, questionModification("  9 999.83")},
    // The negative wage comes before the question, the days check after it.
    {"SalaireNegatif", salaire("-5"), C::SalaireNegatif, {}},
    {"Entree1erJuin1Mois", ensemble({mouvement(MouvementDas::Entree, "01/06/2020"), duree(1, "M")}), C::Aucun,
     questionModification("  120 000.00")},
    {"Entree10Juin1Mois", ensemble({mouvement(MouvementDas::Entree, "10/06/2020"), duree(1, "M")}), C::DureeEtDate,
     questionModification("  120 000.00")},
    {"Sortie31Juillet30Jours", ensemble({mouvement(MouvementDas::Sortie, "31/07/2019"), duree(30, "J")}), C::Aucun,
     questionModification("  88 002.35")},
    {"Sortie31Juillet31Jours", ensemble({mouvement(MouvementDas::Sortie, "31/07/2019"), duree(31, "J")}),
     C::DureeEtDate, questionModification("  85 160.74")},
    {"AutreUnite", duree(5000, "X"), C::Aucun, {}},
};

// Changing a line needs no database. controlerModificationLigneDas takes the entry, the year and
// whether there is a line to change.
class ModificationLigne : public ::testing::TestWithParam<Cas> {
protected:
    static void SetUpTestSuite() { ParametresRegionaux::definirLocale(QLocale::c()); }
    static void TearDownTestSuite() { ParametresRegionaux::definirLocale(QLocale::system()); }
};

TEST_P(ModificationLigne, ChaineDesControles)
{
    const Cas& c = GetParam();
    SaisieLigneDas s = saisieValide();
    if (c.modifier)
        c.modifier(s);
    // When changing a line, a day is 1/22 of a month. For example, 314 days are 14.2727 months and
    // give 8 407.66, while 30 days are 1.3636 months and give 88 002.35. The days check also uses
    // 22 days a month, so an exit on 31 July, 30 days after 1 July, accepts 30 days of work and
    // refuses 31.
    const VerdictLigneDas v = controlerModificationLigneDas(s, Annee, true);
    EXPECT_EQ(v.controle, c.controle) << v.message.toStdString();
    EXPECT_EQ(v.question.toStdString(), c.question.toStdString());
}

// Unlike adding, a zero wage is refused whatever the duration, and a zero duration is accepted
// without a question.
INSTANTIATE_TEST_SUITE_P(ControleLigneDas, ModificationLigne, ::testing::ValuesIn(casModification), nomDuCas);

TEST_F(ModificationLigne, MessagesBoitesEtChamps)
{
    const int Excl = BoutonOK | IconeExclamation;
    // With false (no line to change), the wage is still read first, so a bad wage is reported
    // before the missing line.
    VerdictLigneDas v = controlerModificationLigneDas(saisieValide(), Annee, false);
    EXPECT_EQ(v.controle, C::AucuneLigne);
    EXPECT_EQ(v.message, "Aucun élément à modifier");
    // The wage's checks come first, even without a line.
    SaisieLigneDas s = saisieValide();
    s.salaire = QStringLiteral("x");
    v = controlerModificationLigneDas(s, Annee, false);
    EXPECT_EQ(v.message, "Veuillez saisir un nombre!");
    EXPECT_EQ(v.champ, ChampLigneDas::Aucun);
    s.salaire = QStringLiteral("0");
    v = controlerModificationLigneDas(s, Annee, false);
    EXPECT_EQ(v.message, "Veuillez saisir un montant SVP!");
    EXPECT_EQ(v.champ, ChampLigneDas::Salaire);
    EXPECT_EQ(v.style, Excl);

    s = saisieValide();
    mouvement(MouvementDas::Aucun, "__/__/____")(s);
    // The date message here is shorter than the one for adding the same line.
    EXPECT_EQ(controlerModificationLigneDas(s, Annee, true).message, "Date incorrecte !");
    s = saisieValide();
    // 21 days from 10 June to 1 July.
    duree(22, "J")(s);
    // 22 days make one month here, one day more than the 21 left, so the days check refuses the
    // entry.
    mouvement(MouvementDas::Entree, "10/06/2020")(s);
    EXPECT_EQ(controlerModificationLigneDas(s, Annee, true).message,
              "Date entrée ou durée travaillée erronée, veuillez rectifier SVP!");
}

} // namespace
