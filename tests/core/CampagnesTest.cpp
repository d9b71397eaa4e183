/*
 * Tests the campaigns window (frmannee), opened from the "wannee" entry, which stays greyed while
 * the window is open. The checks cover the six years offered, the messages and focus for refused
 * years, and the label each added year gets. They also cover the "wdas" entry once an employer
 * exists and the grid's sort on a header click. Fixture helpers open the window, type a year and
 * click add, and read back the annee table through SQL. The expected years follow
 * QDate::currentDate, so the tests hold in any year.
 */
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <gtest/gtest.h>

#include "AideFenetresReference.h"
#include "core/frmannee.h"

using namespace reference;

namespace {

const QString kCorrecte = QStringLiteral("Saisissez une année correcte.");
const QString kBornes = QStringLiteral(
    "Année non conforme!\r\nSaisissez une année superieure à 1997 et inferieure ou égale à l'année en cours.");

class Campagnes : public ::testing::Test {
protected:
    // EXPECT_NE keeps going when the window is missing and returns null, so callers that use the
    // result ASSERT on it.
    frmannee* fenetre()
    {
        env.principale()->entree("wannee")->trigger();
        frmannee* f = env.fenetre<frmannee>("frmannee");
        EXPECT_NE(f, nullptr);
        return f;
    }
    // This finds the window through frmannee::ouverte(), so fenetre() must have opened it first.
    void ajouter(const QString& texte)
    {
        QWidget* f = frmannee::ouverte();
        controle<QComboBox>(f, "cmbannee")->setEditText(texte);
        controle<QPushButton>(f, "cmb_add")->click();
    }
    // Each row comes back as "annee|compagne", in year order.
    QStringList campagnes() { return rangees(env, "select annee, compagne from annee order by annee"); }
    JeuEnregistrements* rs() { return env.principale()->rsAnnee; }
    static int courante() { return QDate::currentDate().year(); }

    EnvironnementTest env;
};

// The combo should list the current year down to five years earlier, with the current year
// selected; Command1 closes the window and gives the entry back.
TEST_F(Campagnes, LaFenetreProposeLesSixDernieresAnneesEtGriseSonEntree)
{
    frmannee* f = fenetre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Campagnes");
    EXPECT_FALSE(actif(env, "wannee"));
    auto* annees = controle<QComboBox>(f, "cmbannee");
    ASSERT_EQ(annees->count(), 6);
    EXPECT_EQ(annees->itemText(0), QString::number(courante()));
    EXPECT_EQ(annees->itemText(5), QString::number(courante() - 5));
    EXPECT_EQ(annees->currentText(), QString::number(courante()));
    EXPECT_TRUE(annees->isEditable());
    controle<QPushButton>(f, "Command1")->click();
    // Pending events are processed before the window is expected to be gone and the entry active
    // again.
    env.traiterEvenements();
    EXPECT_EQ(frmannee::ouverte(), nullptr);
    EXPECT_TRUE(actif(env, "wannee"));
}

struct CasAnnee {
    QString texte;
    QString message;
    bool focusSurAnnee;
};

TEST_F(Campagnes, LesAnneesRefusees)
{
    // This 2010 row makes "2010" a duplicate; relireJeux reloads the record sets so the window
    // sees it.
    env.executer("insert into annee (annee, compagne) values (2010, 'du 01/07/2009 au 30/06/2010')");
    env.relireJeux();
    // Only four digits are accepted: "199", "20055" and "20 5" get the generic message. Of
    // four-digit years, 1997 and next year fall outside the range 1998 to the current year. An
    // empty entry and a duplicate keep focus off the year box.
    const CasAnnee cas[] = {
        {"", "Veuillez selectionner une année à ajouter", false},
        {"abcd", kCorrecte, true},
        {"199", kCorrecte, true},
        {"20055", kCorrecte, true},
        {"20 5", kCorrecte, true},
        {"1997", kBornes, true},
        {QString::number(courante() + 1), kBornes, true},
        {"2010", "Année déja créée!", false},
    };
    frmannee* f = fenetre();
    auto* annees = controle<QComboBox>(f, "cmbannee");
    for (const CasAnnee& c : cas) {
        // Focus is moved away before each try, so focus found on the year box afterwards was put
        // there by the refusal.
        controle<QPushButton>(f, "Command1")->setFocus();
        env.boites.vider();
        ajouter(c.texte);
        EXPECT_EQ(env.boites.textes(), QStringList({c.message})) << c.texte.toStdString();
        EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation) << c.texte.toStdString();
        QWidget* focus = f->focusWidget();
        // An editable QComboBox edits through a child line edit, which may hold the focus instead
        // of the combo itself.
        const bool surAnnee = focus && (focus == annees || annees->isAncestorOf(focus));
        EXPECT_EQ(surAnnee, c.focusSurAnnee) << c.texte.toStdString();
        // The table must still hold only the 2010 row after each refusal.
        EXPECT_EQ(campagnes().size(), 1) << c.texte.toStdString();
    }
    // The refused year is the grid's current row.
    EXPECT_EQ(rs()->entier("annee"), 2010);
}

