/*
 * Tests the dialog that edits one DAS line, driven through the lines window of a running
 * application. The fixture seeds the data before starting the application, because the windows
 * read it as they open. It opens the declaration window and the lines window for employer
 * 11111111, campaign 2020, declaration 1, then opens the dialog on grid row 0. `env.boites`
 * records each message box's text and answers with the replies queued beforehand. `dupont()` and
 * `totaux()` read the database afterwards, so each test checks what was really written and not
 * only what the widgets show.
 */
#include "FixtureDas.h"

#include <QCalendarWidget>
#include <QRadioButton>

#include "das/BranchementDas.h"
#include "das/frm_modif_lndas.h"
#include "platform/CtrlDuree.h"

namespace {

// Expected as the last message box after a successful write; `ApresUneRecherche` finds it second,
// after the question.
const QString kSucces = "Ligne DAS modifiée avec succès!";

// The whole row of a line, every column.
const char* kLigne = "select num_salarie, cpt_z, annee, num_emp, type_das, sal_annuel, nbj_travail, type_dure, date_es, "
                     "type_date_es from ligne_das where num_salarie = ?";

// The principal DAS of 2020 with Dupont's entry on 1 July 2019 (twelve months
// for 1 000.50) and a line of an employee missing from the register.
class ModificationLigneDas : public FixtureDas {
protected:
    // A fatal assertion here ends the test before its body runs, so no test uses a null window.
    void SetUp() override
    {
        brancherDas();
        employeur("11111111");
        campagne(2020);
        entete("11111111", 2020, 1);
        salarie("120000000095", "DUPONT", "Ali");
        // The update has no where clause, so it dates every employee, and Dupont is the only one
        // in the register.
        env.executer("update salarie set date_naiss = '1980-05-01'");
        env.executer("insert into ligne_das (num_salarie, cpt_z, annee, num_emp, type_das, sal_annuel, nbj_travail, "
                     "type_dure, date_es, type_date_es) values ('120000000095', 1, 2020, '11111111', 1, 1000.5, 12, "
                     "'M', '2019-07-01', 'E')");
        // The second row names an employee absent from `salarie`, has a null date and has a
        // `type_date_es` of 'X', which matches neither movement button; `ouvrirSur(1)` uses it.
        env.executer("insert into ligne_das (num_salarie, cpt_z, annee, num_emp, type_das, sal_annuel, nbj_travail, "
                     "type_dure, date_es, type_date_es) values ('300000000030', 1, 2020, '11111111', 1, 7, 10, 'J', "
                     "null, 'X')");
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
        l = lignesSansAttente(f, "11111111", 2020, 1);
        ASSERT_NE(l, nullptr);
        ouvrirSur(0);
    }
    // Destroys the dialog before the fixture's own teardown runs.
    void TearDown() override { d.reset(); }

    // The dialog filled from a line of the window, as "Modifier" does.
    void ouvrirSur(int ligne)
    {
        // `remplir` reads the line selected in the grid, so the click must come first; assigning
        // `d` again destroys the dialog opened before.
        l->DataGrid1->cliquerLigne(ligne);
        d = std::make_unique<frm_modif_lndas>(*l);
        d->remplir();
        // Shown so that `isVisible` tells whether OK closed it.
        d->show();
    }
    // The row's columns joined by '|'; `value(0)` gives an empty text when the row is missing.
    QString dupont() { return rangees(env, kLigne, {"120000000095"}).value(0); }
    // A null column reads as an empty text, so "|" means the header totals were never computed.
    QString totaux() { return rangees(env, "select sum_calc, total_calc from entete_das").value(0); }

