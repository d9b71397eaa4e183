#include "FixtureDas.h"

#include <QSignalSpy>

#include "das/BranchementDas.h"
#include "support/Clavier.h"

namespace {

const QString kSuppression = "Confirmez la suppression de cette ligne DAS ?";
const QString kAucuneLigne = "Veuillez sélectionner une ligne DAS SVP";

// One employer and campaign, a principal DAS of three lines and a
// complementary one of one line; two of the employees are in the register.
class LignesDas : public FixtureDas {
protected:
    void SetUp() override
    {
        employeur("11111111");
        campagne(2020);
        entete("11111111", 2020, 1, 6000.6, 3);
        entete("11111111", 2020, 2, 7, 1);
        ligne("120000000012", "11111111", 2020, 1, 1000.10);
        ligne("121111111111", "11111111", 2020, 1, 2000.20);
        ligne("300000000030", "11111111", 2020, 1, 3000.30);
        ligne("120000000012", "11111111", 2020, 2, 7);
        salarie("120000000012", "DUPONT", "Ali", "1234567 89", "00100001000000000097");
        salarie("121111111111", "DURAND", "Lina");
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
    }
    // The program's own line dialogs again for the next test.
    void TearDown() override { brancherDas(); }

    // The lines of a header opened without waiting, as a double click does.
    frmlndas* ouvrirSansAttente(int type) { return lignesSansAttente(f, "11111111", 2020, type); }
    static QStringList numeros(frmlndas* l)
    {
        QStringList n;
        for (int i = 0; i < l->lignes()->nombre(); ++i)
            n << l->lignes()->valeurLigne(i, l->lignes()->indexChamp("num_salarie")).toString();
        return n;
    }
    static void chercher(frmlndas* l, const QString& texte)
    {
        l->num_salarieedit->setText(texte);
        l->Cmdchr->click();
    }
    QString totauxEnBase(int type)
    {
        return rangees(env, "select sum_calc, total_calc from entete_das where Type = ?", {type}).value(0);
    }

