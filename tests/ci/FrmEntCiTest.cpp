/*
 * Tests of the CI header window and its correction dialog, run against a database the fixture
 * fills and then reloads by restarting the program. Each test opens the window from its menu entry
 * and picks a header by clicking the row that matches the shared header record set, so the set's
 * position and the grid's row stay together. Message boxes are recorded in env.boites, and
 * scripted answers are queued before the click that asks the question. A modal dialog is checked
 * inside the callback given to pendantLeDialogue; that callback is registered before the click
 * that opens the dialog and receives it.
 */
#include "FixtureCi.h"

#include "ci/DeclarationCi.h"
#include "support/Clavier.h"

namespace {

// Expected after the delete confirmation when the table still holds lines for the selected header.
const QString kRefusSuppression = "Impossible de supprimer l'entête, supprimez ses lignes CI d'abord!";
// Shown both for a new header whose reference is already stored and for a correction to another
// header's reference.
const QString kExistante = "Une déclaration CI existe déja avec cette référence!";

// Two employers, and a header of each.
class EntetesCi : public FixtureCi {
protected:
    // Header 2222222200001 gets 500 for 1 employee with the default 40 hours, and 1234567800001
    // gets 1000 for 2 with 44. entete derives the charges, so 1000 gives 260, 122.1 and 3.75.
    void SetUp() override
    {
        employeur("22222222", "0217000000");
        employeur("12345678", "0215512345");
        entete("2222222200001", "22222222", 500, 1);
        entete("1234567800001", "12345678", 1000, 2, 44);
        // Comes after every insert, because the restarted program builds its lists from what the
        // tables hold at that moment.
        demarrer();
    }
    // Every field of a new header of 12345678 as a clerk fills them: 1000
    // for 2 employees, the charges due, stopped 10 days ago, resumed 5 days
    // ago.
    void saisir(FrmEntCi* f, const QString& reference = "1234567800002")
    {
        f->cmbemp->setCurrentIndex(f->cmbemp->findText("12345678"));
        // The reference has to begin with the chosen employer's number; QuestionDesChargesEtFocus
        // shows 8765432100001 being refused for 12345678.
        f->Mskreference->definirTexte(reference);
        f->MskDateArret->definirTexte(joursAvant(10));
        f->MskDateReprise->definirTexte(joursAvant(5));
        // Typed with leading blanks as in the five-place count field, which returns to "00000"
        // after an add; it is stored as 2.
        f->total_salEdit->definirTexte("    2");
        f->CmbHS->setCurrentIndex(f->CmbHS->findText("48"));
        // 260, 122,1 and 3,75 are exactly 26%, 12.21% and 0.375% of 1000, so no charge question is
        // raised. The commas follow the French locale the fixture sets.
        f->sumedit->definirTexte("1000");
        f->SS26->definirTexte("260");
        f->SS1221->definirTexte("122,1");
        f->SS0375->definirTexte("3,75");
        f->CmbBnq->setCurrentIndex(f->CmbBnq->findText("001"));
        f->MskAgbnq->definirTexte("12345");
        f->MskNCompteBnq->definirTexte(kCompte);
        // The surrounding blanks let the add test check that the agency name is stored trimmed.
        f->txtAgBnq->setText("  BNA BIR MOURAD RAIS  ");
    }
    // Counts rows in the table rather than in the list, so a refused add is checked against what
    // was actually stored.
    int nombreEntetes() { return env.valeur("select count(*) from Entete_CI").toInt(); }
};

TEST_F(EntetesCi, OuvertureDepuisLeMenuEtGrisage)
{
    // The menu entry is enabled before the window opens, disabled while it is open, and enabled
    // again after Command1 closes it.
    EXPECT_TRUE(actif(env, "wTraitCi"));
    FrmEntCi* f = ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Déclaration arrêt de chantier(s)");
    EXPECT_FALSE(actif(env, "wTraitCi"));
    QStringList employeurs, banques;
    for (int i = 0; i < f->cmbemp->count(); ++i)
        employeurs << f->cmbemp->itemText(i);
    for (int i = 0; i < f->CmbBnq->count(); ++i)
        banques << f->CmbBnq->itemText(i);
    EXPECT_EQ(employeurs, QStringList({"22222222", "12345678"}));
    EXPECT_EQ(banques, QStringList({"001", "007"}));
    EXPECT_EQ(f->cmbemp->currentText(), "");
    EXPECT_EQ(f->CmbBnq->currentIndex(), -1);
    EXPECT_EQ(f->CmbHS->currentIndex(), -1);
    EXPECT_EQ(f->LibBnq->text(), "---");
    EXPECT_EQ(f->MskDateArret->texte(), "__/__/____");
    EXPECT_FALSE(f->Frame5->isEnabled());
    EXPECT_TRUE(f->cmddetail->isEnabled());

    // The list, by employer descending, its amounts with two decimals.
    EXPECT_EQ(f->grille()->champs().mid(0, 6),
              QStringList({"N_Identifiant", "N_employeur", "date_arret", "date_reprise", "effect_mis_arret",
                           "montant_indemnise"}));
    // The expected title of column 1 is checked as it stands, whatever field that column holds.
    EXPECT_EQ(f->grille()->model()->headerData(1, Qt::Horizontal).toString(), "N° SS");
    // The list is ordered by employer descending, so 22222222 comes first and row 1 is header
    // 1234567800001.
    EXPECT_EQ(f->grille()->model()->index(0, 0).data().toString(), "2222222200001");
    // Its 1000 is shown with French grouping and two decimals, and column 7, the 122.1 charge, as
    // "122,10".
    EXPECT_EQ(f->grille()->model()->index(1, 5).data().toString(), "1 000,00");
    EXPECT_EQ(f->grille()->model()->index(1, 7).data().toString(), "122,10");

    // Choosing an employer shows its telephone; a bank, its abbreviation.
    f->cmbemp->setCurrentIndex(0);
    EXPECT_EQ(f->TxtTelephone->text(), "0217000000");
    // Clearing the employer also clears the telephone.
    f->cmbemp->setCurrentIndex(-1);
    EXPECT_EQ(f->TxtTelephone->text(), "");
    // Index 1 is bank "007", whose abbreviation is CCP.
    f->CmbBnq->setCurrentIndex(1);
    EXPECT_EQ(f->LibBnq->text(), "CCP");

    // Clicking a row is what enables Frame5.
    f->grille()->cliquerLigne(0);
    EXPECT_TRUE(f->Frame5->isEnabled());
    f->Command1->click();
    // Lets the window's close be processed before the test checks that no window is open anymore.
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(FrmEntCi::ouverte(), nullptr);
    EXPECT_TRUE(actif(env, "wTraitCi"));
    // No message box may have appeared at any point in the whole sequence.
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

TEST(EntetesCiSansDonnees, RienASelectionner)
{
    // A bare environment with no data and no restart: there is no header and no employer.
    EnvironnementTest env;
    env.principale()->entree("wTraitCi")->trigger();
    FrmEntCi* f = FrmEntCi::ouverte();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->cmddetail->isEnabled());
    EXPECT_EQ(f->cmbemp->count(), 0);
    f->cmdmod->click();
    f->cmdDelete->click();
    // Modify and delete with nothing selected each give the same request, so there are two
    // identical messages.
    EXPECT_EQ(env.boites.textes(), QStringList(2, "Veuillez sélectionner une déclaration CI SVP"));
}

// The new header is stored trimmed, as typed and checked, and becomes the
// selected one wherever the list's order puts it; the fields are made ready
// for the next one.
// The list at the keyboard, between the buttons above it and the totals
// under it; a header chosen with the arrows makes the actions available.
TEST_F(EntetesCi, LeClavierChoisitUneEntete)
{
    FrmEntCi* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // The checks are in the shared helper; this call passes the window's widgets and one press of
    // Down.
    choisirEnteteAuClavier(env, f, f->cmbemp, f->Command1, f->Frame5, Qt::Key_Down, 1);
}

TEST_F(EntetesCi, AjoutEtNouvelleEnteteSelectionnee)
{
    FrmEntCi* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // The blanks around the reference have to be trimmed away before the reference is stored and
    // compared.
    saisir(f, "  1234567800002 ");
    EXPECT_EQ(f->TxtTelephone->text(), "0215512345");
    f->cmdajt->click();
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    // HTS is 48, taken from CmbHS. sum_calc and total_calc are left empty, so the row ends in two
    // separators.
    EXPECT_EQ(rangees(env, "select N_Identifiant, N_employeur, effect_mis_arret, montant_indemnise, ChargePat, "
                           "ChargeCp, ChargeCi, HTS, NCompteBnq, LibAgBnq, Telephone, sum_calc, total_calc from Entete_CI "
                           "where N_Identifiant = '1234567800002'"),
              QStringList({"1234567800002|12345678|2|1000|260|122.1|3.75|48|" + kCompte
                           + "|BNA BIR MOURAD RAIS|0215512345||"}));
    // Dates typed as dd/MM/yyyy are stored in ISO form.
    EXPECT_EQ(rangees(env, "select date_arret, date_reprise from Entete_CI where N_Identifiant = '1234567800002'"),
              QStringList({QDate::currentDate().addDays(-10).toString(Qt::ISODate) + '|'
                           + QDate::currentDate().addDays(-5).toString(Qt::ISODate)}));
    EXPECT_EQ(courante(), "1234567800002");
    // Record positions start at 1 and grid rows at 0, so the grid's row is always one less than
    // the position.
    EXPECT_EQ(f->grille()->currentIndex().row(), rs()->position() - 1);
    EXPECT_EQ(rs()->nombre(), 3);
    EXPECT_TRUE(f->Frame5->isEnabled());
    EXPECT_TRUE(f->cmddetail->isEnabled());
    // Ready for the next header.
    EXPECT_EQ(f->cmbemp->currentText(), "");
    EXPECT_EQ(f->TxtTelephone->text(), "");
    EXPECT_EQ(f->total_salEdit->texte(), "00000");
    EXPECT_EQ(f->sumedit->texte(), "");
    EXPECT_EQ(f->SS26->texte(), "");
    EXPECT_EQ(f->MskDateReprise->texte(), "__/__/____");
    EXPECT_EQ(f->MskNCompteBnq->texte(), QString(20, '_'));
    EXPECT_EQ(f->MskAgbnq->texte(), "_____");
    EXPECT_EQ(f->Mskreference->texte(), "");
    EXPECT_EQ(f->CmbHS->currentIndex(), -1);
    EXPECT_EQ(f->CmbBnq->currentIndex(), -1);
    // After an add, the bank label reads "--", not the "---" it shows on opening.
    EXPECT_EQ(f->LibBnq->text(), "--");
    EXPECT_EQ(f->txtAgBnq->text(), "");
}

// A reference that a header carries already, a count too large for its
// column and an unknown employer are refused with their message; nothing is
// stored and the window goes on.
TEST_F(EntetesCi, RefusDeLAjout)
{
    FrmEntCi* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // This reference is already held by a seeded header, so the add is refused with an exclamation
    // icon.
    saisir(f, "1234567800001");
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kExistante}));
    EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    EXPECT_EQ(nombreEntetes(), 2);

    env.boites.vider();
    saisir(f);
    // 99999 is above 32767, the largest value the count column takes.
    f->total_salEdit->definirTexte("99999");
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Le nombre de salariés ne peut dépasser 32767 !"}));
    EXPECT_EQ(nombreEntetes(), 2);

    env.boites.vider();
    saisir(f, "3333333300001");
    // An employer number typed into the combo that is not in the list is refused with the first
    // message.
    f->cmbemp->setEditText("33333333");
    f->cmdajt->click();
    // Once the employer table is empty, the same entry is refused with the second message.
    env.executer("delete from employeur");
    saisir(f);
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Ce numéro d'employeur n'éxiste pas", "Il n'y a pas d'employeur!"}));
    EXPECT_EQ(nombreEntetes(), 2);

    // Still usable.
    employeur("12345678");
    env.boites.vider();
    saisir(f);
    f->cmdajt->click();
    EXPECT_TRUE(env.boites.textes().isEmpty());
    EXPECT_EQ(nombreEntetes(), 3);
}

