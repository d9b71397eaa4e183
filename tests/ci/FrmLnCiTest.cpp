#include "FixtureCi.h"
#include "ci/BranchementCi.h"
#include "support/Clavier.h"

namespace {

const QString kSuppression = "Confirmez la suppression de cette déclaration ?";

// One employer, a header of three lines and one of one line; two of the
// employees are in the register.
class LignesCi : public FixtureCi {
protected:
    void SetUp() override
    {
        employeur("12345678");
        entete("1234567800001", "12345678", 6000.6, 3);
        entete("1234567800002", "12345678", 7, 1);
        ligne("1234567800001", "120000000012", 1000.10);
        ligne("1234567800001", "121111111111", 2000.20);
        ligne("1234567800001", "300000000030", 3000.30);
        ligne("1234567800002", "120000000012", 7);
        salarie("120000000012", "DUPONT", "Ali");
        salarie("121111111111", "DURAND", "Lina");
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
    }
    // The program's own line dialogs again.
    void TearDown() override { brancherCi(); }

    // The lines of a header opened without waiting, as a double click does.
    frmlnCi* ouvrirSansAttente(const QString& reference)
    {
        selectionner(f, reference);
        f->grille()->doubleCliquerLigne(rs()->position() - 1);
        frmlnCi* l = f->lignesCi();
        EXPECT_NE(l, nullptr);
        return l;
    }
    static QStringList numeros(frmlnCi* l)
    {
        QStringList n;
        for (int i = 0; i < l->lignes()->nombre(); ++i)
            n << l->lignes()->valeurLigne(i, l->lignes()->indexChamp("N_SecSoc")).toString();
        return n;
    }
    static void chercher(frmlnCi* l, const QString& texte)
    {
        l->num_salarieedit->setText(texte);
        l->Cmdchr->click();
    }
    QString totauxEnBase(const QString& reference)
    {
        return rangees(env, "select sum_calc, total_calc from Entete_CI where N_Identifiant = ?", {reference}).value(0);
    }

    FrmEntCi* f = nullptr;
};

// The window opened without waiting keeps working on its own header while
// the header window selects another: its deletions, the lines added through
// it and its totals, over all its lines, belong to it.
TEST_F(LignesCi, TotauxDeSonEnteteQuandUneAutreEstSelectionnee)
{
    frmlnCi* l = ouvrirSansAttente("1234567800001");
    selectionner(f, "1234567800002");
    chercher(l, "12");
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111"}));
    l->DataGrid1->cliquerLigne(0);
    l->cmdsup->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kSuppression}));
    EXPECT_EQ(env.boites.derniere().titre, "Suppression");
    EXPECT_EQ(env.boites.derniere().boutons(), BoutonsOKAnnuler);
    EXPECT_EQ(totauxEnBase("1234567800001"), "5000.5|2");
    EXPECT_DOUBLE_EQ(l->SommeLignes, 5000.5);
    EXPECT_EQ(totauxEnBase("1234567800002"), "|");
    EXPECT_EQ(courante(), "1234567800002");
    EXPECT_EQ(f->calcsumEdit->text(), "");
    EXPECT_EQ(env.valeur("select count(*) from Detail_CI where N_Identif = '1234567800002'").toInt(), 1);

    ASSERT_TRUE(l->ajouterLigne({{"N_SecSoc", "400000000040"}, {"Cpt_z", 1}, {"Mt_Indemnise", 0.7}}));
    EXPECT_EQ(rangees(env, "select N_Identif, Mt_Indemnise from Detail_CI where N_SecSoc = '400000000040'"),
              QStringList({"1234567800001|0.7"}));
    EXPECT_EQ(totauxEnBase("1234567800001"), "5001.2|3");
    EXPECT_EQ(totauxEnBase("1234567800002"), "|");

    // Closed from its title bar during a search: still every line.
    chercher(l, "30");
    l->close();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(totauxEnBase("1234567800001"), "5001.2|3");
    selectionner(f, "1234567800001");
    EXPECT_EQ(f->calcsumEdit->text(), FormatNombre(5001.2, "## ### ### ### ###.00"));
    EXPECT_EQ(f->calcsalEdit->text(), "3");
}

