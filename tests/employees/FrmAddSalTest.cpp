/*
 * Drives the employee-creation window frm_add_sal through a gtest fixture built on
 * EnvironnementTest, which holds the database, logs every message box in env.boites and can queue
 * answers to them. SetUp seeds four nationalities, reloads the record sets, builds the window in
 * add mode, fills its nationality list, shows it and empties the box log, so each test starts from
 * the window as a user first sees it. Tests fill fields directly or with simulated keys, click
 * "cmdok", then compare the whole list of boxes, the rows read back from salarie and the state the
 * window is cleared to. Stand-alone tests build their own environment to cover how the window
 * opens and how it works with the employee list.
 */
#include <QApplication>
#include <QCursor>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "employees/frm_add_sal.h"
#include "platform/ChampMasque.h"
#include "support/BaseTenue.h"
#include "support/Clavier.h"
#include "support/Environnement.h"

namespace {

// Bank-account preset the window shows on opening and after each save, and the value stored when
// the bank field is left untouched.
const QString VingtZeros(20, QLatin1Char('0'));
// Exact text of the success box; tests compare whole box lists, so any extra box alongside it
// fails them.
const QString Succes = QStringLiteral("Salarié Ajouté Avec Succès!");
// Column order read back by salaries(); the expected row in CreeUnNationalAvecNumero follows it
// item by item, so a column added here needs its value at the same position there.
const QString Colonnes = QStringLiteral(
    "num_salarie, cpt_z, nom, prenom, sf, date_naiss, lieu_naiss, adresse, profes, ville, c_postal, presume, "
    "etranger, num_cpt_ccp, num_cpt_banc, banque, agence_banque, SEXE, Telephone, Email, CinNumber, IdNat, "
    "NumActeNaiss, NIN, CommuneNaiss, PrenomPere, NomMere, PrenomMere");

// Leaving a field as the user does by pressing Tab.
void quitter(QWidget* w)
{
    // The FocusOut is sent straight to the widget instead of moving the focus, so the field's
    // leave handling runs even when the window is not active.
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    // sendEvent is synchronous: when quitter returns, the text is already uppercased or the date
    // box already logged.
    QApplication::sendEvent(w, &e);
}

// Owns the environment and the window; f must be destroyed before env, which TearDown does
// explicitly and the member order (env declared first, destroyed last) also guarantees.
class FrmAddSal : public ::testing::Test {
protected:
    // Order matters: rows first, then relireJeux so record sets see them, then the window, add
    // mode before the list fill, and the box log emptied last so boxes raised while opening are
    // not counted by tests.
    void SetUp() override
    {
        // Codes with a gap, and the national not at index 3: the stored code
        // must be the row's own.
        for (const auto& [id, libelle] : QList<QPair<QString, QString>>{
                 {QStringLiteral("001"), QStringLiteral("AFGHANE")},
                 {QStringLiteral("002"), QStringLiteral("ALLEMANDE")},
                 {QStringLiteral("004"), QStringLiteral("ALGERIENNE")},
                 {QStringLiteral("012"), QStringLiteral("TUNISIENNE")}})
            env.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values (?, ?)"), {id, libelle});
        // Without this reload the record sets would not hold the nationalities just inserted.
        env.relireJeux();
        f = std::make_unique<frm_add_sal>();
        // Plain add mode, as opposed to preparerLigneDeclaration, which locks a number sent from a
        // declaration line.
        f->preparerAjout();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an
        // empty nationality list.
        ASSERT_TRUE(f->remplirNationalites());
        f->show();
        env.boites.vider();
    }
    void TearDown() override { f.reset(); }

    // A national with an SS number whose entry passes every check.
    void remplirNational()
    {
        // The 10-digit number and its 2-digit key sit in separate masks; saved together they give
        // the 12-character num_salarie "851234567826".
        f->num_salmask->definirTexte(QStringLiteral("8512345678"));
        f->clemask->definirTexte(QStringLiteral("26"));
        f->nomedit->setText(QStringLiteral("benali"));
        f->prenomedit->setText(QStringLiteral("ahmed"));
        f->mskdate->definirTexte(QStringLiteral("15/03/1985"));
        // Index 1 is stored as sf "M"; ValeursParDefautEtFormesStockees shows that no choice (-1)
        // is stored as "C".
        f->sfedit->setCurrentIndex(1);
        // Index 0 is stored as SEXE "M", index 1 as "F".
        f->CmbSexe->setCurrentIndex(0);
        f->MskNumActeNaiss->definirTexte(QStringLiteral("01234"));
        f->MskNin->definirTexte(QStringLiteral("123456789012345678"));
        // Chosen by label, not index; it fills the commune list, whose index 0, "1601   Alger
        // Centre", is stored as CommuneNaiss "1601" and lieu_naiss "   ALGER CENTRE".
        f->CmbWilaya->setCurrentIndex(f->CmbWilaya->findText(QStringLiteral("16   Alger")));
        f->CmbCommune->setCurrentIndex(0);
        f->profesedit->setText(QStringLiteral("macon"));
        f->PrenomPere->setText(QStringLiteral("MOHAMED"));
        f->NomMere->setText(QStringLiteral("SAIDI"));
        f->PrenomMere->setText(QStringLiteral("FATIMA"));
        // The line break is stored as a single space and the text uppercased: "12 RUE DES FRERES
        // BOUZID".
        f->adredit->setPlainText(QStringLiteral("12 rue des\nfreres bouzid"));
        f->villeEdit->setText(QStringLiteral("alger"));
        f->c_postalEdit->setText(QStringLiteral("16000"));
        f->MskNTel->definirTexte(QStringLiteral("0550123456"));
        // Stored as CinNumber left-padded with zeros to fifteen characters: "000000000012345"; an
        // empty PIN gives fifteen zeros.
        f->TxtPIN->setText(QStringLiteral("12345"));
        f->TxtEmail->setText(QStringLiteral("a.benali@mail.dz"));
        // A CCP number the account checks accept as typed, so a full fill raises no box besides
        // the success one.
        f->num_cpt_ccpedit->setText(QStringLiteral("123456768"));
    }
    // A foreigner: the box ticked, a foreign nationality chosen.
    void remplirEtranger()
    {
        // Must come before ticking the box, because ticking "Étranger" overwrites the wilaya,
        // commune, birth certificate and NIN this fill set.
        remplirNational();
        f->etrangerCheck->setChecked(true);
        // Chosen by label, since list position and code differ for this entry.
        f->CmbNationalite->setCurrentIndex(f->CmbNationalite->findText(QStringLiteral("TUNISIENNE")));
    }
    QList<QStringList> salaries()
    {
        // One string list per row, in insertion order, columns in the order of Colonnes.
        return env.lignes(QStringLiteral("select ") + Colonnes + QStringLiteral(" from salarie order by rowid"));
    }
    int nombreSalaries() { return env.valeur(QStringLiteral("select count(*) from salarie")).toInt(); }
    // Writes a bare row straight into salarie, bypassing the window, to set up an existing number,
    // a counter value or an account already held; ccp and banc default to null strings.
    void inserer(const QString& num, int cpt, const QString& nom, const QString& prenom,
                 const QString& ccp = QString(), const QString& banc = QString())
    {
        env.executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom, prenom, num_cpt_ccp, num_cpt_banc) "
                                    "values (?, ?, ?, ?, ?, ?)"),
                     {num, cpt, nom, prenom, ccp, banc});
    }

    EnvironnementTest env;
    std::unique_ptr<frm_add_sal> f;
};

} // namespace

