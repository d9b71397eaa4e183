/*
 * Tests the DAS header window and its correction dialog on a database seeded through FixtureDas
 * and then restarted. They cover menu greying, keyboard choice, numbering and checks of new
 * headers, deletion, database errors and a locked file. EntetesDas seeds two employers, two
 * campaigns and decoy headers. Each test opens the window from its menu entry, drives its combo
 * boxes, fields and buttons, and compares the boxes recorded in env.boites and the rows of
 * entete_das with what it expects. Answers to boxes must be queued with env.boites.repondre before
 * the click that raises them.
 */
#include "FixtureDas.h"
#include "support/BaseTenue.h"

namespace {

// Raised when the year or the employer combo box is still empty at Ajouter;
// EmployeurAChoisirEtExistant expects it once for each case.
const QString kChoix = "Veuillez spécifier une année et un numéro d'employeur SVP";
const QString kPrincipale = "Une Das existe avec la même année et numéro employeur";
// The carriage return and the spaces around it are part of the expected text, since the box texts
// are compared exactly.
const QString kQuestion = "Cet employeur ne possede pas de Das principale pour cet exercice, \r voulez vous tout de même "
                          "saisir une Das complémentaire ?";
const QString kMontant = "Veuillez saisir une valeur correcte pour la somme des salaires!";
const QString kNombre = "Veuillez saisir un nombre de salariés correct!";
const QString kIncorrectes = "Valeurs incorrectes !";
// 32767 is the largest count accepted; both TotauxDeclaresDas and the correction dialog check that
// 32768 is refused with this text.
const QString kTropGrand = "Le nombre de salariés ne peut dépasser 32767 !";
// Shown after the confirmation box when a row of ligne_das still belongs to the selected header.
const QString kRefusSuppression = "Impossible de supprimer l'entête, supprimez ses lignes DAS d'abord!";

class EntetesDas : public FixtureDas {
protected:
    // Two employers, two campaigns, and headers of other employers and years
    // that no numbering of 11111111 in 2020 may count.
    void SetUp() override
    {
        // OuvertureDepuisLeMenuEtGrisage expects the employer list as 22222222 then 11111111, the
        // order written here.
        employeur("22222222");
        employeur("11111111");
        campagne(2019);
        campagne(2020);
        // Each decoy shares either the employer or the year with 11111111 in 2020. A numbering
        // restricted to only one of the two keys would therefore give a different Type in
        // NumerotationDas.
        entete("11111111", 2019, 1);
        entete("22222222", 2020, 1);
        entete("22222222", 2020, 2);
        // Restarts the program on these rows and fails the test unless loading completes.
        demarrer();
    }
    // The Type values of one employer's headers in one year, ascending, as text from rangees. The
    // defaults are the employer and year that every numbering case adds to.
    QStringList types(const QString& num = "11111111", int annee = 2020)
    {
        return rangees(env, "select Type from entete_das where num_emp = ? and annee = ? order by Type", {num, annee});
    }
    // Fills the entry for 11111111 in 2020. The count is passed as the masked field's
    // five-character text, so "    3" is 3 with leading blanks.
    void saisir(frmentdas* f, const QString& montant, const QString& nombre, bool complementaire = false)
    {
        choisir(f, "2020", "11111111");
        f->sumEdit->definirTexte(montant);
        f->total_salEdit->definirTexte(nombre);
        f->cmplCheck->setChecked(complementaire);
    }
};

// Without the fixture's seeding there is no campaign and no employer. The entry is disabled, and
// calling its opening action directly still refuses with a box and leaves no window.
TEST(EntetesDasSansDonnees, MenuGriseEtOuvertureRefusee)
{
    EnvironnementTest env;
    EXPECT_FALSE(env.principale()->entree("wdas")->isEnabled());
    ouvertureDe("wdas")(env.principale());
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez d'abord créer au moins une campagne et un employeur SVP"}));
    EXPECT_EQ(frmentdas::ouverte(), nullptr);
}

TEST_F(EntetesDas, OuvertureDepuisLeMenuEtGrisage)
{
    // With every header removed and a third campaign added, the restarted program lists the years
    // newest first.
    env.executer("delete from entete_das");
    campagne(2018);
    demarrer();
    EXPECT_TRUE(actif(env, "wdas"));
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Entête DAS");
    // The open window greys its own menu entry; the entry is enabled again once the window is
    // closed.
    EXPECT_FALSE(actif(env, "wdas"));
    QStringList annees, employeurs;
    for (int i = 0; i < f->cmbannee->count(); ++i)
        annees << f->cmbannee->itemText(i);
    for (int i = 0; i < f->cmbemp->count(); ++i)
        employeurs << f->cmbemp->itemText(i);
    EXPECT_EQ(annees, QStringList({"2020", "2019", "2018"}));
    EXPECT_EQ(employeurs, QStringList({"22222222", "11111111"}));
    EXPECT_TRUE(f->cmbannee->currentText().isEmpty());
    EXPECT_TRUE(f->cmbemp->currentText().isEmpty());
    // Nothing to act on yet.
    EXPECT_FALSE(f->cmddetail->isEnabled());
    EXPECT_FALSE(f->Frame5->isEnabled());
    // The list shows exactly these five columns of entete_das, in this order.
    EXPECT_EQ(f->grille()->champs(), QStringList({"num_emp", "annee", "Type", "sum_annuel", "total_salarie"}));
    // The empty count field shows five blanks, one for each place of its mask.
    EXPECT_EQ(f->total_salEdit->texte(), "     ");

    // An employer created while the window is open: the entry, enabled again,
    // refills the same window.
    employeur("33333333");
    // relireJeux rereads the shared record sets so the new employer can be listed. activer then
    // reaches the window already open, and ouvrir returns that same window.
    env.relireJeux();
    env.principale()->activer("wdas");
    EXPECT_EQ(ouvrir(), f);
    EXPECT_EQ(f->cmbemp->count(), 3);

    // Events are processed so the close has run before ouverte() is checked.
    f->Command1->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(frmentdas::ouverte(), nullptr);
    EXPECT_TRUE(actif(env, "wdas"));

    // Closed once no campaign is left, the window leaves its entry greyed.
    ASSERT_NE(ouvrir(), nullptr);
    // Campaigns deleted while the window is open: on closing, it leaves the entry disabled.
    env.executer("delete from annee");
    frmentdas::ouverte()->Command1->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_FALSE(actif(env, "wdas"));
}

// The list at the keyboard: Tab reaches it from the buttons above it and
// leaves it for the actions under it; a header chosen with Space or the
// arrows makes the actions available, as a click does, and they act on it.
TEST_F(EntetesDas, LeClavierChoisitUneEntete)
{
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // Space chooses the header the list stands on.
    choisirEnteteAuClavier(env, f, f->cmbannee, f->Command1, f->Frame5, Qt::Key_Space, 0);

    frapper(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), f->grille());
    // End moves to the last of the three headers. position() counts from 1, so 3 is the last row,
    // here 11111111|2019|1.
    frapper(Qt::Key_End);
    EXPECT_EQ(rs()->position(), 3);
    EXPECT_EQ(courante(), "11111111|2019|1");
    // The actions in the order of the screen, row by row.
    EXPECT_EQ(parcoursTabulation(3), QStringList({"cmddetail", "cmdmod", "cmdDelete"}));
    EXPECT_EQ(parcoursTabulation(2, Qt::ShiftModifier), QStringList({"cmdmod", "cmddetail"}));
    ASSERT_EQ(QApplication::focusWidget(), f->cmddetail);
    QString lignes;
    // Records the key the lines window was opened for, to show that Enter on cmddetail acts on the
    // header chosen with End.
    pendantLeDialogue([&](QDialog* d) {
        if (auto* l = qobject_cast<frmlndas*>(d))
            lignes = l->numEmp() + '|' + QString::number(l->annee()) + '|' + QString::number(l->typeDas());
    });
    appuyerEntree();
    EXPECT_EQ(lignes, "11111111|2019|1");

