/*
 * Checks BoiteMessage under ScriptBoites. With no scripted answer, a box returns its default
 * button. Scripted answers are used in order, then the default takes over. Each box's text and
 * title are recorded, and a nested script records only the boxes shown while it exists.
 */
#include <gtest/gtest.h>

#include "platform/BoiteMessage.h"

TEST(BoiteMessage, ReponsesScripteesPuisBoutonParDefaut)
{
    struct Cas { int style; int attendu; };
    const Cas cas[] = {
        {BoutonOK | IconeExclamation, RepOK},
        {BoutonsOuiNon, RepOui},
        {BoutonsOuiNon | IconeQuestion | BoutonDefaut2, RepNon},
        {BoutonsOKAnnuler | BoutonDefaut2, RepAnnuler},
        {BoutonsOuiNonAnnuler | BoutonDefaut3, RepAnnuler},
        // A default the box does not have falls back on its first button.
        {BoutonOK | BoutonDefaut3, RepOK},
    };
    for (const Cas& c : cas) {
        // A fresh script per case, so no answer or record carries over.
        ScriptBoites script;
        EXPECT_EQ(BoiteMessage("question", c.style), c.attendu) << c.style;
    }
    ScriptBoites script;
    // Two answers for three boxes: the third falls back on its default.
    script.repondre({RepNon, RepAnnuler});
    EXPECT_EQ(BoiteMessage("a", BoutonsOuiNon), RepNon);
    EXPECT_EQ(BoiteMessage("b", BoutonsOKAnnuler, "Titre"), RepAnnuler);
    // Answers used up: the default first button gives RepOui.
    EXPECT_EQ(BoiteMessage("c", BoutonsOuiNon), RepOui);
    ASSERT_EQ(script.boites().size(), 3);
    // A box shown without a title gets TitreApplication.
    EXPECT_EQ(script.boites()[0].titre, TitreApplication);
    EXPECT_EQ(script.boites()[1].titre, "Titre");
    EXPECT_EQ(script.textes(), (QStringList{"a", "b", "c"}));
}

TEST(BoiteMessage, LesScriptsSEmboitent)
{
    ScriptBoites exterieur;
    {
        ScriptBoites interieur;
        BoiteMessage("dedans");
        EXPECT_EQ(interieur.textes(), QStringList{"dedans"});
    }
    // The inner script is gone, so only this box reaches the outer one.
    BoiteMessage("dehors");
    EXPECT_EQ(exterieur.textes(), QStringList{"dehors"});
}