// Another program holds the database: the save is refused in one box whose
// second line says so, under the busy cursor until the program is back in its
// event loop; the register keeps its rows; once the database is free, the same
// entry is saved.
TEST_F(FrmAddSal, UneBaseTenueParUnAutreProgramme)
{
    // One existing row, so the register count can be shown unchanged by the refused save.
    inserer(QStringLiteral("801234567890"), 1, QStringLiteral("ANCIEN"), QStringLiteral("SALARIE"));
    env.relireJeux();
    // The main window's employee record set; the same pointer is read before and after both saves.
    JeuEnregistrements* registre = env.principale()->rsSalarie;
    ASSERT_EQ(registre->nombre(), 1);
    remplirNational();
    // Holds a lock on the window's database file from another connection until liberer is called
    // or autre is destroyed.
    BaseTenue autre(env.chemin(QStringLiteral("Data/das.db")));
    // Without the lock the refusal below would not be exercised, so the test stops here.
    ASSERT_TRUE(autre.tenue());

    f->cmdok->click();
    // Exactly one box; its two lines are joined by \r\n and the second names the locked file's
    // full path.
    EXPECT_EQ(env.boites.textes(),
              QStringList{QStringLiteral("Le salarié n'a pas été ajouté :\r\nLa base de données %1 est verrouillée par un "
                                         "autre programme.")
                              .arg(env.chemin(QStringLiteral("Data/das.db")))});
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeCritique);
    // Right after the click returns the busy cursor is still set; it is only removed once pending
    // events are processed.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Runs the event loop once; afterwards no override cursor remains.
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The refused save leaves the register and the typed fields as they were, so the same entry
    // can be sent again unchanged.
    EXPECT_EQ(registre->nombre(), 1);
    EXPECT_EQ(registre->texte(QStringLiteral("nom")), QStringLiteral("ANCIEN"));
    EXPECT_EQ(f->nomedit->text(), QStringLiteral("benali"));

    // Releases the lock; the second click with the same fields must now succeed.
    autre.liberer();
    env.boites.vider();
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{Succes});
    // Both the table and the register now hold two rows.
    EXPECT_EQ(nombreSalaries(), 2);
    EXPECT_EQ(registre->nombre(), 2);
}

TEST_F(FrmAddSal, ChargementEtListes)
{
    EXPECT_EQ(f->windowTitle(), QStringLiteral("AFFILIATION SALARIE"));
    // The test data hold three wilayas; none is chosen when the window opens.
    ASSERT_EQ(f->CmbWilaya->count(), 3);
    EXPECT_EQ(f->CmbWilaya->itemText(0), QStringLiteral("01   Adrar"));
    EXPECT_EQ(f->CmbWilaya->currentIndex(), -1);

    // Nationalities in code order, the national chosen by its code and locked.
    ASSERT_EQ(f->CmbNationalite->count(), 4);
    // Codes 001, 002, 004, 012 sort ALGERIENNE third (index 2); it is chosen by its code 004, not
    // by any fixed position.
    EXPECT_EQ(f->CmbNationalite->itemText(2), QStringLiteral("ALGERIENNE"));
    EXPECT_EQ(f->CmbNationalite->currentText(), QStringLiteral("ALGERIENNE"));
    EXPECT_FALSE(f->CmbNationalite->isEnabled());

    // Presets of the opening.
    EXPECT_EQ(f->num_cpt_bancedit->texte(), VingtZeros);
    EXPECT_EQ(f->MskNTel->texte(), QStringLiteral("0000000000"));
    EXPECT_EQ(f->MskNumActeNaiss->texte(), QStringLiteral("_____"));
    EXPECT_EQ(f->MskNin->texte(), QString(18, QLatin1Char('_')));
    // The SS number selects its text when it takes the focus.
    EXPECT_TRUE(f->num_salmask->selectionAuFocus());
}

TEST_F(FrmAddSal, LaWilayaChoisitLesCommunes)
{
    // Before any wilaya, the commune list answers with a message.
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    // A mouse press sent to the commune list before any wilaya is chosen gives an exclamation box
    // instead of opening the list.
    QApplication::sendEvent(f->CmbCommune, &clic);
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Veuillez sélectionner la wilaya en premier !")});
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);

    // The wilaya's code fills the communes: 16 gives 1601 and 1602.
    f->CmbWilaya->setCurrentIndex(f->CmbWilaya->findText(QStringLiteral("16   Alger")));
    ASSERT_EQ(f->CmbCommune->count(), 2);
    EXPECT_EQ(f->CmbCommune->itemText(0), QStringLiteral("1601   Alger Centre"));
    EXPECT_EQ(f->CmbCommune->itemText(1), QStringLiteral("1602   Sidi M'Hamed"));
    f->CmbWilaya->setCurrentIndex(f->CmbWilaya->findText(QStringLiteral("01   Adrar")));
    // Still two items after changing wilaya, so the list is replaced, not appended to.
    ASSERT_EQ(f->CmbCommune->count(), 2);
    EXPECT_EQ(f->CmbCommune->itemText(1), QStringLiteral("0102   Tamest"));
}