    frmentdas* f = nullptr;
};

TEST_F(LignesDas, OuvertureModaleDepuisLeBouton)
{
    selectionner(f, "11111111", 2020, 1);
    pendantLeDialogue([&](QDialog* d) {
        auto* l = qobject_cast<frmlndas*>(d);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(f->lignesDas(), l);
        EXPECT_EQ(l->windowTitle(), "Modification et saisie de la DAS");
        EXPECT_EQ(l->LabCot->text(), "SARL BATIR     12 rue des Oliviers");
        EXPECT_EQ(l->Frame1->title(), "Recherche    :  Campagne     :   2020     DAS Principale");
        // The grid stands on the first line: the panel shows it.
        EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   1   sur  3");
        EXPECT_EQ(l->LabNom->text(), "Nom      :DUPONT");
        EXPECT_EQ(l->DataGrid1->champs(),
                  QStringList({"num_salarie", "cpt_z", "sal_annuel", "nbj_travail", "type_dure", "num_emp", "annee",
                               "type_das", "date_es", "type_date_es"}));
        EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111", "300000000030"}));
        EXPECT_FALSE(l->cmdend->isEnabled());
        EXPECT_TRUE(l->cmdmod->isEnabled());
        EXPECT_TRUE(l->cmdsup->isEnabled());
        EXPECT_EQ(l->numEmp(), "11111111");
        EXPECT_EQ(l->annee(), 2020);
        EXPECT_EQ(l->typeDas(), 1);
        l->cmdclose->click();
    });
    f->cmddetail->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(f->lignesDas(), nullptr);
    EXPECT_EQ(f->NumEmpCourant, "11111111");
    EXPECT_EQ(f->AnneeCourante, 2020);
    EXPECT_EQ(f->TypeDasCourant, 1);
    // Closing wrote the header's totals, which the boxes show.
    EXPECT_EQ(totauxEnBase(1), "6000.6|3");
    EXPECT_EQ(f->calcsumEdit->text(), FormatNombre(6000.6, "## ### ### ### ###.00"));
    EXPECT_EQ(f->calcsalEdit->text(), "3");
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

TEST_F(LignesDas, OuvertureSansAttenteDepuisUnDoubleClic)
{
    frmlndas* l = ouvrirSansAttente(2);
    EXPECT_EQ(l->Frame1->title(), "Recherche    :  Campagne     :   2020     DAS Complémentaire");
    EXPECT_EQ(l->DataGrid1->champs(),
              QStringList({"num_salarie", "cpt_z", "sal_annuel", "nbj_travail", "type_dure", "date_es", "type_date_es",
                           "num_emp", "annee", "type_das"}));
    EXPECT_EQ(numeros(l), QStringList({"120000000012"}));

    // Another header's lines: the open window closes first, writing its own
    // header's totals.
    QPointer<frmlndas> premiere(l);
    frmlndas* seconde = ouvrirSansAttente(1);
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(premiere.isNull());
    EXPECT_EQ(totauxEnBase(2), "7|1");
    EXPECT_EQ(seconde->typeDas(), 1);

    // A double click on an empty list only closes the lines window.
    QPointer<frmlndas> garde(seconde);
    env.executer("delete from ligne_das");
    env.executer("delete from entete_das");
    rs()->relire();
    f->grille()->doubleCliquerHorsLigne();
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(garde.isNull());
    EXPECT_EQ(f->lignesDas(), nullptr);
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

TEST_F(LignesDas, EnteteSansLigne)
{
    env.executer("delete from ligne_das where type_das = 2");
    frmlndas* l = ouvrirSansAttente(2);
    EXPECT_FALSE(l->cmdmod->isEnabled());
    EXPECT_FALSE(l->cmdsup->isEnabled());
    l->close();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(totauxEnBase(2), "0|0");
}

// The totals are those of every line of the header, not of the lines a
// search shows.
TEST_F(LignesDas, TotauxExactsPendantUneRecherche)
{
    frmlndas* l = ouvrirSansAttente(1);
    chercher(l, "12");
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111"}));
    EXPECT_TRUE(l->cmdend->isEnabled());
    l->DataGrid1->cliquerLigne(0);
    l->cmdsup->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kSuppression}));
    EXPECT_EQ(env.boites.derniere().boutons(), BoutonsOKAnnuler);
    EXPECT_EQ(env.boites.derniere().icone(), 0);
    EXPECT_EQ(env.boites.derniere().titre, "Suppression");
    EXPECT_EQ(numeros(l), QStringList({"121111111111"}));
    EXPECT_EQ(totauxEnBase(1), "5000.5|2");
    EXPECT_DOUBLE_EQ(l->SommeLignes, 5000.5);
    EXPECT_EQ(totauxEnBase(2), "|");
    EXPECT_EQ(f->calcsumEdit->text(), FormatNombre(5000.5, "## ### ### ### ###.00"));
    // The other header keeps its line.
    EXPECT_EQ(env.valeur("select count(*) from ligne_das where type_das = 2").toInt(), 1);

    // Closed from its title bar during a search: still every line.
    chercher(l, "30");
    l->close();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(totauxEnBase(1), "5000.5|2");
}

// A window opened without waiting keeps working on its own header while the
// header window selects another.
TEST_F(LignesDas, TotauxDeSonEnteteQuandUneAutreEstSelectionnee)
{
    frmlndas* l = ouvrirSansAttente(1);
    selectionner(f, "11111111", 2020, 2);
    EXPECT_EQ(f->calcsumEdit->text(), "");
    l->DataGrid1->cliquerLigne(2);
    l->cmdsup->click();
    EXPECT_EQ(totauxEnBase(1), "3000.3|2");
    EXPECT_EQ(totauxEnBase(2), "|");
    EXPECT_EQ(courante(), "11111111|2020|2");
    EXPECT_EQ(f->calcsumEdit->text(), "");

    // A line added through the window belongs to its header too.
    ASSERT_TRUE(l->ajouterLigne({{"num_salarie", "400000000040"}, {"cpt_z", 1}, {"sal_annuel", 0.7}}));
    EXPECT_EQ(rangees(env, "select num_emp, annee, type_das, sal_annuel from ligne_das where num_salarie = '400000000040'"),
              QStringList({"11111111|2020|1|0.7"}));
    EXPECT_EQ(totauxEnBase(1), "3001|3");
    EXPECT_EQ(totauxEnBase(2), "|");
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111", "400000000040"}));

    selectionner(f, "11111111", 2020, 1);
    EXPECT_EQ(f->calcsumEdit->text(), FormatNombre(3001, "## ### ### ### ###.00"));
    EXPECT_EQ(f->calcsalEdit->text(), "3");
    EXPECT_EQ(env.boites.textes(), QStringList({kSuppression}));
}

