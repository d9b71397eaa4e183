/*
 * Tests the employee picker that searches the salarie table and returns the chosen employee
 * through Valide, NumSal, CptZ, NomSal and PrenomSal. The fixture stores six employees, then calls
 * init and show. Helpers read a grid column by field name and run a search by name or by number.
 * The tests cover prefix searching with literal % and _, keyboard and mouse choice, cancelling,
 * and use through exec. They also cover a database held by another program, where the grid keeps
 * the rows and the query it already had.
 */
#include <QLineEdit>
#include <cctype>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "employees/frm_ins_num_sal.h"
#include "platform/GrilleDonnees.h"
#include "support/BaseTenue.h"
#include "support/Clavier.h"
#include "support/Environnement.h"

namespace {

class FrmInsNumSal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two employees share the number 000000000000 and differ only by cpt_z. B%X, BAX and B_Y
        // share the number prefix 7900 and have names that test % and _ as plain letters.
        const QList<std::tuple<QString, int, QString, QString>> salaries = {
            {QStringLiteral("851234567826"), 1, QStringLiteral("BENALI"), QStringLiteral("AHMED")},
            {QStringLiteral("000000000000"), 1, QStringLiteral("D'ALI"), QStringLiteral("KARIM")},
            {QStringLiteral("000000000000"), 2, QStringLiteral("DUPONT"), QStringLiteral("MARC")},
            {QStringLiteral("790000000001"), 1, QStringLiteral("B%X"), QStringLiteral("UN")},
            {QStringLiteral("790000000002"), 1, QStringLiteral("BAX"), QStringLiteral("DEUX")},
            {QStringLiteral("790000000003"), 1, QStringLiteral("B_Y"), QStringLiteral("TROIS")},
        };
        // The values are passed as bound parameters, so the apostrophe in D'ALI needs no quoting.
        for (const auto& [num, cpt, nom, prenom] : salaries)
            env.executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom, prenom) values (?, ?, ?, ?)"),
                         {num, cpt, nom, prenom});
        f = std::make_unique<frm_ins_num_sal>();
        f->init();
        f->show();
    }
    void TearDown() override { f.reset(); }

    int lignes() const { return f->DataGrid1->model()->rowCount(); }
    // The values of one column of the grid, top to bottom.
    QStringList colonne(const QString& champ) const
    {
        // An unknown field gives an empty list, so the comparison fails instead of reading a
        // column at index -1.
        const int c = f->DataGrid1->champs().indexOf(champ);
        QStringList valeurs;
        if (c < 0)
            return valeurs;
        for (int r = 0; r < lignes(); ++r)
            valeurs << f->DataGrid1->model()->index(r, c).data().toString().trimmed();
        return valeurs;
    }
    // Selects the search mode, types the criterion and clicks "Chercher" (Command1).
    void chercher(bool parNom, const QString& texte)
    {
        (parNom ? f->Optionnom : f->Optionnum_salarie)->setChecked(true);
        f->cherchedit->setText(texte);
        f->Command1->click();
    }

    EnvironnementTest env;
    std::unique_ptr<frm_ins_num_sal> f;
};

} // namespace

TEST_F(FrmInsNumSal, InitMontreToutLeRegistre)
{
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Inserer"));
    EXPECT_TRUE(f->Optionnom->isChecked());
    EXPECT_EQ(f->cherchedit->maxLength(), 15);
    EXPECT_EQ(lignes(), 6);
    // The grid shows every one of the 28 fields, starting with the employee number.
    EXPECT_EQ(f->DataGrid1->champs().size(), 28);
    EXPECT_EQ(f->DataGrid1->champs().first(), QStringLiteral("num_salarie"));
    EXPECT_FALSE(f->Valide);
    EXPECT_TRUE(f->NumSal.isEmpty());
    // CptZ defaults to 1 before any choice.
    EXPECT_EQ(f->CptZ, 1);
}

struct CasRecherche {
    const char* nom;
    bool parNom;
    QString texte;
    QStringList noms;
};

class RechercheSelecteur : public FrmInsNumSal, public ::testing::WithParamInterface<CasRecherche> {};

TEST_P(RechercheSelecteur, FiltreParDebut)
{
    const CasRecherche& cas = GetParam();
    chercher(cas.parNom, cas.texte);
    EXPECT_EQ(colonne(QStringLiteral("nom")), cas.noms);
}