TEST_F(FrmAddSal, CasesACocher)
{
    // Ticking fills number and key with zeros, locks them and moves the focus to the surname.
    f->blancCheck->setChecked(true);
    EXPECT_EQ(f->num_salmask->texte(), QStringLiteral("0000000000"));
    EXPECT_EQ(f->clemask->texte(), QStringLiteral("00"));
    EXPECT_TRUE(f->num_salmask->isReadOnly());
    EXPECT_TRUE(f->clemask->isReadOnly());
    EXPECT_EQ(f->focusWidget(), f->nomedit);
    // Unticking leaves blanks, not underscores (ten and two spaces), unlocks the number and gives
    // it the focus back.
    f->blancCheck->setChecked(false);
    EXPECT_EQ(f->num_salmask->texte(), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(f->clemask->texte(), QStringLiteral("  "));
    EXPECT_FALSE(f->num_salmask->isReadOnly());
    EXPECT_EQ(f->focusWidget(), f->num_salmask);

    // Wilaya and commune are chosen first to show that ticking "Étranger" clears them.
    f->CmbWilaya->setCurrentIndex(0);
    f->CmbCommune->setCurrentIndex(0);
    // A foreigner frees the nationality with nothing chosen, fills birth certificate and NIN with
    // zeros and locks them, clears and locks wilaya and commune, and moves the focus to the
    // profession.
    f->etrangerCheck->setChecked(true);
    EXPECT_TRUE(f->CmbNationalite->isEnabled());
    EXPECT_EQ(f->CmbNationalite->currentIndex(), -1);
    EXPECT_EQ(f->MskNumActeNaiss->texte(), QStringLiteral("00000"));
    EXPECT_TRUE(f->MskNumActeNaiss->isReadOnly());
    EXPECT_EQ(f->MskNin->texte(), QString(18, QLatin1Char('0')));
    EXPECT_TRUE(f->MskNin->isReadOnly());
    EXPECT_EQ(f->CmbWilaya->currentIndex(), -1);
    EXPECT_EQ(f->CmbCommune->currentIndex(), -1);
    EXPECT_FALSE(f->CmbWilaya->isEnabled());
    EXPECT_FALSE(f->CmbCommune->isEnabled());
    EXPECT_EQ(f->focusWidget(), f->profesedit);

    // Unticking locks the nationality on ALGERIENNE again and frees the certificate and NIN, which
    // keep their zeros.
    f->etrangerCheck->setChecked(false);
    EXPECT_FALSE(f->CmbNationalite->isEnabled());
    EXPECT_EQ(f->CmbNationalite->currentText(), QStringLiteral("ALGERIENNE"));
    EXPECT_FALSE(f->MskNumActeNaiss->isReadOnly());
    EXPECT_FALSE(f->MskNin->isReadOnly());
    EXPECT_EQ(f->MskNin->texte(), QString(18, QLatin1Char('0')));
    EXPECT_TRUE(f->CmbWilaya->isEnabled());
}

TEST_F(FrmAddSal, ChampsQuittes)
{
    // Leaving a field uppercases it, accented letters included (ï gives Ï); a multi-line address
    // keeps its line break on screen.
    f->nomedit->setText(QStringLiteral("benali"));
    quitter(f->nomedit);
    EXPECT_EQ(f->nomedit->text(), QStringLiteral("BENALI"));
    f->adredit->setPlainText(QStringLiteral("rue\nde la paix"));
    quitter(f->adredit);
    EXPECT_EQ(f->adredit->toPlainText(), QStringLiteral("RUE\nDE LA PAIX"));
    f->NomMere->setText(QStringLiteral("saïdi"));
    quitter(f->NomMere);
    EXPECT_EQ(f->NomMere->text(), QStringLiteral("SAÏDI"));

    // The birth date cannot be left empty or wrong.
    for (const QString& date : {QStringLiteral("__/__/____"), QStringLiteral("31/02/1990")}) {
        env.boites.vider();
        f->mskdate->definirTexte(date);
        quitter(f->mskdate);
        EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Veuillez saisir une date correcte SVP")});
    }
    env.boites.vider();
    // A valid date is left without any box.
    f->mskdate->definirTexte(QStringLiteral("15/03/1985"));
    quitter(f->mskdate);
    EXPECT_TRUE(env.boites.boites().isEmpty());
}

// The birth date left empty with Tab shows its message and takes the focus
// back; the date then typed fills it, and the date can be left.
TEST_F(FrmAddSal, LaDateTapeeApresSonMessage)
{
    // The window must be active for the simulated keys to reach its focused field.
    QApplication::setActiveWindow(f.get());
    f->prenomedit->setFocus(Qt::TabFocusReason);
    frapper(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->mskdate);
    // Tab on the empty date shows the box and keeps the focus on the date.
    frapper(Qt::Key_Tab);
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Veuillez saisir une date correcte SVP")});
    ASSERT_EQ(QApplication::focusWidget(), f->mskdate);
    // Only digits are typed; the mask places the slashes.
    taperTexte(QStringLiteral("12051988"));
    EXPECT_EQ(f->mskdate->texte(), QStringLiteral("12/05/1988"));
    env.boites.vider();
    frapper(Qt::Key_Tab);
    EXPECT_TRUE(env.boites.boites().isEmpty());
    // Once the date is valid, Tab leaves it for presumeCheck.
    EXPECT_EQ(QApplication::focusWidget(), f->presumeCheck);
}

// The window opens on the SS number; Tab follows the screen frame by frame,
// from top to bottom and left to right, and passes the locked fields over.
// Opened for a declaration line, the number locked, it opens on the surname.
TEST_F(FrmAddSal, TabulationSelonLEcran)
{
    QApplication::setActiveWindow(f.get());
    // The window opens with the focus on the SS number.
    EXPECT_EQ(QApplication::focusWidget(), f->num_salmask);
    // A valid date is set first, since Tab on an empty date stops there with a box.
    f->mskdate->definirTexte(QStringLiteral("15/03/1985"));
    // Expected order from the number's successor all the way back to num_salmask; CmbNationalite
    // is absent because a national's nationality is locked.
    const QStringList ecran = {
        "clemask",      "cmdok",          "cmdanul",    "nomedit",       "prenomedit",    "mskdate",
        "presumeCheck", "etrangerCheck",  "sfedit",     "CmbSexe",       "MskNumActeNaiss", "CmbWilaya",
        "CmbCommune",   "lieu_naissedit", "profesedit", "PrenomPere",    "NomMere",       "PrenomMere",
        "MskNin",       "villeEdit",      "c_postalEdit", "MskNTel",     "TxtPIN",        "TxtEmail",
        "adredit",      "num_cpt_ccpedit", "cle_ccpmask", "num_cpt_bancedit", "blancCheck", "num_salmask"};
    // The walk is asked for as many steps as the list holds, so its last name, num_salmask, shows
    // the cycle closes on the starting field.
    EXPECT_EQ(parcoursTabulation(int(ecran.size())), ecran);

    // The number and key locked by the box, the birth certificate and the
    // NIN by "Étranger" (which frees the nationality).
    f->blancCheck->setChecked(true);
    f->etrangerCheck->setChecked(true);
    f->blancCheck->setFocus(Qt::TabFocusReason);
    // From the box, Tab skips the locked number and key and reaches the buttons.
    EXPECT_EQ(parcoursTabulation(2), QStringList({"cmdok", "cmdanul"}));
    f->CmbSexe->setFocus(Qt::TabFocusReason);
    // From the sex field, the locked certificate, wilaya and commune are skipped and the freed
    // nationality is reached.
    EXPECT_EQ(parcoursTabulation(2), QStringList({"CmbNationalite", "lieu_naissedit"}));
    f->PrenomMere->setFocus(Qt::TabFocusReason);
    // The locked NIN is skipped forward, and Shift+Tab from villeEdit returns to PrenomMere,
    // skipping it backward too.
    EXPECT_EQ(parcoursTabulation(1), QStringList({"villeEdit"}));
    EXPECT_EQ(parcoursTabulation(1, Qt::ShiftModifier), QStringList({"PrenomMere"}));

    // A second window in declaration-line mode, number and key locked, opens on the surname
    // instead.
    frm_add_sal ligne;
    ligne.preparerLigneDeclaration(QStringLiteral("8512345678"), QStringLiteral("26"));
    ligne.show();
    QApplication::setActiveWindow(&ligne);
    EXPECT_EQ(QApplication::focusWidget(), ligne.nomedit);
}

// Restored after being minimised, the window keeps the field that had the
// focus; shown again by the program, it opens on the SS number again.
TEST_F(FrmAddSal, RetablieElleGardeSonChamp)
{
    // activer makes the window active; the first focus is the SS number.
    activer(f.get());
    ASSERT_EQ(QApplication::focusWidget(), f->num_salmask);
    f->prenomedit->setFocus(Qt::TabFocusReason);
    // Minimise then restore: the focus returns to the field that had it.
    f->showMinimized();
    f->showNormal();
    activer(f.get());
    EXPECT_EQ(QApplication::focusWidget(), f->prenomedit);

    // Hidden and shown again, the window starts on the SS number regardless of the previous focus.
    f->hide();
    f->show();
    activer(f.get());
    EXPECT_EQ(QApplication::focusWidget(), f->num_salmask);
}

// Enter on "Créer" saves the employee and the cleared window starts again on
// the SS number, where the next employee is typed.
TEST_F(FrmAddSal, ApresUnEnregistrementLaSaisieRepartDuNumero)
{
    QApplication::setActiveWindow(f.get());
    remplirNational();
    f->cmdok->setFocus(Qt::TabFocusReason);
    // Return on the focused "Créer" button saves like a click.
    frapper(Qt::Key_Return);
    EXPECT_EQ(env.boites.textes(), QStringList{Succes});
    ASSERT_EQ(QApplication::focusWidget(), f->num_salmask);
    // The two strings typed in turn end up in the number and key fields of the cleared window.
    saisirAuClavier({QStringLiteral("9012345678"), QStringLiteral("12")});
    EXPECT_EQ(f->num_salmask->texte(), QStringLiteral("9012345678"));
    EXPECT_EQ(f->clemask->texte(), QStringLiteral("12"));
}

TEST_F(FrmAddSal, CreeUnNationalAvecNumero)
{
    remplirNational();
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{Succes});
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeInformation);
    const auto lignes = salaries();
    ASSERT_EQ(lignes.size(), 1);
    // Values in Colonnes order: number and key joined, cpt_z 1 for the first row, date in ISO
    // form, N for presume and etranger, null bank and agency, IdNat 004, CommuneNaiss 1601;
    // lieu_naiss here reads "ALGER CENTRE" while the direct read below shows three leading blanks.
    const QStringList attendu = {
        QStringLiteral("851234567826"), QStringLiteral("1"), QStringLiteral("BENALI"), QStringLiteral("AHMED"),
        QStringLiteral("M"), QStringLiteral("1985-03-15"), QStringLiteral("ALGER CENTRE"),
        QStringLiteral("12 RUE DES FRERES BOUZID"), QStringLiteral("MACON"), QStringLiteral("ALGER"),
        QStringLiteral("16000"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("123456768"), VingtZeros,
        QString(), QString(), QStringLiteral("M"), QStringLiteral("0550123456"), QStringLiteral("a.benali@mail.dz"),
        QStringLiteral("000000000012345"), QStringLiteral("004"), QStringLiteral("01234"),
        QStringLiteral("123456789012345678"), QStringLiteral("1601"), QStringLiteral("MOHAMED"),
        QStringLiteral("SAIDI"), QStringLiteral("FATIMA")};
    EXPECT_EQ(lignes[0], attendu);
    // The place of birth keeps the three blanks that follow the code.
    EXPECT_EQ(env.valeur(QStringLiteral("select lieu_naiss from salarie")).toString(),
              QStringLiteral("   ALGER CENTRE"));
    // After the save the register is reopened on the whole salarie table and holds the new row.
    EXPECT_EQ(env.principale()->rsSalarie->source(), QStringLiteral("salarie"));
    EXPECT_EQ(env.principale()->rsSalarie->nombre(), 1);

    // Cleared for the next employee, as a national.
    EXPECT_EQ(f->num_salmask->texte(), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(f->clemask->texte(), QStringLiteral("  "));
    EXPECT_TRUE(f->nomedit->text().isEmpty());
    EXPECT_TRUE(f->adredit->toPlainText().isEmpty());
    EXPECT_EQ(f->mskdate->texte(), QStringLiteral("__/__/____"));
    EXPECT_EQ(f->MskNTel->texte(), QStringLiteral("0000000000"));
    EXPECT_EQ(f->num_cpt_bancedit->texte(), VingtZeros);
    EXPECT_EQ(f->MskNin->texte(), QString(18, QLatin1Char('0')));
    EXPECT_EQ(f->MskNumActeNaiss->texte(), QStringLiteral("00000"));
    EXPECT_EQ(f->CmbNationalite->currentText(), QStringLiteral("ALGERIENNE"));
    EXPECT_EQ(f->sfedit->currentIndex(), -1);
    EXPECT_EQ(f->CmbSexe->currentIndex(), -1);
    EXPECT_EQ(f->CmbWilaya->currentIndex(), -1);
    EXPECT_TRUE(f->isVisible());

    // The cleared window refuses a national with an SS number until a real
    // birth certificate is typed.
    env.boites.vider();
    remplirNational();
    f->MskNumActeNaiss->definirTexte(QStringLiteral("00000"));
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Numéro d'acte de naissance est obligatoire !")});
}

TEST_F(FrmAddSal, ValeursParDefautEtFormesStockees)
{
    remplirNational();
    // Each change hits one default: no family situation gives C, index 1 gives F, the ticked box
    // gives O, an empty PIN gives fifteen zeros, and \r\n collapses to one space.
    f->sfedit->setCurrentIndex(-1);
    f->CmbSexe->setCurrentIndex(1);
    f->presumeCheck->setChecked(true);
    f->TxtPIN->clear();
    f->adredit->setPlainText(QStringLiteral("cite 200 logements\r\nbloc b"));
    f->cmdok->click();
    ASSERT_EQ(env.boites.textes(), QStringList{Succes});
    const auto l = env.lignes(QStringLiteral("select sf, SEXE, presume, CinNumber, adresse from salarie"));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0], (QStringList{QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("O"),
                                 QString(15, QLatin1Char('0')), QStringLiteral("CITE 200 LOGEMENTS BLOC B")}));
}

