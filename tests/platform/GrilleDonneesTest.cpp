// The grid bound to a record set: what its cells show, how its current row
// and the set's follow each other, what a header click gives, and how it
// follows the set's requery, add and delete.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/Connexion.h"
#include "platform/Dimensions.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"
#include "support/Clavier.h"

namespace {

std::string s(const QString& t) { return t.toStdString(); }

// An in-memory database with a small employer table, a record set on it and
// a grid showing three of its columns under captions.
class GrilleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ancienneLocale_ = ParametresRegionaux::locale();
        ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
        ASSERT_TRUE(cn_.ouvrirOuCreer(QStringLiteral(":memory:")));
        ASSERT_TRUE(cn_.executer(QStringLiteral(
            "CREATE TABLE employeur (num_emp char(8), rais_soc char(40), date_c Date, montant Currency, "
            "taux Double, effectif Integer)")));
        const QString ins = QStringLiteral("INSERT INTO employeur VALUES (?, ?, ?, ?, ?, ?)");
        ASSERT_TRUE(cn_.executer(ins, {"11111111", "  ALPHA   ", "2020-03-12", 1234.5, 0.25, 12}));
        ASSERT_TRUE(cn_.executer(ins, {"22222222", "BETA", QVariant(), QVariant(), QVariant(), QVariant()}));
        ASSERT_TRUE(cn_.executer(ins, {"33333333", "GAMMA", "2019-12-31", 10, 2.0, 0}));
        jeu_ = std::make_unique<JeuEnregistrements>(&cn_);
        ASSERT_TRUE(jeu_->ouvrirTable(QStringLiteral("employeur")));
        grille_ = std::make_unique<GrilleDonnees>();
        grille_->definirColonnes({"num_emp", "rais_soc", "date_c"}, {"N° SS", "Raison Sociale", ""});
        grille_->lier(jeu_.get());
        grille_->resize(500, 300);
        grille_->show();
    }
    void TearDown() override
    {
        grille_.reset();
        jeu_.reset();
        cn_.fermer();
        ParametresRegionaux::definirLocale(ancienneLocale_);
    }

    QString cellule(int ligne, int colonne) const
    {
        return grille_->model()->data(grille_->model()->index(ligne, colonne)).toString();
    }
    QString entete(int colonne) const
    {
        return grille_->model()->headerData(colonne, Qt::Horizontal).toString();
    }
    int ligneCourante() const
    {
        return grille_->currentIndex().isValid() ? grille_->currentIndex().row() : -1;
    }

    QLocale ancienneLocale_;
    Connexion cn_{QStringLiteral("test_grille")};
    std::unique_ptr<JeuEnregistrements> jeu_;
    std::unique_ptr<GrilleDonnees> grille_;
};

TEST_F(GrilleTest, ColonnesEtLegendes)
{
    EXPECT_EQ(grille_->model()->rowCount(), 3);
    ASSERT_EQ(grille_->model()->columnCount(), 3);
    EXPECT_EQ(s(entete(0)), "N° SS");
    EXPECT_EQ(s(entete(1)), "Raison Sociale");
    // A column without a caption shows its field's name.
    EXPECT_EQ(s(entete(2)), "date_c");
    EXPECT_EQ(grille_->champs(), QStringList({"num_emp", "rais_soc", "date_c"}));
}

TEST_F(GrilleTest, ListeVideMontreTousLesChampsSousLeurNom)
{
    grille_->definirColonnes({});
    ASSERT_EQ(grille_->model()->columnCount(), 6);
    EXPECT_EQ(grille_->champs(), jeu_->nomsChamps());
    EXPECT_EQ(s(entete(3)), "montant");
}

TEST_F(GrilleTest, TexteDesCellules)
{
    grille_->definirColonnes({});
    struct Cas {
        int ligne;
        const char* champ;
        const char* texte;
    };
    const Cas cas[] = {
        {0, "num_emp", "11111111"},
        {0, "rais_soc", "ALPHA"},       // trimmed
        {0, "date_c", "12/03/2020"},
        {0, "montant", "1234,5"},       // regional decimal separator
        {0, "taux", "0,25"},
        {0, "effectif", "12"},
        {1, "date_c", ""},              // Null shows nothing
        {1, "montant", ""},
        {2, "date_c", "31/12/2019"},
        {2, "montant", "10"},
        {2, "taux", "2"},
    };
    for (const Cas& c : cas) {
        const int colonne = int(grille_->champs().indexOf(QString::fromUtf8(c.champ)));
        ASSERT_GE(colonne, 0) << c.champ;
        EXPECT_EQ(s(cellule(c.ligne, colonne)), c.texte) << c.ligne << " " << c.champ;
    }
}