TEST_F(LignesDas, RechercheEtRaffraichir)
{
    frmlndas* l = ouvrirSansAttente(1);
    const QString toutes = l->SqlLignes.sql;
    for (const QString& texte : {"", "ab", " "})
        chercher(l, texte);
    EXPECT_TRUE(l->cmdend->isEnabled());
    EXPECT_EQ(l->lignes()->nombre(), 3);
    EXPECT_EQ(l->SqlLignes.sql, toutes);

    chercher(l, "121");
    EXPECT_EQ(numeros(l), QStringList({"121111111111"}));
    EXPECT_EQ(l->SqlLignes.valeurs.mid(3), QVariantList({"121", "121"}));
    // Nothing found: further searches wait for "Raffraichir".
    chercher(l, "99");
    EXPECT_EQ(l->lignes()->nombre(), 0);
    chercher(l, "12");
    EXPECT_EQ(l->lignes()->nombre(), 0);
    l->cmdend->click();
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111", "300000000030"}));
    EXPECT_EQ(l->SqlLignes.sql, "select num_salarie, cpt_z, sal_annuel, nbj_travail, type_dure, date_es, type_date_es "
                                "from ligne_das where num_emp = ? and annee = ? and type_das = ?");
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

TEST_F(LignesDas, TriSurUneColonneDeLaGrille)
{
    env.executer("update ligne_das set sal_annuel = 5 where num_salarie = '300000000030'");
    frmlndas* l = ouvrirSansAttente(1);
    const int colonne = int(l->DataGrid1->champs().indexOf("sal_annuel"));
    l->DataGrid1->cliquerEntete(colonne);
    EXPECT_EQ(numeros(l), QStringList({"300000000030", "120000000012", "121111111111"}));
    // The sort leaves SqlLignes alone and, during a search, sorts its result.
    chercher(l, "1");
    EXPECT_FALSE(l->SqlLignes.sql.contains("order by"));
    l->DataGrid1->cliquerEntete(colonne);
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111"}));
    env.executer("update ligne_das set sal_annuel = 1 where num_salarie = '121111111111'");
    l->DataGrid1->cliquerEntete(colonne);
    EXPECT_EQ(numeros(l), QStringList({"121111111111", "120000000012"}));
}

TEST_F(LignesDas, EmployeDeLaLigneSelectionnee)
{
    frmlndas* l = ouvrirSansAttente(1);
    EXPECT_EQ(l->LabNom->text(), "Nom      :DUPONT");
    l->DataGrid1->cliquerLigne(1);
    EXPECT_EQ(l->LabNom->text(), "Nom      :DURAND");
    EXPECT_EQ(l->LabPrenom->text(), "Prénom  : Lina");
    EXPECT_EQ(l->LabCCP->text(), "N° Compte CCP   : ");
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   2   sur  3");
    EXPECT_EQ(l->ligneRetenue(), 2);
    l->DataGrid1->cliquerLigne(0);
    EXPECT_EQ(l->LabNom->text(), "Nom      :DUPONT");
    EXPECT_EQ(l->LabPrenom->text(), "Prénom  : Ali");
    EXPECT_EQ(l->LabCCP->text(), "N° Compte CCP   : 1234567 89");
    EXPECT_EQ(l->LabBanque->text(), "N° Compte Banque   : 00100001000000000097");
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   1   sur  3");
    // An employee missing from the register: the labels show no one, never
    // the employee of another line.
    l->DataGrid1->cliquerLigne(2);
    for (QLabel* etiquette : {l->LabNom, l->LabPrenom, l->LabCCP, l->LabBanque})
        EXPECT_EQ(etiquette->text(), "") << etiquette->objectName().toStdString();
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   3   sur  3");
    EXPECT_EQ(l->ligneRetenue(), 3);
}

// The scenario of a clerk at the keyboard: line 1 clicked, Down twice, then
// Tab to "Supprimer" and Enter. The panel and the caption name the line the
// grid stands on, and that line is the one deleted; afterwards they name the
// line the grid then stands on.
TEST_F(LignesDas, LaLigneChoisieAuClavierEstCelleQueSupprimerSupprime)
{
    salarie("300000000030", "MARTIN", "Sara");
    frmlndas* l = ouvrirSansAttente(1);
    QApplication::setActiveWindow(l);
    const QRect ligne1 = l->DataGrid1->visualRect(l->DataGrid1->model()->index(0, 0));
    QTest::mouseClick(l->DataGrid1->viewport(), Qt::LeftButton, {}, ligne1.center());
    ASSERT_EQ(QApplication::focusWidget(), l->DataGrid1);
    EXPECT_EQ(l->LabNom->text(), "Nom      :DUPONT");

    frapper(Qt::Key_Down);
    frapper(Qt::Key_Down);
    EXPECT_EQ(l->LabNom->text(), "Nom      :MARTIN");
    EXPECT_EQ(l->LabPrenom->text(), "Prénom  : Sara");
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   3   sur  3");
    EXPECT_EQ(l->ligneRetenue(), 3);

    // Tab leaves the grid for the buttons, in their order.
    EXPECT_EQ(parcoursTabulation(3), QStringList({"cmdajt", "cmdmod", "cmdsup"}));
    ASSERT_EQ(QApplication::focusWidget(), l->cmdsup);
    appuyerEntree();
    EXPECT_EQ(env.boites.textes(), QStringList({kSuppression}));
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111"}));
    EXPECT_EQ(env.valeur("select count(*) from ligne_das where num_salarie = '300000000030'").toInt(), 0);
    EXPECT_EQ(totauxEnBase(1), "3000.3|2");

    // The grid stands on the new last line; the panel shows it.
    EXPECT_EQ(l->DataGrid1->currentIndex().row(), 1);
    EXPECT_EQ(l->lignes()->position(), 2);
    EXPECT_EQ(l->LabNom->text(), "Nom      :DURAND");
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   2   sur  2");
    EXPECT_EQ(l->ligneRetenue(), 2);

    // Shift+Tab goes back, and into the grid; the arrows move from there.
    EXPECT_EQ(parcoursTabulation(3, Qt::ShiftModifier), QStringList({"cmdmod", "cmdajt", "DataGrid1"}));
    ASSERT_EQ(QApplication::focusWidget(), l->DataGrid1);
    frapper(Qt::Key_Home);
    EXPECT_EQ(l->LabNom->text(), "Nom      :DUPONT");
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   1   sur  2");
}

// After a search, a sort, an addition or a refresh the panel and the caption
// show the line the grid stands on, and are emptied when it stands on none.
TEST_F(LignesDas, LePanneauSuitLaGrilleApresRechercheTriEtAjout)
{
    salarie("300000000030", "MARTIN", "Sara");
    frmlndas* l = ouvrirSansAttente(1);
    QApplication::setActiveWindow(l);
    l->DataGrid1->cliquerLigne(2);
    EXPECT_EQ(l->LabNom->text(), "Nom      :MARTIN");

    // Enter in the search box: the lines of "12", the grid on the first.
    l->num_salarieedit->setFocus();
    QTest::keyClicks(l->num_salarieedit, "12");
    appuyerEntree();
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111"}));
    EXPECT_EQ(l->LabNom->text(), "Nom      :DUPONT");
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   1   sur  2");
    EXPECT_EQ(l->ligneRetenue(), 1);

    // A sort on the wage: the grid stands on the first line of the new order.
    env.executer("update ligne_das set sal_annuel = 1 where num_salarie = '121111111111'");
    l->DataGrid1->cliquerEntete(int(l->DataGrid1->champs().indexOf("sal_annuel")));
    EXPECT_EQ(numeros(l), QStringList({"121111111111", "120000000012"}));
    EXPECT_EQ(l->LabNom->text(), "Nom      :DURAND");
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   1   sur  2");

    // An addition shows the lines of the search again.
    ASSERT_TRUE(l->ajouterLigne({{"num_salarie", "129999999999"}, {"cpt_z", 1}, {"sal_annuel", 4.0}}));
    EXPECT_EQ(l->lignes()->position(), 1);
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   1   sur  3");
    EXPECT_EQ(l->LabNom->text(), "Nom      :DUPONT");

    // A search that finds nothing: no line, no employee.
    l->num_salarieedit->setText("99");
    appuyerEntree();
    EXPECT_EQ(l->lignes()->nombre(), 0);
    EXPECT_EQ(l->Frame2->title(), "Ligne Das");
    for (QLabel* etiquette : {l->LabNom, l->LabPrenom, l->LabCCP, l->LabBanque})
        EXPECT_EQ(etiquette->text(), "") << etiquette->objectName().toStdString();
    EXPECT_EQ(l->ligneRetenue(), 0);

    l->cmdend->click();
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   1   sur  4");
    EXPECT_EQ(l->LabNom->text(), "Nom      :DUPONT");
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

TEST_F(LignesDas, SuppressionSansLigneAnnuleeEtDerniereLigne)
{
    frmlndas* l = ouvrirSansAttente(2);
    // A search that found nothing leaves no line to modify or delete.
    chercher(l, "99");
    l->cmdmod->click();
    l->cmdsup->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kAucuneLigne, kAucuneLigne}));
    l->cmdend->click();

    env.boites.vider();
    env.boites.repondre(RepAnnuler);
    l->DataGrid1->cliquerLigne(0);
    l->cmdsup->click();
    EXPECT_EQ(l->lignes()->nombre(), 1);
    l->cmdsup->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kSuppression, kSuppression}));
    EXPECT_EQ(l->lignes()->nombre(), 0);
    EXPECT_FALSE(l->cmdmod->isEnabled());
    EXPECT_FALSE(l->cmdsup->isEnabled());
    EXPECT_EQ(totauxEnBase(2), "0|0");
    EXPECT_EQ(env.valeur("select count(*) from ligne_das").toInt(), 3);

    // A line added afterwards brings both buttons back.
    ASSERT_TRUE(l->ajouterLigne({{"num_salarie", "120000000012"}, {"cpt_z", 1}, {"sal_annuel", 12.5}}));
    EXPECT_TRUE(l->cmdmod->isEnabled());
    EXPECT_TRUE(l->cmdsup->isEnabled());
    EXPECT_EQ(totauxEnBase(2), "12.5|1");
}