TEST_F(FrmAddSal, SansNumeroSSLeCompteurSuitLesAutres)
{
    // Each blank-number save shows an informative box before success, and cpt_z counts rows
    // sharing the all-zero number: 1, then 2.
    for (int attendu : {1, 2}) {
        env.boites.vider();
        remplirNational();
        f->blancCheck->setChecked(true);
        f->cmdok->click();
        EXPECT_EQ(env.boites.textes(),
                  (QStringList{QStringLiteral("le numéro SS à blanc ou 000000000000 n'est permis que pour une  nouvelle "
                                              "recrue de moins d'un mois à la date de dépot de la DAS , merci"),
                               Succes}));
        EXPECT_EQ(env.boites.boites().first().style, BoutonOK | IconeInformation);
        EXPECT_EQ(env.valeur(QStringLiteral("select max(cpt_z) from salarie where num_salarie = ?"),
                             {QStringLiteral("000000000000")})
                      .toInt(),
                  attendu);
    }
    // Max for the zero number raised to 7 and another number given 20: the next blank row gets 8,
    // so the counter follows rows with the same number only.
    inserer(QStringLiteral("000000000000"), 7, QStringLiteral("X"), QStringLiteral("Y"));
    inserer(QStringLiteral("851234567826"), 20, QStringLiteral("Z"), QStringLiteral("W"));
    env.boites.vider();
    remplirNational();
    // Only the last box is checked here, so boxes about the cleared CCP do not matter.
    f->num_cpt_ccpedit->clear();
    f->blancCheck->setChecked(true);
    f->cmdok->click();
    EXPECT_EQ(env.boites.derniere().texte, Succes);
    EXPECT_EQ(env.lignes(QStringLiteral("select num_salarie, cpt_z from salarie order by rowid desc limit 1")).first(),
              (QStringList{QStringLiteral("000000000000"), QStringLiteral("8")}));
}