TEST_F(Campagnes, UneAnneeAjouteeAvecSonLibelle)
{
    fenetre();
    ajouter("2005");
    // The surrounding spaces are accepted and stored as 2006.
    ajouter(" 2006 ");
    ajouter("1998");
    ajouter(QString::number(courante()));
    EXPECT_TRUE(env.boites.boites().isEmpty()) << env.boites.textes().join('|').toStdString();
    // Each label runs from 1 July of the year before to 30 June of the year: 1998 gives "du
    // 01/07/1997 au 30/06/1998".
    EXPECT_EQ(campagnes(), QStringList({"1998|du 01/07/1997 au 30/06/1998", "2005|du 01/07/2004 au 30/06/2005",
                                        "2006|du 01/07/2005 au 30/06/2006",
                                        QString("%1|du 01/07/%2 au 30/06/%1").arg(courante()).arg(courante() - 1)}));
    EXPECT_EQ(rs()->nombre(), 4);
}

// Adding a year with no employer leaves "wdas" greyed; after one employer is inserted, the next
// addition enables it.
TEST_F(Campagnes, TraitementDesDasSuitLExistenceDUnEmployeur)
{
    fenetre();
    ajouter("2005");
    EXPECT_FALSE(actif(env, "wdas"));
    env.executer("insert into employeur (num_emp, rais_soc) values ('12345678', 'A')");
    env.relireJeux();
    ajouter("2006");
    EXPECT_TRUE(actif(env, "wdas"));
}

TEST_F(Campagnes, TriParCampagne)
{
    // The years are inserted out of order, with labels in the same form the window writes.
    for (int a : {2012, 2003, 2008})
        env.executer("insert into annee (annee, compagne) values (?, ?)",
                     {a, QString("du 01/07/%1 au 30/06/%2").arg(a - 1).arg(a)});
    env.relireJeux();
    fenetre();
    auto* grille = controle<GrilleDonnees>(frmannee::ouverte(), "DataGrid1");
    // Header 1 is the label column. Since labels start with "du 01/07/" followed by the year
    // before, text order matches year order: 2003, 2008, 2012.
    grille->cliquerEntete(1);
    EXPECT_EQ(rs()->source(), "select * from annee order by compagne");
    QList<qint64> ordre;
    // Record positions run from 1 to nombre().
    for (int p = 1; p <= rs()->nombre(); ++p) {
        rs()->allerA(p);
        ordre << rs()->entier("annee");
    }
    EXPECT_EQ(ordre, QList<qint64>({2003, 2008, 2012}));
    // The columns now come from the record set's own fields.
    grille->cliquerEntete(0);
    EXPECT_EQ(rs()->source(), "select * from annee order by annee");
}

} // namespace
