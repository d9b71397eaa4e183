// The DAS line transfer between campaigns: the copy itself (one transaction,
// its refusals) and the window that runs it.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "FixtureDas.h"
#include "support/BasesPleines.h"
#include "core/TransfertLignes.h"
#include "das/DeclarationDas.h"
#include "das/frmexpdas.h"
#include "support/Clavier.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// Employer whose 2019 lines are transferred in every test; the second employer, 87654321, only
// serves to show that its lines and headers are left out.
const QString Employeur = QStringLiteral("12345678");
// Exact text of the single box shown after a successful transfer, compared whole in
// TransfertReussiTermineLeProgrammeBaseFermee.
const QString MessageReussite = q("Transfert effectué avec succès, veuillez redemarrer l'application SVP");

// Returns the item texts in display order, so a comparison also checks the order, such as the
// campaigns listed 2021, 2020, 2019.
QStringList textes(const QComboBox* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->itemText(i);
    return t;
}

// Two employers, three campaigns; in 2019 the employer has a principal and a
// complementary DAS: three lines in the principal (one of an employee
// without SS number), one in the complementary; the other employer has a
// line in 2019 too.
class TransfertDas : public FixtureDas {
protected:
    void SetUp() override
    {
        // Employers and campaigns are created before the headers and lines that refer to them, and
        // demarrer() is called only once every row is in place.
        employeur(Employeur);
        employeur(QStringLiteral("87654321"));
        for (int annee : {2019, 2020, 2021})
            campagne(annee);
        entete(Employeur, 2019, 1);
        entete(Employeur, 2019, 2);
        // 2019 principal (type 1): three lines, the second for the employee without SS number. The
        // first and third carry an entry or exit date, so dates are copied too.
        ligneComplete(QStringLiteral("801234567890"), 1, 1, 240000.25, QStringLiteral("2018-07-01"), QStringLiteral("E"));
        // The employee without SS number has the all-zero number and is told apart by cpt_z, here
        // 3; its date stays NULL.
        ligneComplete(QStringLiteral("000000000000"), 3, 1, 90000, QString(), QStringLiteral("E"));
        ligneComplete(QStringLiteral("651111111122"), 1, 1, 120000.5, QStringLiteral("2019-03-31"), QStringLiteral("S"));
        // The only line in the complementary DAS (type 2). In SetUp no employee is in both DAS, so
        // the plain copy is allowed.
        ligneComplete(QStringLiteral("700000000011"), 1, 2, 15000, QString(), QStringLiteral("E"));
        // Line of the other employer in the same campaign: it must never be copied, and it makes
        // the table start with five rows.
        ligne(QStringLiteral("801234567890"), QStringLiteral("87654321"), 2019, 1, 1000);
        demarrer();
    }

    // Inserts a 2019 line for Employeur with 210 days of unit 'J'. An empty date becomes a null
    // QVariant, so the column is SQL NULL and shows as an empty field in lignesDe ("…|J||E").
    void ligneComplete(const QString& numero, int cptZ, int type, double salaire, const QString& date, const QString& es)
    {
        env.executer("insert into ligne_das (num_salarie, cpt_z, annee, num_emp, type_das, sal_annuel, nbj_travail, "
                     "type_dure, date_es, type_date_es) values (?, ?, 2019, ?, ?, ?, 210, 'J', ?, ?)",
                     {numero, cptZ, Employeur, type, salaire, date.isEmpty() ? QVariant() : QVariant(date), es});
    }
    ResultatTransfert transferer(int source, int destination)
    {
        // Calls the copy directly on the main window's connection, always into the principal of
        // the destination, without going through the window.
        return transfererLignes(p()->cn, declarationDas(), Employeur, source, destination, NumeroTransfert::Principale);
    }
    // The lines of the employer in a campaign, every column but the campaign.
    QStringList lignesDe(int annee)
    {
        // Ordering by rowid keeps insertion order, so source and destination lists compare
        // position by position. Leaving out annee makes a 2019 row and its 2020 copy identical
        // apart from type_das.
        return rangees(env,
                       "select num_salarie, cpt_z, num_emp, type_das, sal_annuel, nbj_travail, type_dure, date_es, "
                       "type_date_es from ligne_das where annee = ? and num_emp = ? order by rowid",
                       {annee, Employeur});
    }
    // Counts every line of every employer and campaign, so a partial copy or a stray insert
    // anywhere changes the number.
    qint64 nombreLignes() { return env.valeur("select count(*) from ligne_das").toLongLong(); }

