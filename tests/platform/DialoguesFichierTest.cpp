/*
 * Tests the layer that shows open, save and print dialogs: how filters become Qt filters, how
 * queued scripted answers replace the dialogs, and where a dialog opens. It also checks that the
 * real dialogs show only French. Scripted tests queue answers on a ScriptDialogues, then call the
 * dialog functions, which take those answers in order and record each call. Real-dialog tests arm
 * a zero-delay timer before the blocking call. The timer fires inside the dialog's modal loop,
 * reads the dialog found by dialogueMontre and textesDe, and rejects it so the call returns.
 */
#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "platform/DialoguesFichier.h"

namespace {

// Every text a dialog shows or can show: its title, labels, buttons, frames,
// list entries, tabs, column headers, tips and menu entries, each without
// its accelerator's "&".
QStringList textesDe(QWidget* dialogue)
{
    // The title comes first; empty entries, like a missing title, are dropped at the end.
    QStringList textes{dialogue->windowTitle()};
    for (QWidget* w : dialogue->findChildren<QWidget*>()) {
        // Every widget's tip is taken, even for widgets that match none of the casts below.
        textes << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w))
            textes << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            textes << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            textes << g->title();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                textes << c->itemText(i);
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                textes << t->tabText(i);
        // Only horizontal header labels are read, one per model column, such as the detailed
        // view's Name, Size and Date Modified.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            for (int i = 0; i < v->model()->columnCount(); ++i)
                textes << v->model()->headerData(i, Qt::Horizontal).toString();
    }
    for (QAction* a : dialogue->findChildren<QAction*>())
        textes << a->text() << a->toolTip();
    // Dropping "&" before trimming lets "&Open" match "Open" in the English list exactly.
    for (QString& t : textes)
        t = t.remove(QLatin1Char('&')).trimmed();
    // QString() compares equal to any empty string, so this also removes the empty tips and texts.
    textes.removeAll(QString());
    return textes;
}

// The dialog of that kind on screen; another one is closed.
template <class Dialogue> Dialogue* dialogueMontre()
{
    // Whatever modal widget is active when the timer fires is the one the test code is blocked on.
    QWidget* montre = QApplication::activeModalWidget();
    auto* dialogue = qobject_cast<Dialogue*>(montre);
    // A modal widget of another kind is closed so the blocked call can still return; the caller
    // then gets nullptr and does nothing more.
    if (!dialogue && montre)
        montre->close();
    return dialogue;
}

// The English texts among them, as the test's message shows them.
std::string enAnglais(const QStringList& textes, const QStringList& anglais)
{
    // Only exact matches count, so the message is the empty string when nothing shows in English.
    QStringList restes;
    for (const QString& t : textes)
        if (anglais.contains(t))
            restes << t;
    return restes.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

// Each "label|patterns" pair becomes "label (patterns)", pairs are joined by ";;", and ";" between
// patterns becomes a space. A label that already ends with those exact patterns is kept as it is.
// "Fichiers DAS (*.txt)|*_DAS_*.txt" gets "(*_DAS_*.txt)" appended because its parentheses differ
// from its patterns. A filter without "|" is passed through.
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
    // Three answers are queued. The first open call takes the first path, the second is cancelled,
    // and the save call takes "/tmp/sortie.txt".
    ScriptDialogues script;
    script.choisirFichier(QStringLiteral("/tmp/dossier/12345678_DAS_2023.txt"));
    script.annulerFichier();
    script.choisirFichier(QStringLiteral("/tmp/sortie.txt"));

    const ChoixFichier a = DialogueOuvrir(nullptr, QStringLiteral("Ouvrir"), QStringLiteral("Fichiers Texte (*.txt)|*.txt"),
                                          QStringLiteral("/tmp/dossier"));
    EXPECT_TRUE(a.choisi);
    EXPECT_EQ(a.chemin, QStringLiteral("/tmp/dossier/12345678_DAS_2023.txt"));
    // titre is only the file name of the chosen path.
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

    // The cancelled calls are recorded too, so four calls leave four entries, in call order.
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
    // The answers are queued as: print with 3 copies, cancel print, then a file answer.
    script.imprimer(3);
    script.annulerImpression();
    // A file answer is not taken by a print dialog, nor the reverse.
    script.choisirFichier(QStringLiteral("/tmp/x.txt"));

    const ChoixImpression a = DialogueImprimer(nullptr);
    EXPECT_TRUE(a.choisi);
    EXPECT_EQ(a.copies, 3);
    EXPECT_FALSE(DialogueImprimer(nullptr).choisi);
    // The only answer left is a file answer, which a print dialog skips, so this call cancels. The
    // file answer then stays queued for the open call that follows.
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
        // While it lives, the inner script answers instead of the outer one and leaves the outer
        // queue untouched.
        ScriptDialogues interieur;
        // The inner script answers while it lives, and cancels with nothing queued.
        EXPECT_FALSE(DialogueOuvrir(nullptr, QStringLiteral("dedans"), QString()).choisi);
        EXPECT_EQ(interieur.appels().size(), 1);
    }
    const ChoixFichier c = DialogueOuvrir(nullptr, QStringLiteral("dehors"), QString());
    EXPECT_EQ(c.chemin, QStringLiteral("/tmp/exterieur.txt"));
    // The call made inside the inner script is recorded only there.
    ASSERT_EQ(exterieur.appels().size(), 1);
    EXPECT_EQ(exterieur.appels()[0].titre, QStringLiteral("dehors"));
}

