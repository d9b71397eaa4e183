#include "FixtureDac.h"

#include "dac/BranchementDac.h"
#include "dac/frm_add_Lndac.h"
#include "support/Clavier.h"

namespace {

const QString kVide = "Veullez créer les employés en premier SVP!";
const QString kDejaCreee = "Vous avez déja créer une ligne pour ce salarié, ajout impossible !";
const QString kAutreDac = "Ce salarié existe dans une autre déclaration pour le même employeur et pour la même période, "
                          "voulez vous l'enregistrer dans cette DAC complémentaire ?";
const QString kSansNumero = "Cet employé n'a pas de numero SS, malgré qu'il est recruté depuis plus de 3 mois, voulez "
                            "vous tout de même valider cette saisie ?";
const QString kSmig = "l'assiette déclarée est en dessous du SMIG, voulez vous valider ses données ?";

// Every column of a stored line, in table order.
const char* kLigne = "select NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, NbJt, type_Nbjt, date_es, "
                     "type_es from Ligne_Dac where NumSalarie = ? and cpt_z = ? order by Type_dac";

// The principal and a complementary DAC of January 2020 of one employer,
// and a principal DAC of February. The register lists, by name, ALAOUI (a
// line in the complementary DAC), DUPONT, DURAND (a line in the principal
// DAC) and an employee without SS number (counter 3). The dialog is opened
// over the lines of the principal DAC of January.
class AjoutLigneDac : public FixtureDac {
protected:
    void SetUp() override
    {
        brancherDac();
        employeur("11111111");
        periode("202001");
        periode("202002");
        entete("11111111", "202001", 1);
        entete("11111111", "202001", 2);
        entete("11111111", "202002", 1);
        salarie("120000000012", "DUPONT", "Ali");
        salarie("121111111111", "DURAND", "Lina");
        salarie("130000000013", "ALAOUI", "Sami");
        env.executer("insert into salarie (num_salarie, cpt_z, nom, prenom) values ('000000000000', 3, 'SANS', 'TROIS')");
        env.executer("update salarie set date_naiss = '1980-05-01' where nom = 'DUPONT'");
        ligne("121111111111", "11111111", "202001", 1, 3000);
        ligne("130000000013", "11111111", "202001", 2, 4000);
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
        l = lignesSansAttente(f, "11111111|202001|1");
        ASSERT_NE(l, nullptr);
        nouveauDialogue();
    }
    void TearDown() override { d.reset(); }

    void nouveauDialogue()
    {
        d = std::make_unique<frm_add_Lndac>(*l);
        d->show();
    }
    // The employee of that row of the list (by name), taken with ">>".
    void prendre(int ligne)
    {
        d->DataGrid1->cliquerLigne(ligne);
        d->CmdAff->click();
    }
    // The employee of that row of the picker (table order), taken with
    // "Chercher ..." (below 0: the picker closed without a choice).
    void choisir(int ligne) { choisirDansLeSelecteur(d->cmdins, ligne); }
    void saisir(int mouvement, const QString& date, const QString& assiette, int unite, const QString& duree)
    {
        FixtureDac::saisir(*d, mouvement, date, assiette, unite, duree);
    }
    QString champs() { return FixtureDac::champs(*d); }
    // The control of the dialog that holds (or will hold, once the dialog is
    // active) the focus.
    QString focusDuDialogue()
    {
        QWidget* w = d->focusWidget();
        return w ? w->objectName() : QString();
    }
    bool auChoix()
    {
        return !d->Frame1->isEnabled() && d->Frame3->isEnabled() && d->FramSalarie->isEnabled()
            && d->numSalarieChoisi().isEmpty() && d->Lab_nom->text().isEmpty();
    }
    bool enSaisie() { return d->Frame1->isEnabled() && !d->Frame3->isEnabled() && !d->FramSalarie->isEnabled(); }
    QStringList ligneStockee(const QString& numero, int cptZ = 1) { return rangees(env, kLigne, {numero, cptZ}); }
    int nombreLignes() { return env.valeur("select count(*) from Ligne_Dac").toInt(); }
    static QStringList colonne(GrilleDonnees* g, int c)
    {
        QStringList r;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            r << g->model()->index(i, c).data().toString();
        return r;
    }
    static QStringList entetes(GrilleDonnees* g)
    {
        QStringList r;
        for (int i = 0; i < g->model()->columnCount(); ++i)
            r << g->model()->headerData(i, Qt::Horizontal).toString();
        return r;
    }

