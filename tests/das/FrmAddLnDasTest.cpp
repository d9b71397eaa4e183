#include "FixtureDas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QRadioButton>

#include "das/BranchementDas.h"
#include "das/frm_add_lndas.h"
#include "employees/frm_add_sal.h"
#include "platform/CtrlDuree.h"
#include "support/Clavier.h"

namespace {

const QString kSucces = "Ligne DAS ajoutée avec succès !";
const QString kExiste = "une ligne das existe déja pour ce salarié!";
const QString kABlanc =
    "Le numéro de sécurité sociale est à blanc, sélectionnez le salarié à partir de la commande INSERER ";
const QString kIncorrect = "Le numéro de sécurité sociale est incorrecte ";
const QString kInconnu = "ce salarié n'existe pas! Nous vous invitons à le créer";
const QString kCreer = "Ce salarié n'existe pas, voulez vous le créer?";
const QString kQuestion12Mois =
    "le salaire déclaré mensuel moyen est de :   10 000,00  Da, Voulez vous valider ses données ?";

// The columns of a stored line, in table order.
const char* kLigne = "select num_salarie, cpt_z, annee, num_emp, type_das, sal_annuel, nbj_travail, type_dure, date_es, "
                     "type_date_es from ligne_das where num_salarie = ? and cpt_z = ?";

// One employer's principal and complementary DAS of 2020; Durand already has
// a line in the principal one. The register holds Dupont and Durand with
// their numbers and two employees without number (counters 1 and 3).
class AjoutLigneDas : public FixtureDas {
protected:
    void SetUp() override
    {
        brancherDas();
        employeur("11111111");
        campagne(2020);
        entete("11111111", 2020, 1);
        entete("11111111", 2020, 2);
        salarie("120000000095", "DUPONT", "Ali");
        salarie("121111111183", "DURAND", "Lina");
        salarie("000000000000", "SANS", "UN", {}, {}, 1);
        salarie("000000000000", "SANS", "TROIS", {}, {}, 3);
        env.executer("update salarie set date_naiss = '1980-05-01' where nom = 'DUPONT'");
        ligne("121111111183", "11111111", 2020, 1, 5);
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
        l = lignesSansAttente(f, "11111111", 2020, 1);
        ASSERT_NE(l, nullptr);
        d = std::make_unique<frm_add_lndas>(*l);
        d->preparer();
    }
    void TearDown() override { d.reset(); }

    // The employee named by his number and key, the key field then left.
    void nommer(const QString& numero, const QString& cle)
    {
        d->num_saledit->definirTexte(numero);
        d->num_saledit_LostFocus();
        d->mskcle->definirTexte(cle);
        d->mskcle_LostFocus();
    }
    // The rest of a line: twelve months since 1 July 2019 for 120 000.
    void remplir(const QString& salaire = "120000", int duree = 12, const QString& unite = "M",
                 const QString& date = "01/07/2019", bool sortie = false)
    {
        d->sal_annueledit->definirTexte(salaire);
        d->nbj_travailctrl->definirValeur(duree);
        d->nbj_travailctrl->definirUnite(unite);
        (sortie ? d->SOption : d->EOption)->setChecked(true);
        d->mskdate->definirTexte(date);
    }
    // The employee of that row of the picker, taken with "Inserer..." (below
    // 0: the picker closed without a choice).
    void choisir(int ligne) { choisirDansLeSelecteur(d->cmdins, ligne); }
    QStringList ligneStockee(const QString& numero, int cptZ) { return rangees(env, kLigne, {numero, cptZ}); }
    int nombreLignes() { return env.valeur("select count(*) from ligne_das").toInt(); }
    QString totaux(int type)
    {
        return rangees(env, "select sum_calc, total_calc from entete_das where Type = ?", {type}).value(0);
    }

