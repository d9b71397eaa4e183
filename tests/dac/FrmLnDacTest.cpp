#include "FixtureDac.h"

#include "support/Clavier.h"

namespace {

const QString kSuppression = "Confirmez la suppression de cette ligne DAC ?";
const QString kAucuneLigne = "Veuillez sélectionner une ligne DAC SVP";

// One employer and period, a principal DAC of three lines (two entries, one
// leaving) and a complementary one of one line; two of the employees are in
// the register.
class LignesDac : public FixtureDac {
protected:
    void SetUp() override
    {
        employeur("11111111");
        periode("202001");
        entete("11111111", "202001", 1, 6000.6, 3);
        entete("11111111", "202001", 2, 7, 1);
        ligne("120000000012", "11111111", "202001", 1, 1000.10, "E");
        ligne("121111111111", "11111111", "202001", 1, 2000.20, "S");
        ligne("300000000030", "11111111", "202001", 1, 3000.30, "E");
        ligne("120000000012", "11111111", "202001", 2, 7, "E");
        salarie("120000000012", "DUPONT", "Ali", "1234567 89", "00100001000000000097");
        salarie("121111111111", "DURAND", "Lina");
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        frmlndac::definirOuvertureAjout(nullptr);
        frmlndac::definirOuvertureModification(nullptr);
    }

    // The lines of a header opened without waiting, as a double click does.
    frmlndac* ouvrirSansAttente(int type) { return lignesSansAttente(f, "11111111|202001|" + QString::number(type)); }
    static QStringList numeros(frmlndac* l)
    {
        QStringList n;
        for (int i = 0; i < l->lignes()->nombre(); ++i)
            n << l->lignes()->valeurLigne(i, l->lignes()->indexChamp("NumSalarie")).toString();
        return n;
    }
    static void chercher(frmlndac* l, const QString& texte)
    {
        l->num_salarieedit->setText(texte);
        l->Cmdchr->click();
    }

    frmDecNom* f = nullptr;
};

TEST_F(LignesDac, OuvertureModaleDepuisLeBouton)
{
    selectionner(f, "11111111|202001|1");
    pendantLeDialogue([&](QDialog* d) {
        auto* l = qobject_cast<frmlndac*>(d);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(f->lignesDac(), l);
        EXPECT_EQ(l->windowTitle(), "Modification et saisie de la Déclaration nominatuve");
        EXPECT_EQ(l->LabCot->text(), "SARL BATIR     12 rue des Oliviers");
        EXPECT_EQ(l->Frame1->title(), "Recherche    :  Campagne     :   202001     DAC Principale");
        EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   1   sur  3");
        EXPECT_EQ(l->DataGrid1->champs(),
                  QStringList({"NumSalarie", "cpt_z", "Assiette", "NBJT", "Type_Nbjt", "NumEmployeur", "Periode",
                               "Type_dac", "Date_ES", "Type_ES"}));
        EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111", "300000000030"}));
        EXPECT_FALSE(l->cmdend->isEnabled());
        EXPECT_TRUE(l->cmdmod->isEnabled());
        EXPECT_TRUE(l->cmdsup->isEnabled());
        EXPECT_EQ(l->numEmployeur(), "11111111");
        EXPECT_EQ(l->periode(), "202001");
        EXPECT_EQ(l->typeDac(), 1);
        EXPECT_EQ(f->NumEmployeurCourant, "11111111");
        EXPECT_EQ(f->PeriodeCourante, "202001");
        EXPECT_EQ(f->TypeDacCourant, 1);
        l->cmdclose->click();
    });
    f->cmddetail->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(f->lignesDac(), nullptr);
    // Closing wrote the header's totals: every amount, the entries only,
    // every line; the boxes show them.
    EXPECT_EQ(totauxEnBase("202001", 1), "6000.6|2|3");
    EXPECT_EQ(f->calcsumEdit->text(), FormatNombre(6000.6, "## ### ### ### ###.00"));
    EXPECT_EQ(f->calcsalEdit->text(), "3");
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

TEST_F(LignesDac, OuvertureSansAttenteDepuisUnDoubleClic)
{
    frmlndac* l = ouvrirSansAttente(2);
    EXPECT_EQ(l->Frame1->title(), "Recherche    :  Campagne     :   202001     DAC Complémentaire");
    EXPECT_EQ(l->DataGrid1->champs(),
              QStringList({"NumSalarie", "cpt_z", "Assiette", "NBJT", "Type_Nbjt", "Date_ES", "Type_ES", "NumEmployeur",
                           "Periode", "Type_dac"}));
    EXPECT_EQ(numeros(l), QStringList({"120000000012"}));
    EXPECT_TRUE(l->cmdend->isEnabled());

    // Another header's lines: the open window closes first, writing its own
    // header's totals.
    QPointer<frmlndac> premiere(l);
    frmlndac* seconde = ouvrirSansAttente(1);
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(premiere.isNull());
    EXPECT_EQ(totauxEnBase("202001", 2), "7|1|1");
    EXPECT_EQ(seconde->typeDac(), 1);
    EXPECT_EQ(f->TypeDacCourant, 1);
}

// A window opened without waiting keeps working on its own header while the
// header window selects another: the totals go to its header only.
TEST_F(LignesDac, TotauxDeSonEnteteQuandUneAutreEstSelectionnee)
{
    frmlndac* l = ouvrirSansAttente(1);
    selectionner(f, "11111111|202001|2");
    EXPECT_EQ(f->calcsumEdit->text(), "");
    l->DataGrid1->cliquerLigne(2);
    l->cmdsup->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kSuppression}));
    EXPECT_EQ(env.boites.derniere().boutons(), BoutonsOKAnnuler);
    EXPECT_EQ(env.boites.derniere().icone(), 0);
    EXPECT_EQ(env.boites.derniere().titre, "Suppression");
    EXPECT_EQ(totauxEnBase("202001", 1), "3000.3|1|2");
    EXPECT_EQ(totauxEnBase("202001", 2), "|0|");
    EXPECT_EQ(courante(), "11111111|202001|2");
    EXPECT_EQ(f->calcsumEdit->text(), "");

    // A line added through the window belongs to its header too.
    ASSERT_TRUE(l->ajouterLigne({{"NumSalarie", "400000000040"},
                                 {"cpt_z", 1},
                                 {"Assiette", QVariant::fromValue(*Monnaie::lire(QStringLiteral("0.7")))},
                                 {"type_es", "E"}}));
    EXPECT_EQ(rangees(env, "select NumEmployeur, Periode, Type_dac, Assiette from Ligne_Dac "
                           "where NumSalarie = '400000000040'"),
              QStringList({"11111111|202001|1|0.7"}));
    EXPECT_EQ(totauxEnBase("202001", 1), "3001|2|3");
    EXPECT_EQ(totauxEnBase("202001", 2), "|0|");
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111", "400000000040"}));

    selectionner(f, "11111111|202001|1");
    EXPECT_EQ(f->calcsumEdit->text(), FormatNombre(3001, "## ### ### ### ###.00"));
    EXPECT_EQ(f->calcsalEdit->text(), "3");
}

