#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Chemins.h"

// At start the root folder becomes the working folder, created when missing;
// a root named relative to where the program started still names the same
// folder afterwards.
TEST(Chemins, LaRacineDevientLeDossierDeTravail)
{
    QTemporaryDir temporaire;
    const QString depart = QFileInfo(temporaire.path()).canonicalFilePath();
    const QString ancienDossier = QDir::currentPath();
    const bool avaitRacine = qEnvironmentVariableIsSet("DAS_TREVAQUIN_RACINE");
    const QByteArray ancienneRacine = qgetenv("DAS_TREVAQUIN_RACINE");
    ASSERT_TRUE(QDir::setCurrent(depart));
    qputenv("DAS_TREVAQUIN_RACINE", "DAS TREVAQUIN/essai");

    const QString racine = depart + "/DAS TREVAQUIN/essai";
    EXPECT_TRUE(Chemins::travaillerDansRacine());
    EXPECT_TRUE(QFileInfo(racine).isDir());
    EXPECT_EQ(QDir::currentPath(), racine);
    EXPECT_EQ(Chemins::racine(), racine);
    EXPECT_EQ(Chemins::base(), racine + "/Data/das.db");

    QDir::setCurrent(ancienDossier);
    if (avaitRacine)
        qputenv("DAS_TREVAQUIN_RACINE", ancienneRacine);
    else
        qunsetenv("DAS_TREVAQUIN_RACINE");
}
