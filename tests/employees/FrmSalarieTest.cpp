#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "employees/frm_add_sal.h"
#include "employees/frm_mod_sal.h"
#include "platform/ChampMasque.h"
#include "FixtureSalaries.h"
#include "support/BaseTenue.h"
#include "support/Clavier.h"

namespace {

const QString Confirmation = QStringLiteral("Confirmer la Suppression?");

class FrmSalarie : public FixtureSalaries {
protected:
    // Five employees, in this table order.
    void registre()
    {
        salarie(numeroValide(QStringLiteral("0001")), 1, QStringLiteral("DUPONT"));
        salarie(numeroValide(QStringLiteral("0002")), 1, QStringLiteral("DUP_ONT"));
        salarie(QStringLiteral("1299999999") + CalculCle(QStringLiteral("1299999999")), 1, QStringLiteral("DURAND"));
        salarie(QStringLiteral("000000000000"), 1, QStringLiteral("O'BRIEN"),
                {{QStringLiteral("etranger"), QStringLiteral("O")}, {QStringLiteral("IdNat"), QStringLiteral("012")}});
        salarie(QStringLiteral("000000000000"), 2, QStringLiteral("ADUPONT"), {{QStringLiteral("IdNat"), QVariant()}});
    }

    QStringList noms() const
    {
        QStringList l;
        for (int i = 1; i <= rs()->nombre(); ++i) {
            rs()->allerA(i);
            l << rs()->texte(QStringLiteral("nom"));
        }
        rs()->premier();
        return l;
    }

    void chercher(frmsalarie* l, const QString& critere, bool surNom)
    {
        (surNom ? l->Optionnom : l->Optionnum_salarie)->setChecked(true);
        l->cherchedit->setText(critere);
        l->Cmdchr->click();
    }

    int colonne(frmsalarie* l, const QString& champ) const
    {
        return int(l->DataGrid1->champs().indexOf(champ));
    }

    // The register, the list on it, a click on row `ligne` and "Modifier":
    // pendant runs on the modal window.
    frmsalarie* modifierLigne(int ligne, const std::function<void(frm_mod_sal*)>& pendant)
    {
        registre();
        frmsalarie* l = ouvrirListe();
        l->DataGrid1->cliquerLigne(ligne);
        pendantModal([&] { l->cmdmodif->click(); },
                     [&] {
                         auto* f = env.fenetre<frm_mod_sal>(QStringLiteral("frm_mod_sal"));
                         ASSERT_NE(f, nullptr);
                         pendant(f);
                     });
        return l;
    }
};

} // namespace

TEST_F(FrmSalarie, RegistreVide)
{
    frmsalarie* l = ouvrirListe();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(env.fenetre<frmsalarie>(QStringLiteral("frmsalarie")), l);
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Table salariés"));
    EXPECT_FALSE(p()->entree(QStringLiteral("wsal"))->isEnabled());
    EXPECT_FALSE(l->cmdmodif->isEnabled());
    EXPECT_FALSE(l->cmdsup->isEnabled());
    EXPECT_FALSE(l->cmdend->isEnabled());
    EXPECT_TRUE(l->Cmdchr->isEnabled());
    EXPECT_TRUE(l->cmdajt->isEnabled());

    // Nothing to search, open or delete.
    chercher(l, QStringLiteral("dup"), true);
    EXPECT_FALSE(l->cmdend->isEnabled());
    l->DataGrid1->cliquerLigne(0);
    l->cmdmodif_Click();
    l->cmdsup_Click();
    l->DataGrid1->doubleCliquerLigne(0);
    EXPECT_EQ(frmsalarie::modificationOuverte(), nullptr);
    EXPECT_TRUE(env.boites.boites().isEmpty());

    l->cmdclose->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(frmsalarie::ouverte(), nullptr);
    EXPECT_TRUE(p()->entree(QStringLiteral("wsal"))->isEnabled());
}