// The window asks about a charge that is not the one due: No stores nothing,
// Yes stores the charge as typed. A refusal takes the focus to its field.
TEST_F(EntetesCi, QuestionDesChargesEtFocus)
{
    // The windows have to be shown for focus checks, because Qt gives focus only to visible
    // widgets.
    montrer(env);
    FrmEntCi* f = ouvrir();
    ASSERT_NE(f, nullptr);
    saisir(f);
    // 122,11 differs from the 122,1 due on 1000, so the window asks whether to continue.
    f->SS1221->definirTexte("122,11");
    // Queues the answer to the next question, which makes it refuse.
    env.boites.repondre(RepNon);
    f->cmdajt->click();
    ASSERT_EQ(env.boites.textes(), QStringList({"charges CP '12.21%' TREVAQUIN incorrectes,  Voulez vous continuer ?"}));
    EXPECT_EQ(env.boites.derniere().titre, "controle charges TREVAQUIN ");
    EXPECT_EQ(env.boites.derniere().boutons(), BoutonsOuiNon);
    // Icon 0 means the question shows no icon.
    EXPECT_EQ(env.boites.derniere().icone(), 0);
    EXPECT_EQ(nombreEntetes(), 2);

    env.boites.vider();
    // With Yes the charge is stored as typed, and no further message follows.
    env.boites.repondre(RepOui);
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes().size(), 1);
    EXPECT_EQ(rangees(env, "select ChargeCp from Entete_CI where N_Identifiant = '1234567800002'"),
              QStringList({"122.11"}));

    env.boites.vider();
    // A new reference is needed, because 1234567800002 now exists.
    saisir(f, "1234567800003");
    f->CmbHS->setCurrentIndex(-1);
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"Veuillez indiquer le nombre d'heures travaillées par semaine SVP"}));
    EXPECT_EQ(focus(), "CmbHS");
    env.boites.vider();
    // CmbHS is still empty, yet the reference message is the one shown, so the reference is
    // checked before the hours.
    f->Mskreference->definirTexte("8765432100001");
    f->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList({"le numéro de référence ne correspond pas à cet employeur"}));
    EXPECT_EQ(focus(), "Mskreference");
}