TEST_F(FrmAddSal, NumeroExistantRefuseMemeHorsDuFiltreDeLaListe)
{
    // An existing row with the same 12-character number the fill produces.
    inserer(QStringLiteral("851234567826"), 1, QStringLiteral("AUTRE"), QStringLiteral("PERSONNE"));
    // The list shows a search that does not hold the existing employee.
    env.principale()->rsSalarie->ouvrir(QStringLiteral("select * from salarie where nom = ?"), {QStringLiteral("ZZZ")});
    remplirNational();
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Ce Numéro de Salarié Existe Déja!")});
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);
    EXPECT_EQ(nombreSalaries(), 1);
    // Even after a refusal the register is reopened on the whole table, showing the one existing
    // row.
    EXPECT_EQ(env.principale()->rsSalarie->source(), QStringLiteral("salarie"));
    EXPECT_EQ(env.principale()->rsSalarie->nombre(), 1);
    EXPECT_EQ(f->nomedit->text(), QStringLiteral("benali"));
}

TEST_F(FrmAddSal, CreeUnEtranger)
{
    remplirEtranger();
    // A foreigner without a CCP gets an informative box, not a question, and is saved.
    f->num_cpt_ccpedit->clear();
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(),
              (QStringList{QStringLiteral("Ce salarié ne possède pas de numéros de compte CCP ou bancaire"), Succes}));
    EXPECT_EQ(env.boites.boites().first().style, BoutonOK | IconeInformation);
    const auto l = env.lignes(QStringLiteral("select etranger, IdNat, NumActeNaiss, NIN, CommuneNaiss, lieu_naiss, "
                                             "num_cpt_ccp, num_cpt_banc from salarie"));
    ASSERT_EQ(l.size(), 1);
    // TUNISIENNE is the fourth entry of the list but its code is 012.
    EXPECT_EQ(l[0], (QStringList{QStringLiteral("O"), QStringLiteral("012"), QStringLiteral("00000"),
                                 QString(18, QLatin1Char('0')), QString(), QString(), QString(), VingtZeros}));
}

