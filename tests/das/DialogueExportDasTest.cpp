#include <QDir>
#include <QFileInfo>

#include "FixtureDas.h"

namespace {

class DialogueExportDas : public FixtureDas {};

// The program works in its root folder: the save dialog of an export, which
// is given the file's name alone, opens there, wherever the program was
// started from.
TEST_F(DialogueExportDas, SOuvreDansLeDossierRacine)
{
    employeur("12345678");
    campagne(2019);
    entete("12345678", 2019, 1);
    demarrer();
    frmentdas* f = ouvrir();
    ASSERT_NE(f, nullptr);
    selectionner(f, "12345678", 2019, 1);
    f->chkChemin->setChecked(false);
    env.dialogues.annulerFichier();
    f->cmdexpor->click();

    ASSERT_EQ(env.dialogues.appels().size(), 1);
    const ScriptDialogues::Appel& appel = env.dialogues.appels()[0];
    EXPECT_EQ(appel.genre, "enregistrer");
    EXPECT_EQ(QFileInfo(appel.dossier).canonicalFilePath(), QFileInfo(env.racine()).canonicalFilePath());
}

} // namespace