    frmDecNom* f = nullptr;
    frmlndac* l = nullptr;
    std::unique_ptr<frm_add_Lndac> d;
};

// "Ajouter" shows the dialog at the choice of an employee, its two lists
// filled; "Fermer" shows every line of the window's DAC again.
TEST_F(AjoutLigneDac, OuvertureEtFermetureDepuisLaFenetreDesLignes)
{
    d.reset();
    l->num_salarieedit->setText("99");
    l->Cmdchr->click();
    ASSERT_EQ(l->lignes()->nombre(), 0);
    bool vu = false;
    pendantLeDialogue([&](QDialog* dialogue) {
        auto* a = qobject_cast<frm_add_Lndac*>(dialogue);
        ASSERT_NE(a, nullptr);
        vu = true;
        EXPECT_EQ(a->windowTitle(), "Saisie des déclarations nominatives");
        EXPECT_FALSE(a->Frame1->isEnabled());
        EXPECT_TRUE(a->Frame3->isEnabled());
        EXPECT_TRUE(a->FramSalarie->isEnabled());
        EXPECT_EQ(a->CmbES->currentIndex(), -1);
        EXPECT_EQ(a->CmbDT->currentIndex(), -1);
        EXPECT_EQ(a->MskDateES->texte(), "__/__/____");
        EXPECT_EQ(a->TxtAssiette->text(), "");
        EXPECT_EQ(a->TxtNbJT->text(), "");
        for (QCheckBox* c : {a->ChkDE, a->ChkDA, a->ChKDR, a->ChKNbh, a->ChkMth})
            EXPECT_FALSE(c->isChecked());
        EXPECT_EQ(a->CptZChoisi, 1);
        EXPECT_FALSE(a->NumeroDeLaListe);
        EXPECT_EQ(entetes(a->DataGrid1), QStringList({"N° SS", "Nom", "Prenom", "D.Naissance"}));
        EXPECT_EQ(colonne(a->DataGrid1, 1), QStringList({"ALAOUI", "DUPONT", "DURAND", "SANS"}));
        EXPECT_EQ(colonne(a->DataGrid1, 3), QStringList({"", "01/05/1980", "", ""}));
        EXPECT_EQ(entetes(a->DataGrid2), QStringList({"N° SS", "Nom", "Prenom", "Assiette", "Durée", "Type",
                                                      "D.Naissance", "Date E/S", "Type E/S"}));
        EXPECT_EQ(colonne(a->DataGrid2, 0), QStringList({"121111111111"}));
        EXPECT_EQ(colonne(a->DataGrid2, 3), QStringList({FormatNombre(3000, "#,##0.00")}));
        a->cmdanul->click();
    });
    l->cmdajt->click();
    EXPECT_TRUE(vu);
    EXPECT_EQ(l->lignes()->nombre(), 1);

    // Closed from its title bar, the dialog leaves the window's search as it
    // was.
    l->Cmdchr->click();
    ASSERT_EQ(l->lignes()->nombre(), 0);
    pendantLeDialogue([](QDialog* dialogue) { dialogue->close(); });
    l->cmdajt->click();
    EXPECT_EQ(l->lignes()->nombre(), 0);
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// "Ajouter" opens the dialog on the list of employees, the choice that comes
// first; in the entry Tab follows the screen, each keep box after the field
// it keeps; a created line and "&Annuler" bring the focus back to the list
// for the next employee.
TEST_F(AjoutLigneDac, FocusEtTabulation)
{
    bool vu = false;
    pendantLeDialogue([&](QDialog* dialogue) {
        vu = true;
        activer(dialogue);
        EXPECT_EQ(focus(), "DataGrid1");
    });
    l->cmdajt->click();
    EXPECT_TRUE(vu);

    activer(d.get());
    EXPECT_EQ(focus(), "DataGrid1");
    prendre(1);
    ASSERT_EQ(focus(), "CmbES");
    EXPECT_EQ(parcoursTabulation(11), QStringList({"ChkDE", "MskDateES", "ChkDA", "TxtAssiette", "ChKDR", "CmbDT",
                                                   "ChKNbh", "TxtNbJT", "ChkMth", "CmdInit", "cmdok"}));
    saisir(0, "15/01/2020", "20 000.75", 0, "17");
    frapper(Qt::Key_Return);
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    EXPECT_TRUE(auChoix());
    EXPECT_EQ(focus(), "DataGrid1");

    prendre(3);
    d->CmdInit->setFocus(Qt::TabFocusReason);
    d->CmdInit->click();
    EXPECT_TRUE(auChoix());
    EXPECT_EQ(focus(), "DataGrid1");
}

// An employee taken from the list, the line typed and created: the row
// stored is the line as the checks read it, under the window's DAC; both
// grids show it at once, and the dialog is back at the choice.
TEST_F(AjoutLigneDac, LigneCreeeDepuisLaListe)
{
    prendre(1);
    EXPECT_TRUE(enSaisie());
    EXPECT_EQ(d->numSalarieChoisi(), "120000000012");
    EXPECT_EQ(d->CptZChoisi, 1);
    EXPECT_EQ(d->Lab_nom->text(), "Nom : DUPONT");
    EXPECT_EQ(d->lab_prenom->text(), "Prénom : Ali");
    EXPECT_EQ(d->Lab_date_naiss->text(), "Date.Naiss : 01/05/1980");
    EXPECT_EQ(focusDuDialogue(), "CmbES");

    saisir(0, "15/01/2020", "20 000.75", 0, "17");
    d->cmdok->click();
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(ligneStockee("120000000012"), QStringList({"120000000012|1|202001|1|11111111|20000.75|17|J|2020-01-15|E"}));
    EXPECT_EQ(l->lignes()->nombre(), 2);
    EXPECT_EQ(colonne(d->DataGrid2, 1), QStringList({"DUPONT", "DURAND"}));
    EXPECT_TRUE(auChoix());
    EXPECT_EQ(champs(), "|__/__/____|0||0");
    // The header's totals are written with the line, over all its lines.
    EXPECT_EQ(totauxEnBase("202001", 1), "23000.75|2|2");

    // A double click in the list takes the employee as ">>" does; an exit in
    // hours, its wage base with a decimal comma.
    d->DataGrid1->doubleCliquerLigne(3);
    EXPECT_EQ(d->numSalarieChoisi(), "000000000000");
    EXPECT_EQ(d->CptZChoisi, 3);
    saisir(0, "02/01/2020", "30000,5", 1, "150");
    d->cmdok->click();
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(ligneStockee("000000000000", 3), QStringList({"000000000000|3|202001|1|11111111|30000.5|150|H|2020-01-02|E"}));
}

TEST_F(AjoutLigneDac, RegistreVide)
{
    env.executer("delete from salarie");
    nouveauDialogue();
    d->CmdAff->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kVide}));
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);
    EXPECT_TRUE(auChoix());
}

