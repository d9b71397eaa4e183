#include <QFile>
#include <QTimer>

#include "FixtureCi.h"
#include "MessagesLigneCi.h"
#include "ci/BranchementCi.h"
#include "ci/FichierCi.h"
#include "ci/frm_add_LnCi.h"
#include "ci/frm_modif_lnCi.h"
#include "core/Main1.h"
#include "employees/frm_add_sal.h"
#include "employees/frm_ins_num_sal.h"
#include "platform/Chemins.h"
#include "support/Clavier.h"
#include "validation/VerificationFichier.h"

namespace {

const QString kSucces = "Ligne Ci ajoutée avec succès !";
const QString kDoublon = "une ligne Ci existe déja pour ce salarié!";
const QString kInconnu = "ce salarié n'existe pas! Nous vous invitons à le créer";
const QString kCreer = "Ce salarié n'existe pas, voulez vous le créer?";
const QString kABlanc =
    "Le numéro de sécurité sociale est à blanc, sélectionnez le salarié à partir de la commande INSERER ";
const QString kCleIncorrecte = "Le numéro de sécurité sociale est incorrecte ";
const QString kModifiee = "Ligne CI modifiée avec succès!";

// Leaving a field as the user does by pressing Tab: in the dialog made the
// active window, the focus goes into the field, then to the dialog itself,
// another control of it with no check of its own.
void quitter(ChampMasque* champ)
{
    QWidget* dialogue = champ->window();
    if (!dialogue->isVisible()) {
        dialogue->setFocus();
        dialogue->show();
    }
    QApplication::setActiveWindow(dialogue);
    champ->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(champ->hasFocus()) << champ->objectName().toStdString();
    dialogue->setFocus(Qt::TabFocusReason);
}

// Runs the action once the modal window that the click opens is shown.
void pendantLaFenetre(const std::function<void()>& action) { QTimer::singleShot(0, action); }

// An employer, two declarations of different sites, two employees (one
// without SS number), the nationalities the creation window needs; the
// lines of the first declaration opened without waiting.
class DialoguesCi : public FixtureCi {
protected:
    void SetUp() override
    {
        employeur("12345678");
        entete("1234567800001", "12345678");
        env.executer("insert into Entete_CI (N_Identifiant, N_employeur, date_arret, date_reprise) "
                     "values ('1234567800002', '12345678', '2024-03-01', '2024-03-10')");
        env.executer("insert into salarie (num_salarie, cpt_z, nom, prenom, date_naiss) values "
                     "('851234567826', 1, 'BENALI', 'AHMED', '1985-03-15'), "
                     "('000000000000', 2, 'SAIDI', 'KARIM', '1990-01-01')");
        env.executer("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')");
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
        selectionner(f, "1234567800001");
        f->grille()->doubleCliquerLigne(rs()->position() - 1);
        l = f->lignesCi();
        ASSERT_NE(l, nullptr);
    }
    void TearDown() override { brancherCi(); }

    // A new line of BENALI, typed, for the site's whole stoppage.
    void saisirBenali(frm_add_LnCi& d, const QString& heures = "112", const QString& horaire = "150.5")
    {
        d.num_saledit->definirTexte("8512345678");
        quitter(d.num_saledit);
        d.mskcle->definirTexte("26");
        quitter(d.mskcle);
        d.MskDateEmbauche->definirTexte("01/01/2020");
        quitter(d.MskDateReprise);
        d.TxtNbHeure->definirTexte(heures);
        quitter(d.TxtNbHeure);
        d.TxtMtHoraire->definirTexte(horaire);
        quitter(d.TxtMtHoraire);
    }
    // Picks the employee of that name in the picker.
    void choisir(frm_add_LnCi& d, const QString& nom)
    {
        pendantLaFenetre([&, nom] {
            auto* picker = env.fenetre<frm_ins_num_sal>("frm_ins_num_sal");
            ASSERT_NE(picker, nullptr);
            JeuEnregistrements* liste = picker->DataGrid1->jeu();
            for (int i = 0; i < liste->nombre(); ++i)
                if (liste->valeurLigne(i, liste->indexChamp("nom")).toString() == nom)
                    picker->DataGrid1->doubleCliquerLigne(i);
        });
        d.cmdins->click();
    }
    QStringList lignesEnBase(const QString& reference = "1234567800001")
    {
        return rangees(env,
                       "select N_SecSoc, Cpt_z, Date_embauche, date_arret, Date_reprise, Nb_Heure, Salaire_Horaire, "
                       "Mt_Indemnise from Detail_CI where N_Identif = ? order by rowid",
                       {reference});
    }
    QString totaux(const QString& reference = "1234567800001")
    {
        return rangees(env, "select sum_calc, total_calc from Entete_CI where N_Identifiant = ?", {reference}).value(0);
    }

