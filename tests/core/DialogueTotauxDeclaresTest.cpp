// The correction of a header's declared totals, in the DAS and the DAC
// dialogs alike: the amount field is checked only when the user leaves it
// for the count or a button, not when the refusal's box takes the focus.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "dac/frm_mod_Dec_Nom.h"
#include "das/frm_mod_ent.h"
#include "platform/ChampMasque.h"
#include "support/Environnement.h"

namespace {

TEST(DialogueTotauxDeclares, EnregistrerRefuseSansQueLeMontantSoitQuitte)
{
    EnvironnementTest env;
    env.boites.prendreLeFocus();
    const std::function<DialogueTotauxDeclares*()> dialogues[] = {
        [] { return new frm_mod_ent; },
        [] { return new frm_mod_Dec_Nom; },
    };
    for (const auto& creer : dialogues) {
        std::unique_ptr<DialogueTotauxDeclares> d(creer());
        const std::string nom = d->objectName().toStdString();
        d->sumedit->definirTexte("douze");
        d->totaledit->definirTexte("1");
        d->show();
        QApplication::setActiveWindow(d.get());
        d->sumedit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(d->sumedit->hasFocus()) << nom;

        // Enter in the amount presses no button: "Enregistrer" is no
        // default of the dialog. Clicked while the amount still has the
        // focus, it refuses, twice alike.
        QTest::keyClick(d->sumedit, Qt::Key_Return);
        EXPECT_TRUE(env.boites.textes().isEmpty()) << nom;
        EXPECT_TRUE(d->isVisible()) << nom;
        for (int fois = 0; fois < 2; ++fois) {
            d->cmdok->click();
            EXPECT_EQ(env.boites.textes(), QStringList{"Valeurs incorrectes!"}) << nom;
            ASSERT_TRUE(d->sumedit->hasFocus()) << nom;
            env.boites.vider();
        }

        // Left for the count: the amount is no number.
        env.boites.vider();
        d->totaledit->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(env.boites.textes(), QStringList{"Veuillez saisir un nombre!"}) << nom;
        EXPECT_TRUE(d->isVisible()) << nom;
        env.boites.vider();
    }
}

} // namespace