// Entering a charge field proposes the charge due on the amount, to the
// cent; leaving the amount, a charge or the agency code warns.
TEST_F(EntetesCi, PropositionsEtAvertissements)
{
    FrmEntCi* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // The proposed charges come from 1234.56: times 0.26 is 320.9856, shown as 320,99; times
    // 0.1221 is 150.7398, shown as 150,74; times 0.00375 is 4.6296, shown as 4,63.
    f->sumedit->definirTexte("1 234,56");
    emit f->SS26->focusEntre();
    emit f->SS1221->focusEntre();
    emit f->SS0375->focusEntre();
    EXPECT_EQ(f->SS26->texte(), "320,99");
    EXPECT_EQ(f->SS1221->texte(), "150,74");
    EXPECT_EQ(f->SS0375->texte(), "4,63");
    // A non-numeric amount proposes 0, and entering the field raises no message.
    f->sumedit->definirTexte("abc");
    emit f->SS26->focusEntre();
    EXPECT_EQ(f->SS26->texte(), "0");
    EXPECT_TRUE(env.boites.textes().isEmpty());

    // Leaving the field with "abc" gives the first message and "0" gives the second; "0,50"
    // passes.
    emit f->sumedit->focusQuitte();
    f->sumedit->definirTexte("0");
    emit f->sumedit->focusQuitte();
    f->sumedit->definirTexte("0,50");
    emit f->sumedit->focusQuitte();
    f->SS1221->definirTexte("x");
    // "x" in the 12.21% charge gives the third message.
    emit f->SS1221->focusQuitte();
    f->MskAgbnq->definirTexte("123");
    // A three-digit agency code gives the fourth message; "00123" passes.
    emit f->MskAgbnq->focusQuitte();
    f->MskAgbnq->definirTexte("00123");
    emit f->MskAgbnq->focusQuitte();
    EXPECT_EQ(env.boites.textes(),
              QStringList({"Veuillez saisir un nombre, comme montant total des salaires annuels SVP !",
                           "Erreur, le montant du brut à payer ne peut être nul ou négatif!",
                           "Veuillez saisir un nombre, comme montant total des charges TREVAQUIN 12.21% SVP !",
                           "Le code agence bancaire doit être sur 5 positions, compléter par des 0 à gauche SVP"}));
}