    frmentdas* f = nullptr;
    frmlndas* l = nullptr;
    std::unique_ptr<frm_add_lndas> d;
};

// "Ajouter" of the lines window shows the dialog, prepared; "Fermer" shows
// every line of the header again.
TEST_F(AjoutLigneDas, OuvertureEtFermetureDepuisLaFenetreDesLignes)
{
    l->num_salarieedit->setText("121");
    l->Cmdchr->click();
    ASSERT_EQ(l->lignes()->nombre(), 1);
    env.executer("insert into ligne_das (num_salarie, cpt_z, num_emp, annee, type_das) values ('300000000030', 1, "
                 "'11111111', 2020, 1)");
    bool vu = false;
    pendantLeDialogue([&](QDialog* dialogue) {
        auto* a = qobject_cast<frm_add_lndas*>(dialogue);
        ASSERT_NE(a, nullptr);
        vu = true;
        EXPECT_EQ(a->windowTitle(), "Ajouter à la DAS");
        EXPECT_EQ(a->sal_annueledit->texte(), "00000000,00");
        EXPECT_EQ(a->num_saledit->texte(), "          ");
        EXPECT_EQ(a->mskcle->texte(), "__");
        EXPECT_EQ(a->mskdate->texte(), "__/__/____");
        EXPECT_EQ(a->nbj_travailctrl->texteValeur(), "");
        EXPECT_TRUE(a->EOption->isChecked());
        EXPECT_FALSE(a->SOption->isChecked());
        EXPECT_FALSE(a->Frame1->isEnabled());
        EXPECT_FALSE(a->cmdok->isEnabled());
        EXPECT_TRUE(a->cmdins->isEnabled());
        EXPECT_TRUE(a->frmcal->isHidden());
        EXPECT_EQ(a->CptZChoisi, 1);
        EXPECT_FALSE(a->NumeroDeLaListe);
        a->cmdanul->click();
    });
    l->cmdajt->click();
    EXPECT_TRUE(vu);
    EXPECT_EQ(l->lignes()->nombre(), 2);
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// "Ajouter" opens the dialog on the employee's number, where the first keys
// go; Enter on "Créer" stores the line and the focus is back on the number
// for the next employee.
TEST_F(AjoutLigneDas, LaSaisieCommenceEtRepartDuNumero)
{
    bool vu = false;
    pendantLeDialogue([&](QDialog* dialogue) {
        auto* a = qobject_cast<frm_add_lndas*>(dialogue);
        ASSERT_NE(a, nullptr);
        vu = true;
        activer(a);
        EXPECT_EQ(QApplication::focusWidget(), a->num_saledit);
        saisirAuClavier({"1200000000", "95"});
        EXPECT_EQ(a->Lab_nom->text(), "DUPONT");
    });
    l->cmdajt->click();
    EXPECT_TRUE(vu);
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();

    d->show();
    activer(d.get());
    nommer("1200000000", "95");
    remplir();
    env.boites.repondre(RepOui);
    d->cmdok->setFocus(Qt::TabFocusReason);
    frapper(Qt::Key_Return);
    EXPECT_EQ(env.boites.derniere().texte, kSucces);
    EXPECT_EQ(QApplication::focusWidget(), d->num_saledit);
}

TEST_F(AjoutLigneDas, InsererGriseSansSalarieDansLeRegistre)
{
    env.executer("delete from salarie");
    d->preparer();
    EXPECT_FALSE(d->cmdins->isEnabled());
}

// A typed employee: the key check shows him, "Créer" asks about the monthly
// average, stores the line under the window's header, totals the header and
// clears the entry for the next line.
TEST_F(AjoutLigneDas, LigneStockeeEtSaisieVideePourLaSuivante)
{
    const QString sourceJeuPartage = p()->rsLigneDas->source();
    nommer("1200000000", "95");
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_TRUE(d->Frame1->isEnabled());
    EXPECT_TRUE(d->cmdok->isEnabled());
    EXPECT_EQ(d->Lab_nom->text(), "DUPONT");
    EXPECT_EQ(d->lab_prenom->text(), "Ali");
    EXPECT_EQ(d->Lab_date_naiss->text(), "01/05/1980");

    remplir("120000,50", 12, "M", "01/07/2019", true);
    d->mskdate->definirTexte("30/06/2020");
    env.boites.repondre(RepOui);
    d->cmdok->click();
    questionPuisConfirmation(
        "le salaire déclaré mensuel moyen est de :   10 000,04  Da, Voulez vous valider ses données ?", kSucces);
    EXPECT_EQ(ligneStockee("120000000095", 1),
              QStringList({"120000000095|1|2020|11111111|1|120000.5|12|M|2020-06-30|S"}));
    EXPECT_EQ(totaux(1), "120005.5|2");
    EXPECT_EQ(l->lignes()->nombre(), 2);
    EXPECT_TRUE(l->cmdmod->isEnabled());
    // Only the window's own lines were read again, not the whole table.
    EXPECT_EQ(p()->rsLigneDas->source(), sourceJeuPartage);

    EXPECT_EQ(d->num_saledit->texte(), NumeroSSVide);
    EXPECT_EQ(d->mskcle->texte(), "95");
    EXPECT_EQ(d->sal_annueledit->texte(), "0");
    EXPECT_EQ(d->nbj_travailctrl->texteValeur(), "");
    EXPECT_EQ(d->nbj_travailctrl->unite(), "");
    EXPECT_EQ(d->mskdate->texte(), "__/__/____");
    EXPECT_FALSE(d->EOption->isChecked());
    EXPECT_FALSE(d->SOption->isChecked());
    EXPECT_EQ(d->Lab_nom->text(), "");
    EXPECT_TRUE(d->Frame1->isEnabled());
    EXPECT_TRUE(d->cmdok->isEnabled());

    // "Créer" again at once: ten zeros typed name nobody.
    env.boites.vider();
    remplir();
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kABlanc}));
    EXPECT_EQ(nombreLignes(), 2);
}