// An employee who already has a line in this DAC is not taken, from the
// list nor through the picker.
TEST_F(AjoutLigneDac, DoublonRefuse)
{
    prendre(2);
    EXPECT_EQ(env.boites.textes(), QStringList({kDejaCreee}));
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);
    EXPECT_TRUE(auChoix());

    env.boites.vider();
    choisir(1);
    EXPECT_EQ(env.boites.textes(), QStringList({kDejaCreee}));
    EXPECT_TRUE(auChoix());

    // The picker cancelled: nothing changes.
    env.boites.vider();
    choisir(-1);
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_TRUE(auChoix());
}

// Through the picker: the employee without SS number keeps his own counter,
// and the labels show him from the register.
TEST_F(AjoutLigneDac, ChoixParLeSelecteur)
{
    choisir(3);
    EXPECT_TRUE(enSaisie());
    EXPECT_EQ(d->numSalarieChoisi(), "000000000000");
    EXPECT_EQ(d->CptZChoisi, 3);
    EXPECT_EQ(d->Lab_nom->text(), "Nom : SANS");
    EXPECT_EQ(d->lab_prenom->text(), "Prénom : TROIS");
    EXPECT_EQ(d->Lab_date_naiss->text(), "Date.Naiss : ");
    saisir(0, "01/01/2020", "20000", 0, "22");
    d->cmdok->click();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_EQ(ligneStockee("000000000000", 3), QStringList({"000000000000|3|202001|1|11111111|20000|22|J|2020-01-01|E"}));
}