// The agency code left incomplete with Tab shows its message and takes the
// focus back; the digits then typed fill it from its first empty place.
TEST_F(EntetesCi, CodeAgenceTapeApresSonMessage)
{
    montrer(env);
    FrmEntCi* f = ouvrir();
    ASSERT_NE(f, nullptr);
    // Starting from the bank combo, Tab leads to the agency code.
    f->CmbBnq->setFocus(Qt::TabFocusReason);
    frapper(Qt::Key_Tab);
    ASSERT_EQ(focus(), "MskAgbnq");
    taperTexte("001");
    frapper(Qt::Key_Tab);
    EXPECT_EQ(env.boites.textes(),
              QStringList({"Le code agence bancaire doit être sur 5 positions, compléter par des 0 à gauche SVP"}));
    ASSERT_EQ(focus(), "MskAgbnq");
    // Typing continues from the first empty place of the mask, so "001" followed by "23" gives
    // "00123".
    taperTexte("23");
    EXPECT_EQ(f->MskAgbnq->texte(), "00123");
    env.boites.vider();
    frapper(Qt::Key_Tab);
    EXPECT_TRUE(env.boites.textes().isEmpty());
    // With a complete code, Tab moves on to the account number without a message.
    EXPECT_EQ(focus(), "MskNCompteBnq");
}