// The line dialogs plug into the window: "Ajouter" always, "Modifier" on a
// selected line, each given the window.
TEST_F(LignesDas, DialoguesDesLignesBranches)
{
    QList<frmlndas*> ajouts, modifications;
    frmlndas::definirOuvertureAjout([&](frmlndas& l) {
        ajouts << &l;
        l.ajouterLigne({{"num_salarie", "500000000050"}, {"cpt_z", 1}, {"sal_annuel", 100.0}, {"type_dure", "M"}});
    });
    frmlndas::definirOuvertureModification([&](frmlndas& l) {
        modifications << &l;
        JeuEnregistrements* rs = l.lignes();
        rs->definir("sal_annuel", 2.5);
        ASSERT_TRUE(rs->mettreAJour()) << rs->derniereErreur().toStdString();
        l.ligneModifiee();
    });
    env.executer("delete from ligne_das where type_das = 2");
    frmlndas* l = ouvrirSansAttente(2);
    l->cmdajt->click();
    EXPECT_EQ(ajouts, QList<frmlndas*>({l}));
    EXPECT_EQ(totauxEnBase(2), "100|1");
    l->DataGrid1->cliquerLigne(0);
    l->cmdmod->click();
    EXPECT_EQ(modifications, QList<frmlndas*>({l}));
    EXPECT_EQ(totauxEnBase(2), "2.5|1");
    EXPECT_EQ(rangees(env, "select num_emp, annee, type_das, type_dure from ligne_das where num_salarie = '500000000050'"),
              QStringList({"11111111|2020|2|M"}));
}