TEST_F(FrmSalarie, GrilleEtDetail)
{
    registre();
    frmsalarie* l = ouvrirListe();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->cmdmodif->isEnabled());
    EXPECT_TRUE(l->cmdsup->isEnabled());

    // Every column in table order, eight captions, the counter hidden.
    const QStringList champs = l->DataGrid1->champs();
    ASSERT_EQ(champs.size(), 28);
    auto* modele = l->DataGrid1->model();
    EXPECT_EQ(modele->headerData(colonne(l, QStringLiteral("num_salarie")), Qt::Horizontal).toString(), QStringLiteral("N° SS"));
    EXPECT_EQ(modele->headerData(colonne(l, QStringLiteral("num_cpt_banc")), Qt::Horizontal).toString(),
              QStringLiteral("N° de compte bancaire"));
    EXPECT_EQ(modele->headerData(colonne(l, QStringLiteral("nom")), Qt::Horizontal).toString(), QStringLiteral("nom"));
    EXPECT_TRUE(l->DataGrid1->isColumnHidden(colonne(l, QStringLiteral("cpt_z"))));

    // The first row is current; the panel, its nationality and the frame's
    // caption show it.
    EXPECT_EQ(rs()->position(), 1);
    EXPECT_EQ(l->lab1->text(), QStringLiteral("DUPONT"));
    EXPECT_EQ(l->lab5->text(), QStringLiteral("01/05/1980"));
    EXPECT_EQ(l->Frame3->title(), QStringLiteral("Liste Salariés  :  1   Sur 5"));
    EXPECT_EQ(l->Lab13->text(), QStringLiteral("ALGERIENNE"));

    struct Cas {
        int ligne;
        const char* cadre;
        const char* nom;
        const char* nationalite;
    };
    const Cas cas[] = {
        {2, "Liste Salariés  :  3   Sur 5", "DURAND", "ALGERIENNE"},
        {3, "Liste Salariés  :  4   Sur 5", "O'BRIEN", "TUNISIENNE"},
        {4, "Liste Salariés  :  5   Sur 5", "ADUPONT", ""},
    };
    for (const Cas& c : cas) {
        l->DataGrid1->cliquerLigne(c.ligne);
        EXPECT_EQ(l->Frame3->title(), QString::fromUtf8(c.cadre));
        EXPECT_EQ(l->lab1->text(), QString::fromUtf8(c.nom));
        EXPECT_EQ(l->Lab13->text(), QString::fromUtf8(c.nationalite));
    }
}