    FrmEntCi* f = nullptr;
    frmlnCi* l = nullptr;
};

// A typed employee, his hours from the site's dates, his indemnity shown as
// typed and computed again when stored; the dialog is then ready for the
// next line, keeping the boxes that are ticked.
TEST_F(DialoguesCi, AjoutDUneLigneSaisie)
{
    frm_add_LnCi d(*l, l);
    EXPECT_EQ(d.windowTitle(), "Ajouter Ligne Chômage Intempérie");
    EXPECT_EQ(d.MskDateArret->texte(), "01/02/2024");
    EXPECT_EQ(d.MskDateReprise->texte(), "15/02/2024");
    EXPECT_EQ(d.LblMontantIndemnise->text(), "00000000.00");
    EXPECT_EQ(d.MskDateEmbauche->texte(), "__/__/____");
    EXPECT_FALSE(d.Frame1->isEnabled());
    EXPECT_FALSE(d.cmdok->isEnabled());
    EXPECT_TRUE(d.cmdins->isEnabled());

    saisirBenali(d);
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();
    EXPECT_TRUE(d.Frame1->isEnabled());
    EXPECT_TRUE(d.cmdok->isEnabled());
    EXPECT_EQ(d.Lab_nom->text(), "BENALI");
    EXPECT_EQ(d.lab_prenom->text(), "AHMED");
    EXPECT_EQ(d.Lab_date_naiss->text(), "15/03/1985");
    EXPECT_EQ(d.TxtNbHeure->texte(), "112");
    // The wage typed with the other decimal mark is rewritten.
    EXPECT_EQ(d.TxtMtHoraire->texte(), "150,5");
    EXPECT_EQ(d.LblMontantIndemnise->text(), "12 642,00");

    d.ChkDE->setChecked(true);
    d.ChkMth->setChecked(true);
    d.cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{kSucces});
    EXPECT_EQ(env.boites.derniere().icone(), IconeInformation);
    EXPECT_EQ(lignesEnBase(), QStringList{"851234567826|1|2020-01-01|2024-02-01|2024-02-15|112|150.5|12642"});
    EXPECT_EQ(totaux(), "12642|1");
    EXPECT_EQ(l->lignes()->nombre(), 1);
    EXPECT_TRUE(l->cmdmod->isEnabled());

    // Ready for the next line.
    EXPECT_EQ(d.num_saledit->texte(), "0000000000");
    EXPECT_EQ(d.LblMontantIndemnise->text(), "0");
    EXPECT_EQ(d.Lab_nom->text(), "");
    EXPECT_EQ(d.MskDateEmbauche->texte(), "01/01/2020");
    EXPECT_EQ(d.TxtNbHeure->texte(), "0");
    EXPECT_EQ(d.TxtMtHoraire->texte(), "150,5");
    EXPECT_EQ(d.MskDateArret->texte(), "01/02/2024");
    EXPECT_FALSE(d.NumeroDeLaListe);
    EXPECT_EQ(d.CptZChoisi, 1);

    // The same employee again in this declaration: refused before anything
    // is written.
    env.boites.vider();
    saisirBenali(d);
    d.cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{kDoublon});
    EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation);
    EXPECT_EQ(lignesEnBase().size(), 1);
}

// The indemnity stored is computed from the hours and the wage whatever the
// dialog shows: here the hours changed without their field being left.
TEST_F(DialoguesCi, IndemniteCalculeeALEnregistrement)
{
    frm_add_LnCi d(*l, l);
    saisirBenali(d, "40", "100");
    d.TxtNbHeure->definirTexte("41");
    d.TxtMtHoraire->definirTexte("33,33");
    d.cmdok->click();
    EXPECT_EQ(lignesEnBase(), QStringList{"851234567826|1|2020-01-01|2024-02-01|2024-02-15|41|33.33|1024.9"});
}