// A field given a number format shows its numbers in it; Null stays empty.
TEST_F(GrilleTest, FormatDUnChamp)
{
    grille_->definirColonnes({"num_emp", "montant"});
    grille_->definirFormat("MONTANT", "0.00");
    EXPECT_EQ(s(cellule(0, 1)), "1234,50");
    EXPECT_EQ(s(cellule(1, 1)), "");
    EXPECT_EQ(s(cellule(2, 1)), "10,00");
    EXPECT_EQ(s(cellule(0, 0)), "11111111");
}

TEST_F(GrilleTest, ChampAbsentDuJeuDonneUneColonneVide)
{
    grille_->definirColonnes({"num_emp", "inconnu"});
    EXPECT_EQ(s(cellule(0, 1)), "");
    EXPECT_EQ(s(entete(1)), "inconnu");
}

TEST_F(GrilleTest, CellulesEnLectureSeuleEtLigneEntiereSelectionnee)
{
    const QModelIndex i = grille_->model()->index(0, 1);
    EXPECT_FALSE(grille_->model()->flags(i) & Qt::ItemIsEditable);
    grille_->cliquerLigne(1);
    const QModelIndexList selection = grille_->selectionModel()->selectedRows();
    ASSERT_EQ(selection.size(), 1);
    EXPECT_EQ(selection[0].row(), 1);
}

TEST_F(GrilleTest, ClicDeLigneDeplaceLeJeuAvantDeLeSignaler)
{
    int positionAuSignal = -1;
    QObject::connect(grille_.get(), &GrilleDonnees::ligneChoisie, grille_.get(),
                     [&](int) { positionAuSignal = jeu_->position(); });
    QSignalSpy clic(grille_.get(), &GrilleDonnees::ligneChoisie);
    grille_->cliquerLigne(2);
    ASSERT_EQ(clic.count(), 1);
    EXPECT_EQ(clic[0][0].toInt(), 2);
    EXPECT_EQ(positionAuSignal, 3);
    EXPECT_EQ(s(jeu_->texte(QStringLiteral("num_emp"))), "33333333");

    // Out of range: nothing happens.
    grille_->cliquerLigne(3);
    grille_->cliquerLigne(-1);
    EXPECT_EQ(clic.count(), 1);
    EXPECT_EQ(jeu_->position(), 3);
}

TEST_F(GrilleTest, DoubleClicSelectionneLaLigneEtLeSignale)
{
    QSignalSpy clic(grille_.get(), &GrilleDonnees::ligneChoisie);
    QSignalSpy double_(grille_.get(), &GrilleDonnees::ligneDoubleCliquee);
    grille_->doubleCliquerLigne(1);
    ASSERT_EQ(double_.count(), 1);
    EXPECT_EQ(double_[0][0].toInt(), 1);
    EXPECT_EQ(clic.count(), 1);
    EXPECT_EQ(jeu_->position(), 2);
}

// A real double click below the last row reaches the grid's own signal,
// without a row.
TEST_F(GrilleTest, DoubleClicHorsDesLignes)
{
    QSignalSpy horsLigne(grille_.get(), &GrilleDonnees::doubleClicHorsLigne);
    QSignalSpy double_(grille_.get(), &GrilleDonnees::ligneDoubleCliquee);
    QTest::mouseDClick(grille_->viewport(), Qt::LeftButton, {}, QPoint(5, grille_->viewport()->height() - 5));
    EXPECT_EQ(horsLigne.count(), 1);
    EXPECT_EQ(double_.count(), 0);
}