TEST_F(EntetesCi, SuppressionRefuseeTantQuUneLigneLaPorte)
{
    ligne("1234567800001", "120000000012", 10);
    FrmEntCi* f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "1234567800001");
    // Whatever the shared set of lines holds, the table decides.
    p()->rsDetailCi->ouvrir("select * from Detail_CI where 0 = 1");
    f->cmdDelete->click();
    // Confirmation is asked first, and the refusal follows after the default answer.
    ASSERT_EQ(env.boites.textes(), QStringList({"Confirmez la suppression ? ", kRefusSuppression}));
    EXPECT_EQ(env.boites.boites()[0].boutons(), BoutonsOKAnnuler);
    EXPECT_EQ(env.boites.boites()[0].titre, "Confirmation");
    EXPECT_EQ(nombreEntetes(), 2);

    env.boites.vider();
    selectionner(f, "2222222200001");
    // Cancel keeps the header. The next click, with no answer queued, deletes it.
    env.boites.repondre(RepAnnuler);
    f->cmdDelete->click();
    EXPECT_EQ(nombreEntetes(), 2);
    f->cmdDelete->click();
    EXPECT_EQ(nombreEntetes(), 1);
    // One header remains, so the lines button stays enabled.
    EXPECT_TRUE(f->cmddetail->isEnabled());

    env.executer("delete from Detail_CI");
    f->grille()->cliquerLigne(0);
    f->cmdDelete->click();
    EXPECT_EQ(nombreEntetes(), 0);
    // With no header left, both the lines button and Frame5 are disabled.
    EXPECT_FALSE(f->cmddetail->isEnabled());
    EXPECT_FALSE(f->Frame5->isEnabled());
}

// --- Opening the lines ---------------------------------------------------------------------

TEST_F(EntetesCi, OuvertureDesLignesDansSesDeuxOrdres)
{
    ligne("1234567800001", "120000000012", 10);
    FrmEntCi* f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "1234567800001");
    // The callback runs when cmddetail opens the lines dialog, and it must close that dialog so
    // the click returns.
    pendantLeDialogue([&](QDialog* d) {
        auto* l = qobject_cast<frmlnCi*>(d);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->DataGrid1->champs(),
                  QStringList({"N_Identif", "N_SecSoc", "Cpt_z", "Date_embauche", "date_arret", "Date_reprise",
                               "Nb_Heure", "Salaire_Horaire", "Mt_Indemnise"}));
        EXPECT_EQ(l->reference(), "1234567800001");
        // Editing is enabled here because this header has a line; the other header, which has
        // none, disables it.
        EXPECT_TRUE(l->cmdmod->isEnabled());
        l->cmdclose->click();
    });
    f->cmddetail->click();
    EXPECT_EQ(f->ReferenceCourante, "1234567800001");
    // The totals are the sum of the header's line amounts (10) and the count of its lines (1).
    EXPECT_EQ(f->calcsumEdit->text(), FormatNombre(10.0, "## ### ### ### ###.00"));
    EXPECT_EQ(f->calcsalEdit->text(), "1");

    selectionner(f, "2222222200001");
    // Double-clicking the current row opens the lines window in a form lignesCi can return
    // afterwards, with its own field order.
    f->grille()->doubleCliquerLigne(rs()->position() - 1);
    frmlnCi* l = f->lignesCi();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(f->ReferenceCourante, "2222222200001");
    EXPECT_EQ(l->DataGrid1->champs(),
              QStringList({"N_SecSoc", "Cpt_z", "Mt_Indemnise", "N_Identif", "date_arret", "Date_reprise",
                           "Date_embauche", "Nb_Heure", "Salaire_Horaire"}));
    EXPECT_FALSE(l->cmdmod->isEnabled());
    EXPECT_FALSE(l->cmdsup->isEnabled());
    EXPECT_FALSE(l->cmdend->isEnabled());
    EXPECT_EQ(l->windowTitle(), "Modification et saisie des déclarations chômage intempérie");
    // The cotisant label shows the employer's name, five blanks, then the address.
    EXPECT_EQ(l->LabCot->text(), "SARL BATIR     12 rue des Oliviers");
    EXPECT_EQ(l->Frame1->title(), "Rechercher");
    // Selecting another header, adding or correcting one leaves the
    // reference of the lines last opened.
    selectionner(f, "1234567800001");
    // Selecting a row does not change ReferenceCourante; only opening the lines sets it.
    EXPECT_EQ(f->ReferenceCourante, "2222222200001");
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// --- Correction of a header -------------------------------------------------------------------