// The dialog works on the declaration its lines window was opened for,
// whatever the header window selects meanwhile; a line of the employee in
// another declaration does not count, one hidden by a search does.
TEST_F(DialoguesCi, LigneDeSaDeclarationEtDoublonToujoursCherche)
{
    ligne("1234567800002", "851234567826", 7);
    selectionner(f, "1234567800002");
    {
        frm_add_LnCi d(*l, l);
        EXPECT_EQ(d.MskDateReprise->texte(), "15/02/2024");
        saisirBenali(d);
        d.cmdok->click();
        EXPECT_EQ(env.boites.textes(), QStringList{kSucces});
    }
    EXPECT_EQ(lignesEnBase().size(), 1);
    EXPECT_EQ(totaux("1234567800002"), "|");

    // A search that shows no line: the line is still found.
    l->num_salarieedit->setText("0");
    l->Cmdchr->click();
    ASSERT_EQ(l->lignes()->nombre(), 0);
    env.boites.vider();
    frm_add_LnCi d(*l, l);
    saisirBenali(d);
    d.cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{kDoublon});
    EXPECT_EQ(lignesEnBase().size(), 1);
}

// The picker gives the employee, his counter and his key ("00" for one
// without SS number, which the key check then lets through); ten zeros
// typed rather than picked are refused.
TEST_F(DialoguesCi, SalarieChoisiDansLaListe)
{
    frm_add_LnCi d(*l, l);
    choisir(d, "SAIDI");
    EXPECT_EQ(d.num_saledit->texte(), "0000000000");
    EXPECT_EQ(d.mskcle->texte(), "00");
    EXPECT_EQ(d.CptZChoisi, 2);
    EXPECT_TRUE(d.NumeroDeLaListe);
    EXPECT_EQ(d.Lab_nom->text(), "SAIDI");
    EXPECT_TRUE(d.Frame1->isEnabled());
    EXPECT_TRUE(d.cmdok->isEnabled());
    // The hours follow the site's dates; the indemnity keeps its preset.
    EXPECT_EQ(d.TxtNbHeure->texte(), "112");
    EXPECT_EQ(d.LblMontantIndemnise->text(), "00000000.00");
    quitter(d.mskcle);
    EXPECT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();

    d.MskDateEmbauche->definirTexte("01/06/2019");
    d.TxtMtHoraire->definirTexte("100");
    d.cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{kSucces});
    EXPECT_EQ(lignesEnBase(), QStringList{"000000000000|2|2019-06-01|2024-02-01|2024-02-15|112|100|8400"});

    // Closing the picker without a choice changes nothing.
    pendantLaFenetre([&] { env.fenetre<frm_ins_num_sal>("frm_ins_num_sal")->cmdanul->click(); });
    d.cmdins->click();
    EXPECT_EQ(d.num_saledit->texte(), "0000000000");
    EXPECT_FALSE(d.NumeroDeLaListe);

    // Typed: the key check and the save both refuse it.
    env.boites.vider();
    d.mskcle->definirTexte("00");
    quitter(d.mskcle);
    d.MskDateEmbauche->definirTexte("01/06/2019");
    d.TxtNbHeure->definirTexte("8");
    d.TxtMtHoraire->definirTexte("100");
    d.cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kABlanc, kABlanc}));
    EXPECT_EQ(env.boites.derniere().style, BoutonOK);
    EXPECT_EQ(lignesEnBase().size(), 1);
}

// A number typed after a pick names the employee typed: his counter is 1
// again, so that leaving the key and "Créer" both find him.
TEST_F(DialoguesCi, NumeroTapeApresUnChoix)
{
    frm_add_LnCi d(*l, l);
    choisir(d, "SAIDI");
    ASSERT_EQ(d.CptZChoisi, 2);
    saisirBenali(d, "40", "100");
    EXPECT_FALSE(d.NumeroDeLaListe);
    EXPECT_EQ(d.Lab_nom->text(), "BENALI");
    // Else "Créer" would offer to create him, in a window that waits.
    ASSERT_EQ(d.CptZChoisi, 1);
    d.cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{kSucces});
    EXPECT_EQ(lignesEnBase(), QStringList{"851234567826|1|2020-01-01|2024-02-01|2024-02-15|40|100|3000"});
}