// The line belongs to the header the lines window was opened for, whatever
// the header window selects meanwhile.
TEST_F(AjoutLigneDas, LigneSousLEnteteDeLaFenetreDesLignes)
{
    d.reset();
    l = lignesSansAttente(f, "11111111", 2020, 2);
    d = std::make_unique<frm_add_lndas>(*l);
    d->preparer();
    selectionner(f, "11111111", 2020, 1);
    // Durand's line in the principal DAS does not count in the complementary one.
    nommer("1211111111", "83");
    remplir();
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kQuestion12Mois, kSucces}));
    EXPECT_EQ(rangees(env, "select type_das from ligne_das where num_salarie = '121111111183' order by type_das"),
              QStringList({"1", "2"}));
    EXPECT_EQ(totaux(2), "120000|1");
    // The principal DAS keeps the totals its window wrote when it closed.
    EXPECT_EQ(totaux(1), "5|1");
}

TEST_F(AjoutLigneDas, ControleDeLaCle)
{
    // A wrong key: the entry stays closed.
    nommer("1200000000", "59");
    EXPECT_EQ(env.boites.textes(), QStringList({kIncorrect}));
    EXPECT_EQ(env.boites.derniere().style, BoutonOK);
    EXPECT_FALSE(d->Frame1->isEnabled());
    EXPECT_EQ(d->Lab_nom->text(), "");
    // A blank between the digits has no key.
    env.boites.vider();
    nommer("12 0000000", "95");
    EXPECT_EQ(env.boites.textes(), QStringList({kIncorrect}));
    // Ten zeros typed.
    env.boites.vider();
    nommer(NumeroSSVide, "99");
    EXPECT_EQ(env.boites.textes(), QStringList({kABlanc}));
    EXPECT_FALSE(d->Frame1->isEnabled());

    // The same refusals at "Créer", the entry open or not.
    nommer("1200000000", "95");
    remplir();
    env.boites.vider();
    for (const auto& [numero, cle] : {std::pair{"1200000000", "59"}, std::pair{"12 0000000", "95"},
                                      std::pair{"0000000000", "99"}}) {
        d->num_saledit->definirTexte(numero);
        d->mskcle->definirTexte(cle);
        d->cmdok->click();
    }
    EXPECT_EQ(env.boites.textes(), QStringList({kIncorrect, kIncorrect, kABlanc}));
    EXPECT_EQ(nombreLignes(), 1);
}