    // Shift+Tab leaves the list for the button above it.
    QApplication::setActiveWindow(f->window());
    // The window is made active again and the list given focus, so Shift+Tab starts from the list.
    f->grille()->setFocus();
    frapper(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f->Command1);
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// One numbering case: the existing Types, the complementary box, the queued answer, the expected
// boxes and the Type that should result.
struct CasNumero {
    const char* nom;
    QStringList existants;     // types of 11111111 in 2020 before the add
    bool complementaire;
    int reponse;               // to the question, when one is asked
    QStringList boites;
    int nouveau;               // the new header's number; 0 when none is made
};

// Built on EntetesDas, so the decoy headers are present in every case.
class NumerotationDas : public EntetesDas, public ::testing::WithParamInterface<CasNumero> {};

TEST_P(NumerotationDas, AjouterEntete)
{
    const CasNumero& c = GetParam();
    // The case's own headers are inserted after the restart, so the record sets are reread before
    // the window opens.
    for (const QString& t : c.existants)
        entete("11111111", 2020, t.toInt());
    env.relireJeux();
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    saisir(f, "1000", "    3", c.complementaire);
    env.boites.repondre(c.reponse);
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), c.boites);
    // Only the question about a missing principal DAS is a Yes/No box with the information icon
    // and default button index 1; the other refusals carry the exclamation icon.
    if (!c.boites.isEmpty() && c.boites.last() == kQuestion) {
        EXPECT_EQ(env.boites.derniere().boutons(), BoutonsOuiNon);
        EXPECT_EQ(env.boites.derniere().icone(), IconeInformation);
        EXPECT_EQ(env.boites.derniere().boutonDefaut(), 1);
    } else if (!c.boites.isEmpty()) {
        EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    }
    // The expected Types are the existing ones plus the new one, sorted as text like types(). For
    // example, {"1","3"} with a complementary header gives {"1","3","4"}.
    QStringList apres = c.existants;
    if (c.nouveau)
        apres << QString::number(c.nouveau);
    apres.sort();
    EXPECT_EQ(types(), apres);
    // The other employers' and years' headers are untouched.
    EXPECT_EQ(types("22222222"), QStringList({"1", "2"}));
    EXPECT_EQ(types("11111111", 2019), QStringList({"1"}));

    if (c.nouveau) {
        EXPECT_EQ(courante(), "11111111|2020|" + QString::number(c.nouveau));
        EXPECT_EQ(f->TypeDasCourant, c.nouveau);
        // The new header stores the declared 1000 and 3, while sum_calc and total_calc stay Null
        // and show as empty fields.
        EXPECT_EQ(rangees(env, "select sum_annuel, total_salarie, sum_calc, total_calc from entete_das "
                               "where num_emp = '11111111' and annee = 2020 and Type = ?",
                          {c.nouveau}),
                  QStringList({"1000|3||"}));
        // After a successful add the entry is reset and the new header stays selected, so the
        // actions are enabled.
        EXPECT_EQ(f->cmbannee->currentIndex(), -1);
        EXPECT_EQ(f->cmbemp->currentIndex(), -1);
        EXPECT_EQ(f->sumEdit->texte(), "");
        EXPECT_EQ(f->total_salEdit->texte(), "00000");
        EXPECT_TRUE(f->Frame5->isEnabled());
        EXPECT_TRUE(f->cmddetail->isEnabled());
    } else {
        // A refusal leaves the entry as it was.
        EXPECT_EQ(f->sumEdit->texte(), "1000");
        EXPECT_EQ(f->cmbemp->currentText(), "11111111");
    }
}

