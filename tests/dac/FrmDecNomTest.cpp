/*
 * Tests for the DAC header window frmDecNom: opening it from its menu entry, numbering new
 * headers, checking declared totals, selecting and deleting headers, database errors, the amount
 * field's focus check and the correction dialog. The EntetesDac fixture seeds the tables and then
 * calls demarrer; tests that change rows afterwards call demarrer or env.relireJeux again before
 * ouvrir. Message boxes are not shown: their texts queue in env.boites, and env.boites.repondre
 * sets the answer for the next box before a click. Each test compares those texts and the
 * Entete_Dac rows with what it expects.
 */
#include "FixtureDac.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// Expected message texts. Tests compare env.boites.textes() with these strings exactly, so any
// change to the wording must be made here too.
const QString kChoix = "Veuillez saisir la période et le numéro employeur SVP";
const QString kPrincipale = "Une Dac principale existe pour cet employeur avec la même période !, s'il s'agit de DAC "
                            "complémentaire, veuillez cochez la case associée";
const QString kQuestion = "Cet employeur ne possede pas de Dac principale pour cette periode, \r voulez vous tout de même "
                          "saisir une Dac complémentaire ?";
const QString kMontant = "Veuillez saisir une valeur correcte pour la somme des assiettes déclarées!";
const QString kNombre = "Veuillez saisir un nombre de salariés correct!";
const QString kIncorrectes = "Valeurs incorrectes !";
// 32767 is the largest signed 16-bit value; the nombre_maximum and nombre_trop_grand cases check
// both sides of this limit.
const QString kTropGrand = "Le nombre de salariés ne peut dépasser 32767 !";
const QString kConfirmation = "Confirmez la suppression entête DAC ? ";
const QString kRefusSuppression = "Impossible de supprimer l'entête DAC, supprimez ses lignes DAC d'abord!";

// Base fixture for every suite in this file; the parameterised suites inherit its seeded rows and
// its helpers.
class EntetesDac : public FixtureDac {
protected:
    // Two employers, three periods, and headers of other employers and
    // periods that no numbering of 11111111 in 202002 may count.
    void SetUp() override
    {
        // The opening test expects the combos in descending order: 2020T1, 202002, 202001 for
        // periods and 22222222, 11111111 for employers. That order does not follow the order of
        // the inserts below.
        employeur("22222222", "ETS KACI");
        employeur("11111111");
        periode("202001");
        periode("202002");
        periode("2020T1");
        // These three headers are the count of 3 that several tests check to prove nothing was
        // added or deleted.
        entete("11111111", "202001", 1);
        entete("22222222", "202002", 1);
        entete("22222222", "202002", 2);
        demarrer();
    }
    QStringList types(const QString& num = "11111111", const QString& periode = "202002")
    {
        // rtrim lets padded employer numbers match the plain one. The values come back as strings,
        // ordered by Type_dac.
        return rangees(env, "select Type_dac from Entete_Dac where rtrim(NumEmployeur) = ? and Periode = ? order by Type_dac",
                       {num, periode});
    }
    // Always targets period 202002. findText gives -1 for text that is not found, and
    // setCurrentIndex(-1) leaves the combo with no selection.
    void saisir(frmDecNom* f, const QString& montant, const QString& nombre, bool complementaire = false,
                const QString& num = "11111111")
    {
        f->CmbPeriode->setCurrentIndex(f->CmbPeriode->findText("202002"));
        f->cmbemp->setCurrentIndex(f->cmbemp->findText(num));
        f->sumedit->definirTexte(montant);
        f->total_salEdit->definirTexte(nombre);
        f->cmplCheck->setChecked(complementaire);
    }
};

