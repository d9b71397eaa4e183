/*
 * Tests the period window: opening it through the "wPeriode" menu entry, its year and quarter
 * lists, its warnings when the year or the quarter is missing, and how a chosen quarter becomes
 * rows in the Periode table. Each test builds its own EnvironnementTest. fenetre opens the window,
 * creer picks a year and a quarter and clicks cmb_add, and periodes and rs read back the table and
 * the main window's record set. Message boxes collect in env.boites, and vider empties them
 * between steps so later checks see only new messages.
 */
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <gtest/gtest.h>

#include "AideFenetresReference.h"
#include "core/frmPeriode.h"

using namespace reference;

namespace {

class Periodes : public ::testing::Test {
protected:
    // "Table Periode" is greyed from the start: the window is opened through
    // the entry's opener.
    frmPeriode* fenetre()
    {
        ouvertureDe("wPeriode")(env.principale());
        frmPeriode* f = env.fenetre<frmPeriode>("frmPeriode");
        EXPECT_NE(f, nullptr);
        return f;
    }
    // Needs the window already open, since it goes through frmPeriode::ouverte. A text that
    // findText cannot match gives index -1, which leaves that list with no selection.
    void creer(const QString& annee, const QString& trimestre)
    {
        QWidget* f = frmPeriode::ouverte();
        auto* annees = controle<QComboBox>(f, "cmbannee");
        annees->setCurrentIndex(annees->findText(annee));
        auto* mois = controle<QComboBox>(f, "CmbMois");
        mois->setCurrentIndex(mois->findText(trimestre));
        controle<QPushButton>(f, "cmb_add")->click();
    }
    // Each row reads as "Code|Etat" in insertion order, e.g. "2023T1|N", so the lists compared
    // below also check the order of creation.
    QStringList periodes() { return rangees(env, "select Code, Etat from Periode order by rowid"); }
    JeuEnregistrements* rs() { return env.principale()->rsPeriode; }
    // recul counts years back from the current one, so in 2024 an(1) is "2023" and an(10) is
    // "2014".
    static QString an(int recul = 0) { return QString::number(QDate::currentDate().year() - recul); }

    EnvironnementTest env;
};

TEST_F(Periodes, LaFenetreProposeOnzeAnneesEtAucunTrimestre)
{
    EXPECT_FALSE(actif(env, "wPeriode"));
    frmPeriode* f = fenetre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Periode");
    auto* annees = controle<QComboBox>(f, "cmbannee");
    ASSERT_EQ(annees->count(), 11);
    EXPECT_FALSE(annees->isEditable());
    EXPECT_EQ(annees->currentText(), an());
    EXPECT_EQ(annees->itemText(10), an(10));
    auto* mois = controle<QComboBox>(f, "CmbMois");
    EXPECT_EQ(mois->count(), 4);
    EXPECT_EQ(mois->currentIndex(), -1);
    EXPECT_FALSE(mois->isEditable());

    // The current year is selected but no quarter is, so the click only warns and moves focus to
    // the quarter list. With no year and a quarter, the warning names the year instead; neither
    // click writes a row.
    controle<QPushButton>(f, "cmb_add")->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez selectionner le trimestre SVP"}));
    EXPECT_EQ(f->focusWidget(), mois);
    env.boites.vider();
    annees->setCurrentIndex(-1);
    mois->setCurrentIndex(0);
    controle<QPushButton>(f, "cmb_add")->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez selectionner l'exercice SVP"}));
    EXPECT_EQ(f->focusWidget(), annees);
    EXPECT_TRUE(periodes().isEmpty());

    // The window is gone only after pending events run. Closing it makes the greyed menu entry
    // active again.
    controle<QPushButton>(f, "Command1")->click();
    env.traiterEvenements();
    EXPECT_EQ(frmPeriode::ouverte(), nullptr);
    EXPECT_TRUE(actif(env, "wPeriode"));
}

// A quarter writes its three months before its own code, all with Etat N. Asking again for the
// same quarter is refused and leaves the record set on the existing quarter row.
TEST_F(Periodes, UnTrimestreCreeSesTroisMoisPuisLuiMeme)
{
    fenetre();
    creer(an(1), "T1");
    EXPECT_TRUE(env.boites.boites().isEmpty());
    const QString a = an(1);
    EXPECT_EQ(periodes(), QStringList({a + "01|N", a + "02|N", a + "03|N", a + "T1|N"}));
    EXPECT_EQ(rs()->nombre(), 4);

    creer(an(1), "T1");
    EXPECT_EQ(env.boites.textes(), QStringList({"la période est déja créée!"}));
    EXPECT_EQ(rs()->texte("Code"), a + "T1");
    EXPECT_EQ(periodes().size(), 4);

    env.boites.vider();
    creer(an(1), "T4");
    creer(an(2), "T1");
    EXPECT_TRUE(env.boites.boites().isEmpty());
    // mid(4) skips the four rows of the first quarter, leaving T4 of one year followed by T1 of
    // the year before.
    EXPECT_EQ(periodes().mid(4), QStringList({a + "10|N", a + "11|N", a + "12|N", a + "T4|N", an(2) + "01|N",
                                              an(2) + "02|N", an(2) + "03|N", an(2) + "T1|N"}));
}

// One month already stored, here with Etat O, makes the whole quarter refused. None of the other
// two months nor the quarter code is written.
TEST_F(Periodes, UnMoisDejaPresentNeLaisseAucunePartieDuTrimestre)
{
    const QString a = an(3);
    env.executer("insert into Periode (Code, Etat) values (?, 'O')", {a + "05"});
    // relireJeux lets the record sets see the row inserted directly into the table before the
    // window reads them.
    env.relireJeux();
    fenetre();
    creer(a, "T2");
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez une autre période"}));
    EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    EXPECT_EQ(periodes(), QStringList({a + "05|O"}));
    EXPECT_EQ(rs()->nombre(), 1);
    // Once the stray month is gone the quarter is created whole.
    env.executer("delete from Periode");
    env.relireJeux();
    env.boites.vider();
    creer(a, "T2");
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_EQ(periodes().size(), 4);
}

// Clicking the first header requeries the set ordered by Code. Months come before the quarter
// because a digit sorts before "T", so "...01" is first and "...T1" last.
TEST_F(Periodes, TriParCode)
{
    fenetre();
    creer(an(1), "T1");
    auto* grille = controle<GrilleDonnees>(frmPeriode::ouverte(), "DataGrid1");
    grille->cliquerEntete(0);
    EXPECT_EQ(rs()->source(), "select * from periode order by Code");
    rs()->premier();
    EXPECT_EQ(rs()->texte("Code"), an(1) + "01");
    rs()->dernier();
    EXPECT_EQ(rs()->texte("Code"), an(1) + "T1");
}

} // namespace