// The list at the keyboard: Tab reaches the grid from the search, the
// arrows choose a row, whose details, nationality included, the panel shows,
// and Tab leaves the grid for the buttons. Enter in the criterion box runs
// the search; after it, and after a deletion, the panel shows the row the
// grid stands on, or nothing when it stands on none.
TEST_F(FrmSalarie, LePanneauSuitLaGrilleAuClavier)
{
    registre();
    p()->show();
    frmsalarie* l = ouvrirListe();
    QApplication::setActiveWindow(l->window());
    l->Cmdchr->setFocus();
    // "Raffraichir" is greyed: Tab goes from "Chercher" to the grid.
    frapper(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), l->DataGrid1);
    struct Cas {
        Qt::Key touche;
        const char* cadre;
        const char* nom;
        const char* nationalite;
    };
    const Cas cas[] = {
        {Qt::Key_Down, "Liste Salariés  :  2   Sur 5", "DUP_ONT", "ALGERIENNE"},
        {Qt::Key_End, "Liste Salariés  :  5   Sur 5", "ADUPONT", ""},
        {Qt::Key_Up, "Liste Salariés  :  4   Sur 5", "O'BRIEN", "TUNISIENNE"},
    };
    for (const Cas& c : cas) {
        frapper(c.touche);
        EXPECT_EQ(l->Frame3->title(), QString::fromUtf8(c.cadre));
        EXPECT_EQ(l->lab1->text(), QString::fromUtf8(c.nom));
        EXPECT_EQ(l->Lab13->text(), QString::fromUtf8(c.nationalite));
    }
    frapper(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), l->cmdajt);

    l->cherchedit->setFocus();
    QTest::keyClicks(l->cherchedit, QStringLiteral("du"));
    appuyerEntree();
    EXPECT_TRUE(l->cmdend->isEnabled());
    EXPECT_EQ(noms(), (QStringList{"DUPONT", "DUP_ONT", "DURAND"}));
    EXPECT_EQ(l->Frame3->title(), QStringLiteral("Liste Salariés  :  1   Sur 3"));
    EXPECT_EQ(l->lab1->text(), QStringLiteral("DUPONT"));
    EXPECT_EQ(l->Lab13->text(), QStringLiteral("ALGERIENNE"));

    // The row that followed the deleted one.
    l->DataGrid1->setFocus();
    frapper(Qt::Key_Down);
    l->cmdsup->click();
    EXPECT_EQ(env.boites.textes(), QStringList{Confirmation});
    EXPECT_EQ(rs()->texte(QStringLiteral("nom")), QStringLiteral("DURAND"));
    EXPECT_EQ(l->Frame3->title(), QStringLiteral("Liste Salariés  :  2   Sur 2"));
    EXPECT_EQ(l->lab1->text(), QStringLiteral("DURAND"));

    // A search that finds no one: nothing to show.
    l->cherchedit->setText(QStringLiteral("zz"));
    l->cherchedit->setFocus();
    appuyerEntree();
    EXPECT_EQ(rs()->nombre(), 0);
    EXPECT_EQ(l->Frame3->title(), QStringLiteral("Liste Salariés"));
    EXPECT_EQ(l->lab1->text(), QString());
    EXPECT_EQ(l->Lab13->text(), QString());
}

// The criterion is trimmed, matched at the start, without regard to letter
// case, and taken literally.
TEST_F(FrmSalarie, Recherche)
{
    registre();
    struct Cas {
        const char* critere;
        bool surNom;
        QStringList noms;
    };
    const Cas cas[] = {
        {" dup ", true, {"DUPONT", "DUP_ONT"}},
        {"DUP_", true, {"DUP_ONT"}},
        {"du%", true, {}},
        {"o'b", true, {"O'BRIEN"}},
        {"12", false, {"DURAND"}},
        {"80", false, {"DUPONT", "DUP_ONT"}},
        {"0_", false, {}},
    };
    for (const Cas& c : cas) {
        frmsalarie* l = ouvrirListe();
        ASSERT_NE(l, nullptr);
        chercher(l, QString::fromUtf8(c.critere), c.surNom);
        EXPECT_TRUE(l->cmdend->isEnabled());
        EXPECT_EQ(noms(), c.noms) << c.critere;
        EXPECT_EQ(l->DataGrid1->model()->rowCount(), c.noms.size());
        l->cmdclose_Click();
        EnvironnementTest::traiterEvenements();
        // Closing puts the whole register back for every reader.
        EXPECT_EQ(rs()->nombre(), 5);
    }
}

TEST_F(FrmSalarie, RechercheSansResultatPuisRaffraichir)
{
    registre();
    frmsalarie* l = ouvrirListe();
    chercher(l, QStringLiteral("zz"), true);
    EXPECT_EQ(rs()->nombre(), 0);
    // Nothing to search in: a second criterion changes nothing.
    chercher(l, QStringLiteral("dup"), true);
    EXPECT_EQ(rs()->nombre(), 0);
    // A blank criterion is no search either.
    l->cmdend->click();
    chercher(l, QStringLiteral("   "), true);
    EXPECT_EQ(rs()->nombre(), 5);
    EXPECT_EQ(l->cherchedit->maxLength(), 15);
}