TEST_F(EntetesDac, OuvertureParSonEntreeEtGrisage)
{
    // With no headers, the window opens with nothing to act on, so Frame5, cmdDelete and cmddetail
    // are expected disabled.
    env.executer("delete from Entete_Dac");
    demarrer();
    // The submenu stays greyed as the menu defines it; the entry's opener
    // shows the window and greys the entry.
    EXPECT_FALSE(actif(env, "wdecmentrim"));
    EXPECT_TRUE(actif(env, "wTraitDecNom"));
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Entête Déclaration Nominative");
    EXPECT_FALSE(actif(env, "wTraitDecNom"));
    QStringList periodes, employeurs;
    for (int i = 0; i < f->CmbPeriode->count(); ++i)
        periodes << f->CmbPeriode->itemText(i);
    for (int i = 0; i < f->cmbemp->count(); ++i)
        employeurs << f->cmbemp->itemText(i);
    EXPECT_EQ(periodes, QStringList({"2020T1", "202002", "202001"}));
    EXPECT_EQ(employeurs, QStringList({"22222222", "11111111"}));
    EXPECT_EQ(f->CmbPeriode->currentIndex(), -1);
    EXPECT_EQ(f->cmbemp->currentIndex(), -1);
    EXPECT_EQ(f->grille()->champs(),
              QStringList({"NumEmployeur", "Periode", "Type_dac", "Assiette", "Effectif_Total", "effectif_reel"}));
    // Nothing to act on yet.
    EXPECT_FALSE(f->Frame5->isEnabled());
    EXPECT_FALSE(f->cmdDelete->isEnabled());
    EXPECT_FALSE(f->cmddetail->isEnabled());
    EXPECT_EQ(f->cmdexpor->text(), "Exporter Fichier");
    EXPECT_EQ(f->chkChemin->text(), "Figer le Chemin d'Exportation");

    // Command1 closes the window. Pending events are processed first so the close takes effect
    // before ouverte() and the menu entry are checked.
    f->Command1->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(frmDecNom::ouverte(), nullptr);
    EXPECT_TRUE(actif(env, "wTraitDecNom"));
}

struct CasNumero {
    const char* nom;
    // existants holds the Type_dac values seeded before the add.
    QStringList existants;   // Type_dac of 11111111 in 202002 before the add
    bool bourres;            // those headers keep the padding blanks of their employer number
    bool complementaire;
    int reponse;             // to the question, when one is asked
    // boites holds the message texts expected, in order.
    QStringList boites;
    int nouveau;             // the new header's number; 0 when none is made
};

class NumerotationDac : public EntetesDac, public ::testing::WithParamInterface<CasNumero> {};

TEST_P(NumerotationDac, AjouterEntete)
{
    const CasNumero& c = GetParam();
    for (const QString& t : c.existants)
        entete(c.bourres ? "11111111  " : "11111111", "202002", t.toInt());
    env.relireJeux();
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // Set to 9 so that refusal cases can show the key was left alone.
    f->TypeDacCourant = 9;
    saisir(f, "1000", "3", c.complementaire);
    env.boites.repondre(c.reponse);
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), c.boites);
    // The question is a Yes/No box with the information icon and default button 1; every other
    // message here uses the exclamation icon.
    if (!c.boites.isEmpty() && c.boites.last() == kQuestion) {
        EXPECT_EQ(env.boites.derniere().boutons(), BoutonsOuiNon);
        EXPECT_EQ(env.boites.derniere().icone(), IconeInformation);
        EXPECT_EQ(env.boites.derniere().boutonDefaut(), 1);
    } else if (!c.boites.isEmpty()) {
        EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    }
    // For example, existants {"1","3"} with nouveau 4 gives {"1","3","4"}. A plain string sort
    // matches numeric order only because every value has one digit.
    QStringList apres = c.existants;
    if (c.nouveau)
        apres << QString::number(c.nouveau);
    apres.sort();
    EXPECT_EQ(types(), apres);
    // The other employers' and periods' headers are untouched.
    EXPECT_EQ(types("22222222"), QStringList({"1", "2"}));
    EXPECT_EQ(types("11111111", "202001"), QStringList({"1"}));

    if (c.nouveau) {
        EXPECT_EQ(courante(), "11111111|202002|" + QString::number(c.nouveau));
        EXPECT_EQ(f->NumEmployeurCourant, "11111111");
        EXPECT_EQ(f->PeriodeCourante, "202002");
        EXPECT_EQ(f->TypeDacCourant, c.nouveau);
        // There is no rtrim here, so the new header must be stored unpadded even when padded
        // headers exist. "1000|3|0||" means effectif_reel is 0 and both calculated columns are
        // null.
        EXPECT_EQ(rangees(env, "select Assiette, Effectif_Total, effectif_reel, assiette_calc, Effectif_calc "
                               "from Entete_Dac where NumEmployeur = '11111111' and Periode = '202002' and Type_dac = ?",
                          {c.nouveau}),
                  QStringList({"1000|3|0||"}));
        // After a successful add, the entry fields are reset (total_salEdit to "0") and the
        // actions become enabled.
        EXPECT_EQ(f->CmbPeriode->currentIndex(), -1);
        EXPECT_EQ(f->cmbemp->currentIndex(), -1);
        EXPECT_EQ(f->sumedit->texte(), "");
        EXPECT_EQ(f->lab_RS->text(), "");
        EXPECT_EQ(f->total_salEdit->texte(), "0");
        EXPECT_FALSE(f->cmplCheck->isChecked());
        EXPECT_TRUE(f->Frame5->isEnabled());
        EXPECT_TRUE(f->cmdDelete->isEnabled());
        EXPECT_TRUE(f->cmddetail->isEnabled());
    } else {
        // A refusal changes no key and leaves the entry as it was.
        EXPECT_EQ(f->TypeDacCourant, 9);
        EXPECT_EQ(f->sumedit->texte(), "1000");
        EXPECT_EQ(f->cmbemp->currentText(), "11111111");
    }
}