// Leaving the hours checks them and recomputes nothing: the indemnity follows
// when the hourly wage is next left.
TEST_F(DialoguesCi, LesHeuresQuitteesNeRecalculentRien)
{
    frm_add_LnCi d(*l, l);
    saisirBenali(d, "40", "100");
    EXPECT_EQ(d.LblMontantIndemnise->text(), "3 000,00");
    d.TxtNbHeure->definirTexte("8");
    quitter(d.TxtNbHeure);
    EXPECT_EQ(d.LblMontantIndemnise->text(), "3 000,00");
    d.TxtNbHeure->definirTexte("huit");
    quitter(d.TxtNbHeure);
    EXPECT_EQ(env.boites.textes(), QStringList{"Veuillez saisir une valeur numérique SVP"});
    EXPECT_EQ(d.LblMontantIndemnise->text(), "3 000,00");
    d.TxtNbHeure->definirTexte("8");
    quitter(d.TxtMtHoraire);
    EXPECT_EQ(d.LblMontantIndemnise->text(), "600,00");
}

TEST_F(DialoguesCi, CleIncorrecte)
{
    frm_add_LnCi d(*l, l);
    for (const char* numero : {"8512345678", "85123 5678"}) {
        d.num_saledit->definirTexte(QString::fromLatin1(numero));
        d.mskcle->definirTexte("27");
        quitter(d.mskcle);
        EXPECT_EQ(env.boites.textes(), QStringList{kCleIncorrecte}) << numero;
        EXPECT_EQ(env.boites.derniere().style, BoutonOK);
        EXPECT_FALSE(d.Frame1->isEnabled());
        env.boites.vider();
    }
}

// An employee missing from salarie: the offer to create him in the creation
// window, his number and key locked there; no line on that pass.
TEST_F(DialoguesCi, SalarieInconnuProposeALaCreation)
{
    const QString dix = "8612345678";
    const QString cle = CalculCle(dix);
    frm_add_LnCi d(*l, l);
    d.num_saledit->definirTexte(dix);
    quitter(d.num_saledit);
    d.mskcle->definirTexte(cle);
    quitter(d.mskcle);
    EXPECT_TRUE(d.Frame1->isEnabled());
    d.MskDateEmbauche->definirTexte("01/01/2020");
    d.TxtNbHeure->definirTexte("8");
    d.TxtMtHoraire->definirTexte("100");

    env.boites.repondre({RepOK, RepNon});
    d.cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kInconnu, kCreer}));
    EXPECT_EQ(env.boites.derniere().style, BoutonsOuiNon | IconeExclamation);

    env.boites.vider();
    env.boites.repondre({RepOK, RepOui});
    bool montree = false;
    pendantLaFenetre([&] {
        auto* creation = env.fenetre<frm_add_sal>("frm_add_sal");
        ASSERT_NE(creation, nullptr);
        montree = creation->isModal();
        EXPECT_TRUE(creation->modeLigneDeclaration());
        EXPECT_EQ(creation->num_salmask->texte(), dix);
        EXPECT_EQ(creation->clemask->texte(), cle);
        EXPECT_FALSE(creation->num_salmask->isEnabled());
        EXPECT_FALSE(creation->clemask->isEnabled());
        creation->cmdanul->click();
    });
    d.cmdok->click();
    EXPECT_TRUE(montree);
    EXPECT_EQ(env.boites.textes(), QStringList({kInconnu, kCreer}));
    EXPECT_TRUE(lignesEnBase().isEmpty());

    // With an empty register: the question alone, the number alone.
    env.executer("delete from salarie");
    env.boites.vider();
    env.boites.repondre(RepOui);
    montree = false;
    pendantLaFenetre([&] {
        auto* creation = env.fenetre<frm_add_sal>("frm_add_sal");
        ASSERT_NE(creation, nullptr);
        montree = true;
        EXPECT_EQ(creation->num_salmask->texte(), dix);
        EXPECT_TRUE(creation->num_salmask->isEnabled());
        EXPECT_EQ(creation->clemask->texte().trimmed(), "");
        creation->cmdanul->click();
    });
    d.cmdok->click();
    EXPECT_TRUE(montree);
    EXPECT_EQ(env.boites.textes(), QStringList{kCreer});
    EXPECT_TRUE(lignesEnBase().isEmpty());
}