// A principal header is Type 1, and it is refused once a Type 1 exists. A complementary header
// takes one above the largest existing Type (1 and 3 give 4). With no header at all, it asks first
// and becomes 2 on Oui.
INSTANTIATE_TEST_SUITE_P(
    Das, NumerotationDas,
    ::testing::Values(CasNumero{"principale", {}, false, RepOK, {}, 1},
                      CasNumero{"seconde_principale_refusee", {"1"}, false, RepOK, {kPrincipale}, 0},
                      CasNumero{"principale_apres_une_complementaire", {"2"}, false, RepOK, {}, 1},
                      CasNumero{"complementaire_apres_la_principale", {"1"}, true, RepOK, {}, 2},
                      CasNumero{"complementaire_apres_1_et_2_sans_question", {"1", "2"}, true, RepOK, {}, 3},
                      CasNumero{"complementaire_apres_1_et_3", {"1", "3"}, true, RepOK, {}, 4},
                      CasNumero{"complementaire_sans_entete_confirmee", {}, true, RepOui, {kQuestion}, 2},
                      CasNumero{"complementaire_sans_entete_abandonnee", {}, true, RepNon, {kQuestion}, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// One case of declared totals. stocke is empty when no header may be written.
struct CasTotaux {
    const char* nom;
    QString montant;
    QString nombre;
    QStringList boites;
    QString stocke;   // sum_annuel|total_salarie of the new header
};

class TotauxDeclaresDas : public EntetesDas, public ::testing::WithParamInterface<CasTotaux> {};

TEST_P(TotauxDeclaresDas, AjouterEntete)
{
    const CasTotaux& c = GetParam();
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    saisir(f, c.montant, c.nombre);
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), c.boites);
    EXPECT_EQ(rangees(env, "select sum_annuel, total_salarie from entete_das where num_emp = '11111111' and annee = 2020"),
              c.stocke.isEmpty() ? QStringList() : QStringList({c.stocke}));
}

// A zero sum with a zero count is accepted, but zero on only one side is refused. The sum takes
// French grouping and a decimal comma ("1 234,50" is stored as 1234.5), and the count goes up to
// 32767. The sum is checked first, so "-5" with a blank count reports kMontant.
INSTANTIATE_TEST_SUITE_P(
    Das, TotauxDeclaresDas,
    ::testing::Values(CasTotaux{"zero_et_zero", "0", "00000", {}, "0|0"},
                      CasTotaux{"zero_et_cinq", "0", "    5", {kIncorrectes}, ""},
                      CasTotaux{"mille_et_zero", "1000", "00000", {kIncorrectes}, ""},
                      CasTotaux{"negatif_avant_le_nombre", "-5", "     ", {kMontant}, ""},
                      CasTotaux{"montant_vide", "", "    5", {kMontant}, ""},
                      CasTotaux{"montant_en_lettres", "mille", "    5", {kMontant}, ""},
                      CasTotaux{"montant_groupe", "1 234,50", "    3", {}, "1234.5|3"},
                      CasTotaux{"nombre_vide", "1000", "     ", {kNombre}, ""},
                      CasTotaux{"nombre_maximum", "1000", "32767", {}, "1000|32767"},
                      CasTotaux{"nombre_trop_grand", "1000", "32768", {kTropGrand}, ""},
                      CasTotaux{"cinq_neufs", "1000", "99999", {kTropGrand}, ""}),
    [](const auto& info) { return std::string(info.param.nom); });

// Ajouter with neither year nor employer, then with the year alone, reports kChoix each time.
TEST_F(EntetesDas, EmployeurAChoisirEtExistant)
{
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    f->sumEdit->definirTexte("1000");
    f->total_salEdit->definirTexte("3");
    f->cmdajt->click();
    f->cmbannee->setCurrentIndex(0);
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kChoix, kChoix}));

    // Still offered by the list, gone from the table.
    env.boites.vider();
    // The combo box still offers 22222222 after its row is deleted, so the check at Ajouter is
    // made on the table. With no employer left, the message changes.
    f->cmbemp->setCurrentIndex(f->cmbemp->findText("22222222"));
    env.executer("delete from employeur where num_emp = '22222222'");
    f->cmdajt->click();
    env.executer("delete from employeur");
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Ce numéro d'employeur n'éxiste pas", "Il n'y a pas d'employeur!"}));
    // The three seeded headers remain: no refusal wrote a row.
    EXPECT_EQ(env.valeur("select count(*) from entete_das").toInt(), 3);
}