// Rules shown by these cases: a principal header is number 1 and is refused once 1 exists, even
// when only a complementary header is present. A complementary header takes the highest existing
// number plus one, so {1,3} gives 4 and {2,3} gives 4. The question is asked only when there is no
// header at all: Yes gives 2, No gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Dac, NumerotationDac,
    ::testing::Values(CasNumero{"principale", {}, false, false, RepOK, {}, 1},
                      CasNumero{"seconde_principale_refusee", {"1"}, false, false, RepOK, {kPrincipale}, 0},
                      CasNumero{"seconde_principale_refusee_numero_bourre", {"1"}, true, false, RepOK, {kPrincipale}, 0},
                      CasNumero{"principale_apres_une_complementaire", {"2"}, false, false, RepOK, {}, 1},
                      CasNumero{"complementaire_apres_la_principale", {"1"}, false, true, RepOK, {}, 2},
                      CasNumero{"complementaire_apres_1_et_2", {"1", "2"}, false, true, RepOK, {}, 3},
                      CasNumero{"complementaire_apres_1_et_3", {"1", "3"}, false, true, RepOK, {}, 4},
                      CasNumero{"complementaire_apres_1_et_3_numero_bourre", {"1", "3"}, true, true, RepOK, {}, 4},
                      CasNumero{"complementaire_apres_2_et_3_sans_principale", {"2", "3"}, false, true, RepOK, {}, 4},
                      CasNumero{"complementaire_sans_entete_confirmee", {}, false, true, RepOui, {kQuestion}, 2},
                      CasNumero{"complementaire_sans_entete_abandonnee", {}, false, true, RepNon, {kQuestion}, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// Cases for the declared amount and staff count entered before an add.
struct CasTotaux {
    const char* nom;
    QString montant;
    QString nombre;
    QStringList boites;
    QString stocke;   // Assiette|Effectif_Total of the new header
};

class TotauxDeclaresDac : public EntetesDac, public ::testing::WithParamInterface<CasTotaux> {};

TEST_P(TotauxDeclaresDac, AjouterEntete)
{
    const CasTotaux& c = GetParam();
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    saisir(f, c.montant, c.nombre);
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), c.boites);
    // At most one row can match, because the fixture seeds no 11111111 header in 202002.
    EXPECT_EQ(rangees(env, "select Assiette, Effectif_Total from Entete_Dac where Periode = '202002' "
                           "and NumEmployeur = '11111111'"),
              c.stocke.isEmpty() ? QStringList() : QStringList({c.stocke}));
    // Every refusal is expected to leave TypeDacCourant at 0.
    if (!c.boites.isEmpty())
        EXPECT_EQ(f->TypeDacCourant, 0);
}

