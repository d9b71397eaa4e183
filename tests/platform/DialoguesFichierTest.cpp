#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/DialoguesFichier.h"

TEST(DialoguesFichier, FiltreConvertiPourQt)
{
    struct Cas {
        const char* filtre;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Fichiers Texte (*.txt)|*.txt", "Fichiers Texte (*.txt)"},
        {"Fichiers Texte|*.txt", "Fichiers Texte (*.txt)"},
        {"Fichiers Texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*",
         "Fichiers Texte (*.txt);;Tous les fichiers (*.*)"},
        {"Fichiers DAS (*.txt)|*_DAS_*.txt", "Fichiers DAS (*.txt) (*_DAS_*.txt)"},
        {"Textes|*.txt;*.csv", "Textes (*.txt *.csv)"},
        {"Textes (*.txt;*.csv)|*.txt;*.csv", "Textes (*.txt;*.csv)"},
        {"Fichiers Texte (*.txt)", "Fichiers Texte (*.txt)"},
        {"", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(convertirFiltre(QString::fromUtf8(c.filtre)), QString::fromUtf8(c.attendu)) << c.filtre;
}

TEST(DialoguesFichier, ReponsesScripteesDansLOrdreEtAppelsNotes)
{
    ScriptDialogues script;
    script.choisirFichier(QStringLiteral("/tmp/dossier/12345678_DAS_2023.txt"));
    script.annulerFichier();
    script.choisirFichier(QStringLiteral("/tmp/sortie.txt"));

    const ChoixFichier a = DialogueOuvrir(nullptr, QStringLiteral("Ouvrir"), QStringLiteral("Fichiers Texte (*.txt)|*.txt"),
                                          QStringLiteral("/tmp/dossier"));
    EXPECT_TRUE(a.choisi);
    EXPECT_EQ(a.chemin, QStringLiteral("/tmp/dossier/12345678_DAS_2023.txt"));
    EXPECT_EQ(a.titre, QStringLiteral("12345678_DAS_2023.txt"));

    const ChoixFichier b = DialogueOuvrir(nullptr, QStringLiteral("Ouvrir"), QString());
    EXPECT_FALSE(b.choisi);
    EXPECT_TRUE(b.chemin.isEmpty());

    const ChoixFichier c = DialogueEnregistrer(nullptr, QStringLiteral("Enregistrer"),
                                               QStringLiteral("Fichiers Texte (*.txt)|*.txt"), QStringLiteral("prop.txt"));
    EXPECT_TRUE(c.choisi);
    EXPECT_EQ(c.titre, QStringLiteral("sortie.txt"));

    // The queue is empty: the next dialog is cancelled, and still recorded.
    EXPECT_FALSE(DialogueEnregistrer(nullptr, QStringLiteral("Encore"), QString()).choisi);

    ASSERT_EQ(script.appels().size(), 4);
    EXPECT_EQ(script.appels()[0].genre, QStringLiteral("ouvrir"));
    EXPECT_EQ(script.appels()[0].titre, QStringLiteral("Ouvrir"));
    EXPECT_EQ(script.appels()[0].filtre, QStringLiteral("Fichiers Texte (*.txt)|*.txt"));
    EXPECT_EQ(script.appels()[0].propose, QStringLiteral("/tmp/dossier"));
    EXPECT_EQ(script.appels()[2].genre, QStringLiteral("enregistrer"));
    EXPECT_EQ(script.appels()[2].propose, QStringLiteral("prop.txt"));
    EXPECT_EQ(script.appels()[3].titre, QStringLiteral("Encore"));
}

TEST(DialoguesFichier, ImpressionScripteeAvecCopiesOuAnnulee)
{
    ScriptDialogues script;
    script.imprimer(3);
    script.annulerImpression();
    // A file answer is not taken by a print dialog, nor the reverse.
    script.choisirFichier(QStringLiteral("/tmp/x.txt"));

    const ChoixImpression a = DialogueImprimer(nullptr);
    EXPECT_TRUE(a.choisi);
    EXPECT_EQ(a.copies, 3);
    EXPECT_FALSE(DialogueImprimer(nullptr).choisi);
    EXPECT_FALSE(DialogueImprimer(nullptr).choisi);
    EXPECT_TRUE(DialogueOuvrir(nullptr, QString(), QString()).choisi);

    ASSERT_EQ(script.appels().size(), 4);
    EXPECT_EQ(script.appels()[0].genre, QStringLiteral("imprimer"));
    EXPECT_EQ(script.appels()[3].genre, QStringLiteral("ouvrir"));
}

TEST(DialoguesFichier, ScriptsImbriques)
{
    ScriptDialogues exterieur;
    exterieur.choisirFichier(QStringLiteral("/tmp/exterieur.txt"));
    {
        ScriptDialogues interieur;
        // The inner script answers while it lives, and cancels with nothing queued.
        EXPECT_FALSE(DialogueOuvrir(nullptr, QStringLiteral("dedans"), QString()).choisi);
        EXPECT_EQ(interieur.appels().size(), 1);
    }
    const ChoixFichier c = DialogueOuvrir(nullptr, QStringLiteral("dehors"), QString());
    EXPECT_EQ(c.chemin, QStringLiteral("/tmp/exterieur.txt"));
    ASSERT_EQ(exterieur.appels().size(), 1);
    EXPECT_EQ(exterieur.appels()[0].titre, QStringLiteral("dehors"));
}

// A dialog opens in the folder it is given, else in the folder of the name it
// proposes, else in the working folder; each read against the working folder.
TEST(DialoguesFichier, DossierOuOuvreLeDialogue)
{
    QTemporaryDir temporaire;
    const QString travail = QFileInfo(temporaire.path()).canonicalFilePath();
    QDir(travail).mkpath(QStringLiteral("sous"));
    const QString depart = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(travail));

    const struct {
        const char* propose;
        QString dossier;
    } cas[] = {
        {"", travail},
        {"12345678_DAS_2019.txt", travail},
        {"sous", travail + "/sous"},
        {"sous/12345678_DAS_2019.txt", travail + "/sous"},
        {"absent/12345678_DAS_2019.txt", travail},
        {"/", "/"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(dossierOuverture(QString::fromUtf8(c.propose)), c.dossier) << c.propose;

    ScriptDialogues script;
    DialogueEnregistrer(nullptr, QString(), QString(), QStringLiteral("sous/x.txt"));
    DialogueOuvrir(nullptr, QString(), QString());
    ASSERT_EQ(script.appels().size(), 2);
    EXPECT_EQ(script.appels()[0].dossier, travail + "/sous");
    EXPECT_EQ(script.appels()[1].dossier, travail);
    QDir::setCurrent(depart);
}