// The new header becomes the selected one wherever the list's order puts it.
TEST_F(EntetesDas, NouvelleEnteteSelectionneeParSaCle)
{
    employeur("99999999");
    env.relireJeux();
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // The expected positions fit a list ordered by year and then employer number, both descending.
    // 99999999|2020 comes first, and 11111111|2020 comes fourth of five, just above 11111111|2019.
    for (const auto& [annee, num, attendue] : {std::tuple{"2020", "99999999", 1}, std::tuple{"2020", "11111111", 4}}) {
        choisir(f, annee, num);
        f->sumEdit->definirTexte("10");
        f->total_salEdit->definirTexte("1");
        f->cmdajt->click();
        EXPECT_EQ(courante(), QString(num) + "|2020|1");
        EXPECT_EQ(rs()->position(), attendue);
        // The grid's rows count from 0 and position() from 1, hence the minus one.
        EXPECT_EQ(f->grille()->currentIndex().row(), attendue - 1);
    }
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_EQ(rs()->nombre(), 5);
}

TEST_F(EntetesDas, SuppressionRefuseeTantQuUneLigneLaPorte)
{
    // A line under 22222222, 2020, Type 2 keeps that header from being deleted.
    ligne("120000000012", "22222222", 2020, 2, 10);
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "22222222", 2020, 2);
    EXPECT_TRUE(f->Frame5->isEnabled());
    // Whatever the shared set of lines holds, the table decides.
    p()->rsLigneDas->ouvrir("select * from ligne_das where 0 = 1");
    f->cmdDelete->click();
    ASSERT_EQ(env.boites.textes(), QStringList({"Confirmez la suppression ? ", kRefusSuppression}));
    EXPECT_EQ(env.boites.boites()[0].boutons(), BoutonsOKAnnuler);
    EXPECT_EQ(env.boites.boites()[0].titre, "Confirmation");
    EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    EXPECT_EQ(env.valeur("select count(*) from entete_das").toInt(), 3);
    EXPECT_EQ(rs()->nombre(), 3);

    // Cancelled, then confirmed on a header without lines.
    env.boites.vider();
    selectionner(f, "22222222", 2020, 1);
    // The first delete is answered Annuler and removes nothing. The second click, with no answer
    // queued, deletes the header.
    env.boites.repondre(RepAnnuler);
    f->cmdDelete->click();
    EXPECT_EQ(rs()->nombre(), 3);
    f->cmdDelete->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Confirmez la suppression ? ", "Confirmez la suppression ? "}));
    EXPECT_EQ(types("22222222"), QStringList({"2"}));
    EXPECT_EQ(rs()->nombre(), 2);
    EXPECT_TRUE(f->cmddetail->isEnabled());

    // Its last line deleted first, the header goes; the last header gone,
    // the actions are unavailable.
    env.executer("delete from ligne_das");
    // Each pass selects the first row and deletes it, removing both remaining headers now that no
    // line holds them.
    for (int i = 0; i < 2; ++i) {
        f->grille()->cliquerLigne(0);
        f->cmdDelete->click();
    }
    EXPECT_EQ(rs()->nombre(), 0);
    EXPECT_EQ(env.valeur("select count(*) from entete_das").toInt(), 0);
    EXPECT_FALSE(f->cmddetail->isEnabled());
    EXPECT_FALSE(f->Frame5->isEnabled());
}