TEST_F(GrilleTest, ClicDeSourisReelSurUneLigne)
{
    QSignalSpy clic(grille_.get(), &GrilleDonnees::ligneChoisie);
    const QRect r = grille_->visualRect(grille_->model()->index(1, 1));
    QTest::mouseClick(grille_->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(clic.count(), 1);
    EXPECT_EQ(clic[0][0].toInt(), 1);
    EXPECT_EQ(jeu_->position(), 2);
}

// The grid in a window between a text box and a button, keys sent through
// the window as the keyboard sends them.
class GrilleClavierTest : public GrilleTest {
protected:
    void SetUp() override
    {
        GrilleTest::SetUp();
        fenetre_ = std::make_unique<QWidget>();
        avant_ = new QLineEdit(fenetre_.get());
        apres_ = new QPushButton(QStringLiteral("OK"), fenetre_.get());
        auto* colonne = new QVBoxLayout(fenetre_.get());
        colonne->addWidget(avant_);
        colonne->addWidget(grille_.get());
        colonne->addWidget(apres_);
        QWidget::setTabOrder(avant_, grille_.get());
        QWidget::setTabOrder(grille_.get(), apres_);
        fenetre_->resize(500, 300);
        fenetre_->show();
        QApplication::setActiveWindow(fenetre_.get());
        grille_->setFocus();
    }
    void TearDown() override
    {
        GrilleTest::TearDown();
        fenetre_.reset();
    }

    std::unique_ptr<QWidget> fenetre_;
    QLineEdit* avant_ = nullptr;
    QPushButton* apres_ = nullptr;
};

// The keys that move between rows move the set, and each press chooses the
// row the grid then stands on, once, also when it stays on its row, as
// Space does; a key that only changes the column chooses nothing. Home and
// End keep the column the grid stands in.
TEST_F(GrilleClavierTest, LesTouchesDeplacentEntreLesLignesEtChoisissent)
{
    QSignalSpy choix(grille_.get(), &GrilleDonnees::ligneChoisie);
    struct Cas {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        int position;     // of the set afterwards
        int choisie;      // the row chosen (0-based); -1 for none
    };
    const Cas cas[] = {
        {Qt::Key_Down, Qt::NoModifier, 2, 1},
        {Qt::Key_Down, Qt::NoModifier, 3, 2},
        {Qt::Key_Down, Qt::NoModifier, 3, 2},     // already on the last row
        {Qt::Key_Up, Qt::NoModifier, 2, 1},
        {Qt::Key_Right, Qt::NoModifier, 2, -1},   // another column of the same row
        {Qt::Key_Space, Qt::NoModifier, 2, 1},
        {Qt::Key_PageUp, Qt::NoModifier, 1, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 3, 2},
        {Qt::Key_Home, Qt::NoModifier, 1, 0},
        {Qt::Key_End, Qt::NoModifier, 3, 2},
        {Qt::Key_Home, Qt::ControlModifier, 1, 0},
    };
    for (const Cas& c : cas) {
        choix.clear();
        frapper(c.touche, c.modificateurs);
        EXPECT_EQ(jeu_->position(), c.position) << c.touche;
        EXPECT_EQ(ligneCourante(), c.position - 1) << c.touche;
        ASSERT_EQ(choix.count(), c.choisie < 0 ? 0 : 1) << c.touche;
        if (c.choisie >= 0)
            EXPECT_EQ(choix[0][0].toInt(), c.choisie) << c.touche;
        // One row selected, the whole of it.
        ASSERT_EQ(grille_->selectionModel()->selectedRows().size(), 1) << c.touche;
        EXPECT_EQ(grille_->selectionModel()->selectedRows()[0].row(), c.position - 1) << c.touche;
    }
    EXPECT_EQ(grille_->currentIndex().column(), 1);
    EXPECT_EQ(grille_->hasFocus(), true);
}

// Tab and Shift+Tab leave the grid for the next and previous control; the
// row stays as it was.
TEST_F(GrilleClavierTest, TabQuitteLaGrille)
{
    QSignalSpy choix(grille_.get(), &GrilleDonnees::ligneChoisie);
    frapper(Qt::Key_Down);
    frapper(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), apres_);
    frapper(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grille_.get());
    frapper(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), avant_);
    EXPECT_EQ(jeu_->position(), 2);
    EXPECT_EQ(choix.count(), 1);
}

// A click chooses its row each time, once; a press on one row released on
// another chooses the row released on, once; the moves the program makes
// choose nothing.
TEST_F(GrilleClavierTest, SourisEtMouvementsDuProgramme)
{
    QSignalSpy choix(grille_.get(), &GrilleDonnees::ligneChoisie);
    auto centre = [this](int ligne) { return grille_->visualRect(grille_->model()->index(ligne, 1)).center(); };
    QTest::mouseClick(grille_->viewport(), Qt::LeftButton, {}, centre(1));
    QTest::mouseClick(grille_->viewport(), Qt::LeftButton, {}, centre(1));
    ASSERT_EQ(choix.count(), 2);
    EXPECT_EQ(choix[1][0].toInt(), 1);
    // Ctrl+click on the selected row leaves it selected.
    QTest::mouseClick(grille_->viewport(), Qt::LeftButton, Qt::ControlModifier, centre(1));
    ASSERT_EQ(grille_->selectionModel()->selectedRows().size(), 1);

    choix.clear();
    QTest::mousePress(grille_->viewport(), Qt::LeftButton, {}, centre(0));
    QTest::mouseMove(grille_->viewport(), centre(2));
    QTest::mouseRelease(grille_->viewport(), Qt::LeftButton, {}, centre(2));
    ASSERT_EQ(choix.count(), 1);
    EXPECT_EQ(choix[0][0].toInt(), 2);
    EXPECT_EQ(jeu_->position(), 3);

    choix.clear();
    jeu_->allerA(1);
    ASSERT_TRUE(jeu_->relire());
    jeu_->dernier();
    ASSERT_TRUE(jeu_->supprimer());
    EXPECT_EQ(ligneCourante(), 1);
    EXPECT_EQ(choix.count(), 0);
}