TEST_F(FrmAddSal, NationalSansCompteEstInterroge)
{
    remplirNational();
    f->num_cpt_ccpedit->clear();
    f->num_cpt_bancedit->vider();
    // The queued No answers the next question, so nothing is saved and the window stays filled.
    env.boites.repondre(RepNon);
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral(
                                       "Etes vous sur que ce salarié ne possède pas de numéros de compte CCP ou bancaire ?")});
    // A plain Yes/No question, without an icon flag.
    EXPECT_EQ(env.boites.derniere().style, int(BoutonsOuiNon));
    EXPECT_EQ(nombreSalaries(), 0);
    // The untouched bank account already reads twenty zeros.
    EXPECT_EQ(f->num_cpt_bancedit->texte(), VingtZeros);

    env.boites.vider();
    // No answer is queued this time; as in AvertissementsEtQuestion, the question then ends in a
    // save.
    f->cmdok->click();
    EXPECT_EQ(env.boites.derniere().texte, Succes);
    EXPECT_EQ(env.valeur(QStringLiteral("select num_cpt_banc from salarie")).toString(), VingtZeros);
}

// One account case: CCP text, bank mask text, the exact box list expected and the CCP stored.
struct CasComptes {
    const char* nom;
    QString ccp;
    QString banque;
    QStringList boites;
    // A non-null empty string, as in BanqueValide, means saved with an empty CCP, which differs
    // from null here.
    QString ccpStocke;      // null: nothing stored
};

// The fixture joined with a parameter, so each case starts from the same opened window.
class ComptesAffiliation : public FrmAddSal, public ::testing::WithParamInterface<CasComptes> {};

TEST_P(ComptesAffiliation, ControlesDesComptes)
{
    const CasComptes& cas = GetParam();
    remplirNational();
    // Both account fields are overwritten after the full fill, so each case sees only its own
    // accounts.
    f->num_cpt_ccpedit->setText(cas.ccp);
    f->num_cpt_bancedit->definirTexte(cas.banque);
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(), cas.boites);
    // For a refusal nothing is saved and every box logged carries an exclamation icon.
    if (cas.ccpStocke.isNull()) {
        EXPECT_EQ(nombreSalaries(), 0);
        for (const auto& b : env.boites.boites())
            EXPECT_EQ(b.style, BoutonOK | IconeExclamation) << b.texte.toStdString();
    } else {
        EXPECT_EQ(env.valeur(QStringLiteral("select num_cpt_ccp from salarie")).toString(), cas.ccpStocke);
    }
}

// Test names come from nom, so each must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(
    Comptes, ComptesAffiliation,
    ::testing::Values(
        CasComptes{"BanqueIncomplete", QString(), QStringLiteral("0011234567"),
                   {QStringLiteral("Veuillez compléter le numéro de compte bancaire SVP")}, QString()},
        CasComptes{"BanqueCle97", QString(), QStringLiteral("00112345678901234562"),
                   {QStringLiteral("Votre compte bancaire est erroné !")}, QString()},
        CasComptes{"BanqueRip", QString(), QStringLiteral("00710000000000000035"),
                   {QStringLiteral("Il s'agit d'un compte RIP CCP, veuillez le saisir dans la bonne case SVP")}, QString()},
        CasComptes{"BanqueValide", QString(), QStringLiteral("00112345678901234561"), {Succes}, QStringLiteral("")},
        CasComptes{"CcpReecrit", QStringLiteral("0 1234567-68"), QString(),
                   {QStringLiteral("Numéro ccp modifié en: 123456768"), Succes}, QStringLiteral("123456768")},
        CasComptes{"CcpCourt", QStringLiteral("1234"), QString(),
                   {QStringLiteral("Numéro de compte CCP incorrect !\r\nVerifiez le numéro ccp!")}, QString()},
        CasComptes{"CcpLettres", QStringLiteral("ABC"), QString(),
                   {QStringLiteral("Numéro de compte CCP incorrect !\r\nVerifiez le numéro ccp!")}, QString()},
        CasComptes{"CcpCle", QStringLiteral("123456769"), QString(),
                   {QStringLiteral("Compte CCP Incorrecte, veuillez rectifiez SVP")}, QString()},
        CasComptes{"RipValide", QStringLiteral("00710000000000000035"), QString(), {Succes},
                   QStringLiteral("00710000000000000035")},
        CasComptes{"RipMod97", QStringLiteral("00710000000000000036"), QString(),
                   {QStringLiteral("Compte RIP CCP Incorrecte, veuillez rectifiez SVP")}, QString()},
        CasComptes{"RipPasPostal", QStringLiteral("00112345678901234561"), QString(),
                   {QStringLiteral("Compte RIP CCP Incorrecte, veuillez rectifiez SVP")}, QString()}),
    [](const ::testing::TestParamInfo<CasComptes>& info) { return std::string(info.param.nom); });

TEST_F(FrmAddSal, CompteDUnAutreEmployeRefuse)
{
    // Another employee already holds both the fill's CCP and this bank account.
    inserer(QStringLiteral("790000000001"), 1, QStringLiteral("SAIDI"), QStringLiteral("KARIM"),
            QStringLiteral("123456768"), QStringLiteral("00112345678901234561"));
    remplirNational();
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Ce compte CCP est affecté à un autre employé, vous ne "
                                                              "pouvez l'affecter à cet employé !")});
    EXPECT_EQ(nombreSalaries(), 1);

    env.boites.vider();
    f->num_cpt_ccpedit->clear();
    // With the CCP cleared, the bank account alone is checked and refused for the same reason.
    f->num_cpt_bancedit->definirTexte(QStringLiteral("00112345678901234561"));
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Ce compte bancaire est affecté à un autre employé, vous "
                                                              "ne pouvez l'affecter à cet employé !")});
    EXPECT_EQ(nombreSalaries(), 1);

    // A holder with the same surname does not count.
    env.executer(QStringLiteral("update salarie set nom = 'BENALI'"));
    env.boites.vider();
    // Only the holder's surname changed and the first name KARIM still differs, yet the bank
    // account now passes, so the match tests the surname alone.
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{Succes});
    EXPECT_EQ(nombreSalaries(), 2);
}