// A table that cannot be read refuses what needs it with the database's
// message and changes nothing; the windows stay usable.
TEST_F(EntetesDas, ErreurDeLaBaseSansArret)
{
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "22222222", 2020, 1);
    // Dropping ligne_das makes every query on lines fail. The deletion shows the confirmation,
    // then the database's own message, whose wording is not compared.
    env.executer("drop table ligne_das");
    f->cmdDelete->click();
    ASSERT_EQ(env.boites.textes().size(), 2);
    EXPECT_FALSE(env.boites.derniere().texte.isEmpty());
    EXPECT_EQ(env.valeur("select count(*) from entete_das").toInt(), 3);

    env.boites.vider();
    // Opening the lines of that header still gives a window, with no line in it.
    f->grille()->doubleCliquerLigne(rs()->position() - 1);
    frmlndas* l = f->lignesDas();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->lignes()->nombre(), 0);
    l->cmdclose->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(f->lignesDas(), nullptr);
    // The opening, the reload of "Fermer" and the totals each said why.
    EXPECT_EQ(env.boites.textes().size(), 3);
    // Writing the totals on close failed as well, so that header's sum_calc stays Null.
    EXPECT_EQ(rangees(env, "select sum_calc from entete_das where num_emp = '22222222' and Type = 1"), QStringList({""}));

    // Adding a header does not need the lines.
    saisir(f, "10", "1");
    f->cmdajt->click();
    EXPECT_EQ(types(), QStringList({"1"}));
}

// Another program holds the database: a creation and a delete of a header
// are refused, each with a box that says so and names the file; the headers
// shown stay.
TEST_F(EntetesDas, UneBaseTenueParUnAutreProgramme)
{
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // The expected message names the full path of the database file, and BaseTenue holds that same
    // file from outside the program.
    const QString base = env.chemin("Data/das.db");
    const QString verrou = QStringLiteral("La base de données %1 est verrouillée par un autre programme.").arg(base);
    BaseTenue autre(base);
    ASSERT_TRUE(autre.tenue());
    // A short lock wait keeps each refused write from holding the test.
    p()->cn.definirAttenteVerrou(50);

    saisir(f, "10", "1");
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList({verrou}));
    EXPECT_EQ(rs()->nombre(), 3);
    env.traiterEvenements();

    env.boites.vider();
    selectionner(f, "22222222", 2020, 1);
    f->cmdDelete->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Confirmez la suppression ? ", verrou}));
    EXPECT_EQ(rs()->nombre(), 3);
    EXPECT_EQ(f->grille()->model()->rowCount(), 3);
    env.traiterEvenements();

    // Once the file is released, the same entry is accepted and 11111111 gets its first 2020
    // header.
    autre.liberer();
    env.boites.vider();
    saisir(f, "10", "1");
    f->cmdajt->click();
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(types(), QStringList({"1"}));
}