// The totals are those of every line of the header, not of the lines a
// search shows.
TEST_F(LignesDac, TotauxDeToutesLesLignesPendantUneRecherche)
{
    frmlndac* l = ouvrirSansAttente(1);
    chercher(l, "12");
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111"}));
    l->DataGrid1->cliquerLigne(0);
    l->cmdsup->click();
    EXPECT_EQ(numeros(l), QStringList({"121111111111"}));
    EXPECT_EQ(totauxEnBase("202001", 1), "5000.5|1|2");
    EXPECT_DOUBLE_EQ(l->SommeLignes, 5000.5);
    // The other header keeps its line.
    EXPECT_EQ(env.valeur("select count(*) from Ligne_Dac where Type_dac = 2").toInt(), 1);

    // Closed from its title bar during a search: still every line.
    chercher(l, "30");
    l->close();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(totauxEnBase("202001", 1), "5000.5|1|2");
}

TEST_F(LignesDac, RechercheRaffraichirEtTri)
{
    frmlndac* l = ouvrirSansAttente(1);
    const RequeteLignes toutes = l->SqlLignes;
    for (const QString& texte : {QString(), QString("ab"), QString("1%")})
        chercher(l, texte);
    EXPECT_EQ(l->lignes()->nombre(), 3);
    EXPECT_EQ(l->SqlLignes.sql, toutes.sql);

    chercher(l, "121");
    EXPECT_EQ(numeros(l), QStringList({"121111111111"}));
    // Nothing found: further searches wait for "Raffraichir".
    chercher(l, "99");
    EXPECT_EQ(l->lignes()->nombre(), 0);
    chercher(l, "12");
    EXPECT_EQ(l->lignes()->nombre(), 0);
    l->cmdend->click();
    EXPECT_EQ(numeros(l), QStringList({"120000000012", "121111111111", "300000000030"}));
    EXPECT_EQ(l->DataGrid1->champs(),
              QStringList({"NumSalarie", "cpt_z", "Assiette", "NBJT", "Type_Nbjt", "Date_ES", "Type_ES", "NumEmployeur",
                           "Periode", "Type_dac"}));

    // A sort on a column of the grid leaves SqlLignes alone and, during a
    // search, sorts its result.
    env.executer("update Ligne_Dac set Assiette = 5 where NumSalarie = '300000000030'");
    const int colonne = int(l->DataGrid1->champs().indexOf("Assiette"));
    l->DataGrid1->cliquerEntete(colonne);
    EXPECT_EQ(numeros(l), QStringList({"300000000030", "120000000012", "121111111111"}));
    chercher(l, "1");
    EXPECT_FALSE(l->SqlLignes.sql.contains("order by"));
    env.executer("update Ligne_Dac set Assiette = 1 where NumSalarie = '121111111111'");
    l->DataGrid1->cliquerEntete(colonne);
    EXPECT_EQ(numeros(l), QStringList({"121111111111", "120000000012"}));
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

TEST_F(LignesDac, EmployeDeLaLigneSelectionnee)
{
    frmlndac* l = ouvrirSansAttente(1);
    EXPECT_EQ(l->LabNom->text(), "Nom        : DUPONT");
    EXPECT_EQ(l->LabPrenom->text(), "Prénom   : Ali");
    EXPECT_EQ(l->LabCCP->text(), "N° Compte CCP   : 1234567 89");
    EXPECT_EQ(l->LabBanque->text(), "N° Compte Banque   : 00100001000000000097");
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   1   sur  3");
    // An employee missing from the register leaves the labels empty.
    l->DataGrid1->cliquerLigne(2);
    EXPECT_EQ(l->LabNom->text(), "");
    EXPECT_EQ(l->LabBanque->text(), "");
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   3   sur  3");
    EXPECT_EQ(l->ligneRetenue(), 3);
    // The keyboard chooses a line as a click does.
    QApplication::setActiveWindow(l);
    l->DataGrid1->setFocus();
    frapper(Qt::Key_Up);
    EXPECT_EQ(l->LabNom->text(), "Nom        : DURAND");
    EXPECT_EQ(l->Frame2->title(), "Détail Ligne Das   :   2   sur  3");
    EXPECT_EQ(l->ligneRetenue(), 2);
}

TEST_F(LignesDac, SansLigneCouranteEtDerniereLigneSupprimee)
{
    frmlndac* l = ouvrirSansAttente(2);
    // A search that found nothing leaves no line to modify or delete.
    chercher(l, "99");
    l->cmdmod->click();
    l->cmdsup->click();
    l->DataGrid1->doubleCliquerHorsLigne();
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
    EXPECT_EQ(totauxEnBase("202001", 2), "0|0|0");
    EXPECT_EQ(env.valeur("select count(*) from Ligne_Dac").toInt(), 3);
}

// The line dialogs plug into the window: "Ajouter" always, "Modifier" and a
// double click on a selected line, each given the window. The header keeps
// the padding blanks of its employer number: its lines are still its own.
TEST_F(LignesDac, DialoguesDesLignesBranchesSurUneEnteteBourree)
{
    QList<frmlndac*> ajouts, modifications;
    frmlndac::definirOuvertureAjout([&](frmlndac& l) {
        ajouts << &l;
        l.ajouterLigne({{"NumSalarie", "500000000050"},
                        {"cpt_z", 1},
                        {"Assiette", QVariant::fromValue(*Monnaie::lire(QStringLiteral("100.05")))},
                        {"NbJt", 22},
                        {"type_Nbjt", "J"},
                        {"type_es", "S"}});
    });
    frmlndac::definirOuvertureModification([&](frmlndac& l) {
        modifications << &l;
        JeuEnregistrements* lignes = l.lignes();
        lignes->definir("type_es", "E");
        ASSERT_TRUE(lignes->mettreAJour()) << lignes->derniereErreur().toStdString();
        l.ligneModifiee();
    });
    env.executer("update Entete_Dac set NumEmployeur = '11111111  ', Periode = '202001' where Type_dac = 2");
    env.relireJeux();
    frmlndac* l = ouvrirSansAttente(2);
    EXPECT_EQ(l->LabCot->text(), "SARL BATIR     12 rue des Oliviers");
    EXPECT_EQ(numeros(l), QStringList({"120000000012"}));
    l->cmdajt->click();
    EXPECT_EQ(ajouts, QList<frmlndac*>({l}));
    EXPECT_EQ(totauxEnBase("202001", 2), "107.05|1|2");
    l->DataGrid1->cliquerLigne(1);
    l->DataGrid1->doubleCliquerLigne(1);
    l->cmdmod->click();
    EXPECT_EQ(modifications, QList<frmlndac*>({l, l}));
    EXPECT_EQ(totauxEnBase("202001", 2), "107.05|2|2");
    EXPECT_EQ(rangees(env, "select NumEmployeur, Periode, Type_dac, Assiette, type_Nbjt from Ligne_Dac "
                           "where NumSalarie = '500000000050'"),
              QStringList({"11111111|202001|2|100.05|J"}));
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// Closing the header window closes its lines window, which writes its totals.
TEST_F(LignesDac, FermetureDeLaFenetreDesEntetes)
{
    QPointer<frmlndac> l(ouvrirSansAttente(1));
    env.executer("delete from Ligne_Dac where NumSalarie = '300000000030'");
    f->Command1->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(l.isNull());
    EXPECT_EQ(totauxEnBase("202001", 1), "3000.3|1|2");
    EXPECT_TRUE(actif(env, "wTraitDecNom"));
}

} // namespace