TEST_F(GrilleTest, LaLigneCouranteSuitLeJeu)
{
    EXPECT_EQ(ligneCourante(), 0);
    jeu_->allerA(3);
    EXPECT_EQ(ligneCourante(), 2);
    jeu_->precedent();
    EXPECT_EQ(ligneCourante(), 1);
    ASSERT_EQ(grille_->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(grille_->selectionModel()->selectedRows()[0].row(), 1);
    // Past the last row the grid stands on none.
    jeu_->dernier();
    jeu_->suivant();
    EXPECT_TRUE(jeu_->eof());
    EXPECT_EQ(ligneCourante(), -1);
    EXPECT_TRUE(grille_->selectionModel()->selectedRows().isEmpty());
}

TEST_F(GrilleTest, EnteteDonneLeChampDeLaColonne)
{
    QSignalSpy entete(grille_.get(), &GrilleDonnees::enteteClique);
    grille_->cliquerEntete(1);
    ASSERT_EQ(entete.count(), 1);
    EXPECT_EQ(s(entete[0][0].toString()), "rais_soc");
    grille_->cliquerEntete(3);
    grille_->cliquerEntete(-1);
    EXPECT_EQ(entete.count(), 1);

    // A real click on the header section.
    QHeaderView* h = grille_->horizontalHeader();
    const int x = h->sectionViewportPosition(2) + h->sectionSize(2) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    ASSERT_EQ(entete.count(), 2);
    EXPECT_EQ(s(entete[1][0].toString()), "date_c");
    // The header click selects nothing and leaves the set where it was.
    EXPECT_EQ(jeu_->position(), 1);
}

TEST_F(GrilleTest, TriParReouvertureSuiviParLaGrille)
{
    // The windows sort by re-opening the set on the clicked field.
    QObject::connect(grille_.get(), &GrilleDonnees::enteteClique, jeu_.get(), [&](const QString& champ) {
        jeu_->ouvrir(QStringLiteral("select * from employeur order by ") + champ + QStringLiteral(" desc"));
        grille_->lier(jeu_.get());
    });
    jeu_->allerA(2);
    grille_->cliquerEntete(0);
    EXPECT_EQ(s(cellule(0, 0)), "33333333");
    EXPECT_EQ(s(cellule(2, 0)), "11111111");
    EXPECT_EQ(ligneCourante(), 0);
    // Bound twice to the same set, a click still gives one signal and one move.
    QSignalSpy clic(grille_.get(), &GrilleDonnees::ligneChoisie);
    grille_->cliquerLigne(1);
    EXPECT_EQ(clic.count(), 1);
    EXPECT_EQ(jeu_->position(), 2);
}

TEST_F(GrilleTest, RelectureAjoutSuppressionEtModification)
{
    QSignalSpy reinit(grille_->model(), &QAbstractItemModel::modelReset);

    ASSERT_TRUE(cn_.executer(QStringLiteral("INSERT INTO employeur (num_emp, rais_soc) VALUES ('44444444', 'DELTA')")));
    ASSERT_TRUE(jeu_->relire());
    EXPECT_GE(reinit.count(), 1);
    EXPECT_EQ(grille_->model()->rowCount(), 4);
    EXPECT_EQ(s(cellule(3, 1)), "DELTA");
    EXPECT_EQ(ligneCourante(), 0);

    jeu_->ajouter();
    jeu_->definir(QStringLiteral("num_emp"), QStringLiteral("55555555"));
    jeu_->definir(QStringLiteral("rais_soc"), QStringLiteral("EPSILON"));
    ASSERT_TRUE(jeu_->mettreAJour()) << s(jeu_->derniereErreur());
    EXPECT_EQ(grille_->model()->rowCount(), 5);
    EXPECT_EQ(s(cellule(4, 1)), "EPSILON");
    EXPECT_EQ(ligneCourante(), 4);

    grille_->cliquerLigne(1);
    ASSERT_TRUE(jeu_->supprimer());
    EXPECT_EQ(grille_->model()->rowCount(), 4);
    EXPECT_EQ(s(cellule(1, 0)), "33333333");
    EXPECT_EQ(ligneCourante(), 1);

    QSignalSpy change(grille_->model(), &QAbstractItemModel::dataChanged);
    jeu_->definir(QStringLiteral("rais_soc"), QStringLiteral("GAMMA BIS"));
    ASSERT_TRUE(jeu_->mettreAJour());
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(s(cellule(1, 1)), "GAMMA BIS");

    jeu_->fermer();
    EXPECT_EQ(grille_->model()->rowCount(), 0);
    EXPECT_EQ(ligneCourante(), -1);
}

TEST_F(GrilleTest, ColonneMasqueeEtLargeurGardeesApresRelecture)
{
    grille_->definirColonnes({});
    grille_->masquerColonne(QStringLiteral("RAIS_SOC"));
    grille_->definirLargeurTwips(QStringLiteral("num_emp"), 1500);
    const int colRais = int(grille_->champs().indexOf(QStringLiteral("rais_soc")));
    const int colNum = int(grille_->champs().indexOf(QStringLiteral("num_emp")));
    EXPECT_TRUE(grille_->isColumnHidden(colRais));
    EXPECT_EQ(grille_->columnWidth(colNum), twipsEnPixels(1500));

    ASSERT_TRUE(jeu_->relire());
    EXPECT_TRUE(grille_->isColumnHidden(colRais));
    EXPECT_EQ(grille_->columnWidth(colNum), twipsEnPixels(1500));

    // Hiding the first column: a click still selects the row.
    grille_->masquerColonne(QStringLiteral("num_emp"));
    grille_->cliquerLigne(2);
    EXPECT_EQ(jeu_->position(), 3);

    grille_->masquerColonne(QStringLiteral("rais_soc"), false);
    EXPECT_FALSE(grille_->isColumnHidden(colRais));
}

TEST_F(GrilleTest, JeuRemplaceOuDetruit)
{
    JeuEnregistrements autre(&cn_);
    ASSERT_TRUE(autre.ouvrir(QStringLiteral("select * from employeur where num_emp = ?"), {"22222222"}));
    grille_->lier(&autre);
    EXPECT_EQ(grille_->model()->rowCount(), 1);
    // The first set no longer drives the grid.
    jeu_->allerA(3);
    EXPECT_EQ(ligneCourante(), 0);
    ASSERT_TRUE(jeu_->relire());
    EXPECT_EQ(grille_->model()->rowCount(), 1);

    {
        auto temporaire = std::make_unique<JeuEnregistrements>(&cn_);
        ASSERT_TRUE(temporaire->ouvrirTable(QStringLiteral("employeur")));
        grille_->lier(temporaire.get());
        EXPECT_EQ(grille_->model()->rowCount(), 3);
    }
    EXPECT_EQ(grille_->model()->rowCount(), 0);
    EXPECT_EQ(grille_->jeu(), nullptr);
    grille_->cliquerLigne(0);
}

TEST(GrilleGrandJeu, CentMilleLignes)
{
    Connexion cn(QStringLiteral("test_grille_grand"));
    ASSERT_TRUE(cn.ouvrirOuCreer(QStringLiteral(":memory:")));
    ASSERT_TRUE(cn.executer(QStringLiteral("CREATE TABLE salarie (num_salarie char(12), nom char(40))")));
    ASSERT_TRUE(cn.executer(QStringLiteral(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 100000) "
        "INSERT INTO salarie SELECT printf('%012d', x), 'NOM ' || x FROM n")));
    JeuEnregistrements jeu(&cn);
    ASSERT_TRUE(jeu.ouvrirTable(QStringLiteral("salarie")));
    GrilleDonnees grille;
    grille.lier(&jeu);
    grille.resize(600, 400);
    grille.show();
    ASSERT_EQ(grille.model()->rowCount(), 100000);

    jeu.dernier();
    EXPECT_EQ(grille.currentIndex().row(), 99999);
    // The last row is scrolled into view.
    EXPECT_TRUE(grille.viewport()->rect().intersects(grille.visualRect(grille.currentIndex())));
    grille.cliquerLigne(50000);
    EXPECT_EQ(jeu.position(), 50001);
    EXPECT_EQ(s(jeu.texte(QStringLiteral("nom"))), "NOM 50001");
    EXPECT_EQ(s(grille.model()->data(grille.model()->index(50000, 1)).toString()), "NOM 50001");
}

} // namespace