TEST_F(FrmAddSal, AvertissementsEtQuestion)
{
    remplirNational();
    // An emptied NIN and a missing father's first name are warnings, not refusals: they share one
    // box, separated by \r\r, followed by a question.
    f->MskNin->vider();
    f->PrenomPere->clear();
    // The answers are used in order: OK for the warnings box, No for the question.
    env.boites.repondre({RepOK, RepNon});
    f->cmdok->click();
    const QString avertissements = QStringLiteral("Le Numéro d'Identification National : NIN est Incorrecte\r\r"
                                                  "le prénom du père de l'employé n'est pas saisi !\r");
    ASSERT_EQ(env.boites.textes(),
              (QStringList{avertissements, QStringLiteral("Des erreurs existent pour cet affilié, voulez vous tous de "
                                                          "même enregistrer l'affiliation de cet employé ?")}));
    EXPECT_EQ(nombreSalaries(), 0);
    // Answering No leaves every field as typed.
    EXPECT_EQ(f->nomedit->text(), QStringLiteral("benali"));
    EXPECT_EQ(f->num_salmask->texte(), QStringLiteral("8512345678"));

    env.boites.vider();
    f->cmdok->click();      // answered Yes
    EXPECT_EQ(env.boites.derniere().texte, Succes);
    // The NIN is stored as the empty mask, eighteen underscores.
    EXPECT_EQ(env.valeur(QStringLiteral("select NIN from salarie")).toString(), QString(18, QLatin1Char('_')));
}

TEST_F(FrmAddSal, UnRefusMetLeFocusSurLeChamp)
{
    // The window must be active for focusWidget to report the field given the focus.
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    remplirNational();
    struct Cas {
        std::function<void()> modifier;
        QWidget* champ;
    };
    // Each case spoils one field; a wrong key moves the focus to the number, not to the key mask.
    const QList<Cas> cas = {
        {[this] { f->profesedit->setText(QStringLiteral("abc")); }, f->profesedit},
        {[this] { f->prenomedit->clear(); }, f->prenomedit},
        {[this] { f->CmbSexe->setCurrentIndex(-1); }, f->CmbSexe},
        {[this] { f->clemask->definirTexte(QStringLiteral("11")); }, f->num_salmask},
        {[this] { f->num_cpt_bancedit->definirTexte(QStringLiteral("00112345678901234562")); }, f->num_cpt_bancedit},
    };
    for (const Cas& c : cas) {
        // Refilled every round so only the current case's fault remains.
        remplirNational();
        // The focus is moved away first, so a refusal that left it where it was would fail.
        f->cmdanul->setFocus();
        c.modifier();
        f->cmdok->click();
        EXPECT_EQ(QApplication::focusWidget(), c.champ) << c.champ->objectName().toStdString();
    }
    EXPECT_EQ(nombreSalaries(), 0);
}

TEST_F(FrmAddSal, ModeLigneDeDeclaration)
{
    // Number and key sent by a declaration line are shown and locked.
    f->preparerLigneDeclaration(QStringLiteral("8512345678"), QStringLiteral("26"));
    EXPECT_TRUE(f->modeLigneDeclaration());
    EXPECT_EQ(f->num_salmask->texte(), QStringLiteral("8512345678"));
    EXPECT_EQ(f->clemask->texte(), QStringLiteral("26"));
    // Locked and shown so: disabled, not merely read-only.
    EXPECT_FALSE(f->num_salmask->isEnabled());
    EXPECT_FALSE(f->clemask->isEnabled());
    // The box would blank the number sent by the declaration line.
    EXPECT_FALSE(f->blancCheck->isEnabled());

    // The fill rewrites the same number and key, and the save stores them joined.
    remplirNational();
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(), QStringList{Succes});
    EXPECT_EQ(env.valeur(QStringLiteral("select num_salarie from salarie")).toString(), QStringLiteral("851234567826"));
    // The next employee gets free fields.
    EXPECT_TRUE(f->num_salmask->isEnabled());
    EXPECT_TRUE(f->clemask->isEnabled());
    EXPECT_TRUE(f->blancCheck->isEnabled());
}

TEST_F(FrmAddSal, ModeLigneDeDeclarationSansCle)
{
    // With an empty register the number comes alone, completed with blanks.
    f->preparerLigneDeclaration(QStringLiteral("85123"), QString(), false);
    EXPECT_EQ(f->num_salmask->texte(), QStringLiteral("85123     "));
    EXPECT_TRUE(f->num_salmask->isEnabled());
    EXPECT_TRUE(f->clemask->isEnabled());
    remplirNational();
    // A five-digit number is refused with the size message before any other check.
    f->num_salmask->definirTexte(QStringLiteral("85123"));
    f->cmdok->click();
    EXPECT_EQ(env.boites.textes(),
              QStringList{QStringLiteral("la taille du numéro SS, sans la clés de control  est égal à 10!")});
}

TEST(FrmAddSalOuverture, AfficherModalPrepareLaListeDesNationalites)
{
    EnvironnementTest env;
    env.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')"));
    env.relireJeux();
    frm_add_sal f;
    f.preparerLigneDeclaration(QStringLiteral("8512345678"), QStringLiteral("26"));
    bool montreModal = false;
    // A zero timer fires inside the modal loop afficherModal starts: it records the window as
    // visible and modal, then cancels to end that loop.
    QTimer::singleShot(0, &f, [&] {
        montreModal = f.isVisible() && f.isModal();
        f.cmdanul->click();
    });
    f.afficherModal();
    EXPECT_TRUE(montreModal);
    EXPECT_FALSE(f.isVisible());
    // afficherModal fills the list itself (one row here) and chooses code 004.
    EXPECT_EQ(f.CmbNationalite->count(), 1);
    EXPECT_EQ(f.codeNationaliteChoisie(), QStringLiteral("004"));
    EXPECT_TRUE(env.boites.boites().isEmpty());
}

