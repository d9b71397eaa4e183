/*
 * Tests the employer list window (Frm_imp) and its add (add_emp) and modify (mod_emp) dialogs,
 * driven as a user would, from the main window's "wImp" entry through buttons, grid clicks and
 * typed fields found by object name. The fixture writes rows straight into the database and then
 * calls relireJeux so the main window's shared record sets, rsEmployeur among them, see them
 * before any window reads them. Each test then checks four things: which message boxes appear and
 * in what order, where the focus lands, what the employeur table holds, and where the list's
 * current row and sort stand. The menu entries are checked too: "wImp" stays greyed while the list
 * is open, and "wdas" needs at least one employer and one campaign. The modification tests start
 * from three employers with the list already open.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "AideFenetresReference.h"
#include "core/Frm_imp.h"
#include "core/Main1.h"
#include "core/add_emp.h"
#include "core/mod_emp.h"

using namespace reference;

namespace {

// Expected box texts, compared exactly. kTelAjout and kTelModif differ by one space before
// "format", because the add and the modify dialogs each carry their own wording.
const QString kSucces = QStringLiteral("Employeur ajouté avec succès!");
const QString kCleVide = QStringLiteral("Veuillez saisir la clé du numéro");
const QString kNumero = QStringLiteral("Veillez saisir un numéro correct SVP");
const QString kTelAjout = QStringLiteral(
    "Numéro de télephone incorrecte, exemple format (10 chiffres) : 0660112233 ou 0021445566");
const QString kTelModif = QStringLiteral(
    "Numéro de télephone incorrecte, exemple  format (10 chiffres) : 0660112233 ou 0021445566");
const QString kMail = QStringLiteral("Format E - Mail incorrecte");
const QString kExiste = QStringLiteral("cet employeur existe déja!");
const QString kRaison = QStringLiteral("Veuillez saisir la raison sociale SVP");
const QString kAdresse = QStringLiteral("Veuillez saisir une adresse SVP");
const QString kAucun = QStringLiteral("Aucun Elément à Modifier");

// Fixture shared by the add tests and, through ModificationEmployeur, the modify, delete and sort
// tests.
class Employeurs : public ::testing::Test {
protected:
    // Inserts through SQL, not through a dialog. tel and mail default to a null QVariant, so those
    // columns stay NULL; the modify dialog then shows them empty. relireJeux is required,
    // otherwise rsEmployeur and the grid would not list the new row.
    void inserer(const QString& num, const QString& rais, const QString& adr, const QVariant& tel = QVariant(),
                 const QVariant& mail = QVariant())
    {
        env.executer("insert into employeur (num_emp, rais_soc, adresse, tel, Mail) values (?, ?, ?, ?, ?)",
                     {num, rais, adr, tel, mail});
        env.relireJeux();
    }
    // A row in annee. With at least one employer it is what makes traitementDasPossible true, and
    // so what lets "wdas" be enabled.
    void creerCampagne(int annee)
    {
        env.executer("insert into annee (annee, compagne) values (?, ?)", {annee, QString("c")});
        env.relireJeux();
    }
    // Opens the list by triggering the menu action and finds it by object name. EXPECT_NE is used
    // because gtest allows ASSERT only in functions returning void, so callers that depend on the
    // window check the pointer again.
    Frm_imp* liste()
    {
        env.principale()->entree("wImp")->trigger();
        Frm_imp* l = env.fenetre<Frm_imp>("Frm_imp");
        EXPECT_NE(l, nullptr);
        return l;
    }
    // Goes through Frm_imp::ouverte() at each call, so it always reaches the list open at that
    // moment, including one reopened after a close.
    GrilleDonnees* grille() { return controle<GrilleDonnees>(Frm_imp::ouverte(), "DataGrid1"); }

    add_emp* ouvrirAjout()
    {
        cliquer(liste(), "ajouterBtn");
        return add_emp::ouvert();
    }
    // Sets all six fields on every call. The empty defaults for tel and mail therefore clear
    // whatever a previous case typed, so each loop case starts from known fields.
    void saisir(QWidget* d, const QString& num, const QString& cle, const QString& rais, const QString& adr,
                const QString& tel = {}, const QString& mail = {})
    {
        controle<ChampMasque>(d, "num_empmask")->definirTexte(num);
        controle<ChampMasque>(d, "clemask")->definirTexte(cle);
        controle<QPlainTextEdit>(d, "Rais_SocEdit")->setPlainText(rais);
        controle<QPlainTextEdit>(d, "AdresseEdit")->setPlainText(adr);
        controle<QLineEdit>(d, "telEdit")->setText(tel);
        controle<QLineEdit>(d, "mailEdit")->setText(mail);
    }
    // Counts rows in the table itself, independent of what the record set or the grid shows.
    int nombre() { return env.valeur("select count(*) from employeur").toInt(); }
    JeuEnregistrements* rs() { return env.principale()->rsEmployeur; }

    // Built with the fixture, so each test gets a fresh environment and database.
    EnvironnementTest env;
};

// Expected when the list is empty: Modify (Command1) and Delete are disabled, Add is enabled, and
// "wImp" is greyed while the list is open.
TEST_F(Employeurs, ListeVideLePremierEmployeurActiveModifierEtSupprimer)
{
    Frm_imp* l = liste();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->windowTitle(), "Employeur");
    EXPECT_FALSE(actif(env, "wImp"));
    EXPECT_FALSE(controle<QPushButton>(l, "Command1")->isEnabled());
    EXPECT_FALSE(controle<QPushButton>(l, "suppBtn")->isEnabled());
    EXPECT_TRUE(controle<QPushButton>(l, "ajouterBtn")->isEnabled());
    EXPECT_EQ(grille()->champs(), QStringList({"num_emp", "rais_soc", "adresse", "tel", "mail"}));

    cliquer(l, "ajouterBtn");
    add_emp* d = add_emp::ouvert();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Nouvelle affiliation");
    // The masks start with placeholders: eight underscores for the eight-digit number, two blanks
    // for the key.
    EXPECT_EQ(controle<ChampMasque>(d, "num_empmask")->texte(), "________");
    EXPECT_EQ(controle<ChampMasque>(d, "clemask")->texte(), "  ");

    // "47" is the key the dialog accepts for 12345678, so this entry passes every check.
    saisir(d, "12345678", "47", "SARL BATIR", "12 rue des Oliviers Alger");
    cliquer(d, "Command1");
    EXPECT_EQ(env.boites.textes(), QStringList({kSucces}));
    EXPECT_EQ(env.boites.derniere().icone(), IconeInformation);
    EXPECT_EQ(rangees(env, "select num_emp, rais_soc, adresse, tel, Mail from employeur"),
              QStringList({"12345678|SARL BATIR|12 rue des Oliviers Alger||"}));
    // A successful add closes the dialog and enables the list's Modify and Delete buttons.
    EXPECT_EQ(add_emp::ouvert(), nullptr);
    EXPECT_TRUE(controle<QPushButton>(l, "Command1")->isEnabled());
    EXPECT_TRUE(controle<QPushButton>(l, "suppBtn")->isEnabled());
    EXPECT_EQ(rs()->nombre(), 1);
    // No campaign yet: the DAS stay out of reach.
    EXPECT_FALSE(actif(env, "wdas"));
}

// The campaign exists first, so the first employer is what completes the condition for "wdas".
TEST_F(Employeurs, AvecUneCampagneLePremierEmployeurOuvreLesDas)
{
    creerCampagne(2020);
    EXPECT_FALSE(actif(env, "wdas"));
    add_emp* d = ouvrirAjout();
    saisir(d, "12345678", "47", "SARL BATIR", "Alger");
    cliquer(d, "Command1");
    EXPECT_EQ(nombre(), 1);
    EXPECT_TRUE(actif(env, "wdas"));
}

// nombreMessages counts every box shown by one click. Only the last box's text and icon are
// compared.
struct CasCreer {
    const char* nom;
    QString num, cle, rais, adr, tel, mail;
    QString dernierMessage;
    int nombreMessages;
    const char* focus;   // the control that gets the focus; nullptr: unchanged
};

// The cases trace the order of checks on add: empty key, then number against key, then telephone,
// then e-mail, then uniqueness, then company name, then address. Each check stops at its refusal
// and writes nothing.
TEST_F(Employeurs, CreerControleDansSonOrdreEtSArreteAuPremierRefus)
{
    // 11111111 exists; its key is 87.
    inserer("11111111", "EXISTANT", "Oran");
    // Confirms 87 is the right key for 11111111, so the existing-number cases get past the key
    // check and reach the later checks.
    ASSERT_EQ(CalculCle("11111111"), "87");
    const CasCreer cas[] = {
        {"clé vide, numéro vide", "", "", "", "", "", "", kCleVide, 1, "clemask"},
        {"clé vide, numéro juste", "12345678", "", "A", "B", "", "", kCleVide, 1, "clemask"},
        {"numéro à moitié saisi", "1234", "47", "A", "B", "", "", kNumero, 1, "num_empmask"},
        {"numéro vide et clé 99", "", "99", "A", "B", "", "", kNumero, 1, "num_empmask"},
        {"mauvaise clé", "12345678", "48", "A", "B", "", "", kNumero, 1, "num_empmask"},
        {"clé avant téléphone", "12345678", "48", "A", "B", "1234", "", kNumero, 1, "num_empmask"},
        {"téléphone avant unicité", "11111111", "87", "A", "B", "1234", "", kTelAjout, 2, nullptr},
        {"e-mail avant unicité", "11111111", "87", "A", "B", "", "sans.arobase", kMail, 2, nullptr},
        {"unicité avant raison sociale", "11111111", "87", "", "", "", "", kExiste, 1, nullptr},
        {"raison sociale en blancs", "12345678", "47", "   ", "", "", "", kRaison, 1, "Rais_SocEdit"},
        {"adresse sur deux lignes blanches", "12345678", "47", "A", " \n ", "", "", kAdresse, 1, "AdresseEdit"},
    };
    add_emp* d = ouvrirAjout();
    ASSERT_NE(d, nullptr);
    for (const CasCreer& c : cas) {
        saisir(d, c.num, c.cle, c.rais, c.adr, c.tel, c.mail);
        // Focus is parked on Command2 before each click. A check that moves no focus leaves it
        // there, which is what a null focus in the table stands for.
        controle<QPushButton>(d, "Command2")->setFocus();
        env.boites.vider();
        cliquer(d, "Command1");
        EXPECT_EQ(env.boites.boites().size(), c.nombreMessages) << c.nom;
        EXPECT_EQ(env.boites.derniere().texte, c.dernierMessage) << c.nom;
        EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation) << c.nom;
        EXPECT_EQ(d->focusWidget() ? d->focusWidget()->objectName() : QString(), QString(c.focus ? c.focus : "Command2"))
            << c.nom;
        // Only the employer inserted above remains after every refused case.
        EXPECT_EQ(nombre(), 1) << c.nom;
        EXPECT_EQ(add_emp::ouvert(), d) << c.nom;
    }
    // A refused name or address is emptied in its field.
    saisir(d, "12345678", "47", "   ", "B");
    cliquer(d, "Command1");
    EXPECT_EQ(controle<QPlainTextEdit>(d, "Rais_SocEdit")->toPlainText(), "");
}

// A refused existing number moves rsEmployeur onto the employer it found, 22222222, the middle of
// the three, and inserts nothing.
TEST_F(Employeurs, UnNumeroExistantLaisseLaListeSurLEmployeurTrouve)
{
    inserer("11111111", "A", "Oran");
    inserer("22222222", "B", "Oran");
    inserer("33333333", "C", "Oran");
    add_emp* d = ouvrirAjout();
    saisir(d, "22222222", CalculCle("22222222"), "X", "Y");
    cliquer(d, "Command1");
    EXPECT_EQ(env.boites.derniere().texte, kExiste);
    EXPECT_EQ(rs()->texte("num_emp"), "22222222");
    EXPECT_EQ(nombre(), 3);
}

// Blanks inside and around the telephone and e-mail are dropped ("066 011223" becomes
// "066011223"), and a newline in the name or address becomes one space.
TEST_F(Employeurs, TelephoneEtEmailSansBlancsTexteSurUneLigne)
{
    add_emp* d = ouvrirAjout();
    saisir(d, "12345678", "47", "SARL\nBATIR", "Cité 5 Juillet\nBab Ezzouar", "066 011223", " contact@batir.dz");
    cliquer(d, "Command1");
    EXPECT_EQ(env.boites.textes(), QStringList({kSucces}));
    EXPECT_EQ(rangees(env, "select rais_soc, adresse, tel, Mail from employeur"),
              QStringList({"SARL BATIR|Cité 5 Juillet Bab Ezzouar|066011223|contact@batir.dz"}));
}

// A CR LF pair and a lone CR each become a single space, so "SARL\r\nBATIR\rET FILS" is stored as
// "SARL BATIR ET FILS".
TEST_F(Employeurs, UneRaisonSocialeCollesAvecRetoursChariotEstSurUneLigne)
{
    add_emp* d = ouvrirAjout();
    saisir(d, "12345678", "47", "SARL", "Alger");
    // Text pasted from elsewhere may carry CR LF pairs.
    controle<QPlainTextEdit>(d, "Rais_SocEdit")->setPlainText("SARL\r\nBATIR\rET FILS");
    cliquer(d, "Command1");
    EXPECT_EQ(env.valeur("select rais_soc from employeur").toString(), "SARL BATIR ET FILS");
}

// Closing the list re-enables "wImp" and leaves the add dialog open. A successful add then reopens
// the list and greys "wImp" again. traiterEvenements lets the close take effect before the checks.
TEST_F(Employeurs, FermerLaListeLaisseLeDialogueQuiLaRouvreApresLAjout)
{
    add_emp* d = ouvrirAjout();
    cliquer(Frm_imp::ouverte(), "cmdclose");
    env.traiterEvenements();
    EXPECT_EQ(Frm_imp::ouverte(), nullptr);
    EXPECT_TRUE(actif(env, "wImp"));
    ASSERT_EQ(add_emp::ouvert(), d);
    saisir(d, "12345678", "47", "A", "B");
    cliquer(d, "Command1");
    ASSERT_NE(Frm_imp::ouverte(), nullptr);
    EXPECT_FALSE(actif(env, "wImp"));
    EXPECT_TRUE(controle<QPushButton>(Frm_imp::ouverte(), "Command1")->isEnabled());
}

// Command2 closes the dialog without writing a row or showing a box.
TEST_F(Employeurs, FermerDeAjoutNEcritRien)
{
    add_emp* d = ouvrirAjout();
    saisir(d, "12345678", "47", "A", "B");
    cliquer(d, "Command2");
    env.traiterEvenements();
    EXPECT_EQ(add_emp::ouvert(), nullptr);
    EXPECT_EQ(nombre(), 0);
    EXPECT_TRUE(env.boites.boites().isEmpty());
}

// montrer shows the windows so that focus moves are real ones and leaving the key field runs its
// check. A wrong key, "48", shows the number message and sends focus back to the number.
TEST_F(Employeurs, QuitterUneCleFausseLeDitEtRameneAuNumero)
{
    montrer(env);
    add_emp* d = ouvrirAjout();
    auto* num = controle<ChampMasque>(d, "num_empmask");
    auto* cle = controle<ChampMasque>(d, "clemask");
    num->definirTexte("12345678");
    cle->setFocus();
    cle->definirTexte("48");
    controle<QPlainTextEdit>(d, "Rais_SocEdit")->setFocus();
    EXPECT_EQ(env.boites.textes(), QStringList({kNumero}));
    EXPECT_EQ(focus(), "num_empmask");
    // An empty key or a right one says nothing.
    env.boites.vider();
    cle->setFocus();
    cle->definirTexte("47");
    controle<QPlainTextEdit>(d, "Rais_SocEdit")->setFocus();
    cle->setFocus();
    cle->vider();
    controle<QPlainTextEdit>(d, "Rais_SocEdit")->setFocus();
    EXPECT_TRUE(env.boites.boites().isEmpty());
}

// The telephone is trimmed as soon as its field gains the focus: "  0660 " becomes "0660".
TEST_F(Employeurs, LeTelephoneEstRogneEnEntrant)
{
    montrer(env);
    add_emp* d = ouvrirAjout();
    auto* tel = controle<QLineEdit>(d, "telEdit");
    tel->setText("  0660 ");
    tel->setFocus();
    EXPECT_EQ(tel->text(), "0660");
}

// --- Modification --------------------------------------------------------------

class ModificationEmployeur : public Employeurs {
protected:
    // Grid rows 0, 1 and 2 hold 11111111, 22222222 and 33333333. Opening the list here is what
    // lets grille() and modifierLigne work in every test.
    void SetUp() override
    {
        inserer("11111111", "ALPHA", "Oran", "0660112233", "a@alpha.dz");
        inserer("22222222", "BETA", "Alger");   // no telephone, no e-mail
        inserer("33333333", "GAMMA", "Blida", "0550112233", "g@gamma.dz");
        liste();
    }
    // Selects a grid row, then presses Modify (Command1), and returns the dialog if one opened.
    mod_emp* modifierLigne(int ligne)
    {
        grille()->cliquerLigne(ligne);
        cliquer(Frm_imp::ouverte(), "Command1");
        return mod_emp::ouvert();
    }
};

// The dialog is filled from the current row: the key is recomputed with CalculCle, and a NULL
// telephone or e-mail shows as an empty field.
TEST_F(ModificationEmployeur, ModifierRemplitLeDialogueDepuisLaLigneCourante)
{
    mod_emp* d = modifierLigne(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Mise à jour infos employeur");
    EXPECT_EQ(controle<ChampMasque>(d, "num_empmask")->texte(), "22222222");
    EXPECT_EQ(controle<ChampMasque>(d, "clemask")->texte(), CalculCle("22222222"));
    EXPECT_EQ(controle<QPlainTextEdit>(d, "Rais_SocEdit")->toPlainText(), "BETA");
    EXPECT_EQ(controle<QPlainTextEdit>(d, "AdresseEdit")->toPlainText(), "Alger");
    EXPECT_EQ(controle<QLineEdit>(d, "telEdit")->text(), "");
    EXPECT_EQ(controle<QLineEdit>(d, "mailEdit")->text(), "");
    // The number and its key only show the employer.
    EXPECT_TRUE(controle<ChampMasque>(d, "num_empmask")->isReadOnly());
    EXPECT_TRUE(controle<ChampMasque>(d, "clemask")->isReadOnly());
}

// The dialog keeps the row it was filled from. Selecting another row and re-sorting by address
// before saving still updates 22222222, and leaves the others as they were.
TEST_F(ModificationEmployeur, EnregistrerEcritDansLaLigneRemplieMemeSiLaListeABouge)
{
    mod_emp* d = modifierLigne(1);
    controle<QPlainTextEdit>(d, "Rais_SocEdit")->setPlainText("BETA\nET FILS");
    // The box keeps 10 characters, the blank included.
    controle<QLineEdit>(d, "telEdit")->setText("0660 11223");
    // The user selects another employer, then sorts the list, before saving.
    grille()->cliquerLigne(2);
    grille()->cliquerEntete(2);   // Alger, Blida, Oran
    grille()->cliquerLigne(2);
    cliquer(d, "OKButton");
    EXPECT_TRUE(env.boites.boites().isEmpty()) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(mod_emp::ouvert(), nullptr);
    EXPECT_EQ(rangees(env, "select num_emp, rais_soc, adresse, tel from employeur order by num_emp"),
              QStringList({"11111111|ALPHA|Oran|0660112233", "22222222|BETA ET FILS|Alger|066011223",
                           "33333333|GAMMA|Blida|0550112233"}));
}

// Once its row has been deleted, saving shows kAucun, closes the dialog and overwrites no other
// employer.
TEST_F(ModificationEmployeur, EnregistrerApresLaSuppressionDeLaLigneRemplie)
{
    mod_emp* d = modifierLigne(1);
    env.boites.repondre(RepOui);
    cliquer(Frm_imp::ouverte(), "suppBtn");
    ASSERT_EQ(nombre(), 2);
    env.boites.vider();
    controle<QPlainTextEdit>(d, "Rais_SocEdit")->setPlainText("ECRASE");
    cliquer(d, "OKButton");
    EXPECT_EQ(env.boites.textes(), QStringList({kAucun}));
    EXPECT_EQ(mod_emp::ouvert(), nullptr);
    EXPECT_EQ(rangees(env, "select rais_soc from employeur order by num_emp"), QStringList({"ALPHA", "GAMMA"}));
}

// A second double-click refills the dialog that is already open instead of opening another one.
TEST_F(ModificationEmployeur, DoubleClicRemplitEtRemplitDeNouveau)
{
    grille()->doubleCliquerLigne(0);
    mod_emp* d = mod_emp::ouvert();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(controle<ChampMasque>(d, "num_empmask")->texte(), "11111111");
    EXPECT_EQ(controle<QLineEdit>(d, "telEdit")->text(), "0660112233");
    grille()->doubleCliquerLigne(2);
    EXPECT_EQ(mod_emp::ouvert(), d);
    EXPECT_EQ(controle<ChampMasque>(d, "num_empmask")->texte(), "33333333");
    EXPECT_EQ(controle<ChampMasque>(d, "clemask")->texte(), CalculCle("33333333"));
    EXPECT_EQ(controle<QPlainTextEdit>(d, "Rais_SocEdit")->toPlainText(), "GAMMA");
    controle<QPlainTextEdit>(d, "AdresseEdit")->setPlainText("Médéa");
    cliquer(d, "OKButton");
    EXPECT_EQ(env.valeur("select adresse from employeur where num_emp = '33333333'").toString(), "Médéa");
}

// Saving reopens a closed list and greys "wImp" again, as an add does.
TEST_F(ModificationEmployeur, UnEnregistrementRouvreLaListeFermee)
{
    mod_emp* d = modifierLigne(0);
    cliquer(Frm_imp::ouverte(), "cmdclose");
    env.traiterEvenements();
    ASSERT_EQ(Frm_imp::ouverte(), nullptr);
    ASSERT_EQ(mod_emp::ouvert(), d);
    controle<QPlainTextEdit>(d, "AdresseEdit")->setPlainText("Annaba");
    cliquer(d, "OKButton");
    EXPECT_NE(Frm_imp::ouverte(), nullptr);
    EXPECT_FALSE(actif(env, "wImp"));
    EXPECT_EQ(env.valeur("select adresse from employeur where num_emp = '11111111'").toString(), "Annaba");
}

// The same shape as CasCreer, for the modify dialog, whose messages are worded differently.
struct CasEnregistrer {
    const char* nom;
    QString rais, adr, tel, mail;
    QString dernierMessage;
    int nombreMessages;
    const char* focus;
};

// Order of checks on save: company name, then address, then telephone, then e-mail. The number and
// key are read-only and not checked here.
TEST_F(ModificationEmployeur, EnregistrerControleDansSonOrdre)
{
    const CasEnregistrer cas[] = {
        {"raison sociale avant téléphone", "  ", "Oran", "1234", "", "Veuillez Saisir la Raison Sociale SVP!!!", 1,
         "Rais_SocEdit"},
        {"adresse avant e-mail", "ALPHA", "", "", "x", "Veuillez Saisir une Adresse SVP!!!", 1, "AdresseEdit"},
        {"téléphone", "ALPHA", "Oran", "1234", "x", kTelModif, 2, nullptr},
        {"e-mail", "ALPHA", "Oran", "", "x", kMail, 2, nullptr},
    };
    mod_emp* d = modifierLigne(0);
    for (const CasEnregistrer& c : cas) {
        controle<QPlainTextEdit>(d, "Rais_SocEdit")->setPlainText(c.rais);
        controle<QPlainTextEdit>(d, "AdresseEdit")->setPlainText(c.adr);
        controle<QLineEdit>(d, "telEdit")->setText(c.tel);
        controle<QLineEdit>(d, "mailEdit")->setText(c.mail);
        controle<QPushButton>(d, "CancelButton")->setFocus();
        env.boites.vider();
        cliquer(d, "OKButton");
        EXPECT_EQ(env.boites.boites().size(), c.nombreMessages) << c.nom;
        EXPECT_EQ(env.boites.derniere().texte, c.dernierMessage) << c.nom;
        EXPECT_EQ(d->focusWidget() ? d->focusWidget()->objectName() : QString(),
                  QString(c.focus ? c.focus : "CancelButton"))
            << c.nom;
        EXPECT_EQ(mod_emp::ouvert(), d) << c.nom;
    }
    // Every case was refused, so the edited row still holds its original values.
    EXPECT_EQ(rangees(env, "select rais_soc, adresse, tel, Mail from employeur where num_emp = '11111111'"),
              QStringList({"ALPHA|Oran|0660112233|a@alpha.dz"}));
}

// A second 22222222 row is inserted directly, so saving the edited one is refused as a duplicate.
// Position 2 is the 1-based position of grid row 1, the row being edited.
TEST_F(ModificationEmployeur, UnNumeroEnDoubleEstRefuseEtLaListeResteSurLaLigneEditee)
{
    inserer("22222222", "BETA BIS", "Tiaret");
    mod_emp* d = modifierLigne(1);
    cliquer(d, "OKButton");
    EXPECT_EQ(env.boites.textes(), QStringList({"Cet Employeur Existe Déja!"}));
    EXPECT_EQ(rs()->position(), 2);
    EXPECT_EQ(mod_emp::ouvert(), d);
}

// A double-click on an empty grid still opens an empty dialog; saving then finds no row, shows
// kAucun and closes.
TEST_F(ModificationEmployeur, DoubleClicSurUneListeVideEtEnregistrer)
{
    env.executer("delete from employeur");
    env.relireJeux();
    montrer(env);
    QTest::mouseDClick(grille()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    mod_emp* d = mod_emp::ouvert();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(controle<QPlainTextEdit>(d, "Rais_SocEdit")->toPlainText(), "");
    cliquer(d, "OKButton");
    EXPECT_EQ(env.boites.textes(), QStringList({kAucun}));
    EXPECT_EQ(mod_emp::ouvert(), nullptr);
}

// --- Delete and sort ----------------------------------------------------------------

TEST_F(ModificationEmployeur, NonALaQuestionNeSupprimeRien)
{
    // Answering No to the yes/no confirmation box, titled "confirmation", deletes nothing.
    grille()->cliquerLigne(1);
    env.boites.repondre(RepNon);
    cliquer(Frm_imp::ouverte(), "suppBtn");
    EXPECT_EQ(env.boites.textes(), QStringList({"confirmer la suppression?"}));
    EXPECT_EQ(env.boites.derniere().titre, "confirmation");
    EXPECT_EQ(env.boites.derniere().style, BoutonsOuiNon);
    EXPECT_EQ(nombre(), 3);
}

struct CasRefus {
    const char* nom;
    const char* insertion;
    const char* message;
};

// Any DAS, CI or DAC header that names the employer blocks its deletion. Each case clears all
// three header tables first, so exactly one kind is present.
TEST_F(ModificationEmployeur, LesDeclarationsDeLEmployeurRefusentLaSuppression)
{
    const CasRefus cas[] = {
        {"en-tête DAS", "insert into entete_das (num_emp, annee, Type) values ('22222222', 2020, 1)",
         "Il existe une ou plusieurs en-têtes DAS pour cet employeur, supprimez les d'abord"},
        {"en-tête CI", "insert into Entete_CI (N_Identifiant, N_employeur) values ('2222222200012020', '22222222')",
         "Il existe une ou plusieurs en-têtes CI pour cet employeur, supprimez les d'abord"},
        {"en-tête DAC", "insert into Entete_Dac (NumEmployeur, Periode, Type_Dac) values ('22222222', '2020T1', 1)",
         "Il existe une ou plusieurs en-têtes DAC pour cet employeur, supprimez les d'abord"},
    };
    // Other employers' DAS headers around it; the DAS header window's current
    // row must not move.
    env.executer("insert into entete_das (num_emp, annee, Type) values ('11111111', 2020, 1)");
    env.executer("insert into entete_das (num_emp, annee, Type) values ('33333333', 2020, 1)");
    for (const CasRefus& c : cas) {
        env.executer("delete from entete_das where num_emp = '22222222'");
        env.executer("delete from Entete_CI");
        env.executer("delete from Entete_Dac");
        env.executer(c.insertion);
        env.relireJeux();
        // Moves the DAS header set to its second row, so that the refusal can be shown to leave
        // that position alone.
        env.principale()->rsEnteteDas->allerA(2);
        grille()->cliquerLigne(1);
        env.boites.vider();
        env.boites.repondre(RepOui);
        cliquer(Frm_imp::ouverte(), "suppBtn");
        EXPECT_EQ(env.boites.derniere().texte, QString::fromUtf8(c.message)) << c.nom;
        EXPECT_EQ(env.boites.derniere().icone(), IconeExclamation) << c.nom;
        EXPECT_EQ(nombre(), 3) << c.nom;
        EXPECT_EQ(rs()->texte("num_emp"), "22222222") << c.nom;
        EXPECT_EQ(env.principale()->rsEnteteDas->position(), 2) << c.nom;
    }
}

// After a delete, the set lands on the next row (33333333). When the last row is deleted, it falls
// back to the row that is now last.
TEST_F(ModificationEmployeur, ApresUneSuppressionLeJeuEstSurUneLigneVoisine)
{
    grille()->cliquerLigne(1);
    env.boites.repondre(RepOui);
    cliquer(Frm_imp::ouverte(), "suppBtn");
    EXPECT_EQ(rangees(env, "select num_emp from employeur order by num_emp"), QStringList({"11111111", "33333333"}));
    EXPECT_EQ(rs()->nombre(), 2);
    EXPECT_EQ(rs()->texte("num_emp"), "33333333");
    // Deleting the last row leaves the set on the new last one.
    env.boites.repondre(RepOui);
    cliquer(Frm_imp::ouverte(), "suppBtn");
    EXPECT_EQ(rs()->texte("num_emp"), "11111111");
    EXPECT_TRUE(controle<QPushButton>(Frm_imp::ouverte(), "suppBtn")->isEnabled());
}

// "wdas" stays enabled while an employer remains (i = 0, 1) and greys only when the third and last
// one is deleted.
TEST_F(ModificationEmployeur, SupprimerLeDernierEmployeurGriseLesDas)
{
    creerCampagne(2020);
    // Enables "wdas" explicitly, so the first delete starts from a known state.
    env.principale()->activer("wdas");
    for (int i = 0; i < 3; ++i) {
        env.boites.repondre(RepOui);
        cliquer(Frm_imp::ouverte(), "suppBtn");
        EXPECT_EQ(actif(env, "wdas"), i < 2) << i;
    }
    EXPECT_EQ(nombre(), 0);
    EXPECT_FALSE(controle<QPushButton>(Frm_imp::ouverte(), "Command1")->isEnabled());
    EXPECT_FALSE(controle<QPushButton>(Frm_imp::ouverte(), "suppBtn")->isEnabled());
    // A new employer brings them back, the DAS too since a campaign exists.
    cliquer(Frm_imp::ouverte(), "ajouterBtn");
    saisir(add_emp::ouvert(), "12345678", "47", "A", "B");
    cliquer(add_emp::ouvert(), "Command1");
    EXPECT_TRUE(controle<QPushButton>(Frm_imp::ouverte(), "suppBtn")->isEnabled());
    EXPECT_TRUE(actif(env, "wdas"));
}

// Moving 11111111 to Zeralda makes the address order Alger, Blida, Zeralda, that is 22222222,
// 33333333, 11111111. Clicking header 2 rewrites the set's query to sort by address.
TEST_F(ModificationEmployeur, LeTriSuitLEnteteEtDureApresLaFermeture)
{
    env.executer("update employeur set adresse = 'Zeralda' where num_emp = '11111111'");
    env.relireJeux();
    grille()->cliquerEntete(2);
    // Walks positions 1 to nombre() of the shared set, moving its current row, and collects the
    // numbers in display order.
    auto ordre = [this] {
        QStringList n;
        for (int p = 1; p <= rs()->nombre(); ++p) {
            rs()->allerA(p);
            n << rs()->texte("num_emp");
        }
        return n;
    };
    EXPECT_EQ(rs()->source(), "select * from employeur order by adresse");
    EXPECT_EQ(ordre(), QStringList({"22222222", "33333333", "11111111"}));
    cliquer(Frm_imp::ouverte(), "cmdclose");
    env.traiterEvenements();
    EXPECT_TRUE(actif(env, "wImp"));
    // The sort is kept in rsEmployeur's query, so a reopened list shows the same order until
    // header 0 sorts by number again.
    liste();
    EXPECT_EQ(ordre(), QStringList({"22222222", "33333333", "11111111"}));
    grille()->cliquerEntete(0);
    EXPECT_EQ(rs()->source(), "select * from employeur order by num_emp");
    EXPECT_EQ(ordre(), QStringList({"11111111", "22222222", "33333333"}));
}

} // namespace