TEST_F(LignesCi, RechercheTriEtSalarie)
{
    frmlnCi* l = ouvrirSansAttente("1234567800001");
    for (const char* texte : {"", "ab"})
        chercher(l, texte);
    EXPECT_EQ(l->lignes()->nombre(), 3);
    chercher(l, "121");
    EXPECT_EQ(numeros(l), QStringList({"121111111111"}));
    l->cmdend->click();
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111", "300000000030"}));
    EXPECT_EQ(l->SqlLignes.sql, "select N_Identif, N_SecSoc, Cpt_z, Date_embauche, date_arret, Date_reprise, Nb_Heure, "
                                "Salaire_Horaire, Mt_Indemnise from Detail_CI where N_Identif = ?");

    env.executer("update Detail_CI set Mt_Indemnise = 5 where N_SecSoc = '300000000030'");
    l->DataGrid1->cliquerEntete(int(l->DataGrid1->champs().indexOf("Mt_Indemnise")));
    EXPECT_EQ(numeros(l), QStringList({"300000000030", "120000000012", "121111111111"}));

    l->DataGrid1->cliquerLigne(1);
    EXPECT_EQ(l->LabNom->text(), "Nom      :DUPONT");
    EXPECT_EQ(l->LabPrenom->text(), "Prénom  : Ali");
    EXPECT_FALSE(l->LabCCP->isVisibleTo(l));
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   2   sur  3");
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// The line dialogs plug into the window: "Ajouter" always, "Modifier" on a
// selected line, each given the window, which tells its header.
TEST_F(LignesCi, DialoguesDesLignesBranches)
{
    QList<frmlnCi*> ajouts, modifications;
    frmlnCi::DatesChantier dates;
    frmlnCi::definirOuvertureAjout([&](frmlnCi& l) {
        ajouts << &l;
        dates = l.datesChantier();
        l.ajouterLigne({{"N_SecSoc", "500000000050"}, {"Cpt_z", 1}, {"Mt_Indemnise", 100.0}});
    });
    frmlnCi::definirOuvertureModification([&](frmlnCi& l) {
        modifications << &l;
        JeuEnregistrements* lignes = l.lignes();
        lignes->definir("Mt_Indemnise", 2.5);
        ASSERT_TRUE(lignes->mettreAJour()) << lignes->derniereErreur().toStdString();
        l.ligneModifiee();
    });
    env.executer("delete from Detail_CI where N_Identif = '1234567800002'");
    frmlnCi* l = ouvrirSansAttente("1234567800002");
    // Nothing to modify yet.
    l->cmdmod_Click();
    EXPECT_TRUE(modifications.isEmpty());
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez sélectionner une ligne CI SVP"}));
    l->cmdajt->click();
    EXPECT_EQ(ajouts, QList<frmlnCi*>({l}));
    EXPECT_TRUE(dates.lues);
    EXPECT_EQ(dates.arret, QDate(2024, 2, 1));
    EXPECT_EQ(dates.reprise, QDate(2024, 2, 15));
    EXPECT_EQ(totauxEnBase("1234567800002"), "100|1");
    EXPECT_TRUE(l->cmdsup->isEnabled());
    l->DataGrid1->cliquerLigne(0);
    l->cmdmod->click();
    EXPECT_EQ(modifications, QList<frmlnCi*>({l}));
    EXPECT_EQ(totauxEnBase("1234567800002"), "2.5|1");
    EXPECT_EQ(rangees(env, "select N_Identif from Detail_CI where N_SecSoc = '500000000050'"),
              QStringList({"1234567800002"}));

    // The last line deleted: both buttons greyed, the totals 0.
    env.boites.vider();
    l->cmdsup->click();
    EXPECT_FALSE(l->cmdmod->isEnabled());
    EXPECT_FALSE(l->cmdsup->isEnabled());
    EXPECT_EQ(totauxEnBase("1234567800002"), "0|0");
}

// Enter with the grid focused presses no button, though a search is typed;
// the keypad's Enter on the focused "Fermer" closes the window.
TEST_F(LignesCi, EntreeAppuieSurLeBoutonQuiALeFocus)
{
    frmlnCi* l = ouvrirSansAttente("1234567800001");
    QApplication::setActiveWindow(l);
    l->num_salarieedit->setText("79");
    l->DataGrid1->setFocus();
    appuyerEntree();
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111", "300000000030"}));
    EXPECT_FALSE(l->cmdend->isEnabled());

    QPointer<frmlnCi> garde(l);
    l->cmdclose->setFocus();
    appuyerEntree(Entree::Pave);
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(garde.isNull());
    EXPECT_EQ(f->lignesCi(), nullptr);
}

} // namespace