// The cases show that the criterion is trimmed and matched without regard to case (" du " finds
// DUPONT), and that numbers match by prefix. A criterion of blanks only lists all six employees in
// insertion order.
INSTANTIATE_TEST_SUITE_P(
    Selecteur, RechercheSelecteur,
    ::testing::Values(
        CasRecherche{"NomApostrophe", true, QStringLiteral("D'A"), {QStringLiteral("D'ALI")}},
        CasRecherche{"NomMinuscules", true, QStringLiteral(" du "), {QStringLiteral("DUPONT")}},
        // "%" and "_" are letters of the name, not wildcards.
        CasRecherche{"PourcentLitteral", true, QStringLiteral("B%"), {QStringLiteral("B%X")}},
        CasRecherche{"SouligneLitteral", true, QStringLiteral("B_"), {QStringLiteral("B_Y")}},
        CasRecherche{"Numero", false, QStringLiteral("7900"),
                     {QStringLiteral("B%X"), QStringLiteral("BAX"), QStringLiteral("B_Y")}},
        CasRecherche{"NumeroSansNumero", false, QStringLiteral("000000000000"),
                     {QStringLiteral("D'ALI"), QStringLiteral("DUPONT")}},
        CasRecherche{"Aucun", true, QStringLiteral("ZZ"), {}},
        CasRecherche{"Vide", true, QStringLiteral("   "),
                     {QStringLiteral("BENALI"), QStringLiteral("D'ALI"), QStringLiteral("DUPONT"), QStringLiteral("B%X"),
                      QStringLiteral("BAX"), QStringLiteral("B_Y")}}),
    [](const ::testing::TestParamInfo<CasRecherche>& info) {
        std::string n = info.param.nom;
        // Parameter names keep only letters and digits, because test names must be identifiers.
        std::erase_if(n, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return n;
    });

// Enter in the criterion box runs the search, as "Chercher" does, and
// confirms nothing: the picker stays open.
TEST_F(FrmInsNumSal, EntreeDansLaRechercheLaLance)
{
    // Makes the picker the active window, so the typed keys reach the focused edit box.
    QApplication::setActiveWindow(f.get());
    f->Optionnum_salarie->setChecked(true);
    f->cherchedit->setFocus();
    QTest::keyClicks(f->cherchedit, QStringLiteral("7900"));
    appuyerEntree();
    EXPECT_EQ(colonne(QStringLiteral("nom")), (QStringList{"B%X", "BAX", "B_Y"}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Valide);

    // The keyboard then chooses the employee that "Insérer" confirms.
    f->DataGrid1->setFocus();
    // End moves to the last row of the search, B_Y, whose number is 790000000003.
    frapper(Qt::Key_End);
    f->cmdok->click();
    EXPECT_TRUE(f->Valide);
    EXPECT_EQ(f->NumSal, QStringLiteral("790000000003"));
}

TEST_F(FrmInsNumSal, ListeVideInsererNeFaitRienEtRaffraichirRemontreTout)
{
    chercher(true, QStringLiteral("ZZ"));
    ASSERT_EQ(lignes(), 0);
    f->cmdok->click();
    // With an empty list, neither "Insérer" nor a double-click confirms anything.
    f->DataGrid1->doubleCliquerLigne(0);
    EXPECT_FALSE(f->Valide);
    EXPECT_TRUE(f->isVisible());

    f->cmdend->click();
    EXPECT_EQ(lignes(), 6);
    // The refresh keeps the criterion text but lists all six employees again.
    EXPECT_EQ(f->cherchedit->text(), QStringLiteral("ZZ"));
}

TEST_F(FrmInsNumSal, LeTriPorteSurLaDerniereRecherche)
{
    chercher(false, QStringLiteral("79"));
    const int colNum = f->DataGrid1->champs().indexOf(QStringLiteral("num_salarie"));
    const int colPrenom = f->DataGrid1->champs().indexOf(QStringLiteral("prenom"));
    // Within the "79" search, sorting by first name gives DEUX, TROIS, UN. Sorting by number then
    // gives the order of 001, 002, 003.
    f->DataGrid1->cliquerEntete(colPrenom);
    EXPECT_EQ(colonne(QStringLiteral("prenom")),
              (QStringList{QStringLiteral("DEUX"), QStringLiteral("TROIS"), QStringLiteral("UN")}));
    f->DataGrid1->cliquerEntete(colNum);
    EXPECT_EQ(colonne(QStringLiteral("nom")), (QStringList{QStringLiteral("B%X"), QStringLiteral("BAX"), QStringLiteral("B_Y")}));
    // A refresh drops both the search and the sort.
    f->cmdend->click();
    EXPECT_EQ(colonne(QStringLiteral("nom")).first(), QStringLiteral("BENALI"));
    EXPECT_EQ(lignes(), 6);
}

// Another program holds the database: a search the picker cannot run says
// so, and the employees it showed stay with the query they answer, so that a
// sort sorts them and "Insérer" gives one of them; a picker opened then says
// why its list is empty. Once the database is free the search runs.
TEST_F(FrmInsNumSal, UneBaseTenueParUnAutreProgramme)
{
    chercher(false, QStringLiteral("79"));
    ASSERT_EQ(colonne(QStringLiteral("nom")), (QStringList{QStringLiteral("B%X"), QStringLiteral("BAX"), QStringLiteral("B_Y")}));
    // The current query is kept, to check later that a failed search leaves it unchanged.
    const QString requete = f->requeteCourante();
    const QString verrou = QStringLiteral("La base de données %1 est verrouillée par un autre programme.")
                               .arg(env.chemin(QStringLiteral("Data/das.db")));
    // Limits how long the connection waits on the lock, so the search reports failure while the
    // other program holds the database.
    env.principale()->cn.definirAttenteVerrou(50);
    BaseTenueAilleurs autre(env.chemin(QStringLiteral("Data/das.db")));
    // If the other program could not take the database, its output explains why.
    ASSERT_TRUE(autre.tenue()) << autre.sortie().toStdString();
    env.boites.vider();

    chercher(true, QStringLiteral("BEN"));
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("La recherche n'a pas pu être faite : la liste montre "
                                                              "encore les salariés affichés avant.\r\n")
                                               + verrou});
    // The style combines the OK button with the exclamation icon.
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);
    EXPECT_EQ(lignes(), 3);
    EXPECT_EQ(f->requeteCourante(), requete);
    EnvironnementTest::traiterEvenements();
    env.boites.vider();
    f->cmdend->click();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("La liste n'a pas pu être relue : elle montre encore "
                                                              "les salariés affichés avant.\r\n")
                                               + verrou});
    EXPECT_EQ(lignes(), 3);
    EnvironnementTest::traiterEvenements();
    // The kept list still starts with B%X, so "Insérer" returns 790000000001.
    f->DataGrid1->cliquerLigne(0);
    f->cmdok->click();
    EXPECT_TRUE(f->Valide);
    EXPECT_EQ(f->NumSal, QStringLiteral("790000000001"));

    env.boites.vider();
    frm_ins_num_sal autrePicker;
    autrePicker.init();
    // A picker opened while the database is held reports that its list could not be read.
    EXPECT_EQ(env.boites.textes(),
              QStringList{QStringLiteral("La liste des salariés n'a pas pu être lue :\r\n") + verrou});
    EnvironnementTest::traiterEvenements();

    autre.liberer();
    env.boites.vider();
    // Once the database is free, init reads the list again and the search no longer shows a box.
    f->init();
    chercher(true, QStringLiteral("BEN"));
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_EQ(colonne(QStringLiteral("nom")), QStringList{QStringLiteral("BENALI")});
}