// A dialog opens in the folder it is given, else in the folder of the name it
// proposes, else in the working folder; each read against the working folder.
TEST(DialoguesFichier, DossierOuOuvreLeDialogue)
{
    QTemporaryDir temporaire;
    // The canonical path resolves symlinks in the temporary path. This lets it match the working
    // folder, which QDir reports already resolved.
    const QString travail = QFileInfo(temporaire.path()).canonicalFilePath();
    QDir(travail).mkpath(QStringLiteral("sous"));
    const QString depart = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(travail));

    // "sous" exists, so it is opened itself. "absent" does not exist, so the name's folder is
    // unusable and the working folder is used. An absolute path needs no working folder.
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

    // The script records the folder each dialog would have opened in, computed as above.
    ScriptDialogues script;
    DialogueEnregistrer(nullptr, QString(), QString(), QStringLiteral("sous/x.txt"));
    DialogueOuvrir(nullptr, QString(), QString());
    ASSERT_EQ(script.appels().size(), 2);
    EXPECT_EQ(script.appels()[0].dossier, travail + "/sous");
    EXPECT_EQ(script.appels()[1].dossier, travail);
    QDir::setCurrent(depart);
}

// The open and save dialogs, shown as the program shows them, are in French
// whatever Qt's French translation lacks: no word of theirs shows in English,
// and the type they give a folder, a drive, a link whose target is gone and a
// file of another kind (the detailed view's column, filled by the dialog's
// own icon provider) is French.
TEST(DialoguesFichier, EnFrancais)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("sous-dossier")));
    const QString tube = dossier.filePath(QStringLiteral("tube"));
    // The named pipe is the "file of another kind", and the link points at a file that was never
    // created.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    const QString lienRompu = dossier.filePath(QStringLiteral("lien"));
    ASSERT_TRUE(QFile::link(dossier.filePath(QStringLiteral("parti.txt")), lienRompu));
    const QStringList anglais{
        QStringLiteral("Look in:"), QStringLiteral("File name:"), QStringLiteral("Files of type:"),
        QStringLiteral("Open"),     QStringLiteral("Save"),       QStringLiteral("Cancel"),
        QStringLiteral("Back"),     QStringLiteral("Name"),       QStringLiteral("Size"),
        QStringLiteral("Date Modified"), QStringLiteral("Computer"), QStringLiteral("Folder"),
        QStringLiteral("Drive"),    QStringLiteral("Unknown"),    QStringLiteral("New Folder"),
        QStringLiteral("Delete"),   QStringLiteral("Rename"),     QStringLiteral("Show hidden files"),
    };
    // false runs the open dialog, true the save dialog, each checked the same way.
    for (const bool enregistrer : {false, true}) {
        QStringList textes;
        QStringList types;
        QObject contexte;
        // The zero timer runs only once the dialog's modal loop is processing events, so the
        // dialog is already built and shown.
        QTimer::singleShot(0, &contexte, [&] {
            auto* dialogue = dialogueMontre<QFileDialog>();
            if (!dialogue)
                return;
            textes = textesDe(dialogue);
            if (const QAbstractFileIconProvider* types_ = dialogue->iconProvider())
                for (const QString& chemin :
                     {dossier.filePath(QStringLiteral("sous-dossier")), QDir::rootPath(), lienRompu, tube})
                    types << types_->type(QFileInfo(chemin));
            // The rejection makes the call return unchosen, which the next check expects.
            dialogue->reject();
        });
        const QString filtre = QStringLiteral("Fichiers Texte (*.txt)|*.txt");
        const ChoixFichier choix = enregistrer
            ? DialogueEnregistrer(nullptr, QStringLiteral("Enregistrer"), filtre, dossier.filePath(QStringLiteral("a.txt")))
            : DialogueOuvrir(nullptr, QStringLiteral("Ouvrir"), filtre, dossier.path());
        EXPECT_FALSE(choix.choisi);
        EXPECT_FALSE(textes.isEmpty()) << enregistrer;
        EXPECT_EQ(enAnglais(textes, anglais), "") << enregistrer;
        // The expected types follow the order of the paths above: sub-folder, root, broken link,
        // pipe.
        EXPECT_EQ(types.join(QStringLiteral(" | ")).toStdString(), "Dossier | Disque | Raccourci | Inconnu") << enregistrer;
    }
}