TEST_F(DialoguesCi, QuestionDes200Heures)
{
    frm_add_LnCi d(*l, l);
    saisirBenali(d, "201", "100");
    env.boites.repondre(RepNon);
    d.cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{kQuestion200});
    EXPECT_EQ(env.boites.derniere().style, BoutonsOuiNon);
    EXPECT_TRUE(lignesEnBase().isEmpty());
    env.boites.vider();
    env.boites.repondre(RepOui);
    d.cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kQuestion200, kSucces}));
    EXPECT_EQ(lignesEnBase().size(), 1);
}

// Leaving a field for "Fermer", or for another window (a message box takes
// the focus so), checks nothing: the dialog can always be closed.
TEST_F(DialoguesCi, FermerToujoursAPortee)
{
    frm_add_LnCi d(*l, l);
    d.Frame1->setEnabled(true);
    d.show();
    QApplication::setActiveWindow(&d);
    d.TxtMtHoraire->definirTexte("abc");
    d.TxtMtHoraire->setFocus(Qt::TabFocusReason);
    d.cmdanul->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), d.cmdanul);
    d.TxtMtHoraire->setFocus(Qt::TabFocusReason);
    QWidget autre;
    autre.show();
    QApplication::setActiveWindow(&autre);
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(d.TxtMtHoraire->hasFocus());
    EXPECT_TRUE(env.boites.textes().isEmpty());
    d.num_saledit->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(env.boites.textes(), QStringList{"le montant saisi est incorrecte !"});
}

// "Ajouter" opens the dialog on the employee's number, where the first keys
// go, not on "Fermer"; Tab then follows the screen, each keep box after the
// field it keeps; Enter on "Créer" stores the line and the focus is back on
// the number for the next one.
TEST_F(DialoguesCi, AuClavierDepuisLOuverture)
{
    bool vu = false;
    pendantLaFenetre([&] {
        auto* d = env.fenetre<frm_add_LnCi>("frm_add_LnCi");
        ASSERT_NE(d, nullptr);
        vu = true;
        activer(d);
        EXPECT_EQ(QApplication::focusWidget(), d->num_saledit);
        saisirAuClavier({"8512345678", "26"});
        EXPECT_EQ(QApplication::focusWidget(), d->cmdins);
        EXPECT_EQ(parcoursTabulation(11), QStringList({"MskDateEmbauche", "ChkDE", "MskDateArret", "MskDateReprise",
                                                       "TxtNbHeure", "ChKNbh", "TxtMtHoraire", "ChkMth", "cmdok",
                                                       "cmdanul", "num_saledit"}));
        EXPECT_EQ(d->Lab_nom->text(), "BENALI");
        EXPECT_EQ(d->TxtNbHeure->texte(), "112");
        d->MskDateEmbauche->definirTexte("01/01/2020");
        d->TxtMtHoraire->definirTexte("150,5");
        d->cmdok->setFocus(Qt::TabFocusReason);
        frapper(Qt::Key_Return);
        EXPECT_EQ(env.boites.textes(), QStringList{kSucces});
        EXPECT_EQ(QApplication::focusWidget(), d->num_saledit);
        d->cmdanul->click();
    });
    l->cmdajt->click();
    EXPECT_TRUE(vu);
    EXPECT_EQ(lignesEnBase().size(), 1);
}

// "Fermer" closes the dialog and shows every line of the declaration again.
TEST_F(DialoguesCi, FermerRechargeLesLignes)
{
    // A line the window does not show yet.
    ligne("1234567800001", "851234567826", 7);
    ASSERT_EQ(l->lignes()->nombre(), 0);
    frm_add_LnCi d(*l, l);
    d.cmdanul->click();
    EXPECT_EQ(l->lignes()->nombre(), 1);
}

