// The keys a clerk presses in the program's own windows, sent through the
// window as the keyboard sends them: a held Enter in an address field, and
// Escape, which closes a window only as its close button does, once however
// long it is held.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/Frm_imp.h"
#include "core/add_emp.h"
#include "employees/frm_add_sal.h"
#include "employees/frm_ins_num_sal.h"
#include "employees/frmsalarie.h"
#include "support/Clavier.h"
#include "support/Environnement.h"

namespace {

// The main window shown and active, as the clerk works in it.
void montrer(EnvironnementTest& env)
{
    env.principale()->show();
    QApplication::setActiveWindow(env.principale());
}

// Escape pressed in a window with the focus on one of its fields, through
// the window.
void echapDans(QWidget* champ)
{
    QApplication::setActiveWindow(champ->window());
    champ->setFocus();
    QTest::keyClick(champ->window()->windowHandle(), Qt::Key_Escape);
}

} // namespace

// A held Enter in the new employer's address gives one new line per press
// the key repeats, as in any text editor, and presses no button: the dialog
// stays open and nothing is written.
TEST(ClavierFenetres, EntreeTenueDansLAdresse)
{
    EnvironnementTest env;
    montrer(env);
    Frm_imp::afficher(env.principale());
    ASSERT_NE(Frm_imp::ouverte(), nullptr);
    add_emp* dialogue = add_emp::afficher(env.principale());
    ASSERT_NE(dialogue, nullptr);
    auto* adresse = dialogue->findChild<QPlainTextEdit*>(QStringLiteral("AdresseEdit"));
    ASSERT_NE(adresse, nullptr);
    adresse->setFocus();
    ASSERT_TRUE(adresse->hasFocus());

    tenirEntree(3);
    EXPECT_EQ(adresse->toPlainText(), QStringLiteral("\n\n\n\n"));
    EXPECT_EQ(add_emp::ouvert(), dialogue);
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from employeur")).toInt(), 0);
}

// Escape in the employee creation window does what its "Fermer" does: the
// window closes and the employee list is loaded afresh.
TEST(ClavierFenetres, EchapDansLaCreationFermeCommeFermer)
{
    EnvironnementTest env;
    env.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')"));
    env.relireJeux();
    montrer(env);
    env.principale()->entree(QStringLiteral("wsal"))->trigger();
    frmsalarie* liste = frmsalarie::ouverte();
    ASSERT_NE(liste, nullptr);

    bool creationMontree = false;
    bool fermeeParEchap = false;
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&] {
        auto* creation = env.fenetre<frm_add_sal>(QStringLiteral("frm_add_sal"));
        if (!creation)
            return;
        creationMontree = true;
        echapDans(creation->nomedit);
        fermeeParEchap = !creation->isVisible();
        if (!fermeeParEchap)
            creation->reject();
    });
    liste->findChild<QPushButton*>(QStringLiteral("cmdajt"))->click();
    EXPECT_TRUE(creationMontree);
    EXPECT_TRUE(fermeeParEchap);
    env.traiterEvenements();
    frmsalarie* nouvelle = frmsalarie::ouverte();
    ASSERT_NE(nouvelle, nullptr);
    EXPECT_NE(nouvelle, liste);
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from salarie")).toInt(), 0);
}

// A child window of the main window closes on Escape through its "Fermer",
// which gives its menu entry back; before, it ignored the key.
TEST(ClavierFenetres, EchapFermeUneListeCommeFermer)
{
    EnvironnementTest env;
    montrer(env);
    env.principale()->entree(QStringLiteral("wImp"))->trigger();
    Frm_imp* liste = Frm_imp::ouverte();
    ASSERT_NE(liste, nullptr);
    EXPECT_FALSE(env.principale()->entree(QStringLiteral("wImp"))->isEnabled());

    echapDans(liste->findChild<QWidget*>(QStringLiteral("DataGrid1")));
    env.traiterEvenements();
    EXPECT_EQ(Frm_imp::ouverte(), nullptr);
    EXPECT_TRUE(env.principale()->entree(QStringLiteral("wImp"))->isEnabled());
}

// A window without a close button of its own keeps Qt's Escape: the
// employee picker, whose "Annuler" only cancels the choice, is cancelled with
// no employee chosen.
TEST(ClavierFenetres, EchapSansFermerGardeLeSien)
{
    EnvironnementTest env;
    montrer(env);
    frm_ins_num_sal picker(env.principale());
    picker.init();
    bool montre = false;
    bool fermeParEchap = false;
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&] {
        if (QApplication::activeModalWidget() != &picker)
            return;
        montre = true;
        echapDans(picker.cherchedit);
        fermeParEchap = !picker.isVisible();
        if (!fermeParEchap)
            picker.done(QDialog::Accepted);
    });
    EXPECT_EQ(picker.exec(), int(QDialog::Rejected));
    EXPECT_TRUE(montre);
    EXPECT_TRUE(fermeParEchap);
    EXPECT_FALSE(picker.Valide);
}

// A held Escape closes the window it is pressed in, and that one only: the
// presses it repeats, which reach the window active after it (the list under
// the new employer dialog, the other list of the main window's area), close
// nothing more.
TEST(ClavierFenetres, EchapTenuNeFermeQuUneFenetre)
{
    for (const bool dialogue : {true, false}) {
        EnvironnementTest env;
        montrer(env);
        env.principale()->entree(QStringLiteral("wImp"))->trigger();
        ASSERT_NE(Frm_imp::ouverte(), nullptr);
        QWidget* champ = nullptr;
        if (dialogue) {
            add_emp* creation = add_emp::afficher(env.principale());
            ASSERT_NE(creation, nullptr);
            champ = creation->findChild<QWidget*>(QStringLiteral("Rais_SocEdit"));
        } else {
            env.principale()->entree(QStringLiteral("wsal"))->trigger();
            ASSERT_NE(frmsalarie::ouverte(), nullptr);
            champ = frmsalarie::ouverte()->cherchedit;
        }
        ASSERT_NE(champ, nullptr);
        QApplication::setActiveWindow(champ->window());
        champ->setFocus();
        ASSERT_TRUE(champ->hasFocus()) << dialogue;

        tenirTouche(Qt::Key_Escape, 3, [&] { activerSiSeule(env.principale()); });
        env.traiterEvenements();
        if (dialogue)
            EXPECT_EQ(add_emp::ouvert(), nullptr);
        else
            EXPECT_EQ(frmsalarie::ouverte(), nullptr);
        EXPECT_NE(Frm_imp::ouverte(), nullptr) << dialogue;
    }
}