TEST(FrmAddSalOuverture, SansNationaliteLaFenetreNeSAffichePas)
{
    EnvironnementTest env;
    frm_add_sal f;
    // An empty nationality table makes the fill fail; afficherModal then returns Rejected with an
    // exclamation box and never shows the window.
    EXPECT_FALSE(f.remplirNationalites());
    EXPECT_EQ(f.afficherModal(), int(QDialog::Rejected));
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Veuillez importer la table nationalité en premier")});
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);
    EXPECT_FALSE(f.isVisible());
}

// An opener that shows the window by itself, without afficherModal, gets the
// same refusal: the window closes again at once.
TEST(FrmAddSalOuverture, SansNationaliteLAffichageDirectSeReferme)
{
    EnvironnementTest env;
    frm_add_sal f;
    // A safety net, not a measure: a window that stayed open would be ended
    // with a result of its own, which the verdict below tells apart from the
    // window's own refusal, instead of keeping the test waiting.
    constexpr int FermeeParLeFilet = 2;
    QTimer::singleShot(10000, &f, [&] {
        if (f.isVisible())
            f.done(FermeeParLeFilet);
    });
    // exec shows the window directly; it must close itself at once with Rejected.
    EXPECT_EQ(f.exec(), int(QDialog::Rejected));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Veuillez importer la table nationalité en premier")});
    EXPECT_EQ(env.boites.derniere().style, BoutonOK | IconeExclamation);
}

TEST(FrmAddSalOuverture, ListeRempliePourLesLibellesSeulement)
{
    // An opener that fills the list with labels alone still gets the row's code.
    EnvironnementTest env;
    env.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values ('012', 'TUNISIENNE')"));
    env.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')"));
    frm_add_sal f;
    // Labels added in an order unlike the codes; the code is looked up by the chosen label.
    f.CmbNationalite->addItems({QStringLiteral("ALGERIENNE"), QStringLiteral("TUNISIENNE")});
    f.CmbNationalite->setCurrentIndex(1);
    EXPECT_EQ(f.codeNationaliteChoisie(), QStringLiteral("012"));
}

TEST(FrmAddSalDepuisLaListe, AjouterCreeEtFermerRechargeLaListe)
{
    EnvironnementTest env;
    env.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')"));
    env.relireJeux();
    // The menu entry opens the employee list; with no employee the modify button starts disabled.
    env.principale()->entree(QStringLiteral("wsal"))->trigger();
    QWidget* liste = env.fenetre<QWidget>(QStringLiteral("frmsalarie"));
    ASSERT_NE(liste, nullptr);
    auto* cmdmodif = liste->findChild<QPushButton*>(QStringLiteral("cmdmodif"));
    ASSERT_NE(cmdmodif, nullptr);
    EXPECT_FALSE(cmdmodif->isEnabled());

    bool fenetreTrouvee = false;
    // Queued before the click, it runs inside the modal loop that "cmdajt" starts, fills a
    // blank-number employee, saves, checks the list, then cancels to end the loop.
    QTimer::singleShot(0, [&] {
        auto* f = env.fenetre<frm_add_sal>(QStringLiteral("frm_add_sal"));
        if (!f)
            return;
        fenetreTrouvee = f->isModal();
        f->blancCheck->setChecked(true);
        f->nomedit->setText(QStringLiteral("SAIDI"));
        f->prenomedit->setText(QStringLiteral("KARIM"));
        f->mskdate->definirTexte(QStringLiteral("01/01/1990"));
        f->CmbSexe->setCurrentIndex(0);
        f->MskNin->definirTexte(QString(18, QLatin1Char('0')));
        f->CmbWilaya->setCurrentIndex(0);
        f->CmbCommune->setCurrentIndex(0);
        f->profesedit->setText(QStringLiteral("PEINTRE"));
        f->PrenomPere->setText(QStringLiteral("ALI"));
        f->NomMere->setText(QStringLiteral("BENALI"));
        f->PrenomMere->setText(QStringLiteral("AICHA"));
        f->adredit->setPlainText(QStringLiteral("CITE 100 LOGEMENTS"));
        f->num_cpt_ccpedit->setText(QStringLiteral("123456768"));
        f->cmdok->click();
        // The list knows it now holds an employee.
        if (auto* modif = env.fenetre<QWidget>(QStringLiteral("frmsalarie"))->findChild<QPushButton*>(
                QStringLiteral("cmdmodif")))
            EXPECT_TRUE(modif->isEnabled());
        f->cmdanul->click();
    });
    // Returns only once the creation window has been cancelled.
    liste->findChild<QPushButton*>(QStringLiteral("cmdajt"))->click();
    EXPECT_TRUE(fenetreTrouvee);
    EXPECT_EQ(env.boites.derniere().texte, QStringLiteral("Salarié Ajouté Avec Succès!"));
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from salarie")).toInt(), 1);

    // Closing the creation window loads the list afresh, without waiting.
    env.traiterEvenements();
    QWidget* nouvelle = env.fenetre<QWidget>(QStringLiteral("frmsalarie"));
    ASSERT_NE(nouvelle, nullptr);
    EXPECT_NE(nouvelle, liste);
    EXPECT_FALSE(nouvelle->isHidden());
    EXPECT_TRUE(nouvelle->findChild<QPushButton*>(QStringLiteral("cmdmodif"))->isEnabled());
    EXPECT_EQ(env.principale()->rsSalarie->nombre(), 1);
}

TEST(FrmAddSalDepuisLaListe, FermerEnModeLigneNeTouchePasALaListe)
{
    EnvironnementTest env;
    env.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')"));
    env.relireJeux();
    env.principale()->entree(QStringLiteral("wsal"))->trigger();
    QWidget* liste = env.fenetre<QWidget>(QStringLiteral("frmsalarie"));
    ASSERT_NE(liste, nullptr);
    frm_add_sal f;
    f.preparerLigneDeclaration(QStringLiteral("8512345678"), QStringLiteral("26"));
    // Cancelled inside its own modal loop; in declaration-line mode closing leaves the existing
    // list window in place.
    QTimer::singleShot(0, &f, [&] { f.cmdanul->click(); });
    f.afficherModal();
    env.traiterEvenements();
    EXPECT_EQ(env.fenetre<QWidget>(QStringLiteral("frmsalarie")), liste);
}