    frmexpdas* ouvrirFenetre()
    {
        // The window is opened only through the main window's menu entry; ouverte() then gives the
        // open instance, or nullptr once it is closed.
        p()->entree("wTransfLgDas")->trigger();
        return frmexpdas::ouverte();
    }
    // Chooses the employer and the source campaign and shows the lines.
    void afficher(frmexpdas* f, const QString& num, const QString& annee)
    {
        // findText returns -1 for a text that is not listed, and setCurrentIndex(-1) clears the
        // choice. Tests use this to leave a combo empty.
        f->cmbemp->setCurrentIndex(f->cmbemp->findText(num));
        f->cmbannee->setCurrentIndex(f->cmbannee->findText(annee));
        f->CmdAfficher->click();
    }
    void transfererVers(frmexpdas* f, const QString& annee)
    {
        // An empty text leaves no destination selected; the "" case of RefusDeTransferer relies on
        // this.
        f->CmbAnneeDest->setCurrentIndex(f->CmbAnneeDest->findText(annee));
        // Clears the recorded message boxes so that only those raised by this click are counted.
        env.boites.vider();
        f->cmdTransf->click();
    }
};

// --- The copy ----------------------------------------------------------------------

TEST_F(TransfertDas, ToutesLesLignesDeLaCampagneVontDansLaPrincipale)
{
    // The destination's principal is not the first header its query returns.
    entete(Employeur, 2020, 2, 5000, 1);
    entete(Employeur, 2020, 1, 7000, 2);
    const QStringList source = lignesDe(2019);
    const QString totaux = rangees(env, "select sum_calc, total_calc from entete_das where annee = 2020").join(';');

    const ResultatTransfert r = transferer(2019, 2020);
    // ASSERT stops the test at a refused copy and prints the database error instead of comparing
    // lines that were never written.
    ASSERT_EQ(r.issue, ResultatTransfert::Transfere) << r.erreur.toStdString();
    // 4 = three principal lines plus one complementary line of Employeur in 2019; the other
    // employer's line is not counted.
    EXPECT_EQ(r.lignesCopiees, 4);
    QStringList attendues;
    for (QString l : source) {
        QStringList champs = l.split('|');
        champs[3] = QStringLiteral("1");   // type_das
        attendues << champs.join('|');
    }
    EXPECT_EQ(lignesDe(2020), attendues);
    // The employee without number keeps cpt_z 3, and its NULL date is copied as NULL (the empty
    // field between J and E).
    EXPECT_EQ(lignesDe(2020).value(1), q("000000000000|3|12345678|1|90000|210|J||E"));
    // The source, the other employer and the headers stay as they were.
    EXPECT_EQ(lignesDe(2019), source);
    // 9 = the 5 rows of SetUp plus the 4 copies.
    EXPECT_EQ(nombreLignes(), 9);
    EXPECT_EQ(rangees(env, "select sum_calc, total_calc from entete_das where annee = 2020").join(';'), totaux);
}

TEST_F(TransfertDas, DestinationSansPrincipaleOuDejaServie)
{
    // Each case's headers and lines stay in place for the cases after it. Destinations move from
    // 2020 to 2021, so the complementaries created for 2020 do not affect the 2021 cases.
    struct Cas {
        const char* nom;
        std::function<void()> preparer;
        int destination;
        ResultatTransfert::Issue issue;
    };
    // The other employer's 2021 principal still gives EnteteAbsente: headers count only for the
    // employer being transferred. In the last case, a single line in a complementary is enough to
    // refuse.
    const Cas cas[] = {
        {"aucune entête", [] {}, 2020, ResultatTransfert::EnteteAbsente},
        {"complémentaires seules", [&] {
             entete(Employeur, 2020, 2);
             entete(Employeur, 2020, 3);
         },
         2020, ResultatTransfert::PrincipaleAbsente},
        {"entête d'un autre employeur", [&] { entete(QStringLiteral("87654321"), 2021, 1); }, 2021,
         ResultatTransfert::EnteteAbsente},
        {"lignes dans une complémentaire", [&] {
             entete(Employeur, 2021, 1);
             entete(Employeur, 2021, 2);
             ligne(QStringLiteral("700000000011"), Employeur, 2021, 2, 100);
         },
         2021, ResultatTransfert::LignesExistantes},
    };
    for (const Cas& c : cas) {
        c.preparer();
        const qint64 avant = nombreLignes();
        const ResultatTransfert r = transferer(2019, c.destination);
        EXPECT_EQ(r.issue, c.issue) << c.nom;
        EXPECT_EQ(r.lignesCopiees, 0) << c.nom;
        EXPECT_EQ(nombreLignes(), avant) << c.nom;
        // Every refusal happens without leaving a transaction open on the connection.
        EXPECT_FALSE(p()->cn.enTransaction()) << c.nom;
    }
}