// Both totals at zero are accepted, but zero on only one side gives kIncorrectes. The amount is
// checked before the count: "-5" with "x" gives kMontant only. "1 234,56" is read as 1234.56, with
// a space for grouping and a comma for decimals. 999999999999999 is refused as an amount.
INSTANTIATE_TEST_SUITE_P(
    Dac, TotauxDeclaresDac,
    ::testing::Values(CasTotaux{"zero_et_zero", "0", "0", {}, "0|0"},
                      CasTotaux{"zero_et_cinq", "0", "5", {kIncorrectes}, ""},
                      CasTotaux{"mille_et_zero", "1000", "0", {kIncorrectes}, ""},
                      CasTotaux{"negatif_avant_le_nombre", "-5", "x", {kMontant}, ""},
                      CasTotaux{"montant_vide", "", "5", {kMontant}, ""},
                      CasTotaux{"montant_en_lettres", "mille", "5", {kMontant}, ""},
                      CasTotaux{"montant_au_centime", "1 234,56", "3", {}, "1234.56|3"},
                      CasTotaux{"montant_hors_de_la_monnaie", "999999999999999", "3", {kMontant}, ""},
                      CasTotaux{"nombre_vide", "1000", "", {kNombre}, ""},
                      CasTotaux{"nombre_negatif", "1000", "-2", {kNombre}, ""},
                      CasTotaux{"nombre_maximum", "1000", "32767", {}, "1000|32767"},
                      CasTotaux{"nombre_trop_grand", "1000", "32768", {kTropGrand}, ""}),
    [](const auto& info) { return std::string(info.param.nom); });

// The list at the keyboard, between the buttons above it and the totals
// under it; a header chosen with the arrows makes the actions available.
TEST_F(EntetesDac, LeClavierChoisitUneEntete)
{
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // Key_Down once from the combo side must reach a header and enable Frame5.
    choisirEnteteAuClavier(env, f, f->CmbPeriode, f->Command1, f->Frame5, Qt::Key_Down, 1);
}

TEST_F(EntetesDac, PeriodeEtEmployeurAChoisir)
{
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    f->sumedit->definirTexte("1000");
    f->total_salEdit->definirTexte("3");
    // The first click has neither combo chosen and the second has only the period; both give
    // kChoix, and the count stays 3.
    f->cmdajt->click();
    f->CmbPeriode->setCurrentIndex(0);
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kChoix, kChoix}));
    EXPECT_EQ(env.valeur("select count(*) from Entete_Dac").toInt(), 3);
}

// The new header becomes the selected one wherever the list's order puts it.
TEST_F(EntetesDac, NouvelleEnteteSelectionneeParSaCle)
{
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // Each pair is an employer number and the 1-based position in rs() where its new header must
    // land.
    for (const auto& [num, position] : {std::pair{"11111111", 3}, std::pair{"22222222", 3}}) {
        // Complementary only for 22222222, which already has headers 1 and 2, so it gets 3.
        // 11111111 has none in 202002, so a principal add gets 1 with no question.
        saisir(f, "10", "1", num == QLatin1String("22222222"), num);
        f->cmdajt->click();
        EXPECT_EQ(rs()->position(), position) << num;
        // rs() positions are 1-based and grid rows 0-based, hence the minus one.
        EXPECT_EQ(f->grille()->currentIndex().row(), position - 1);
    }
    EXPECT_EQ(courante(), "22222222|202002|3");
    EXPECT_EQ(f->TypeDacCourant, 3);
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_EQ(rs()->nombre(), 5);
}

// lab_RS follows the chosen employer's name from the employeur table.
TEST_F(EntetesDac, RaisonSocialeDeLEmployeurChoisi)
{
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lab_RS->text(), "");
    f->cmbemp->setCurrentIndex(f->cmbemp->findText("22222222"));
    EXPECT_EQ(f->lab_RS->text(), "ETS KACI");
    // An employer gone from the table leaves the name shown before.
    env.executer("delete from employeur where num_emp = '11111111'");
    f->cmbemp->setCurrentIndex(f->cmbemp->findText("11111111"));
    EXPECT_EQ(f->lab_RS->text(), "ETS KACI");
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

