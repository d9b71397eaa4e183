#include "FixtureDac.h"

#include "dac/BranchementDac.h"
#include "dac/frm_modif_lndac.h"
#include "support/Clavier.h"

namespace {

const QString kConfirmation = "êtes vous de vouloir effectuer cette modification ?";

// Every column of a line, in table order.
const char* kLigne = "select NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, NbJt, type_Nbjt, date_es, "
                     "type_es from Ligne_Dac where NumSalarie = ? and cpt_z = ?";

// The principal DAC of January 2020 with three lines: DUPONT's entry on
// 15 January (17 days for 20 000.50), DURAND's exit on 20 January (120 hours
// for 3 000) and the entry of an employee without SS number (counter 3).
class ModificationLigneDac : public FixtureDac {
protected:
    void SetUp() override
    {
        brancherDac();
        employeur("11111111");
        periode("202001");
        entete("11111111", "202001", 1);
        salarie("120000000012", "DUPONT", "Ali");
        salarie("121111111111", "DURAND", "Lina");
        env.executer("insert into salarie (num_salarie, cpt_z, nom, prenom) values ('000000000000', 3, 'SANS', 'TROIS')");
        ecrire("120000000012", 1, 20000.5, 17, "J", "2020-01-15", "E");
        ecrire("121111111111", 1, 3000, 120, "H", "2020-01-20", "S");
        ecrire("000000000000", 3, 9000, 10, "J", "2020-01-10", "E");
        demarrer();
        f = ouvrir();
        ASSERT_NE(f, nullptr);
        l = lignesSansAttente(f, "11111111|202001|1");
        ASSERT_NE(l, nullptr);
        ouvrirSur(0);
    }
    void TearDown() override { d.reset(); }

    void ecrire(const QString& numero, int cptZ, double assiette, int duree, const QString& unite, const QString& date,
                const QString& es)
    {
        env.executer("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, NbJt, "
                     "type_Nbjt, date_es, type_es) values (?, ?, '202001', 1, '11111111', ?, ?, ?, ?, ?)",
                     {numero, cptZ, assiette, duree, unite, date, es});
    }
    // The dialog filled from a line of the window, as "Modifier" does.
    void ouvrirSur(int ligne)
    {
        l->DataGrid1->cliquerLigne(ligne);
        d = std::make_unique<frm_modif_lndac>(*l);
        d->remplir();
        d->show();
    }
    void saisir(int mouvement, const QString& date, const QString& assiette, int unite, const QString& duree)
    {
        FixtureDac::saisir(*d, mouvement, date, assiette, unite, duree);
    }
    QString champs() { return FixtureDac::champs(*d); }
    bool enConsultation()
    {
        return !d->enModification() && d->cmdok->text() == "Modifier" && d->cmdanul->text() == "Fermer"
            && !d->Frame1->isEnabled();
    }
    bool enModification()
    {
        return d->enModification() && d->cmdok->text() == "Enregistrer" && d->cmdanul->text() == "Annuler"
            && d->Frame1->isEnabled();
    }
    QString ligneDe(const QString& numero, int cptZ = 1) { return rangees(env, kLigne, {numero, cptZ}).value(0); }