TEST_F(TransfertDas, UnSalarieDansDeuxDasDeLaSourceEstRefuse)
{
    // The employee without number and the employee 801234567890 have lines in
    // the principal and in the complementary.
    ligneComplete(QStringLiteral("801234567890"), 1, 2, 500, QString(), QStringLiteral("E"));
    // Now 801234567890 and the employee with cpt_z 3 each have lines in types 1 and 2. The
    // employee with cpt_z 4 has a line only in type 2, so it is not reported. The same holds for
    // 700000000011.
    ligneComplete(QStringLiteral("000000000000"), 3, 2, 500, QString(), QStringLiteral("E"));
    // Another employee without number has a counter of his own.
    ligneComplete(QStringLiteral("000000000000"), 4, 2, 500, QString(), QStringLiteral("E"));
    entete(Employeur, 2020, 1);
    const qint64 avant = nombreLignes();
    const ResultatTransfert r = transferer(2019, 2020);
    EXPECT_EQ(r.issue, ResultatTransfert::SalariesEnDouble);
    // An employee without number is named with its counter, "000000000000 (cpt_z 3)"; one with a
    // number is named by the number alone. The list follows the order shown.
    EXPECT_EQ(r.salariesEnDouble, QStringList({q("801234567890"), q("000000000000 (cpt_z 3)")}));
    EXPECT_EQ(nombreLignes(), avant);
}

TEST_F(TransfertDas, UneLigneRefuseeNeLaisseRien)
{
    entete(Employeur, 2020, 1);
    // The database refuses the copy of the third line.
    env.executer("create trigger refus before insert on ligne_das when new.annee = 2020 "
                 "and new.num_salarie = '651111111122' begin select raise(abort, 'copie refusée'); end");
    const qint64 avant = nombreLignes();
    const ResultatTransfert r = transferer(2019, 2020);
    EXPECT_EQ(r.issue, ResultatTransfert::Echec);
    // ligneEnEchec counts from 1 in the source order, so the third line gives 3.
    EXPECT_EQ(r.ligneEnEchec, 3);
    EXPECT_EQ(r.salarieEnEchec, q("651111111122"));
    EXPECT_TRUE(r.erreur.contains(q("copie refusée"))) << r.erreur.toStdString();
    // The two inserts that succeeded are rolled back: nothing is counted as copied and 2020 stays
    // empty.
    EXPECT_EQ(r.lignesCopiees, 0);
    EXPECT_EQ(nombreLignes(), avant);
    EXPECT_TRUE(lignesDe(2020).isEmpty());
    EXPECT_FALSE(p()->cn.enTransaction());
}

// --- The window -----------------------------------------------------------------------