TEST_F(FrmSalarie, TriSurLaColonneCliquee)
{
    registre();
    frmsalarie* l = ouvrirListe();
    chercher(l, QStringLiteral("du"), true);
    ASSERT_EQ(noms(), (QStringList{"DUPONT", "DUP_ONT", "DURAND"}));

    // The sort keeps the filter; names compare as the database does, without
    // regard to letter case.
    l->DataGrid1->cliquerEntete(colonne(l, QStringLiteral("nom")));
    EXPECT_EQ(noms(), (QStringList{"DUP_ONT", "DUPONT", "DURAND"}));
    l->DataGrid1->cliquerEntete(colonne(l, QStringLiteral("num_salarie")));
    EXPECT_EQ(noms(), (QStringList{"DURAND", "DUPONT", "DUP_ONT"}));

    // "Raffraichir" drops filter and sort.
    l->cmdend->click();
    EXPECT_EQ(noms(), (QStringList{"DUPONT", "DUP_ONT", "DURAND", "O'BRIEN", "ADUPONT"}));
    l->DataGrid1->cliquerEntete(colonne(l, QStringLiteral("nom")));
    EXPECT_EQ(noms(), (QStringList{"ADUPONT", "DUP_ONT", "DUPONT", "DURAND", "O'BRIEN"}));
    EXPECT_EQ(l->lab1->text(), QStringLiteral("ADUPONT"));
}

struct CasRefus {
    const char* nom;
    const char* table;
    const char* message;
};

class FrmSalarieRefus : public FrmSalarie, public ::testing::WithParamInterface<CasRefus> {};