// An employee with a line in another DAC of the employer and period: the
// question on "Créer"; No stores nothing and keeps the entry, Yes stores it.
TEST_F(AjoutLigneDac, QuestionSurUneAutreDac)
{
    prendre(0);
    saisir(1, "31/01/2020", "20000", 0, "22");
    env.boites.repondre(RepNon);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kAutreDac}));
    EXPECT_EQ(env.boites.derniere().style, BoutonsOuiNon);
    EXPECT_EQ(ligneStockee("130000000013"), QStringList({"130000000013|1|202001|2|11111111|4000|22|J|2020-01-02|E"}));
    EXPECT_TRUE(enSaisie());
    EXPECT_EQ(champs(), "Sortie|31/01/2020|20000|Jours|22");

    env.boites.vider();
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kAutreDac}));
    EXPECT_EQ(ligneStockee("130000000013"), QStringList({"130000000013|1|202001|1|11111111|20000|22|J|2020-01-31|S",
                                                         "130000000013|1|202001|2|11111111|4000|22|J|2020-01-02|E"}));
    EXPECT_TRUE(auChoix());

    // A line in a DAC of another period asks nothing.
    env.boites.vider();
    ligne("120000000012", "11111111", "202002", 1, 10);
    prendre(1);
    saisir(0, "01/01/2020", "20000", 0, "22");
    d->cmdok->click();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_EQ(ligneStockee("120000000012").size(), 2);
}

// A ticked keep box locks its field and keeps its value for the next line;
// an unticked one gives its field its empty value.
TEST_F(AjoutLigneDac, CasesDeConservation)
{
    prendre(1);
    saisir(0, "01/01/2020", "20000", 0, "22");
    d->ChkDA->click();
    d->ChKNbh->click();
    EXPECT_FALSE(d->MskDateES->isEnabled());
    EXPECT_FALSE(d->CmbDT->isEnabled());
    EXPECT_TRUE(d->CmbES->isEnabled());
    d->cmdok->click();
    ASSERT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    EXPECT_TRUE(auChoix());
    EXPECT_EQ(champs(), "|01/01/2020|0|Jours|0");
    EXPECT_FALSE(d->MskDateES->isEnabled());
    EXPECT_FALSE(d->CmbDT->isEnabled());

    // The movement locked too: it keeps its value for the next lines.
    prendre(3);
    EXPECT_EQ(focusDuDialogue(), "CmbES");
    d->CmbES->setCurrentIndex(0);
    d->ChkDE->click();
    EXPECT_FALSE(d->CmbES->isEnabled());
    d->TxtAssiette->setText("25000");
    d->TxtNbJT->setText("20");
    d->cmdok->click();
    ASSERT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(ligneStockee("000000000000", 3), QStringList({"000000000000|3|202001|1|11111111|25000|20|J|2020-01-01|E"}));
    EXPECT_EQ(champs(), "Entree|01/01/2020|0|Jours|0");

    // The entry begins on the first field left free; unticking a box frees
    // its field with its value, which "&Annuler" then empties.
    prendre(0);
    EXPECT_EQ(focusDuDialogue(), "TxtAssiette");
    d->TxtAssiette->setText("1");
    d->ChkDA->click();
    EXPECT_TRUE(d->MskDateES->isEnabled());
    EXPECT_EQ(d->MskDateES->texte(), "01/01/2020");
    d->CmdInit->click();
    EXPECT_TRUE(auChoix());
    EXPECT_EQ(champs(), "Entree|__/__/____|0|Jours|0");
    EXPECT_FALSE(d->CmbES->isEnabled());
    EXPECT_TRUE(d->ChkDE->isChecked());
}