TEST_F(EntetesDas, MontantQuitteSansNombre)
{
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // focusQuitte is emitted directly, standing for the user leaving the sum field. Only the boxes
    // are counted: two for these three texts.
    for (const QString& texte : {"", "12a", "1 500,25"}) {
        f->sumEdit->definirTexte(texte);
        emit f->sumEdit->focusQuitte();
    }
    EXPECT_EQ(env.boites.textes(),
              QStringList(2, "Veuillez saisir un nombre, comme montant total des salaires annuels SVP !"));
}

// --- Correction of the declared totals ---------------------------------------------------------

struct CasModification {
    QString montant;
    QString nombre;
    // The exact box text the correction dialog must show for this pair.
    QString message;
};

TEST_F(EntetesDas, ModificationDesTotauxDeclares)
{
    // Computed totals are set too, so the test can show that a correction rewrites only the
    // declared sum and count.
    env.executer("update entete_das set sum_annuel = 1234.5, total_salarie = 3, sum_calc = 7, total_calc = 1 "
                 "where num_emp = '22222222' and Type = 2");
    env.relireJeux();
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "22222222", 2020, 2);

    // Each pair is refused while the dialog stays open: a zero, negative, empty or non-numeric
    // sum, and a zero or non-numeric count. All share one message, except a count over 32767.
    const CasModification refus[] = {
        {"0", "1", "Valeurs incorrectes!"},       {"-5", "1", "Valeurs incorrectes!"},
        {"1000", "0", "Valeurs incorrectes!"},    {"1a", "1", "Valeurs incorrectes!"},
        {"1000", "x", "Valeurs incorrectes!"},    {"", "1", "Valeurs incorrectes!"},
        {"1000", "32768", kTropGrand},
    };
    pendantLeDialogue([&](QDialog* d) {
        auto* m = qobject_cast<frm_mod_ent*>(d);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->windowTitle(), "Modifier en-tête DAS");
        // The dialog opens with the stored sum formatted through this FormatNombre mask and the
        // count as plain digits.
        EXPECT_EQ(m->sumedit->texte(), FormatNombre(1234.5, "## ### ### ###.00"));
        EXPECT_EQ(m->totaledit->texte(), "3");
        for (const CasModification& c : refus) {
            env.boites.vider();
            m->sumedit->definirTexte(c.montant);
            m->totaledit->definirTexte(c.nombre);
            m->cmdok->click();
            EXPECT_EQ(env.boites.textes(), QStringList({c.message})) << c.montant.toStdString() << ' ' << c.nombre.toStdString();
            EXPECT_TRUE(m->isVisible());
        }
        // The list moved meanwhile: the header the dialog was filled from is
        // the one written.
        rs()->premier();
        env.boites.vider();
        m->sumedit->definirTexte("2 000,75");
        m->totaledit->definirTexte("1");
        m->cmdok->click();
        EXPECT_TRUE(env.boites.textes().isEmpty());
        EXPECT_FALSE(m->isVisible());
    });
    f->cmdmod->click();
    // Only Type 2's declared totals changed, to 2000.75 and 1, while its computed 7 and 1 are
    // kept; Type 1 is untouched.
    EXPECT_EQ(rangees(env, "select num_emp, Type, sum_annuel, total_salarie, sum_calc, total_calc from entete_das "
                           "where annee = 2020 order by num_emp, Type"),
              QStringList({"22222222|1|0|0||", "22222222|2|2000.75|1|7|1"}));

    // The values it opens with are accepted as they are; "Annuler" writes nothing.
    selectionner(f, "22222222", 2020, 2);
    pendantLeDialogue([](QDialog* d) { qobject_cast<frm_mod_ent*>(d)->cmdok->click(); });
    f->cmdmod->click();
    pendantLeDialogue([](QDialog* d) {
        auto* m = qobject_cast<frm_mod_ent*>(d);
        m->sumedit->definirTexte("5");
        m->cmdcancel->click();
    });
    f->cmdmod->click();
    EXPECT_EQ(rangees(env, "select sum_annuel, total_salarie from entete_das where Type = 2"),
              QStringList({"2000.75|1"}));
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

TEST_F(EntetesDas, ModificationMontantQuitteSansNombre)
{
    // A dialog built alone, with no header selected, still checks its sum when the field is left:
    // "douze" raises the box and "12" does not.
    frm_mod_ent m;
    m.sumedit->definirTexte("douze");
    emit m.sumedit->focusQuitte();
    m.sumedit->definirTexte("12");
    emit m.sumedit->focusQuitte();
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez saisir un nombre!"}));
}

} // namespace