// Closing the header window closes its lines window, which writes its totals.
TEST_F(LignesDas, FermetureDeLaFenetreDesEntetes)
{
    QPointer<frmlndas> l(ouvrirSansAttente(1));
    env.executer("delete from ligne_das where num_salarie = '300000000030'");
    f->Command1->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(l.isNull());
    EXPECT_EQ(totauxEnBase(1), "3000.3|2");
    EXPECT_TRUE(actif(env, "wdas"));
}

// Enter presses the button that has the focus and no other, while a search
// is typed and not run: with the grid focused nothing is pressed, the
// keypad's Enter on "Ajouter" opens the add dialog, Enter on "Fermer" closes
// the window.
TEST_F(LignesDas, EntreeAppuieSurLeBoutonQuiALeFocusEtSurAucunAutre)
{
    frmlndas* l = ouvrirSansAttente(1);
    QApplication::setActiveWindow(l);
    l->DataGrid1->cliquerLigne(0);
    l->num_salarieedit->setText("79");
    QSignalSpy recherches(l->Cmdchr, &QPushButton::clicked);

    l->DataGrid1->setFocus();
    appuyerEntree();
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111", "300000000030"}));
    EXPECT_FALSE(l->cmdend->isEnabled());
    EXPECT_EQ(l->lignes()->position(), 1);
    EXPECT_EQ(l->LabNom->text(), "Nom      :DUPONT");

    QString ouvert;
    pendantLeDialogue([&](QDialog* d) { ouvert = d->objectName(); });
    l->cmdajt->setFocus();
    appuyerEntree(Entree::Pave);
    EXPECT_EQ(ouvert, "frm_add_lndas");

    QPointer<frmlndas> garde(l);
    QApplication::setActiveWindow(l);
    l->cmdclose->setFocus();
    appuyerEntree();
    ASSERT_FALSE(garde.isNull());
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(recherches.count(), 0);
    EXPECT_FALSE(l->cmdend->isEnabled());
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(garde.isNull());
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// Enter in the search box runs the search.
TEST_F(LignesDas, EntreeDansLaRechercheLaLance)
{
    frmlndas* l = ouvrirSansAttente(1);
    QApplication::setActiveWindow(l);
    l->num_salarieedit->setFocus();
    QTest::keyClicks(l->num_salarieedit, "121");
    appuyerEntree();
    EXPECT_EQ(numeros(l), QStringList({"121111111111"}));
    EXPECT_TRUE(l->cmdend->isEnabled());
    EXPECT_TRUE(l->isVisible());
}

// A held Enter on "Supprimer" deletes one line: the presses the key repeats
// neither press the button again nor answer the question its first press
// asked.
TEST_F(LignesDas, EntreeTenueSurSupprimerNeSupprimeQuUneLigne)
{
    frmlndas* l = ouvrirSansAttente(1);
    QApplication::setActiveWindow(l);
    l->DataGrid1->cliquerLigne(0);
    l->cmdsup->setFocus();
    appuyerEntree();
    repeterEntree(2, Repetition::Marquee);
    repeterEntree(2, Repetition::MemeInstant);
    EXPECT_EQ(env.boites.textes(), QStringList({kSuppression}));
    EXPECT_EQ(numeros(l), QStringList({"121111111111", "300000000030"}));
    EXPECT_EQ(totauxEnBase(1), "5000.5|2");
}

} // namespace