class ModificationCi : public EntetesCi {
protected:
    void SetUp() override
    {
        EntetesCi::SetUp();
        // Header 1234567800001 gets three lines and 2222222200001 gets one, so a rename has lines
        // to carry.
        ligne("1234567800001", "120000000012", 10);
        ligne("1234567800001", "121111111111", 20);
        ligne("1234567800001", "300000000030", 30);
        ligne("2222222200001", "120000000012", 5);
        // A resumption the checks accept whatever the day they run.
        env.executer("update Entete_CI set date_arret = ?, date_reprise = ?",
                     {QDate::currentDate().addDays(-10), QDate::currentDate().addDays(-5)});
        // Needed after a direct write, so the program's sets show the updated rows.
        env.relireJeux();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
        selectionner(f, "1234567800001");
    }
    // Each entry is a reference and its line count, for example "1234567800001|3".
    QStringList referencesDesLignes()
    {
        return rangees(env, "select N_Identif, count(*) from Detail_CI group by N_Identif order by N_Identif");
    }
    // Returns an empty string when the header is absent, which is how a rename is shown to remove
    // the former reference.
    QString entete(const QString& reference)
    {
        return rangees(env, "select N_Identifiant, effect_mis_arret, montant_indemnise, ChargePat, HTS, LibAgBnq "
                            "from Entete_CI where N_Identifiant = ?",
                       {reference})
            .value(0);
    }

    // Set by SetUp with the header 1234567800001 already selected.
    FrmEntCi* f = nullptr;
};

TEST_F(ModificationCi, RemplissageEtNouvelleReferencePorteeAuxLignes)
{
    pendantLeDialogue([&](QDialog* d) {
        auto* m = qobject_cast<frm_mod_entci*>(d);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->windowTitle(), "Modifier en-tête déclaration CI");
        // The reference field has 18 places, so the 13 digits are followed by 5 placeholders.
        EXPECT_EQ(m->Mskreference->texte(), "1234567800001_____");
        EXPECT_EQ(m->sumedit->texte(), FormatNombre(1000.0, "## ### ### ###.00"));
        EXPECT_EQ(m->totaledit->texte(), "2");
        EXPECT_EQ(m->SS26->texte(), "260");
        EXPECT_EQ(m->SS1221->texte(), "122,1");
        EXPECT_EQ(m->CmbHS->currentText(), "44");
        EXPECT_EQ(m->MskNCompteBnq->texte(), kCompte);
        EXPECT_EQ(m->txtAgBnq->text(), "BNA BIR MOURAD RAIS");
        // The list moves meanwhile: the header the dialog was filled from
        // is the one written.
        rs()->premier();
        m->Mskreference->definirTexte("123456789999");
        m->totaledit->definirTexte("3");
        // 40 characters are typed but only 30 are stored.
        m->txtAgBnq->setText(QString(40, 'A'));
        // Index 2 of the hours combo stores 48.
        m->CmbHS->setCurrentIndex(2);
        m->cmdok->click();
        EXPECT_FALSE(m->isVisible());
    });
    f->cmdmod->click();
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(entete("123456789999"), "123456789999|3|1000|260|48|" + QString(30, 'A'));
    EXPECT_EQ(entete("1234567800001"), "");
    // All three lines follow the new reference; the other header's line is untouched.
    EXPECT_EQ(referencesDesLignes(), QStringList({"123456789999|3", "2222222200001|1"}));
    // The list shows the new values on the same row.
    EXPECT_EQ(courante(), "2222222200001");
    selectionner(f, "123456789999");
    EXPECT_EQ(rs()->texte("effect_mis_arret"), "3");
}