// A refusal of the checks shows its message, puts the focus on its field and
// keeps the entry; nothing is stored.
TEST_F(AjoutLigneDac, RefusDesControles)
{
    prendre(1);
    saisir(0, "15/01/2020", "20000", 0, "1,5");
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(),
              QStringList({"La durée travaillée doit être un nombre entier de jours ou d'heures, veuillez rectifier SVP !"}));
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);
    EXPECT_EQ(focusDuDialogue(), "TxtNbJT");
    EXPECT_TRUE(enSaisie());

    env.boites.vider();
    saisir(0, "15/01/2020", "20000", 0, "23");
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(),
              QStringList({"la durée travaillée en jours dépasse le seuil autorisé, veuillez rectifier SVP !"}));

    // The minimum wage question answered No keeps the entry.
    env.boites.vider();
    saisir(0, "15/01/2020", "100", 1, "10");
    env.boites.repondre(RepNon);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kSmig}));
    EXPECT_EQ(env.boites.derniere().style, BoutonsOuiNon);
    EXPECT_TRUE(enSaisie());
    EXPECT_EQ(nombreLignes(), 2);
}

// The question on an employee without SS number answered No goes back to
// the choice of an employee; Yes goes on to the other checks.
TEST_F(AjoutLigneDac, SansNumeroSSNonRevientAuChoix)
{
    choisir(3);
    saisir(0, "01/06/2019", "20000", 0, "22");
    env.boites.repondre(RepNon);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kSansNumero}));
    EXPECT_TRUE(auChoix());
    EXPECT_EQ(champs(), "|__/__/____|0||0");
    EXPECT_EQ(nombreLignes(), 2);

    env.boites.vider();
    choisir(3);
    saisir(0, "01/06/2019", "20000", 0, "22");
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kSansNumero}));
    EXPECT_EQ(ligneStockee("000000000000", 3).size(), 1);
}

// A row the database refuses is not kept, neither then nor later: the entry
// stays, and the next "Créer" stores the line once.
TEST_F(AjoutLigneDac, LigneRefuseeParLaBase)
{
    prendre(1);
    saisir(0, "15/01/2020", "20000", 0, "17");
    ligne("120000000012", "11111111", "202001", 1, 5);
    d->cmdok->click();
    ASSERT_EQ(env.boites.textes().size(), 1);
    EXPECT_EQ(env.boites.derniere().style, IconeExclamation);
    EXPECT_TRUE(enSaisie());
    EXPECT_EQ(ligneStockee("120000000012"), QStringList({"120000000012|1|202001|1|11111111|5|22|J|2020-01-02|E"}));

    env.executer("delete from Ligne_Dac where NumSalarie = '120000000012'");
    env.boites.vider();
    d->cmdok->click();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_EQ(ligneStockee("120000000012"), QStringList({"120000000012|1|202001|1|11111111|20000|17|J|2020-01-15|E"}));
    EXPECT_EQ(nombreLignes(), 3);
}

// The line goes under the DAC the lines window was opened for, and is
// checked against that DAC's period, whatever header the header window
// selects meanwhile.
TEST_F(AjoutLigneDac, SousLEnteteDeLaFenetreDesLignes)
{
    selectionner(f, "11111111|202002|1");
    prendre(1);
    saisir(1, "31/01/2020", "20000", 0, "22");
    d->cmdok->click();
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(ligneStockee("120000000012"), QStringList({"120000000012|1|202001|1|11111111|20000|22|J|2020-01-31|S"}));
    EXPECT_EQ(courante(), "11111111|202002|1");
}

} // namespace