    frmDecNom* f = nullptr;
    frmlndac* l = nullptr;
    std::unique_ptr<frm_modif_lndac> d;
};

TEST_F(ModificationLigneDac, RemplissageDepuisLaLigneSelectionnee)
{
    EXPECT_EQ(d->windowTitle(), "Modifier ligne déclaration");
    EXPECT_TRUE(enConsultation());
    EXPECT_EQ(champs(), "Entree|15/01/2020|20000,5|Jours|17");
    EXPECT_EQ(d->LabNom->text(), "Nom        : DUPONT");
    EXPECT_EQ(d->LabPrenom->text(), "Prénom   : Ali");
    EXPECT_EQ(d->cmdok->toolTip(), "pour enregistrer les modifications apportées à cette ligne CI");
    EXPECT_EQ(d->cmdanul->toolTip(),
              "pour fermer cette fenêtre sans enregistrer les modifications apportées à la ligne DAS");
    ouvrirSur(1);
    EXPECT_EQ(champs(), "Sortie|20/01/2020|3000|Heures|120");
    EXPECT_EQ(d->LabNom->text(), "Nom        : DURAND");
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// "Modifier" of the lines window and a double click on a line show the
// dialog on the selected line; "Fermer" writes nothing.
TEST_F(ModificationLigneDac, OuvertureDepuisLaFenetreDesLignes)
{
    d.reset();
    const QString avant = ligneDe("121111111111");
    QStringList vus;
    auto regarder = [&](QDialog* dialogue) {
        auto* m = qobject_cast<frm_modif_lndac*>(dialogue);
        ASSERT_NE(m, nullptr);
        vus << m->TxtNbJT->text();
        m->cmdok->click();
        m->TxtNbJT->setText("1");
        m->cmdanul->click();
        m->cmdanul->click();
        EXPECT_FALSE(m->isVisible());
    };
    l->DataGrid1->cliquerLigne(1);
    pendantLeDialogue(regarder);
    l->cmdmod->click();
    pendantLeDialogue(regarder);
    l->DataGrid1->doubleCliquerLigne(1);
    EXPECT_EQ(vus, QStringList({"120", "120"}));
    EXPECT_EQ(ligneDe("121111111111"), avant);
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// "Annuler" puts back the values the fields held at "Modifier".
TEST_F(ModificationLigneDac, ModifierPuisAnnuler)
{
    const QString avant = ligneDe("120000000012");
    d->cmdok->click();
    EXPECT_TRUE(enModification());
    saisir(1, "20/01/2020", "5", 1, "3");
    d->cmdanul->click();
    EXPECT_TRUE(enConsultation());
    EXPECT_EQ(champs(), "Entree|15/01/2020|20000,5|Jours|17");
    EXPECT_EQ(ligneDe("120000000012"), avant);
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// Escape does what the close button does at that moment, pressed in a field
// through the dialog's window: in the edit mode "Annuler" (the values put
// back, the dialog kept open in the view mode), then in the view mode
// "Fermer".
TEST_F(ModificationLigneDac, EchapFaitCeQueFaitLeBoutonDeFermeture)
{
    const QString avant = ligneDe("120000000012");
    d->cmdok->click();
    saisir(1, "20/01/2020", "5", 1, "3");
    activer(d.get());
    d->TxtNbJT->setFocus();
    ASSERT_TRUE(d->TxtNbJT->hasFocus());
    frapper(Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(enConsultation());
    EXPECT_EQ(champs(), "Entree|15/01/2020|20000,5|Jours|17");

    // The fields locked again, the key goes to the dialog itself.
    QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(ligneDe("120000000012"), avant);
    EXPECT_TRUE(env.boites.textes().isEmpty());
}

// "Enregistrer" answered No: back to the view mode with the typed values,
// nothing stored.
TEST_F(ModificationLigneDac, EnregistrerReponduNon)
{
    const QString avant = ligneDe("120000000012");
    d->cmdok->click();
    d->TxtAssiette->setText("100");
    env.boites.repondre(RepNon);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kConfirmation}));
    EXPECT_EQ(env.boites.derniere().style, BoutonsOuiNon);
    EXPECT_TRUE(enConsultation());
    EXPECT_EQ(d->TxtAssiette->text(), "100");
    EXPECT_EQ(ligneDe("120000000012"), avant);
}

// A save accepted: the row stored is the line as the checks read it, its
// keys kept; the dialog stays open in the view mode on the stored values,
// and the window's grid shows them.
TEST_F(ModificationLigneDac, EnregistrementDeLaLigneVerifiee)
{
    d->cmdok->click();
    saisir(1, "25/01/2020", "21 000.25", 1, "20");
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList({kConfirmation}));
    EXPECT_EQ(ligneDe("120000000012"), "120000000012|1|202001|1|11111111|21000.25|20|H|2020-01-25|S");
    EXPECT_TRUE(enConsultation());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(champs(), "Sortie|25/01/2020|21000,25|Heures|20");
    l->lignes()->allerA(1);
    EXPECT_EQ(l->lignes()->texte("NbJt"), "20");
    EXPECT_EQ(l->lignes()->texte("type_es"), "S");
    EXPECT_EQ(ligneDe("121111111111"), "121111111111|1|202001|1|11111111|3000|120|H|2020-01-20|S");
}

// The checks refuse a line in the dialog's words: the row keeps its values
// and the edit mode stays.
TEST_F(ModificationLigneDac, RefusDesControles)
{
    struct Cas {
        int mouvement;
        const char* date;
        int unite;
        const char* duree;
        QString message;
    };
    const Cas cas[] = {
        {1, "01/02/2020", 0, "17", "la date de sortie est hors limite, veuillez réctifier SVP !"},
        {0, "01/11/2019", 0, "23",
         "la durée travaillée en jours dépasse le seuil autorisé, 176 H ou 22 jours par mois veuillez rectifier SVP !"},
        {0, "01/11/2019", 1, "177", "la durée travaillée en jours dépasse le seuil autorisé, veuillez rectifier SVP !"},
        {0, "15/01/2020", 0, "2,5",
         "La durée travaillée doit être un nombre entier de jours ou d'heures, veuillez rectifier SVP !"},
    };
    const QString avant = ligneDe("120000000012");
    d->cmdok->click();
    for (const Cas& c : cas) {
        env.boites.vider();
        saisir(c.mouvement, c.date, "200000", c.unite, c.duree);
        env.boites.repondre(RepOui);
        d->cmdok->click();
        EXPECT_EQ(env.boites.textes(), QStringList({kConfirmation, c.message}));
        EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);
        EXPECT_TRUE(enModification());
        EXPECT_EQ(ligneDe("120000000012"), avant);
    }
}

// The employee without SS number of the line being modified may not leave.
TEST_F(ModificationLigneDac, SansNumeroSSSortantRefuse)
{
    ouvrirSur(2);
    const QString avant = ligneDe("000000000000", 3);
    d->cmdok->click();
    d->CmbES->setCurrentIndex(1);
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(env.boites.textes(),
              QStringList({kConfirmation,
                           "Si Cet employé est sortant, alors vous devez fournir un numéro de sécurité sociale valide !"}));
    EXPECT_EQ(ligneDe("000000000000", 3), avant);
}

// Two saves in one opening both write the line the dialog shows, found by
// its key, even when the window stands on another line in between.
TEST_F(ModificationLigneDac, DeuxEnregistrementsSurLaMemeLigne)
{
    ouvrirSur(1);
    const QString dupont = ligneDe("120000000012");
    d->cmdok->click();
    d->TxtAssiette->setText("31000");
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(ligneDe("121111111111"), "121111111111|1|202001|1|11111111|31000|120|H|2020-01-20|S");

    l->lignes()->allerA(1);
    d->cmdok->click();
    d->TxtNbJT->setText("100");
    env.boites.repondre(RepOui);
    d->cmdok->click();
    EXPECT_EQ(ligneDe("121111111111"), "121111111111|1|202001|1|11111111|31000|100|H|2020-01-20|S");
    EXPECT_EQ(ligneDe("120000000012"), dupont);
    EXPECT_EQ(env.boites.textes(), QStringList({kConfirmation, kConfirmation}));
}

} // namespace