// The print dialog too, its options and the printer's properties included.
TEST(DialoguesFichier, ImpressionEnFrancais)
{
    const QStringList anglais{
        QStringLiteral("Print"),   QStringLiteral("Cancel"),    QStringLiteral("Printer"),
        QStringLiteral("Name:"),   QStringLiteral("Properties"), QStringLiteral("Output file:"),
        QStringLiteral("Double Sided Printing"), QStringLiteral("Off"), QStringLiteral("Long side binding"),
        QStringLiteral("Short side binding"), QStringLiteral("Printer Properties"), QStringLiteral("Advanced"),
        QStringLiteral("Specify pages or ranges separated by commas. Ranges are specified by "
                                               "two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, "
                                               "7 and 9."),
    };
    QStringList textes;
    QStringList proprietes;
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&] {
        auto* dialogue = dialogueMontre<QPrintDialog>();
        if (!dialogue)
            return;
        textes = textesDe(dialogue);
        // This timer is armed before the click because clicking Properties blocks in that window's
        // own modal loop. The timer fires inside that loop, reads the window and closes it, and
        // only then does the reject below run.
        QTimer::singleShot(0, &contexte, [&] {
            QWidget* fenetre = QApplication::activeModalWidget();
            // This comparison keeps the print dialog's own texts from being taken as the
            // properties window when no such window opened.
            if (fenetre && fenetre != dialogue) {
                proprietes = textesDe(fenetre);
                fenetre->close();
            }
        });
        // When the button is missing or disabled, no properties window opens, proprietes stays
        // empty and the check after the call fails.
        if (auto* bouton = dialogue->findChild<QPushButton*>(QStringLiteral("properties")); bouton && bouton->isEnabled())
            bouton->click();
        dialogue->reject();
    });
    EXPECT_FALSE(DialogueImprimer(nullptr, QStringLiteral("Liste")).choisi);
    EXPECT_FALSE(textes.isEmpty());
    EXPECT_EQ(enAnglais(textes, anglais), "");
    EXPECT_FALSE(proprietes.isEmpty());
    EXPECT_EQ(enAnglais(proprietes, anglais), "");
}