// Lines of any declaration, shown in a window or not, keep the employee.
TEST_P(FrmSalarieRefus, SuppressionRefuseeTantQueDesLignesLeNomment)
{
    registre();
    const QString numero = numeroValide(QStringLiteral("0002"));
    const QString t = QString::fromLatin1(GetParam().table);
    if (t == QLatin1String("ligne_das"))
        env.executer(QStringLiteral("insert into ligne_das (num_salarie, cpt_z, annee, num_emp) values (?, 1, 2019, '1')"), {numero});
    else if (t == QLatin1String("Ligne_Dac"))
        env.executer(QStringLiteral("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur) "
                                    "values (?, 1, '202001', 1, '1')"),
                     {numero});
    else
        env.executer(QStringLiteral("insert into Detail_CI (N_Identif, N_SecSoc, Cpt_z) values ('1', ?, 1)"), {numero});
    frmsalarie* l = ouvrirListe();
    // The shared line sets hold nothing: the test reads the tables.
    p()->rsLigneDas->ouvrir(QStringLiteral("select * from ligne_das where 1 = 0"));
    l->DataGrid1->cliquerLigne(1);
    l->cmdsup->click();
    EXPECT_EQ(env.boites.textes(), (QStringList{Confirmation, QString::fromUtf8(GetParam().message)}));
    EXPECT_EQ(env.boites.derniere().icone(), int(IconeExclamation));
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from salarie")).toInt(), 5);
    EXPECT_EQ(rs()->nombre(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FrmSalarieRefus,
    ::testing::Values(CasRefus{"das", "ligne_das", "Il Existe Une ou Plusieurs Lignes DAS pour ce Salarié, Supprimez Les d'abord"},
                      CasRefus{"dac", "Ligne_Dac", "Il Existe Une ou Plusieurs Lignes DAC pour ce Salarié, Supprimez Les d'abord"},
                      CasRefus{"ci", "Detail_CI", "Il Existe Une ou Plusieurs Lignes CI pour ce Salarié, Supprimez Les d'abord"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(FrmSalarie, SuppressionConfirmee)
{
    registre();
    // Lines of another employee without number (other counter) do not count.
    lignes(QStringLiteral("000000000000"), 1);
    frmsalarie* l = ouvrirListe();

    // Not confirmed: nothing happens.
    l->DataGrid1->cliquerLigne(4);
    env.boites.repondre(RepNon);
    l->cmdsup->click();
    EXPECT_EQ(env.boites.textes(), QStringList{Confirmation});
    const BoiteMontree question = env.boites.derniere();
    EXPECT_EQ(question.boutons(), int(BoutonsOuiNon));
    EXPECT_EQ(question.icone(), 0);
    EXPECT_EQ(question.titre, QStringLiteral("Confirmation"));
    EXPECT_EQ(rs()->nombre(), 5);

    // The set then stands on the row that followed the deleted one, never on
    // the deleted one.
    env.boites.vider();
    l->DataGrid1->cliquerLigne(1);
    l->cmdsup->click();
    EXPECT_EQ(env.boites.textes(), QStringList{Confirmation});
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from salarie where nom = 'DUP_ONT'")).toInt(), 0);
    EXPECT_EQ(rs()->nombre(), 4);
    EXPECT_EQ(rs()->position(), 2);
    EXPECT_EQ(rs()->texte(QStringLiteral("nom")), QStringLiteral("DURAND"));
    EXPECT_EQ(l->lab1->text(), QStringLiteral("DURAND"));

    // The last row: the set stands on the new last row.
    l->DataGrid1->cliquerLigne(3);
    l->cmdsup->click();
    EXPECT_EQ(rs()->nombre(), 3);
    EXPECT_EQ(rs()->texte(QStringLiteral("nom")), QStringLiteral("O'BRIEN"));
    EXPECT_TRUE(l->cmdmodif->isEnabled());
}

TEST_F(FrmSalarie, SuppressionDuDernierSalarie)
{
    salarie(numeroValide(), 1, QStringLiteral("SEUL"));
    frmsalarie* l = ouvrirListe();
    l->cmdsup->click();
    EXPECT_EQ(rs()->nombre(), 0);
    EXPECT_FALSE(l->cmdmodif->isEnabled());
    EXPECT_FALSE(l->cmdsup->isEnabled());
    // Nothing is left to act on.
    env.boites.vider();
    l->cmdsup_Click();
    l->cmdmodif_Click();
    EXPECT_TRUE(env.boites.boites().isEmpty());
}

TEST_F(FrmSalarie, AjouterSansNationalites)
{
    env.executer(QStringLiteral("delete from Nationalite"));
    frmsalarie* l = ouvrirListe();
    l->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Veuillez importer la table nationalité en premier")});
    EXPECT_EQ(env.boites.derniere().icone(), int(IconeExclamation));
    EXPECT_EQ(env.fenetre<frm_add_sal>(QStringLiteral("frm_add_sal")), nullptr);
}

TEST_F(FrmSalarie, AjouterOuvreLaCreationPreparee)
{
    frmsalarie* l = ouvrirListe();
    // Used twice: each nationality once, the national selected and locked.
    for (int fois = 0; fois < 2; ++fois)
        pendantModal([&] { l->cmdajt->click(); },
                     [&] {
                         auto* f = env.fenetre<frm_add_sal>(QStringLiteral("frm_add_sal"));
                         ASSERT_NE(f, nullptr);
                         EXPECT_TRUE(f->isModal());
                         EXPECT_EQ(f->CmbNationalite->count(), 5);
                         EXPECT_EQ(f->CmbNationalite->currentText(), QStringLiteral("ALGERIENNE"));
                         EXPECT_FALSE(f->CmbNationalite->isEnabled());
                         EXPECT_EQ(f->num_cpt_bancedit->text(), QString(20, QLatin1Char('0')));
                         f->close();
                     });
}

// "Modifier" waits for the window, then goes back to the row last clicked.
TEST_F(FrmSalarie, ModifierRevientALaLigneCliquee)
{
    modifierLigne(1, [&](frm_mod_sal* f) {
        EXPECT_TRUE(f->isModal());
        EXPECT_EQ(f->nomedit->text(), QStringLiteral("DUP_ONT"));
        EXPECT_EQ(f->salarie().numero, numeroValide(QStringLiteral("0002")));
        // The selection moves meanwhile (keyboard).
        rs()->allerA(4);
        f->cmdanul->click();
    });
    EXPECT_EQ(rs()->position(), 2);
    EXPECT_EQ(frmsalarie::modificationOuverte(), nullptr);
}

TEST_F(FrmSalarie, ModifierEnregistrePuisRevientALaLigneCliquee)
{
    frmsalarie* l = modifierLigne(1, [&](frm_mod_sal* f) {
        f->profesedit->setText(QStringLiteral("plombier"));
        f->cmdok->click();
        // A refused save leaves the window open: close it so that the test
        // goes on.
        if (f->isVisible())
            f->close();
    });
    EXPECT_EQ(env.boites.derniere().texte, QStringLiteral("Salarié Modifié avec Succès!"));
    EXPECT_EQ(env.valeur(QStringLiteral("select profes from salarie where nom = 'DUP_ONT'")).toString(),
              QStringLiteral("PLOMBIER"));
    EXPECT_EQ(rs()->position(), 2);
    EXPECT_EQ(l->lab4->text(), QStringLiteral("PLOMBIER"));
}

// Another program holds the database: a search, the creation window, the
// modification window's nationalities, a delete and a modification are
// refused, each in one box whose first line says what could not be done and
// whose last line says why, naming the file; the list keeps the employees it
// showed, and its search stays the one they answer.
TEST_F(FrmSalarie, UneBaseTenueParUnAutreProgramme)
{
    registre();
    frmsalarie* l = ouvrirListe();
    const QString verrou = QStringLiteral("La base de données %1 est verrouillée par un autre programme.")
                               .arg(env.chemin(QStringLiteral("Data/das.db")));
    const QString nationalites = QStringLiteral("La liste des nationalités n'a pas pu être lue :\r\n") + verrou;
    BaseTenueAilleurs autre(env.chemin(QStringLiteral("Data/das.db")));
    ASSERT_TRUE(autre.tenue()) << autre.sortie().toStdString();
    p()->cn.definirAttenteVerrou(50);
    auto garde = [&](const char* etape) {
        EXPECT_EQ(rs()->nombre(), 5) << etape;
        EXPECT_EQ(l->DataGrid1->model()->rowCount(), 5) << etape;
        EXPECT_EQ(l->DataGrid1->model()->index(0, colonne(l, QStringLiteral("nom"))).data().toString(),
                  QStringLiteral("DUPONT"))
            << etape;
        EnvironnementTest::traiterEvenements();
        env.boites.vider();
    };

    chercher(l, QStringLiteral("dup"), true);
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("La recherche n'a pas pu être faite : la liste montre "
                                                              "encore les salariés affichés avant.\r\n")
                                               + verrou});
    garde("recherche");
    // A sort then sorts the employees shown, not the refused search.
    l->DataGrid1->cliquerEntete(colonne(l, QStringLiteral("nom")));
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("La liste n'a pas pu être relue : elle montre encore "
                                                              "les salariés affichés avant.\r\n")
                                               + verrou});
    garde("tri");

    // The nationalities cannot be read: no creation window, and no request
    // to import a table that holds rows.
    l->cmdajt->click();
    EXPECT_EQ(env.boites.textes(), QStringList{nationalites});
    garde("ajout");

    // The modification window a double click opens says the same.
    l->DataGrid1->doubleCliquerLigne(0);
    EXPECT_EQ(env.boites.textes(), QStringList{nationalites});
    if (frm_mod_sal* f = frmsalarie::modificationOuverte())
        f->close();
    garde("modification ouverte");

    l->DataGrid1->cliquerLigne(1);
    l->cmdsup->click();
    EXPECT_EQ(env.boites.textes(),
              (QStringList{Confirmation, QStringLiteral("Impossible de vérifier les lignes de déclaration de ce salarié, "
                                                        "suppression annulée.\r\n")
                                             + verrou}));
    garde("suppression");

    // Held again while the modification window is open.
    autre.liberer();
    pendantModal([&] { l->cmdmodif->click(); },
                 [&] {
                     auto* f = env.fenetre<frm_mod_sal>(QStringLiteral("frm_mod_sal"));
                     ASSERT_NE(f, nullptr);
                     BaseTenueAilleurs encore(env.chemin(QStringLiteral("Data/das.db")));
                     ASSERT_TRUE(encore.tenue()) << encore.sortie().toStdString();
                     f->profesedit->setText(QStringLiteral("plombier"));
                     f->cmdok->click();
                 });
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("La modification de ce salarié a échoué, rien n'a été "
                                                              "enregistré (ni le salarié, ni ses lignes DAS, DAC et "
                                                              "CI) :\r\n")
                                               + verrou});
    garde("modification");

    l->cmdsup->click();
    EXPECT_EQ(rs()->nombre(), 4);
}