TEST_F(TransfertDas, OuvertureParLeMenu)
{
    frmexpdas* f = ouvrirFenetre();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisibleTo(env.principale()));
    EXPECT_EQ(f->windowTitle(), q("Transfert Lignes DAS"));
    EXPECT_FALSE(actif(env, "wTransfLgDas"));
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_EQ(textes(f->cmbannee), QStringList({q("2021"), q("2020"), q("2019")}));
    EXPECT_EQ(textes(f->CmbAnneeDest), textes(f->cmbannee));
    EXPECT_EQ(textes(f->cmbemp).size(), 2);
    for (QComboBox* l : {f->cmbemp, f->cmbannee, f->CmbAnneeDest})
        EXPECT_EQ(l->currentIndex(), -1) << l->objectName().toStdString();
    EXPECT_EQ(f->cmbemp->toolTip(), q("Sélectionnez un numéro d'employeur"));
    EXPECT_EQ(f->CmbAnneeDest->toolTip(), q("Sélectionnez une année"));
    EXPECT_TRUE(f->cmbemp->isEnabled());
    EXPECT_TRUE(f->cmbannee->isEnabled());
    // The destination and the transfer button are locked until lines are shown.
    EXPECT_FALSE(f->CmbAnneeDest->isEnabled());
    EXPECT_FALSE(f->CmdAfficher->isEnabled());
    EXPECT_FALSE(f->cmdTransf->isEnabled());
    EXPECT_EQ(f->CmdAfficher->text(), q("Afficher détail DAS"));
    EXPECT_EQ(f->Command1->text(), q("Fermer"));
    EXPECT_EQ(f->findChild<QGroupBox*>("Frame1")->title(), q("Veuillez introduire l'année et votre numéro employeur SVP ..."));
    EXPECT_EQ(f->findChild<QGroupBox*>("Frame2")->title(), q("Lignes Das"));

    // Both choices are needed to show the lines.
    f->cmbemp->setCurrentIndex(0);
    EXPECT_FALSE(f->CmdAfficher->isEnabled());
    f->cmbannee->setCurrentIndex(0);
    EXPECT_TRUE(f->CmdAfficher->isEnabled());

    f->Command1->click();
    // Events are processed before checking, since the closed window is only seen as gone after
    // that.
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(frmexpdas::ouverte(), nullptr);
    EXPECT_TRUE(actif(env, "wTransfLgDas"));
}

TEST(TransfertDasSansEmployeur, LaFenetreSOuvreSansEmployeurEtLeDit)
{
    // A bare environment without the fixture: one campaign and no employer. relireJeux comes after
    // the insert so the window lists 2019.
    EnvironnementTest env;
    env.executer("insert into annee (annee, compagne) values (2019, 'c')");
    env.relireJeux();
    env.principale()->entree("wTransfLgDas")->trigger();
    frmexpdas* f = frmexpdas::ouverte();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisibleTo(env.principale()));
    // The window still opens, but it shows a single exclamation box saying the employer table is
    // empty.
    EXPECT_EQ(env.boites.textes(), QStringList{q("table employeur vide !!!!, opération non autorisée ")});
    EXPECT_EQ(env.boites.derniere().style, int(IconeExclamation));
    EXPECT_EQ(textes(f->cmbannee), QStringList{q("2019")});
    EXPECT_EQ(f->cmbemp->count(), 0);
}

TEST_F(TransfertDas, AfficherPuisAnnuler)
{
    frmexpdas* f = ouvrirFenetre();
    afficher(f, Employeur, QStringLiteral("2019"));
    // Four rows: every 2019 line of Employeur in both DAS; the other employer's line is not shown.
    EXPECT_EQ(f->DataGrid2->model()->rowCount(), 4);
    EXPECT_EQ(f->Command1->text(), q("Annuler"));
    EXPECT_TRUE(f->cmdTransf->isEnabled());
    EXPECT_TRUE(f->CmbAnneeDest->isEnabled());
    // Once lines are shown, the source choice is locked and the close button becomes Annuler.
    EXPECT_FALSE(f->cmbemp->isEnabled());
    EXPECT_FALSE(f->cmbannee->isEnabled());
    EXPECT_FALSE(f->CmdAfficher->isEnabled());
    // The window's own record set, not the shared one.
    EXPECT_EQ(f->DataGrid2->jeu(), f->lignes());

    f->CmbAnneeDest->setCurrentIndex(0);
    // Annuler clears the grid and the destination but keeps the employer and year, so Afficher can
    // be clicked again at once.
    f->Command1->click();
    EXPECT_EQ(f->Command1->text(), q("Fermer"));
    EXPECT_EQ(f->DataGrid2->model()->rowCount(), 0);
    EXPECT_EQ(f->CmbAnneeDest->currentIndex(), -1);
    EXPECT_FALSE(f->CmbAnneeDest->isEnabled());
    EXPECT_FALSE(f->cmdTransf->isEnabled());
    EXPECT_TRUE(f->CmdAfficher->isEnabled());
    EXPECT_EQ(f->cmbemp->currentText(), Employeur);
    EXPECT_EQ(f->cmbannee->currentText(), q("2019"));

    // A campaign without lines: nothing to transfer, the choices stay open.
    afficher(f, Employeur, QStringLiteral("2021"));
    EXPECT_EQ(f->DataGrid2->model()->rowCount(), 0);
    EXPECT_EQ(f->Command1->text(), q("Annuler"));
    EXPECT_FALSE(f->cmdTransf->isEnabled());
    EXPECT_FALSE(f->CmbAnneeDest->isEnabled());
    EXPECT_TRUE(f->cmbemp->isEnabled());
    EXPECT_TRUE(f->cmbannee->isEnabled());
    EXPECT_TRUE(f->CmdAfficher->isEnabled());
}

