/*
 * Drives the bank reference windows through EnvironnementTest: the list Frm_BNQ opened from the
 * main window's "wbnq" action, the add dialog add_bnq and the modify dialog mod_bnq, each reached
 * by clicking buttons found by object name. Each test reads the outcome back from the Banque
 * table, the boxes recorded in env.boites, the focused control and the main window's rsBanque
 * record set. The fixture's helpers build on each other: modifierLigne opens the list when needed,
 * clicks a grid row and then "Command1". Validation cases run from tables, so each case checks its
 * message, icon and focus in the order the dialogs test their fields.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "AideFenetresReference.h"
#include "core/FenetreReference.h"
#include "core/Frm_BNQ.h"
#include "core/add_bnq.h"
#include "core/mod_bnq.h"
#include "support/BaseTenue.h"

using namespace reference;

namespace {

// kCode is used for both the add and the modify dialogs: both report a code that is not on three
// positions with this same text, leading blank included.
const QString kCode = QStringLiteral(" le code de la banque doit être sur 3 positions");
// The modify dialog shows this when the bank it was filled from no longer exists or nothing was
// filled, and then closes without writing (see the last tests).
const QString kAucun = QStringLiteral("Aucun Elément à Modifier");

// The environment's bank table holds 001 (BNA) and 007 (CCP).
class Banques : public ::testing::Test {
protected:
    // Opens the list through the main window's action, as a user would, and finds it by object
    // name; the action stays greyed while the list is open.
    Frm_BNQ* liste()
    {
        env.principale()->entree("wbnq")->trigger();
        Frm_BNQ* l = env.fenetre<Frm_BNQ>("Frm_BNQ");
        EXPECT_NE(l, nullptr);
        return l;
    }
    // Reads the grid of whichever list is open at the time of the call, so it stays valid after
    // the list is closed and reopened; it fails the test when no list is open.
    GrilleDonnees* grille() { return controle<GrilleDonnees>(Frm_BNQ::ouverte(), "DataGrid1"); }
    // The code goes through ChampMasque::definirTexte, so the mask decides what is shown; an empty
    // code field reads "___".
    void saisir(QWidget* d, const QString& code, const QString& abreviation, const QString& libelle)
    {
        controle<ChampMasque>(d, "CodeBnq")->definirTexte(code);
        controle<QLineEdit>(d, "AbreviatBnq")->setText(abreviation);
        controle<QLineEdit>(d, "LibelleBnq")->setText(libelle);
    }
    // Returns the dialog through its static accessor, so a null result means the click opened no
    // add dialog.
    add_bnq* ouvrirAjout()
    {
        cliquer(liste(), "ajouterBtn");
        return add_bnq::ouvert();
    }
    // Reuses a list that is already open so that its sort and current row are kept; the row is
    // 0-based in the grid's current order.
    mod_bnq* modifierLigne(int ligne)
    {
        if (!Frm_BNQ::ouverte())
            liste();
        grille()->cliquerLigne(ligne);
        cliquer(Frm_BNQ::ouverte(), "Command1");
        return mod_bnq::ouvert();
    }
    // Ordered by code so the comparisons don't depend on the list's sort: 001 then 007 in the
    // initial table.
    QStringList banques() { return rangees(env, "select Code, Abreviat, Libelle from Banque order by Code"); }
    // The main window's bank record set, whose current row follows the list's selection and sort,
    // as the later checks of rs()->texte("Code") show.
    JeuEnregistrements* rs() { return env.principale()->rsBanque; }

    // gtest builds a new fixture for each test, so each test starts with the two banks described
    // above.
    EnvironnementTest env;
};

TEST_F(Banques, LaListeGriseSonEntreeJusquASaFermeture)
{
    Frm_BNQ* l = liste();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->windowTitle(), "BANQUES");
    EXPECT_FALSE(actif(env, "wbnq"));
    EXPECT_TRUE(controle<QPushButton>(l, "Command1")->isEnabled());
    EXPECT_EQ(grille()->champs(), QStringList({"Code", "Abreviat", "Libelle"}));
    cliquer(l, "cmdclose");
    // The list is deleted, and the action enabled again, only once pending events are processed.
    env.traiterEvenements();
    EXPECT_EQ(Frm_BNQ::ouverte(), nullptr);
    EXPECT_TRUE(actif(env, "wbnq"));
}

TEST_F(Banques, TableVideLaPremiereBanqueActiveModifierEtSupprimer)
{
    env.executer("delete from Banque");
    // The record sets are reloaded after direct SQL, so the list opens on the emptied table; with
    // no row, Modifier and Supprimer stay greyed until an add enables them.
    env.relireJeux();
    Frm_BNQ* l = liste();
    EXPECT_FALSE(controle<QPushButton>(l, "Command1")->isEnabled());
    EXPECT_FALSE(controle<QPushButton>(l, "suppBtn")->isEnabled());
    cliquer(l, "ajouterBtn");
    add_bnq* d = add_bnq::ouvert();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Ajout d'une  Banque");
    EXPECT_EQ(controle<ChampMasque>(d, "CodeBnq")->texte(), "___");
    saisir(d, "010", "CPA", "Crédit Populaire d'Algérie");
    // Command1 creates the bank; on success there is one information box, the dialog closes and
    // the list's buttons are enabled.
    cliquer(d, "Command1");
    EXPECT_EQ(env.boites.textes(), QStringList({"Banque ajoutée avec succès!"}));
    EXPECT_EQ(env.boites.derniere().icone(), IconeInformation);
    EXPECT_EQ(banques(), QStringList({"010|CPA|Crédit Populaire d'Algérie"}));
    EXPECT_EQ(add_bnq::ouvert(), nullptr);
    EXPECT_TRUE(controle<QPushButton>(l, "Command1")->isEnabled());
    EXPECT_TRUE(controle<QPushButton>(l, "suppBtn")->isEnabled());
}

// Enabling the list's buttons after an add brings back a list closed
// meanwhile, as the employer dialog does.
TEST_F(Banques, UnAjoutRouvreLaListeFermee)
{
    add_bnq* d = ouvrirAjout();
    ASSERT_NE(d, nullptr);
    // The list is closed while its add dialog stays open; the add then brings the list back and
    // greys the action again, and the table holds 001, 007 and 010.
    cliquer(Frm_BNQ::ouverte(), "cmdclose");
    env.traiterEvenements();
    ASSERT_EQ(Frm_BNQ::ouverte(), nullptr);
    EXPECT_TRUE(actif(env, "wbnq"));
    ASSERT_EQ(add_bnq::ouvert(), d);
    saisir(d, "010", "CPA", "Crédit Populaire d'Algérie");
    cliquer(d, "Command1");
    EXPECT_EQ(env.boites.textes(), QStringList({"Banque ajoutée avec succès!"}));
    ASSERT_NE(Frm_BNQ::ouverte(), nullptr);
    EXPECT_FALSE(actif(env, "wbnq"));
    EXPECT_TRUE(controle<QPushButton>(Frm_BNQ::ouverte(), "Command1")->isEnabled());
    EXPECT_EQ(banques().size(), 3);
}

// One refused add: the values entered, the single expected box text, and the control expected to
// hold focus afterwards; nullptr means focus stays on Command2.
struct CasCreer {
    const char* nom;
    QString code, abreviation, libelle;
    QString message;
    const char* focus;
};

TEST_F(Banques, CreerControleDansSonOrdre)
{
    // The order matters: the code's length is checked before its uniqueness and before the other
    // fields, so "00" with empty fields still gets kCode, and a duplicate code moves no focus.
    const CasCreer cas[] = {
        {"code vide", "", "X", "Y", kCode, "CodeBnq"},
        {"code de deux chiffres", "01", "X", "Y", kCode, "CodeBnq"},
        {"code avant unicité", "00", "", "", kCode, "CodeBnq"},
        {"code existant", "007", "", "", "cette banque existe déja!", nullptr},
        {"abréviation en blancs", "020", "   ", "", "Veuillez saisir l'abréviation de la Banque SVP", "AbreviatBnq"},
        {"désignation vide", "020", "X", " ", "Veuillez saisir la désignation SVP", "LibelleBnq"},
    };
    add_bnq* d = ouvrirAjout();
    ASSERT_NE(d, nullptr);
    for (const CasCreer& c : cas) {
        saisir(d, c.code, c.abreviation, c.libelle);
        // Parking focus on Command2 before each click lets the test tell a check that focuses its
        // field from one that leaves focus where it was.
        controle<QPushButton>(d, "Command2")->setFocus();
        env.boites.vider();
        cliquer(d, "Command1");
        EXPECT_EQ(env.boites.textes(), QStringList({c.message})) << c.nom;
        EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation) << c.nom;
        EXPECT_EQ(d->focusWidget() ? d->focusWidget()->objectName() : QString(), QString(c.focus ? c.focus : "Command2"))
            << c.nom;
        // Each refusal leaves the two initial banks unchanged.
        EXPECT_EQ(banques().size(), 2) << c.nom;
    }
    // The existing bank is the list's current row after the refusal.
    saisir(d, "007", "X", "Y");
    // Refusing the duplicate 007 also moves the record set onto that bank.
    cliquer(d, "Command1");
    EXPECT_EQ(rs()->texte("Code"), "007");
    // A refused abbreviation is emptied in its field.
    saisir(d, "020", "   ", "Y");
    cliquer(d, "Command1");
    // A refused abbreviation made only of blanks is emptied.
    EXPECT_EQ(controle<QLineEdit>(d, "AbreviatBnq")->text(), "");
}

TEST_F(Banques, AbreviationEtDesignationStockeesSurUneLigneEtCoupees)
{
    add_bnq* d = ouvrirAjout();
    // A designation padded to 50 characters is stored whole, while the 16-character abbreviation
    // "BADR RURAL ALGER" is stored as its first 10 characters, "BADR RURAL".
    const QString cinquante = QString("Banque de l'Agriculture et du Développement Rural").leftJustified(50, '.');
    saisir(d, "003", "BADR RURAL ALGER", cinquante);
    cliquer(d, "Command1");
    EXPECT_EQ(env.valeur("select Abreviat from Banque where Code = '003'").toString(), "BADR RURAL");
    EXPECT_EQ(env.valeur("select Libelle from Banque where Code = '003'").toString(), cinquante);

    d = ouvrirAjout();
    saisir(d, "004", "", "");
    // Text pasted with line breaks.
    controle<QLineEdit>(d, "AbreviatBnq")->setText("BEA\r\nALG");
    controle<QLineEdit>(d, "LibelleBnq")->setText("Banque\rExtérieure\nd'Algérie");
    cliquer(d, "Command1");
    // Each line break, with "\r\n" counted as one, becomes a single space, so both stored texts
    // fit on one line.
    EXPECT_EQ(env.lignes("select Abreviat, Libelle from Banque where Code = '004'"),
              QList<QStringList>({{"BEA ALG", "Banque Extérieure d'Algérie"}}));
}

TEST_F(Banques, ModifierGardeSonCodeOuEnChangeSansPrendreCeluiDUneAutre)
{
    mod_bnq* d = modifierLigne(0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Mise à jour Banque");
    EXPECT_EQ(controle<ChampMasque>(d, "CodeBnq")->texte(), "001");
    EXPECT_EQ(controle<QLineEdit>(d, "AbreviatBnq")->text(), "BNA");

    // Taking another bank's code is refused on each click, with one box per click, and the record
    // set stays on 001.
    controle<ChampMasque>(d, "CodeBnq")->definirTexte("007");
    cliquer(d, "OKButton");
    cliquer(d, "OKButton");
    EXPECT_EQ(env.boites.textes(), QStringList({"Cette Banque Existe Déja!", "Cette Banque Existe Déja!"}));
    EXPECT_EQ(rs()->texte("Code"), "001");

    env.boites.vider();
    controle<ChampMasque>(d, "CodeBnq")->definirTexte("12");
    cliquer(d, "OKButton");
    EXPECT_EQ(env.boites.textes(), QStringList({kCode}));

    env.boites.vider();
    // Keeping the bank's own code is not taken as a duplicate: the save shows no box, closes the
    // dialog and writes the new designation.
    controle<ChampMasque>(d, "CodeBnq")->definirTexte("001");
    controle<QLineEdit>(d, "LibelleBnq")->setText("Banque Nationale");
    cliquer(d, "OKButton");
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_EQ(mod_bnq::ouvert(), nullptr);
    EXPECT_EQ(banques(), QStringList({"001|BNA|Banque Nationale", "007|CCP|Algérie Poste"}));

    d = modifierLigne(1);
    // A code no other bank uses replaces the old one, and the other columns keep their values.
    controle<ChampMasque>(d, "CodeBnq")->definirTexte("008");
    cliquer(d, "OKButton");
    EXPECT_EQ(banques(), QStringList({"001|BNA|Banque Nationale", "008|CCP|Algérie Poste"}));
}

// Like CasCreer, for the modify dialog, whose messages are worded differently from the add
// dialog's; the code is left as it was filled.
struct CasEnregistrer {
    const char* nom;
    QString abreviation, libelle, message;
    const char* focus;
};

TEST_F(Banques, EnregistrerControleDansSonOrdre)
{
    // The abbreviation is checked before the designation, and a designation of blanks only counts
    // as empty.
    const CasEnregistrer cas[] = {
        {"abréviation vide", "", "", "Veuillez Saisir l'abreviation SVP!!!", "AbreviatBnq"},
        {"désignation vide", "BNA", "  ", "Veuillez Saisir la dsignation SVP!!!", "LibelleBnq"},
    };
    mod_bnq* d = modifierLigne(0);
    for (const CasEnregistrer& c : cas) {
        controle<QLineEdit>(d, "AbreviatBnq")->setText(c.abreviation);
        controle<QLineEdit>(d, "LibelleBnq")->setText(c.libelle);
        env.boites.vider();
        cliquer(d, "OKButton");
        EXPECT_EQ(env.boites.textes(), QStringList({c.message})) << c.nom;
        EXPECT_EQ(d->focusWidget() ? d->focusWidget()->objectName() : QString(), QString(c.focus)) << c.nom;
    }
    // A code still showing an empty place.
    controle<ChampMasque>(d, "CodeBnq")->definirTexte("0 1");
    controle<QLineEdit>(d, "AbreviatBnq")->setText("X");
    controle<QLineEdit>(d, "LibelleBnq")->setText("Y");
    env.boites.vider();
    cliquer(d, "OKButton");
    // "0 1" has three characters but shows an empty place, so it still gets kCode, and neither
    // bank is changed.
    EXPECT_EQ(env.boites.textes(), QStringList({kCode}));
    EXPECT_EQ(banques(), QStringList({"001|BNA|Banque Nationale d'Algérie", "007|CCP|Algérie Poste"}));
}

TEST_F(Banques, EnregistrerEcritDansLaBanqueRemplieMemeSiLaListeABouge)
{
    mod_bnq* d = modifierLigne(1);
    controle<QLineEdit>(d, "AbreviatBnq")->setText("POSTE");
    grille()->cliquerEntete(2);   // by designation: CCP first, BNA second
    grille()->cliquerLigne(1);
    // The save writes to the bank the dialog was filled from (007), not to the row that is current
    // after the re-sort and the click.
    cliquer(d, "OKButton");
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_EQ(banques(), QStringList({"001|BNA|Banque Nationale d'Algérie", "007|POSTE|Algérie Poste"}));
}

TEST_F(Banques, EnregistrerApresLaSuppressionDeLaBanqueRemplie)
{
    mod_bnq* d = modifierLigne(0);
    env.boites.repondre(RepOui);
    // Deleting the bank shown in the dialog, confirmed with RepOui, makes a later save report
    // kAucun and close the dialog without writing.
    cliquer(Frm_BNQ::ouverte(), "suppBtn");
    env.boites.vider();
    cliquer(d, "OKButton");
    EXPECT_EQ(env.boites.textes(), QStringList({kAucun}));
    EXPECT_EQ(mod_bnq::ouvert(), nullptr);
    EXPECT_EQ(banques(), QStringList({"007|CCP|Algérie Poste"}));
}

TEST_F(Banques, DoubleClicRemplitSansLesBlancsEtRemplitDeNouveau)
{
    env.executer("insert into Banque (Code, Abreviat, Libelle) values ('100', '  AB  ', ' Banque AB ')");
    env.relireJeux();
    liste();
    // Row 2 is the inserted bank 100, after 001 and 007; the double click fills the dialog with
    // the blanks read from the table trimmed.
    grille()->doubleCliquerLigne(2);
    mod_bnq* d = mod_bnq::ouvert();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(controle<ChampMasque>(d, "CodeBnq")->texte(), "100");
    EXPECT_EQ(controle<QLineEdit>(d, "AbreviatBnq")->text(), "AB");
    EXPECT_EQ(controle<QLineEdit>(d, "LibelleBnq")->text(), "Banque AB");
    // A second double click refills the dialog that is already open instead of opening another
    // one.
    grille()->doubleCliquerLigne(1);
    EXPECT_EQ(mod_bnq::ouvert(), d);
    EXPECT_EQ(controle<ChampMasque>(d, "CodeBnq")->texte(), "007");
    // "Modifier" copies the values as read, blanks included.
    grille()->cliquerLigne(2);
    cliquer(Frm_BNQ::ouverte(), "Command1");
    EXPECT_EQ(controle<QLineEdit>(d, "AbreviatBnq")->text(), "  AB  ");
}

TEST_F(Banques, DoubleClicSurUneListeVideMontreLeDialogueVide)
{
    env.executer("delete from Banque");
    env.relireJeux();
    // The window is shown first so that the real mouse double click reaches the grid's viewport.
    montrer(env);
    liste();
    // A double click on the empty list still opens the dialog, with a code of three blanks and an
    // empty abbreviation; saving it reports kAucun and closes it.
    QTest::mouseDClick(grille()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    mod_bnq* d = mod_bnq::ouvert();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(controle<ChampMasque>(d, "CodeBnq")->texte(), "   ");
    EXPECT_EQ(controle<QLineEdit>(d, "AbreviatBnq")->text(), "");
    cliquer(d, "OKButton");
    EXPECT_EQ(env.boites.textes(), QStringList({kAucun}));
    EXPECT_EQ(mod_bnq::ouvert(), nullptr);
}

TEST_F(Banques, SupprimerApresConfirmation)
{
    liste();
    grille()->cliquerLigne(0);
    // The confirmation has yes and no buttons; RepNon cancels, and the table keeps both banks.
    env.boites.repondre(RepNon);
    cliquer(Frm_BNQ::ouverte(), "suppBtn");
    EXPECT_EQ(env.boites.derniere().texte, "confirmer la suppression?");
    EXPECT_EQ(env.boites.derniere().titre, "confirmation");
    EXPECT_EQ(env.boites.derniere().style, BoutonsOuiNon);
    EXPECT_EQ(banques().size(), 2);
    // Two yes answers are queued for two deletions: after the first, the record set moves to the
    // remaining bank 007 and deletion stays possible; after the second, both buttons are greyed.
    env.boites.repondre({RepOui, RepOui});
    cliquer(Frm_BNQ::ouverte(), "suppBtn");
    EXPECT_EQ(banques(), QStringList({"007|CCP|Algérie Poste"}));
    EXPECT_EQ(rs()->texte("Code"), "007");
    EXPECT_TRUE(controle<QPushButton>(Frm_BNQ::ouverte(), "suppBtn")->isEnabled());
    cliquer(Frm_BNQ::ouverte(), "suppBtn");
    EXPECT_TRUE(banques().isEmpty());
    EXPECT_FALSE(controle<QPushButton>(Frm_BNQ::ouverte(), "Command1")->isEnabled());
    EXPECT_FALSE(controle<QPushButton>(Frm_BNQ::ouverte(), "suppBtn")->isEnabled());
}

// Enter and the keypad's Enter press the focused button of a window shown in
// the main window, as Space does.
TEST_F(Banques, EntreeAppuieSurLeBoutonQuiALeFocus)
{
    montrer(env);
    auto* ajouter = controle<QPushButton>(liste(), "ajouterBtn");
    ajouter->setFocus();
    // Return on the focused add button opens the add dialog, as a click would.
    QTest::keyClick(ajouter, Qt::Key_Return);
    add_bnq* d = add_bnq::ouvert();
    ASSERT_NE(d, nullptr);

    saisir(d, "010", "CPA", "Crédit Populaire d'Algérie");
    auto* creer = controle<QPushButton>(d, "Command1");
    creer->setFocus();
    QTest::keyClick(creer, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(env.boites.textes(), QStringList({"Banque ajoutée avec succès!"}));
    EXPECT_EQ(banques().size(), 3);

    auto* fermer = controle<QPushButton>(Frm_BNQ::ouverte(), "cmdclose");
    fermer->setFocus();
    // The keypad's Enter is sent with Qt::KeypadModifier; on Fermer it closes the list, which is
    // deleted only once events are processed.
    QTest::keyClick(fermer, Qt::Key_Enter, Qt::KeypadModifier);
    env.traiterEvenements();
    EXPECT_EQ(Frm_BNQ::ouverte(), nullptr);
}

TEST_F(Banques, TriParDesignation)
{
    liste();
    grille()->cliquerEntete(2);
    // Clicking the third column's header re-queries the record set sorted by Libelle, so 007
    // ("Algérie Poste") comes before 001, while the grid keeps its columns.
    EXPECT_EQ(rs()->source(), "select * from banque order by Libelle");
    rs()->premier();
    EXPECT_EQ(rs()->texte("Code"), "007");
    EXPECT_EQ(grille()->champs(), QStringList({"Code", "Abreviat", "Libelle"}));
}

// Another program holds the database: an add, a sort and a delete are
// refused, each in one box that says so and names the file; the list keeps
// the banks it showed.
TEST_F(Banques, UneBaseTenueParUnAutreProgramme)
{
    liste();
    const QString base = env.chemin("Data/das.db");
    const QString verrou = QStringLiteral("La base de données %1 est verrouillée par un autre programme.").arg(base);
    BaseTenue autre(base);
    // The file stays held until liberer(); tenue() confirms that the hold was taken before any
    // step is tried.
    ASSERT_TRUE(autre.tenue());
    // definirAttenteVerrou bounds how long each step waits on the held file before the refusal is
    // shown.
    env.principale()->cn.definirAttenteVerrou(50);
    // After each step, the last box must be the lock message, and the record set and the grid must
    // still hold the two banks with 001 on top; the boxes are then cleared for the next step.
    auto garde = [&](const char* etape) {
        EXPECT_EQ(env.boites.textes().value(env.boites.textes().size() - 1), verrou) << etape;
        EXPECT_EQ(rs()->nombre(), 2) << etape;
        EXPECT_EQ(grille()->model()->rowCount(), 2) << etape;
        EXPECT_EQ(grille()->model()->index(0, 0).data().toString(), "001") << etape;
        env.traiterEvenements();
        env.boites.vider();
    };

    add_bnq* d = ouvrirAjout();
    ASSERT_NE(d, nullptr);
    saisir(d, "010", "CPA", "Crédit Populaire d'Algérie");
    cliquer(d, "Command1");
    garde("ajout");
    grille()->cliquerEntete(2);
    garde("tri");
    grille()->cliquerLigne(0);
    env.boites.repondre(RepOui);
    cliquer(Frm_BNQ::ouverte(), "suppBtn");
    garde("suppression");

    autre.liberer();
    // Once the file is released, the add dialog that stayed open creates the bank on a new click.
    cliquer(d, "Command1");
    EXPECT_EQ(env.boites.textes(), QStringList({"Banque ajoutée avec succès!"}));
    EXPECT_EQ(banques().size(), 3);
}

} // namespace

// The refusal of a leading blank that both add dialogs make when their code
// field is left; the masks let only digits in, so the rule is checked on a
// plain field.
TEST(FenetresReference, UnCodeQuiCommenceParUnBlancEstRefuse)
{
    // boites collects the boxes the check shows, read back through textes() for each case.
    ScriptBoites boites;
    ChampMasque champ;
    const struct {
        const char* texte;
        bool accepte;
    } cas[] = {{" 12", false}, {"  ", false}, {"1 2", true}, {"___", true}, {"", true}};
    for (const auto& c : cas) {
        boites.vider();
        champ.setText(QString::fromUtf8(c.texte));
        EXPECT_EQ(debutSansBlanc(&champ), c.accepte) << c.texte;
        EXPECT_EQ(boites.textes(),
                  c.accepte ? QStringList() : QStringList({"Veuillez à ne pas insérer de blancs au début "}))
            << c.texte;
    }
}