// A reference of another header is refused before anything is written.
TEST_F(ModificationCi, ReferenceDUneAutreEnteteRefusee)
{
    // Header 2222222200001 is turned into 1234567800009 of employer 12345678, so the new reference
    // fits the employer prefix yet belongs to another header.
    env.executer("update Entete_CI set N_employeur = '12345678' where N_Identifiant = '2222222200001'");
    env.executer("update Entete_CI set N_Identifiant = '1234567800009' where N_Identifiant = '2222222200001'");
    env.executer("update Detail_CI set N_Identif = '1234567800009' where N_Identif = '2222222200001'");
    env.relireJeux();
    selectionner(f, "1234567800001");
    pendantLeDialogue([&](QDialog* d) {
        auto* m = qobject_cast<frm_mod_entci*>(d);
        m->Mskreference->definirTexte("1234567800009");
        m->cmdok->click();
        EXPECT_EQ(env.boites.textes(), QStringList({kExistante}));
        // The dialog stays open after the refusal.
        EXPECT_TRUE(m->isVisible());
    });
    f->cmdmod->click();
    // No line was renamed and the header kept its values.
    EXPECT_EQ(referencesDesLignes(), QStringList({"1234567800001|3", "1234567800009|1"}));
    EXPECT_EQ(entete("1234567800001"), "1234567800001|2|1000|260|44|BNA BIR MOURAD RAIS");
}

// The header is written after its lines: when it is refused, the lines
// already renamed get their former reference back, and the list and the
// dialog stay as they were.
TEST_F(ModificationCi, RenommageInterrompuAMiChemin)
{
    // A SQLite trigger aborts every update of Entete_CI. Because the lines are renamed before the
    // header is written, they have to be restored.
    env.executer("create trigger refus_entete before update on Entete_CI begin select raise(abort, 'écriture refusée'); end");
    pendantLeDialogue([&](QDialog* d) {
        auto* m = qobject_cast<frm_mod_entci*>(d);
        m->Mskreference->definirTexte("123456789999");
        m->sumedit->definirTexte("2000");
        m->SS26->definirTexte("520");
        m->SS1221->definirTexte("244,2");
        m->SS0375->definirTexte("7,5");
        m->cmdok->click();
        ASSERT_EQ(env.boites.textes().size(), 1);
        // The message carries the database's own error text.
        EXPECT_TRUE(env.boites.derniere().texte.contains("écriture refusée")) << env.boites.derniere().texte.toStdString();
        EXPECT_TRUE(m->isVisible());
    });
    f->cmdmod->click();
    EXPECT_EQ(referencesDesLignes(), QStringList({"1234567800001|3", "2222222200001|1"}));
    EXPECT_EQ(entete("1234567800001"), "1234567800001|2|1000|260|44|BNA BIR MOURAD RAIS");
    EXPECT_EQ(courante(), "1234567800001");
    // The list still shows the stored 1000, not the 2000 typed.
    EXPECT_EQ(rs()->texte("montant_indemnise"), "1000");

    // Once the table accepts the write, the same correction goes through.
    env.executer("drop trigger refus_entete");
    env.boites.vider();
    pendantLeDialogue([&](QDialog* d) {
        auto* m = qobject_cast<frm_mod_entci*>(d);
        m->Mskreference->definirTexte("123456789999");
        m->cmdok->click();
    });
    f->cmdmod->click();
    EXPECT_EQ(referencesDesLignes(), QStringList({"123456789999|3", "2222222200001|1"}));
}