// Escape, pressed in the window through the main window, does what its
// close button does at that moment: "Annuler" once the lines are shown (back
// to the choice, the window open), then "Fermer".
TEST_F(TransfertDas, EchapFaitCeQueFaitLeBoutonDeFermeture)
{
    // The main window is shown and activated, and the grid takes focus, so Escape reaches the
    // window through the main window's keyboard handling.
    p()->show();
    frmexpdas* f = ouvrirFenetre();
    afficher(f, Employeur, QStringLiteral("2019"));
    activer(p());
    f->DataGrid2->setFocus();
    ASSERT_TRUE(f->DataGrid2->hasFocus());
    // First Escape acts as Annuler: the window stays open, back to the choice.
    frapper(Qt::Key_Escape);
    EXPECT_EQ(frmexpdas::ouverte(), f);
    EXPECT_EQ(f->Command1->text(), q("Fermer"));
    EXPECT_EQ(f->DataGrid2->model()->rowCount(), 0);

    frapper(Qt::Key_Escape);
    EXPECT_EQ(frmexpdas::ouverte(), nullptr);
}

TEST_F(TransfertDas, RefusDeTransferer)
{
    // In 2020 the only header is a complementary; 2021 has a principal that already holds a line.
    // These give the third and fourth refusals.
    entete(Employeur, 2020, 2);
    entete(Employeur, 2021, 1);
    ligne(QStringLiteral("700000000011"), Employeur, 2021, 1, 100);
    frmexpdas* f = ouvrirFenetre();
    afficher(f, Employeur, QStringLiteral("2019"));
    struct Cas {
        const char* destination;
        QString texte;
        int style;
        QString titre;
    };
    // "" means no destination, and 2019 is the source itself. The check for existing lines alone
    // uses the title "Controle transfert".
    const Cas cas[] = {
        {"", q("Veuillez selectionner l'année de déstination SVP"), IconeInformation, TitreApplication},
        {"2019", q("Transfert impossible, l'année source doit être différente de la destination"), IconeExclamation,
         TitreApplication},
        {"2020", q("Erreur, Exportation données impossible, entête das de la campage  :  2020,   non principale !!"),
         IconeExclamation, TitreApplication},
        {"2021", q(" Existence de Lignes DAS  pour cette campagne, transfert non effectué !"), IconeExclamation,
         q("Controle transfert")},
    };
    const qint64 avant = nombreLignes();
    for (const Cas& c : cas) {
        transfererVers(f, QString::fromUtf8(c.destination));
        // Each refused attempt raises exactly one box, and the program keeps running with the
        // transfer button enabled.
        ASSERT_EQ(env.boites.boites().size(), 1) << c.destination;
        EXPECT_EQ(env.boites.derniere().texte, c.texte) << c.destination;
        EXPECT_EQ(env.boites.derniere().style, c.style) << c.destination;
        EXPECT_EQ(env.boites.derniere().titre, c.titre) << c.destination;
        // The state stays: another destination may be tried.
        EXPECT_TRUE(f->cmdTransf->isEnabled()) << c.destination;
        EXPECT_FALSE(p()->estTerminee()) << c.destination;
    }
    // With no 2020 header left, the same destination now gets the message asking to record the
    // header first.
    env.executer("delete from entete_das where annee = 2020");
    transfererVers(f, QStringLiteral("2020"));
    EXPECT_EQ(env.boites.textes(), QStringList{q("Veuillez enregistrer l'entête DAS en premier, avant d'effectuer le "
                                                 "transfert des écritures !")});
    EXPECT_EQ(nombreLignes(), avant);
}