// The correction: filled from the selected line; a date or the hours left
// recompute at once; every check runs before the line changes, which a
// refusal leaves as it was.
TEST_F(DialoguesCi, ModificationDUneLigne)
{
    env.executer("insert into Detail_CI (N_Identif, N_SecSoc, Cpt_z, Date_embauche, date_arret, Date_reprise, Nb_Heure, "
                 "Salaire_Horaire, Mt_Indemnise) values ('1234567800001', '851234567826', 1, '2020-01-01', '2024-02-03', "
                 "'2024-02-08', 40, 100.5, 3015)");
    l->reinit();
    l->DataGrid1->cliquerLigne(0);
    const QString avant = lignesEnBase().value(0);

    frm_modif_lnCi d(*l, l);
    EXPECT_EQ(d.windowTitle(), "Modifier Ligne CI");
    EXPECT_EQ(d.MskDateArret->texte(), "03/02/2024");
    EXPECT_EQ(d.MskDateReprise->texte(), "08/02/2024");
    EXPECT_EQ(d.MskDateEmbauche->texte(), "01/01/2020");
    EXPECT_EQ(d.TxtNbHeure->texte(), "40");
    EXPECT_EQ(d.TxtMtHoraire->texte(), "100,5");
    EXPECT_EQ(d.LblMontantIndemnise->text(), "3015");
    EXPECT_EQ(d.Lab_nom->text(), "BENALI");
    EXPECT_EQ(d.Lab_date_naiss->text(), "15/03/1985");

    d.MskDateReprise->definirTexte("10/02/2024");
    quitter(d.MskDateReprise);
    EXPECT_EQ(d.TxtNbHeure->texte(), "56");
    EXPECT_EQ(d.LblMontantIndemnise->text(), "4 221,00");

    // Refusals: the line stays as it was.
    struct Cas {
        const char* champ;
        const char* texte;
        QString message;
    };
    const Cas cas[] = {
        {"MskDateArret", "31/01/2024", kArretChantier},
        {"MskDateReprise", "16/02/2024", kRepriseChantier},
        {"TxtNbHeure", "cinq", kHeures},
        {"TxtNbHeure", "-5", kIndemnite},
    };
    for (const Cas& c : cas) {
        auto* champ = d.findChild<ChampMasque*>(QString::fromLatin1(c.champ));
        const QString garde = champ->texte();
        champ->definirTexte(QString::fromLatin1(c.texte));
        env.boites.vider();
        quitter(champ);
        d.cmdok->click();
        EXPECT_EQ(env.boites.derniere().texte, c.message) << c.texte;
        EXPECT_EQ(lignesEnBase().value(0), avant) << c.texte;
        EXPECT_FALSE(d.result() == QDialog::Accepted) << c.texte;
        champ->definirTexte(garde);
    }
    // Negative hours become 0 when the field is left.
    d.TxtNbHeure->definirTexte("-5");
    quitter(d.TxtNbHeure);
    EXPECT_EQ(d.TxtNbHeure->texte(), "0");
    EXPECT_EQ(d.LblMontantIndemnise->text(), ",00");

    d.TxtNbHeure->definirTexte("56");
    env.boites.vider();
    d.cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{kModifiee});
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(lignesEnBase(), QStringList{"851234567826|1|2020-01-01|2024-02-03|2024-02-10|56|100.5|4221"});
    EXPECT_EQ(totaux(), "4221|1");
}