// The picker's employee without number: key "00", no key check, his own
// counter in the line.
TEST_F(AjoutLigneDas, SalarieChoisiSansNumero)
{
    choisir(3);
    EXPECT_EQ(d->num_saledit->texte(), NumeroSSVide);
    EXPECT_EQ(d->mskcle->texte(), "00");
    EXPECT_EQ(d->CptZChoisi, 3);
    EXPECT_TRUE(d->NumeroDeLaListe);
    EXPECT_EQ(d->Lab_nom->text(), "SANS");
    EXPECT_EQ(d->lab_prenom->text(), "TROIS");
    EXPECT_TRUE(d->Frame1->isEnabled());
    EXPECT_TRUE(d->cmdok->isEnabled());
    // Leaving the key field keeps him.
    d->mskcle_LostFocus();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_EQ(d->lab_prenom->text(), "TROIS");

    remplir("900", 3, "M", "01/04/2020");
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes().value(1), kSucces);
    EXPECT_EQ(ligneStockee(NumeroSalarieVide, 3),
              QStringList({"000000000000|3|2020|11111111|1|900|3|M|2020-04-01|E"}));
    EXPECT_TRUE(ligneStockee(NumeroSalarieVide, 1).isEmpty());
}

// A number changed by hand after a pick is a typed number again: counter 1,
// and ten zeros are refused.
TEST_F(AjoutLigneDas, NumeroChangeApresUnChoix)
{
    choisir(3);
    ASSERT_EQ(d->CptZChoisi, 3);
    nommer("1200000000", "95");
    EXPECT_FALSE(d->NumeroDeLaListe);
    EXPECT_EQ(d->CptZChoisi, 1);
    EXPECT_EQ(d->Lab_nom->text(), "DUPONT");
    remplir();
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(ligneStockee("120000000095", 1).size(), 1);

    // A picker closed without a choice changes nothing.
    choisir(-1);
    EXPECT_EQ(d->num_saledit->texte(), NumeroSSVide);
    EXPECT_FALSE(d->NumeroDeLaListe);
}

// One line per employee in a DAS, also while the lines window shows a search
// result without it.
TEST_F(AjoutLigneDas, LigneEnDoubleRefusee)
{
    l->num_salarieedit->setText("9");
    l->Cmdchr->click();
    ASSERT_EQ(l->lignes()->nombre(), 0);
    nommer("1211111111", "83");
    remplir();
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kExiste}));
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);
    EXPECT_EQ(nombreLignes(), 1);
    // The typed values stay.
    EXPECT_EQ(d->num_saledit->texte(), "1211111111");
    EXPECT_EQ(d->sal_annueledit->texte(), "120000");
}

// An employee who is not in the register: the offer to create him, his
// number and key locked in the creation window; no line on that pass, and
// the dialog serves again once the creation window is closed.
TEST_F(AjoutLigneDas, SalarieInconnuProposeALaCreation)
{
    env.executer("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')");
    nommer("1300000000", "94");
    remplir();
    env.boites.repondre({RepOK, RepNon});
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kInconnu, kCreer}));
    EXPECT_EQ(env.boites.boites()[0].style, BoutonOK | IconeExclamation);
    EXPECT_EQ(env.boites.boites()[1].style, BoutonsOuiNon | IconeExclamation);

    env.boites.vider();
    env.boites.repondre({RepOK, RepOui});
    bool creation = false;
    pendantLeDialogue([&](QDialog* dialogue) {
        auto* c = qobject_cast<frm_add_sal*>(dialogue);
        ASSERT_NE(c, nullptr);
        creation = true;
        EXPECT_TRUE(c->modeLigneDeclaration());
        EXPECT_EQ(c->num_salmask->texte(), "1300000000");
        EXPECT_EQ(c->clemask->texte(), "94");
        EXPECT_FALSE(c->num_salmask->isEnabled());
        EXPECT_FALSE(c->clemask->isEnabled());
        c->cmdanul->click();
    });
    d->cmdok->click();
    EXPECT_TRUE(creation);
    EXPECT_EQ(env.boites.textes(), QStringList({kInconnu, kCreer}));
    EXPECT_EQ(nombreLignes(), 1);
    EXPECT_EQ(totaux(1), "|");

    // Once he exists, "Créer" stores his line.
    salarie("130000000094", "NOUVEAU", "Said");
    env.boites.vider();
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kQuestion12Mois, kSucces}));
    EXPECT_EQ(ligneStockee("130000000094", 1).size(), 1);
    EXPECT_EQ(totaux(1), "120005|2");
}