TEST_F(TransfertDas, RefusDesSalariesEnDouble)
{
    // 651111111122 now has lines in both the 2019 principal and complementary, so the copy is
    // refused. The box lists it after a CRLF.
    ligneComplete(QStringLiteral("651111111122"), 1, 2, 500, QString(), QStringLiteral("E"));
    entete(Employeur, 2020, 1);
    frmexpdas* f = ouvrirFenetre();
    afficher(f, Employeur, QStringLiteral("2019"));
    transfererVers(f, QStringLiteral("2020"));
    ASSERT_EQ(env.boites.boites().size(), 1);
    EXPECT_EQ(env.boites.derniere().texte,
              q("Transfert non effectué : la DAS principale n'admet qu'une ligne par salarié, et ces salariés ont des "
                "lignes dans plusieurs DAS de la campagne source :\r\n651111111122"));
    EXPECT_EQ(env.boites.derniere().titre, q("Controle transfert"));
    EXPECT_TRUE(lignesDe(2020).isEmpty());
}

TEST_F(TransfertDas, TransfertReussiTermineLeProgrammeBaseFermee)
{
    entete(Employeur, 2020, 1);
    p()->show();
    frmexpdas* f = ouvrirFenetre();
    afficher(f, Employeur, QStringLiteral("2019"));
    transfererVers(f, QStringLiteral("2020"));
    ASSERT_EQ(env.boites.textes(), QStringList{MessageReussite});
    EXPECT_EQ(env.boites.derniere().style, int(IconeInformation));
    // A successful transfer ends the program: it is marked terminated, its connection is closed,
    // the main window is hidden and the window is gone.
    EXPECT_TRUE(p()->estTerminee());
    EXPECT_FALSE(p()->cn.estOuverte());
    EXPECT_FALSE(p()->isVisible());
    EXPECT_EQ(frmexpdas::ouverte(), nullptr);
    EXPECT_EQ(lignesDe(2020).size(), 4);
}

// A copy the database refuses leaves the program running and the database as
// it was; the box's second line is a sentence naming the line and its
// employee, the database's reason following as a clause. On a full database
// the first line is refused.
TEST_F(TransfertDas, TransfertEchoueLaisseLeProgrammeEtLaBase)
{
    // Each case must end with no line copied and with the window still open on the same instance.
    struct Cas {
        const char* nom;
        bool basePleine;   // else a trigger refuses the employee without SS number
        const char* ligne;
    };
    const Cas cas[] = {
        {"valeur refusée", false,
         "Ligne 2 (salarié 000000000000 (cpt_z 3)) : la base de données refuse cette valeur : copie refusée."},
        {"base pleine", true,
         "Ligne 1 (salarié 801234567890) : la base de données %1 ne peut plus grandir : le disque est plein."},
    };
    entete(Employeur, 2020, 1);
    frmexpdas* f = ouvrirFenetre();
    // The full-database case runs last, because that state is not undone. The trigger case drops
    // its trigger and returns to the choice first.
    for (const Cas& c : cas) {
        if (c.basePleine) {
            ASSERT_TRUE(pleineDesLaPremiereLigne(p()->cn, "ligne_das"));
        } else {
            ASSERT_TRUE(env.executer("create trigger refus before insert on ligne_das when new.annee = 2020 "
                                     "and new.num_salarie = '000000000000' "
                                     "begin select raise(abort, 'copie refusée'); end"));
        }
        afficher(f, Employeur, QStringLiteral("2019"));
        transfererVers(f, QStringLiteral("2020"));
        EXPECT_EQ(env.boites.textes(), QStringList{q("Transfert non effectué, aucune ligne n'a été copiée.\r\n")
                                                   + q(c.ligne).arg(env.chemin("Data/das.db"))})
            << c.nom;
        EXPECT_EQ(env.boites.derniere().style, int(IconeExclamation)) << c.nom;
        EXPECT_FALSE(p()->estTerminee()) << c.nom;
        EXPECT_TRUE(p()->cn.estOuverte()) << c.nom;
        EXPECT_EQ(frmexpdas::ouverte(), f) << c.nom;
        EXPECT_TRUE(lignesDe(2020).isEmpty()) << c.nom;
        if (!c.basePleine) {
            ASSERT_TRUE(env.executer("drop trigger refus"));
            // After display the source combos are locked, so Annuler is needed before afficher can
            // choose them again.
            f->Command1->click();   // "Annuler": back to the choice of the source
        }
    }
}

} // namespace