TEST_F(EntetesDac, SuppressionRefuseeTantQuUneLigneLaPorte)
{
    // The line keeps the padding blanks of its employer number.
    ligne("120000000012", "22222222    ", "202002", 2, 10);
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "22222222|202002|2");
    EXPECT_TRUE(f->Frame5->isEnabled());
    // Whatever the shared set of lines holds, the table decides.
    p()->rsLigneDac->ouvrir("select * from Ligne_Dac where 0 = 1");
    f->cmdDelete->click();
    // ASSERT stops the test here so boites()[0] is never read from a short list.
    ASSERT_EQ(env.boites.textes(), QStringList({kConfirmation, kRefusSuppression}));
    EXPECT_EQ(env.boites.boites()[0].boutons(), BoutonsOKAnnuler);
    EXPECT_EQ(env.boites.boites()[0].icone(), 0);
    EXPECT_EQ(env.boites.boites()[0].titre, "Confirmation");
    EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    EXPECT_EQ(env.valeur("select count(*) from Entete_Dac").toInt(), 3);

    // Cancelled, then confirmed on a header without lines.
    env.boites.vider();
    selectionner(f, "22222222|202002|1");
    // The answer applies to one box only: this click is cancelled and the next one, with the
    // default answer, deletes.
    env.boites.repondre(RepAnnuler);
    f->cmdDelete->click();
    EXPECT_EQ(rs()->nombre(), 3);
    f->cmdDelete->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kConfirmation, kConfirmation}));
    EXPECT_EQ(types("22222222"), QStringList({"2"}));

    // The last header gone, the actions wait for a new one.
    env.executer("delete from Ligne_Dac");
    // Each pass clicks row 0 and deletes it, removing the last two headers.
    for (int i = 0; i < 2; ++i) {
        f->grille()->cliquerLigne(0);
        f->cmdDelete->click();
    }
    EXPECT_EQ(env.valeur("select count(*) from Entete_Dac").toInt(), 0);
    EXPECT_FALSE(f->cmddetail->isEnabled());
    EXPECT_FALSE(f->Frame5->isEnabled());
}

// A table that cannot be read refuses what needs it with the database's
// message and changes nothing; the window stays usable.
TEST_F(EntetesDac, ErreurDeLaBaseSansArret)
{
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "22222222|202002|1");
    // Dropping the lines table makes the line check fail after the confirmation, so the second box
    // carries the database's own text.
    env.executer("drop table Ligne_Dac");
    f->cmdDelete->click();
    ASSERT_EQ(env.boites.textes().size(), 2);
    EXPECT_FALSE(env.boites.derniere().texte.isEmpty());
    EXPECT_EQ(env.valeur("select count(*) from Entete_Dac").toInt(), 3);

    env.boites.vider();
    // Double-clicking the selected row opens the lines window frmlndac; closing it under the same
    // error must still release it.
    f->grille()->doubleCliquerLigne(rs()->position() - 1);
    frmlndac* l = f->lignesDac();
    ASSERT_NE(l, nullptr);
    l->cmdclose->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(f->lignesDac(), nullptr);
    // The opening, the reload of "Fermer" and the totals each said why.
    EXPECT_EQ(env.boites.textes().size(), 3);

    // An add after the errors still works and yields header 1.
    saisir(f, "10", "1");
    f->cmdajt->click();
    EXPECT_EQ(types(), QStringList({"1"}));
}

// Leaving the amount field with a text that is not an amount says so and
// brings the focus back to it.
TEST_F(EntetesDac, MontantQuitteSansNombre)
{
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // The window is shown so that focus changes take place.
    montrer(env);
    // Empty text and "12a" are refused and bring the focus back; "1 500,25" is accepted, giving
    // two messages in all.
    for (const QString& texte : {QString(), QString("12a"), QString("1 500,25")}) {
        f->sumedit->setFocus();
        f->sumedit->definirTexte(texte);
        f->total_salEdit->setFocus();
        EXPECT_EQ(focus(), texte == "1 500,25" ? "total_salEdit" : "sumedit") << texte.toStdString();
    }
    EXPECT_EQ(env.boites.textes(),
              QStringList(2, "Veuillez saisir un nombre, comme montant total des salaires annuels SVP !"));
}