// The creation window opened from a filtered list, closed while another
// program holds the database: the list cannot be read afresh, so it stays as
// it was, the same window with its search and the employees that answer it;
// once the database is free, the next close loads it afresh.
TEST_F(FrmSalarie, UneCreationFermeePendantQueLaBaseEstTenueLaisseLaListe)
{
    registre();
    frmsalarie* l = ouvrirListe();
    chercher(l, QStringLiteral("dup"), true);
    ASSERT_EQ(noms(), (QStringList{QStringLiteral("DUPONT"), QStringLiteral("DUP_ONT")}));
    p()->cn.definirAttenteVerrou(50);
    std::optional<BaseTenueAilleurs> autre;
    pendantModal([&] { l->cmdajt->click(); },
                 [&] {
                     auto* f = env.fenetre<frm_add_sal>(QStringLiteral("frm_add_sal"));
                     ASSERT_NE(f, nullptr);
                     autre.emplace(env.chemin(QStringLiteral("Data/das.db")));
                     ASSERT_TRUE(autre->tenue()) << autre->sortie().toStdString();
                     f->cmdanul->click();
                 });
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(frmsalarie::ouverte(), l);
    EXPECT_EQ(l->cherchedit->text(), QStringLiteral("dup"));
    EXPECT_EQ(l->DataGrid1->model()->rowCount(), 2);
    EXPECT_EQ(noms(), (QStringList{QStringLiteral("DUPONT"), QStringLiteral("DUP_ONT")}));
    EXPECT_TRUE(env.boites.boites().isEmpty()) << env.boites.textes().join('|').toStdString();

    autre.reset();
    pendantModal([&] { l->cmdajt->click(); },
                 [&] { env.fenetre<frm_add_sal>(QStringLiteral("frm_add_sal"))->cmdanul->click(); });
    EnvironnementTest::traiterEvenements();
    ASSERT_NE(frmsalarie::ouverte(), nullptr);
    EXPECT_NE(frmsalarie::ouverte(), l);
    EXPECT_EQ(rs()->nombre(), 5);
}

// The tab order follows the window from the search to the buttons, the grid
// between them.
TEST_F(FrmSalarie, OrdreDeTabulation)
{
    frmsalarie* l = ouvrirListe();
    ASSERT_NE(l, nullptr);
    const QStringList attendu = {"Optionnom", "Optionnum_salarie", "cherchedit", "Cmdchr", "cmdend",
                                 "DataGrid1", "cmdajt", "cmdmodif", "cmdsup", "cmdclose"};
    // The chain is a ring: start it from the first control expected.
    QStringList ordre{l->Optionnom->objectName()};
    for (QWidget* w = l->Optionnom->nextInFocusChain(); w && w != l->Optionnom; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && l->isAncestorOf(w))
            ordre << w->objectName();
    EXPECT_EQ(ordre, attendu);
}