TEST_F(FrmInsNumSal, InsererRendLeSalarieChoisi)
{
    chercher(true, QStringLiteral("DUP"));
    ASSERT_EQ(lignes(), 1);
    f->cmdok->click();
    EXPECT_TRUE(f->Valide);
    EXPECT_EQ(f->NumSal, QStringLiteral("000000000000"));
    EXPECT_EQ(f->CptZ, 2);
    EXPECT_EQ(f->NomSal, QStringLiteral("DUPONT"));
    EXPECT_EQ(f->PrenomSal, QStringLiteral("MARC"));
    EXPECT_FALSE(f->isVisible());
    // Confirming accepts the dialog as a whole, not only by setting Valide.
    EXPECT_EQ(f->result(), int(QDialog::Accepted));
    // The window's record set is released with it.
    EXPECT_EQ(f->DataGrid1->jeu(), nullptr);

    // A second use resets the choice but keeps the names.
    f->init();
    EXPECT_FALSE(f->Valide);
    EXPECT_TRUE(f->NumSal.isEmpty());
    EXPECT_EQ(f->CptZ, 1);
    EXPECT_EQ(f->NomSal, QStringLiteral("DUPONT"));
    EXPECT_EQ(f->PrenomSal, QStringLiteral("MARC"));
    // init also reloads the full list of six employees.
    EXPECT_EQ(lignes(), 6);
}

TEST_F(FrmInsNumSal, DoubleClicSurUneLigne)
{
    // Row 1 is D'ALI, who shares 000000000000 with DUPONT; CptZ 1 tells them apart.
    f->DataGrid1->doubleCliquerLigne(1);
    EXPECT_TRUE(f->Valide);
    EXPECT_EQ(f->NumSal, QStringLiteral("000000000000"));
    EXPECT_EQ(f->CptZ, 1);
    EXPECT_EQ(f->NomSal, QStringLiteral("D'ALI"));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(FrmInsNumSal, AnnulerOuFermerNeConfirmeRien)
{
    // Row 2 is DUPONT with cpt_z 2, but cancelling leaves CptZ at its default of 1.
    f->DataGrid1->cliquerLigne(2);
    f->cmdanul->click();
    EXPECT_FALSE(f->Valide);
    EXPECT_TRUE(f->NumSal.isEmpty());
    EXPECT_EQ(f->CptZ, 1);
    EXPECT_FALSE(f->isVisible());

    f->init();
    f->show();
    // Closing the window also confirms nothing and releases the record set.
    f->close();
    EXPECT_FALSE(f->Valide);
    EXPECT_EQ(f->DataGrid1->jeu(), nullptr);
}

TEST_F(FrmInsNumSal, UtiliseModalementParUnAppelant)
{
    f->hide();
    f->init();
    // The timer runs inside exec's event loop. It chooses row 0, BENALI with number 851234567826,
    // and confirms, so exec returns Accepted.
    QTimer::singleShot(0, f.get(), [this] {
        f->DataGrid1->cliquerLigne(0);
        f->cmdok->click();
    });
    EXPECT_EQ(f->exec(), int(QDialog::Accepted));
    EXPECT_TRUE(f->Valide);
    EXPECT_EQ(f->NumSal, QStringLiteral("851234567826"));
    EXPECT_EQ(f->CptZ, 1);
}