// With an empty register the question alone, and the number alone goes to
// the creation window, unlocked.
TEST_F(AjoutLigneDas, SalarieInconnuRegistreVide)
{
    env.executer("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')");
    env.executer("delete from salarie");
    d->preparer();
    nommer("12345     ", "75");
    remplir();
    env.boites.repondre(RepOui);
    bool creation = false;
    pendantLeDialogue([&](QDialog* dialogue) {
        auto* c = qobject_cast<frm_add_sal*>(dialogue);
        ASSERT_NE(c, nullptr);
        creation = true;
        EXPECT_EQ(c->num_salmask->texte(), "12345     ");
        EXPECT_EQ(c->clemask->texte(), "  ");
        EXPECT_FALSE(c->num_salmask->isReadOnly());
        EXPECT_FALSE(c->clemask->isReadOnly());
        c->cmdanul->click();
    });
    d->cmdok->click();
    EXPECT_TRUE(creation);
    EXPECT_EQ(env.boites.textes(), QStringList({kCreer}));
    EXPECT_EQ(nombreLignes(), 1);
}

// "Non" to the monthly average stores nothing and says nothing more; the
// refusals after the question come once it is answered.
TEST_F(AjoutLigneDas, QuestionDuSalaireMoyen)
{
    nommer("1200000000", "95");
    remplir();
    env.boites.repondre(RepNon);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kQuestion12Mois}));
    EXPECT_EQ(nombreLignes(), 1);

    env.boites.vider();
    remplir("-120000");
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(),
              QStringList({"le salaire déclaré mensuel moyen est de : -  10 000,00  Da, Voulez vous valider ses "
                           "données ?",
                           "Veuillez saisir une valeur positive de salaire annuel"}));
    EXPECT_EQ(nombreLignes(), 1);
}

// Without a movement and with the date left empty, "Créer" refuses.
TEST_F(AjoutLigneDas, NiMouvementNiDate)
{
    nommer("1200000000", "95");
    remplir();
    d->choisirMouvement(MouvementDas::Aucun);
    d->mskdate->vider();
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Date d'Entree / Sortie incorrecte !"}));
    EXPECT_EQ(nombreLignes(), 1);
}

// The date is checked when the user leaves it for another field of the
// dialog; going to "Fermer", or another window taking the focus, checks
// nothing.
TEST_F(AjoutLigneDas, DateQuitteePourUnAutreChamp)
{
    nommer("1200000000", "95");
    d->show();
    QApplication::setActiveWindow(d.get());
    d->mskdate->definirTexte("31/02/2020");
    d->mskdate->setFocus(Qt::TabFocusReason);
    d->cmdanul->setFocus(Qt::MouseFocusReason);
    d->mskdate->setFocus(Qt::TabFocusReason);
    QWidget autre;
    autre.show();
    QApplication::setActiveWindow(&autre);
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(d->mskdate->hasFocus());
    EXPECT_TRUE(env.boites.textes().isEmpty());
    d->sal_annueledit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez saisir une date correcte SVP"}));
    EXPECT_TRUE(d->mskdate->hasFocus());
}

// The date field and its calendar.
TEST_F(AjoutLigneDas, DateEtCalendrier)
{
    nommer("1200000000", "95");
    d->mskdate->definirTexte("31/02/2020");
    d->mskdate_LostFocus();
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez saisir une date correcte SVP"}));
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);
    env.boites.vider();
    d->mskdate->vider();
    d->mskdate_LostFocus();
    d->mskdate->definirTexte("15/03/2020");
    d->mskdate_LostFocus();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_EQ(d->clend_naiss->selectedDate(), QDate(2020, 3, 15));

    d->Command1->click();
    EXPECT_FALSE(d->frmcal->isHidden());
    d->clend_naiss->setSelectedDate(QDate(2019, 9, 1));
    emit d->clend_naiss->clicked(QDate(2019, 9, 1));
    EXPECT_EQ(d->mskdate->texte(), "01/09/2019");
    d->Command1->click();
    EXPECT_TRUE(d->frmcal->isHidden());
}

// Enter on the focused "Fermer" closes the dialog, none of whose buttons
// takes Enter by itself.
TEST_F(AjoutLigneDas, EntreeSurFermerFermeLeDialogue)
{
    d->show();
    QApplication::setActiveWindow(d.get());
    d->cmdanul->setFocus();
    appuyerEntree();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

} // namespace