// "Fermer" changes nothing; the double click on a line opens the correction
// as "Modifier" does.
TEST_F(DialoguesCi, FermerEtDoubleClic)
{
    ligne("1234567800001", "851234567826", 900);
    l->reinit();
    l->DataGrid1->cliquerLigne(0);
    QString titre;
    pendantLaFenetre([&] {
        auto* d = env.fenetre<frm_modif_lnCi>("frm_modif_lnCi");
        ASSERT_NE(d, nullptr);
        titre = d->windowTitle();
        d->TxtNbHeure->definirTexte("1");
        d->cmdanul->click();
    });
    l->DataGrid1->doubleCliquerLigne(0);
    EXPECT_EQ(titre, "Modifier Ligne CI");
    EXPECT_EQ(lignesEnBase(), QStringList{"851234567826|1|2020-01-01|2024-02-01|2024-02-15|8|150|900"});
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// From the menu: a CI header typed, its lines added and corrected through
// the lines window, the lines window closed, the file exported and passed
// by the program's own check of CI files.
TEST(ParcoursCi, DeclarationSaisieCorrigeeEtExportee)
{
    EnvironnementTest env;
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
    env.executer("insert into employeur (num_emp, rais_soc, adresse, tel) values ('12345678', 'SARL BATIR', "
                 "'12 rue des Oliviers', '0215512345')");
    env.executer("insert into salarie (num_salarie, cpt_z, nom, prenom, date_naiss, profes) values "
                 "('851234567826', 1, 'BENALI', 'AHMED', '1985-03-15', 'MACON'), "
                 "('901234567829', 1, 'SAIDI', 'KARIM', '1990-01-01', 'PEINTRE')");
    env.relireJeux();
    env.principale()->entree("wTraitCi")->trigger();
    FrmEntCi* f = FrmEntCi::ouverte();
    ASSERT_NE(f, nullptr);

    // The header: 2 employees, 1 440 of indemnities, a 10-day stoppage.
    const QString reference = "123456780000000042";
    f->cmbemp->setCurrentIndex(f->cmbemp->findText("12345678"));
    f->Mskreference->definirTexte(reference);
    f->MskDateArret->definirTexte(joursAvant(15));
    f->MskDateReprise->definirTexte(joursAvant(5));
    f->total_salEdit->definirTexte("    2");
    f->CmbHS->setCurrentIndex(0);
    f->sumedit->definirTexte("1440");
    f->SS26->definirTexte("374,4");
    f->SS1221->definirTexte("175,82");
    f->SS0375->definirTexte("5,4");
    f->CmbBnq->setCurrentIndex(f->CmbBnq->findText("001"));
    f->MskAgbnq->definirTexte("12345");
    f->MskNCompteBnq->definirTexte(kCompte);
    f->txtAgBnq->setText("BNA BIR MOURAD RAIS");
    f->cmdajt->click();
    ASSERT_TRUE(env.boites.textes().isEmpty()) << env.boites.textes().join('|').toStdString();

    // Its lines, without waiting.
    f->grille()->doubleCliquerLigne(env.principale()->rsEnteteCi->position() - 1);
    frmlnCi* l = f->lignesCi();
    ASSERT_NE(l, nullptr);
    pendantLaFenetre([&] {
        auto* d = env.fenetre<frm_add_LnCi>("frm_add_LnCi");
        ASSERT_NE(d, nullptr);
        for (const char* numero : {"8512345678", "9012345678"}) {
            d->num_saledit->definirTexte(QString::fromLatin1(numero));
            quitter(d->num_saledit);
            d->mskcle->definirTexte(CalculCle(QString::fromLatin1(numero)));
            quitter(d->mskcle);
            d->MskDateEmbauche->definirTexte("01/01/2020");
            quitter(d->MskDateReprise);
            d->TxtMtHoraire->definirTexte("9");
            quitter(d->TxtMtHoraire);
            d->cmdok->click();
        }
        d->cmdanul->click();
    });
    l->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kSucces, kSucces}));
    // 80 hours at 9: 540 each. The second is corrected to 80 hours at 15: 900.
    l->DataGrid1->cliquerLigne(1);
    pendantLaFenetre([&] {
        auto* d = env.fenetre<frm_modif_lnCi>("frm_modif_lnCi");
        ASSERT_NE(d, nullptr);
        d->TxtMtHoraire->definirTexte("15");
        quitter(d->TxtMtHoraire);
        d->cmdok->click();
    });
    l->cmdmod->click();
    EXPECT_EQ(env.boites.derniere().texte, kModifiee);
    l->cmdclose->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(f->calcsalEdit->text(), "2");

    env.boites.vider();
    f->chkChemin->setChecked(true);
    f->cmdexpor->click();
    const QString chemin = QDir(Chemins::exportation()).filePath(reference + "_CI .txt");
    EXPECT_EQ(env.boites.textes(), QStringList{messageExportCiReussi(chemin)});
    const ResultatVerification r = verifierFichierCi(chemin, QDate::currentDate());
    EXPECT_TRUE(r.verdictRendu);
    EXPECT_EQ(r.rejets.messages, QStringList());
    EXPECT_EQ(r.sansIncidence.messages, QStringList());
    EXPECT_EQ(r.etiquettes.value("LabTotSalaires"), "1440");
    ParametresRegionaux::definirLocale(QLocale::system());
}

} // namespace