// A wrong amount is said only when the amount is left for another control of
// the window: opening the main window's menu, or going to the lines window
// and back, says nothing.
TEST_F(EntetesDac, MontantFauxSignaleSeulementDansSaFenetre)
{
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    montrer(env);
    selectionner(f, "22222222|202002|1");
    f->grille()->doubleCliquerLigne(rs()->position() - 1);
    frmlndac* l = f->lignesDac();
    ASSERT_NE(l, nullptr);
    // Focus goes to the main window's menu bar, to a popup menu and across windows while the
    // amount is wrong. None of these may raise the message.
    QApplication::setActiveWindow(env.principale());
    f->sumedit->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(f->sumedit->hasFocus());
    f->sumedit->definirTexte("12a");

    QMenuBar* barre = env.principale()->menuBar();
    barre->setFocus(Qt::MenuBarFocusReason);
    f->sumedit->setFocus(Qt::MouseFocusReason);
    QMenu* menu = barre->actions().value(0)->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(barre->mapToGlobal(QPoint()));
    menu->close();
    QApplication::setActiveWindow(l);
    QApplication::setActiveWindow(env.principale());
    ASSERT_TRUE(f->sumedit->hasFocus());
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();

    // A Tab move to another control of the window raises the message once and returns the focus to
    // sumedit.
    f->total_salEdit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(env.boites.textes(),
              QStringList{"Veuillez saisir un nombre, comme montant total des salaires annuels SVP !"});
    EXPECT_TRUE(f->sumedit->hasFocus());
}

// --- Correction of the declared totals ---------------------------------------------------------

TEST_F(EntetesDac, ModificationDesTotauxDeclares)
{
    // The calculated columns are set so the test can show that the correction leaves them
    // unchanged.
    env.executer("update Entete_Dac set Assiette = 1234.5, Effectif_Total = 3, assiette_calc = 7, effectif_reel = 1, "
                 "Effectif_calc = 1 where NumEmployeur = '22222222' and Type_dac = 2");
    env.relireJeux();
    frmDecNom* f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "22222222|202002|2");

    // Zero amount, zero count, a bad amount and a bad count. The dialog's message "Valeurs
    // incorrectes!" has no space before "!", unlike kIncorrectes.
    const std::pair<QString, QString> refus[] = {{"0", "1"}, {"1000", "0"}, {"1a", "1"}, {"1000", "x"}};
    // The callback runs while the modal dialog opened by the next cmdmod click is up, so it must
    // be registered before that click.
    pendantLeDialogue([&](QDialog* d) {
        auto* m = qobject_cast<frm_mod_Dec_Nom*>(d);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->windowTitle(), "Modifier en-tête DAS");
        // The amount is shown through FormatNombre with the pattern given here.
        EXPECT_EQ(m->sumedit->texte(), FormatNombre(1234.5, "## ### ### ###.00"));
        EXPECT_EQ(m->totaledit->texte(), "3");
        for (const auto& [montant, nombre] : refus) {
            env.boites.vider();
            m->sumedit->definirTexte(montant);
            m->totaledit->definirTexte(nombre);
            m->cmdok->click();
            EXPECT_EQ(env.boites.textes(), QStringList({"Valeurs incorrectes!"})) << montant.toStdString();
            EXPECT_TRUE(m->isVisible());
        }
        // The list moved meanwhile: the header the dialog was filled from is
        // the one written, to the cent.
        rs()->premier();
        env.boites.vider();
        m->sumedit->definirTexte("2 000,07");
        m->totaledit->definirTexte("1");
        m->cmdok->click();
        EXPECT_TRUE(env.boites.textes().isEmpty());
        EXPECT_FALSE(m->isVisible());
    });
    f->cmdmod->click();
    // Header 1 is untouched; header 2 gets 2000.07 and 1, and its calculated columns stay 7, 1 and
    // 1.
    EXPECT_EQ(rangees(env, "select NumEmployeur, Type_dac, Assiette, Effectif_Total, assiette_calc, effectif_reel, "
                           "Effectif_calc from Entete_Dac where Periode = '202002' order by Type_dac"),
              QStringList({"22222222|1|0|0||0|", "22222222|2|2000.07|1|7|1|1"}));

    // The values it opens with are accepted as they are; "Annuler" writes nothing.
    selectionner(f, "22222222|202002|2");
    // OK without edits rewrites the same values, and Annuler after an edit writes nothing, so the
    // row still reads 2000.07|1.
    pendantLeDialogue([](QDialog* d) { qobject_cast<frm_mod_Dec_Nom*>(d)->cmdok->click(); });
    f->cmdmod->click();
    pendantLeDialogue([](QDialog* d) {
        auto* m = qobject_cast<frm_mod_Dec_Nom*>(d);
        m->sumedit->definirTexte("5");
        m->cmdcancel->click();
    });
    f->cmdmod->click();
    EXPECT_EQ(rangees(env, "select Assiette, Effectif_Total from Entete_Dac where Type_dac = 2"), QStringList({"2000.07|1"}));
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

} // namespace