// A charge that is not the one due is offered for correction: Yes writes the
// charge due, No keeps the one typed; a refusal leaves the dialog open and
// "Annuler" writes nothing.
TEST_F(ModificationCi, CorrectionDesChargesEtRefus)
{
    pendantLeDialogue([&](QDialog* d) {
        auto* m = qobject_cast<frm_mod_entci*>(d);
        // A count of 0 is refused and the dialog stays open.
        m->totaledit->definirTexte("0");
        m->cmdok->click();
        EXPECT_EQ(env.boites.textes(), QStringList({"Valeurs incorrectes!"}));
        EXPECT_TRUE(m->isVisible());
        env.boites.vider();
        m->totaledit->definirTexte("2");
        // For 1500.5 the charges due are 390.13 (26%), 183.21 (12.21%) and 5.626875, rounded to
        // 5.63 (0.375%). The typed 260, 122,1 and 3,75 are all wrong, so there are three
        // questions.
        m->sumedit->definirTexte("1 500,50");
        // Yes, No, Yes: the first and third charges are replaced by the charges due, and the
        // second keeps the typed 122.1.
        env.boites.repondre({RepOui, RepNon, RepOui});
        m->cmdok->click();
        EXPECT_EQ(env.boites.textes(),
                  QStringList({"le montant des charges SS 26% est incorrecte, voulez vous Corriger ?",
                               "le montant des charges TREVAQUIN CP 12.21% est incorrecte, voulez vous Corriger ?",
                               "le montant des charges TREVAQUIN CP 0.375% est incorrecte, voulez vous Corriger ?"}));
        EXPECT_EQ(env.boites.derniere().titre, "controle charge");
        EXPECT_EQ(env.boites.derniere().boutons(), BoutonsOuiNon);
        EXPECT_EQ(m->SS26->texte(), "390,13");
        EXPECT_FALSE(m->isVisible());
    });
    f->cmdmod->click();
    EXPECT_EQ(rangees(env, "select N_Identifiant, montant_indemnise, ChargePat, ChargeCp, ChargeCi from Entete_CI "
                           "where N_employeur = '12345678'"),
              QStringList({"1234567800001|1500.5|390.13|122.1|5.63"}));
    // The reference is unchanged, so the lines keep theirs.
    EXPECT_EQ(referencesDesLignes(), QStringList({"1234567800001|3", "2222222200001|1"}));

    env.boites.vider();
    pendantLeDialogue([&](QDialog* d) {
        auto* m = qobject_cast<frm_mod_entci*>(d);
        m->sumedit->definirTexte("9");
        m->Mskreference->definirTexte("999");
        // Cancel writes neither the amount nor the reference, and asks nothing.
        m->cmdcancel->click();
    });
    f->cmdmod->click();
    EXPECT_EQ(rangees(env, "select montant_indemnise from Entete_CI where N_Identifiant = '1234567800001'"),
              QStringList({"1500.5"}));
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// The rewrite names the header by its row: a row gone from the table
// renames no line; an unchanged reference leaves the lines alone.
TEST_F(ModificationCi, ReecritureParLaLigneDeLEntete)
{
    // The row key of the selected header, together with its reference, identifies the header for
    // modifierEntete.
    const qint64 ligne = rs()->cleLigne();
    ResultatModificationEntete r =
        modifierEntete(p()->cn, declarationCi(), cleCi("1234567800001", ligne), {"1234567800001"}, {{"HTS", 48}});
    EXPECT_EQ(r.issue, ResultatModificationEntete::Modifiee);
    EXPECT_EQ(r.lignesRenommees, 0);
    EXPECT_EQ(entete("1234567800001"), "1234567800001|2|1000|260|48|BNA BIR MOURAD RAIS");

    env.executer("delete from Entete_CI where N_Identifiant = '1234567800001'");
    // The row is gone, so the rename stops with EnteteAbsente and no line moves.
    r = modifierEntete(p()->cn, declarationCi(), cleCi("1234567800001", ligne), {"123456789999"}, {});
    EXPECT_EQ(r.issue, ResultatModificationEntete::EnteteAbsente);
    EXPECT_EQ(referencesDesLignes(), QStringList({"1234567800001|3", "2222222200001|1"}));
}

TEST_F(ModificationCi, MontantQuitte)
{
    // A dialog built directly, with no header, so that only the field checks run.
    frm_mod_entci m;
    m.sumedit->definirTexte("12a");
    emit m.sumedit->focusQuitte();
    // A valid amount is rewritten with a French comma and no grouping, with the trailing zero
    // dropped: "1 234,50" becomes "1234,5".
    m.sumedit->definirTexte("1234.5");
    emit m.sumedit->focusQuitte();
    EXPECT_EQ(m.sumedit->texte(), "1234,5");
    m.sumedit->definirTexte("1 234,50");
    emit m.sumedit->focusQuitte();
    EXPECT_EQ(m.sumedit->texte(), "1234,5");
    m.SS26->definirTexte("douze");
    emit m.SS26->focusQuitte();
    // Only the two invalid entries produce a message.
    EXPECT_EQ(env.boites.textes(), QStringList({"le montant saisi est incorrecte !", "Veuillez saisir un nombre!"}));
}

// A lines window left open on the former reference is closed by the
// renaming, so that no line goes to a reference that no header carries.
TEST_F(ModificationCi, FenetreDesLignesFermeeParLeRenommage)
{
    f->grille()->doubleCliquerLigne(rs()->position() - 1);
    // The QPointer becomes null once the lines window object is deleted.
    QPointer<frmlnCi> l(f->lignesCi());
    ASSERT_FALSE(l.isNull());
    pendantLeDialogue([&](QDialog* d) {
        auto* m = qobject_cast<frm_mod_entci*>(d);
        m->Mskreference->definirTexte("123456789999");
        m->cmdok->click();
    });
    f->cmdmod->click();
    // Processes the deferred close so that the window is deleted before it is checked.
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(l.isNull());
    EXPECT_EQ(f->lignesCi(), nullptr);
    EXPECT_EQ(referencesDesLignes(), QStringList({"123456789999|3", "2222222200001|1"}));
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

} // namespace