    frmentdas* f = nullptr;
    frmlndas* l = nullptr;
    std::unique_ptr<frm_modif_lndas> d;
};

// 1000.5 in the database is shown with a decimal comma, and `type_date_es` 'E' checks the entry
// button.
TEST_F(ModificationLigneDas, RemplissageDepuisLaLigneSelectionnee)
{
    EXPECT_EQ(d->windowTitle(), "Modifier Ligne DAS");
    EXPECT_EQ(d->sal_annueledit->texte(), "1000,5");
    EXPECT_TRUE(d->EOption->isChecked());
    EXPECT_FALSE(d->SOption->isChecked());
    EXPECT_EQ(d->mskdate->texte(), "01/07/2019");
    EXPECT_EQ(d->clend_naiss->selectedDate(), QDate(2019, 7, 1));
    EXPECT_EQ(d->nbj_travailctrl->valeur(), 12);
    EXPECT_EQ(d->nbj_travailctrl->unite(), "M");
    EXPECT_EQ(d->LabNom->text(), "Nom      :DUPONT");
    EXPECT_EQ(d->LabPrenom->text(), "Prénom  : Ali");
    EXPECT_EQ(d->Lab_date_naiss->text(), "01/05/1980");
    EXPECT_TRUE(d->frmcal->isHidden());

    // A line without date, with another movement and an employee missing
    // from the register.
    ouvrirSur(1);
    // 'X' leaves both buttons unchecked, and the null date leaves the mask empty.
    EXPECT_FALSE(d->EOption->isChecked());
    EXPECT_FALSE(d->SOption->isChecked());
    EXPECT_EQ(d->mskdate->texte(), "__/__/____");
    EXPECT_EQ(d->nbj_travailctrl->unite(), "J");
    EXPECT_EQ(d->LabNom->text(), "");
    // An employee missing from the register leaves the name empty and raises no message.
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// "Modifier" of the lines window shows the dialog on the selected line;
// "Fermer" writes nothing.
TEST_F(ModificationLigneDas, OuvertureDepuisLaFenetreDesLignes)
{
    // With the fixture's dialog gone, the only dialog inspected is the one "Modifier" opens.
    d.reset();
    const QString avant = dupont();
    bool vu = false;
    pendantLeDialogue([&](QDialog* dialogue) {
        auto* m = qobject_cast<frm_modif_lndas*>(dialogue);
        ASSERT_NE(m, nullptr);
        vu = true;
        EXPECT_EQ(m->LabNom->text(), "Nom      :DUPONT");
        // The edit is made and then cancelled, so the unchanged row shows that "Fermer" drops it.
        m->sal_annueledit->definirTexte("5");
        m->cmdanul->click();
    });
    l->DataGrid1->cliquerLigne(0);
    l->cmdmod->click();
    EXPECT_TRUE(vu);
    EXPECT_EQ(dupont(), avant);
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// A change accepted: the row's edited columns are written, its keys kept, the
// header totalled again, the dialog closed before the confirmation.
TEST_F(ModificationLigneDas, EnregistrementDeLaLigne)
{
    d->sal_annueledit->definirTexte("2400,25");
    d->SOption->setChecked(true);
    d->mskdate->definirTexte("31/03/2020");
    d->nbj_travailctrl->definirValeur(44);
    d->nbj_travailctrl->definirUnite("J");
    env.boites.repondre(RepOui);
    d->cmdok->click();
    // 2 400,25 over 44 days is asked as 1 200,13, which is half the amount, so these 44 days count
    // as two months.
    questionPuisConfirmation(
        "le salaire déclaré mensuel moyen est de :   1 200,13   Da, Voulez vous valider ses données ?", kSucces);
    EXPECT_EQ(dupont(), "120000000095|1|2020|11111111|1|2400.25|44|J|2020-03-31|S");
    // 2407.25 is the new 2400.25 plus the other line's 7, over 2 lines.
    EXPECT_EQ(totaux(), "2407.25|2");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
}

// Every refusal leaves the row exactly as it was, the dialog open.
TEST_F(ModificationLigneDas, RefusLaisseLaLigneIntacte)
{
    const QString avant = dupont();
    struct Cas {
        std::function<void(frm_modif_lndas&)> saisir;
        QList<int> reponses;
        QStringList boites;
    };
    // With the unchanged 12 months, 6000 gives 500,00 a month.
    const QString question = "le salaire déclaré mensuel moyen est de :    500,00   Da, Voulez vous valider ses "
                             "données ?";
    const Cas cas[] = {
        {[](frm_modif_lndas& m) { m.sal_annueledit->definirTexte("0"); }, {}, {"Veuillez saisir un montant SVP!"}},
        {[](frm_modif_lndas& m) {
             // With no movement chosen and no date, the date check is the one that refuses.
             m.choisirMouvement(MouvementDas::Aucun);
             m.mskdate->vider();
         },
         {},
         {"Date incorrecte !"}},
        {[](frm_modif_lndas& m) { m.mskdate->definirTexte("01/07/2020"); },
         {},
         {"La date est superieure à l'année de compagne!"}},
        {[](frm_modif_lndas& m) {
             m.sal_annueledit->definirTexte("6000");
             m.mskdate->definirTexte("01/06/2020");
         },
         {RepNon},
         {question}},
        {[](frm_modif_lndas& m) {
             m.sal_annueledit->definirTexte("6000");
             m.mskdate->definirTexte("01/06/2020");
         },
         {RepOui},
         {question, "Date entrée ou durée travaillée erronée, veuillez rectifier SVP!"}},
    };
    // Each case reopens a fresh dialog on row 0 and clears the recorded boxes, so the cases do not
    // see one another's messages.
    for (const Cas& c : cas) {
        ouvrirSur(0);
        env.boites.vider();
        for (int r : c.reponses)
            env.boites.repondre(r);
        c.saisir(*d);
        d->cmdok->click();
        EXPECT_EQ(env.boites.textes(), c.boites);
        EXPECT_EQ(dupont(), avant);
        EXPECT_TRUE(d->isVisible());
        // The lines set must not be left in edit mode after any refusal.
        EXPECT_FALSE(l->lignes()->enEdition());
    }
    // No case reached the header, whose totals stay null.
    EXPECT_EQ(totaux(), "|");
}

// A row the database refuses is not changed either.
TEST_F(ModificationLigneDas, EcritureRefuseeParLaBase)
{
    const QString avant = dupont();
    // The database refuses the unit "MM": a single box is recorded, and its text names the column
    // `type_dure`.
    d->nbj_travailctrl->definirUnite("MM");
    env.boites.repondre(RepOui);
    d->cmdok->click();
    ASSERT_EQ(env.boites.textes().size(), 1);
    EXPECT_TRUE(env.boites.textes()[0].contains("type_dure"));
    EXPECT_EQ(dupont(), avant);
    EXPECT_FALSE(l->lignes()->enEdition());
    EXPECT_TRUE(d->isVisible());
}

// After a search the lines window holds its seven-column query: only the
// edited columns are written, the line stays that of its header.
TEST_F(ModificationLigneDas, ApresUneRecherche)
{
    // Searching on "12" replaces the query of the lines window before the dialog opens on its
    // first row.
    l->num_salarieedit->setText("12");
    l->Cmdchr->click();
    ouvrirSur(0);
    d->sal_annueledit->definirTexte("3000");
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes().value(1), kSucces);
    EXPECT_EQ(dupont(), "120000000095|1|2020|11111111|1|3000|12|M|2019-07-01|E");
    // 3007 is 3000 plus the other line's 7.
    EXPECT_EQ(totaux(), "3007|2");
    EXPECT_EQ(l->lignes()->texte("sal_annuel"), "3000");
}

TEST_F(ModificationLigneDas, SalaireQuitte)
{
    d->sal_annueledit->definirTexte("mille");
    // Calls the focus handler directly; a text that is not a number gets a message, while "1
    // 000,50", with a blank and a comma, is accepted.
    d->sal_annueledit_LostFocus();
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez saisir un nombre!"}));
    env.boites.vider();
    d->sal_annueledit->definirTexte("1 000,50");
    d->sal_annueledit_LostFocus();
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

} // namespace
