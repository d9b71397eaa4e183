#include "platform/Interface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

#include "platform/Fenetres.h"
#include "platform/TraductionComplementaire.h"

#include <algorithm>
#include <iterator>

namespace {
const QString FamilleConception = QStringLiteral("Tahoma");
constexpr double TaillePoints = 8.0;
// Where Debian's Wine fonts package puts its faces, outside fontconfig's
// folders.
const char* const FichiersWine[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

// The dialogs Qt itself builds: they choose and show their default button
// (the one a message box is given, "Ouvrir" or "Enregistrer" in the file
// dialogs, "Imprimer" in the print dialog, "OK" in an input dialog), and Enter
// keeps pressing it there.
bool dialogueStandard(const QObject* dialogue)
{
    static const char* const classes[] = {"QMessageBox",  "QFileDialog",     "QAbstractPrintDialog",
                                          "QPrintPreviewDialog", "QPageSetupDialog", "QInputDialog",
                                          "QProgressDialog",     "QColorDialog",     "QFontDialog",
                                          "QErrorMessage",       "QWizard"};
    return std::any_of(std::begin(classes), std::end(classes),
                       [dialogue](const char* classe) { return dialogue->inherits(classe); });
}

// A key pressed alone: the keypad's own marker aside, no modifier.
bool toucheSeule(const QKeyEvent& touche)
{
    return (touche.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The buttons Enter presses when they have the focus: push buttons, and the
// tool buttons that Tab reaches (the print preview's bar).
bool appuyeParEntree(const QAbstractButton& bouton)
{
    return qobject_cast<const QPushButton*>(&bouton) || qobject_cast<const QToolButton*>(&bouton);
}

// A multi-line text being typed, where each Enter starts a line, also when
// the key is held.
bool prendLesRetoursALaLigne(const QObject* objet)
{
    if (const auto* zone = qobject_cast<const QPlainTextEdit*>(objet))
        return !zone->isReadOnly();
    if (const auto* zone = qobject_cast<const QTextEdit*>(objet))
        return !zone->isReadOnly();
    return false;
}

// The presses a held key repeats after its first one.
//
// Qt marks a repeated press as such when the window system says so. X11
// repeats a held key as a release and a press at the same instant, and Qt
// marks the pair only when it has read both at once: a press from the
// keyboard at the very time of the key's last release from the keyboard is
// the key held, not pressed again. Events from the keyboard carry the key's
// own code; those a program makes (QTest's among them) carry none, nor the
// time of a keyboard.
class ToucheTenue {
public:
    explicit ToucheTenue(Qt::Key touche) : touche_(touche) {}

    // Whether the event is a press or a release of the key (Enter counts
    // its keypad twin).
    bool concerne(const QEvent& evenement) const
    {
        if (evenement.type() != QEvent::KeyPress && evenement.type() != QEvent::KeyRelease)
            return false;
        const int touche = static_cast<const QKeyEvent&>(evenement).key();
        return touche == touche_ || (touche_ == Qt::Key_Return && touche == Qt::Key_Enter);
    }
    // Notes a release. A filter sees one event at each widget it reaches:
    // noting it again changes nothing.
    void relachee(const QKeyEvent& relachement)
    {
        dernierRelachement_ = duClavier(relachement) ? relachement.timestamp() : 0;
    }
    // Whether a press is a repeat of the held key.
    bool repetition(const QKeyEvent& appui) const
    {
        return appui.isAutoRepeat() || (duClavier(appui) && appui.timestamp() == dernierRelachement_);
    }

private:
    static bool duClavier(const QKeyEvent& touche) { return touche.nativeScanCode() != 0; }

    Qt::Key touche_;
    // The time of the last release from the keyboard; 0 after another.
    quint64 dernierRelachement_ = 0;
};

// Enter presses the button that has the focus, in every window, and nothing
// else that the user did not choose.
//
// A key press from the keyboard reaches its window first, then the widget
// with the focus, then each of its parents up to its window while none takes
// it; the filter sees each step. Qt lets a focused push button take Enter
// only within a dialog, and there only when the button is auto-default,
// which the program's dialogs mostly turn off, and a tool button never: the
// filter presses the focused button itself, everywhere. A key that no widget
// took reaches its dialog, which presses its default button. Showing a
// dialog that has none, Qt makes its first auto-default button the default
// (a search, for instance), and an auto-default button is the default while
// it has the focus: so each time a dialog of the program is shown, its
// buttons but a default one the program set are made not auto-default before
// Qt looks for one, and the dialog shows and presses no default button but
// the one the program set. Qt's own dialogs keep theirs. A held key repeats
// its presses (ToucheTenue): they press nothing, so that the first press
// alone acts and no repeat answers the box that the first press opened; a
// multi-line text takes them as new lines.
class ToucheEntree : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show)
            retirerLesDefautsDeQt(objet);
        if (!tenue_.concerne(*evenement))
            return false;
        const auto& touche = *static_cast<QKeyEvent*>(evenement);
        if (evenement->type() == QEvent::KeyRelease) {
            tenue_.relachee(touche);
            return false;
        }
        if (tenue_.repetition(touche))
            return !prendLesRetoursALaLigne(destinataire(objet));
        auto* bouton = qobject_cast<QAbstractButton*>(objet);
        if (!bouton || !appuyeParEntree(*bouton) || !toucheSeule(touche))
            return false;
        bouton->click();
        return true;
    }

private:
    // The widget a key press goes to. A key from the keyboard reaches the
    // window first, which hands it to its focused widget: a repeat is judged
    // by that widget, so that a multi-line text gets every repeat.
    static QObject* destinataire(QObject* objet)
    {
        if (auto* fenetre = qobject_cast<QWindow*>(objet))
            return fenetre->focusObject();
        return objet;
    }

    // The Show event of a dialog comes before Qt looks for a default button.
    static void retirerLesDefautsDeQt(QObject* objet)
    {
        auto* dialogue = qobject_cast<QDialog*>(objet);
        if (!dialogue || dialogueStandard(dialogue))
            return;
        for (QPushButton* bouton : dialogue->findChildren<QPushButton*>())
            if (bouton->window() == dialogue && !bouton->isDefault())
                bouton->setAutoDefault(false);
    }

    ToucheTenue tenue_{Qt::Key_Return};
};

// Escape closes a window only as its close button does.
//
// Qt's dialogs close on Escape by themselves (QDialog::reject), without the
// work the window's "Fermer" does as it closes (the employee creation window
// opens the employee list again, a line dialog reloads its lines window),
// and the child windows of the main window ignore it. The key reaches the
// focused widget first, then each parent that did not take it: when it
// reaches the window itself (fenetreVue: a dialog, or the frame of a child
// window), the filter clicks the window's declared close button in the
// dialog's stead, under whatever caption it shows then ("Annuler" while a
// line is edited does what "Annuler" does), and does nothing when that
// button is disabled, since the window must not close then. A window that
// declared none keeps Qt's behaviour, and so do Qt's own dialogs (message
// boxes, file and print dialogs) and pop-ups (an open list).
//
// A held key repeats its presses (ToucheTenue): the filter eats every
// repeat wherever it goes, so that the first press alone acts. Without that,
// the repeats would reach the window under the one the first press closed,
// or under the message box it dismissed, and close that one too.
class ToucheEchap : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (!tenue_.concerne(*evenement))
            return false;
        const auto& touche = *static_cast<QKeyEvent*>(evenement);
        if (evenement->type() == QEvent::KeyRelease) {
            tenue_.relachee(touche);
            return false;
        }
        if (tenue_.repetition(touche))
            return true;
        if (touche.modifiers() != Qt::NoModifier)
            return false;
        auto* fenetre = qobject_cast<QWidget*>(objet);
        if (!fenetre || fenetreVue(fenetre) != fenetre || fenetre->windowType() == Qt::Popup
            || dialogueStandard(fenetre))
            return false;
        QPushButton* fermer = boutonFermer(fenetre);
        if (!fermer)
            return false;
        if (fermer->isEnabled())
            fermer->click();
        return true;
    }

private:
    ToucheTenue tenue_{Qt::Key_Escape};
};

bool familleDisponible()
{
    return QFontDatabase::families().contains(FamilleConception, Qt::CaseInsensitive);
}
} // namespace

QString installerPolice()
{
    if (!familleDisponible())
        for (const char* fichier : FichiersWine)
            QFontDatabase::addApplicationFont(QString::fromLatin1(fichier));
    if (familleDisponible()) {
        QFont police(FamilleConception);
        police.setPointSizeF(TaillePoints);
        QApplication::setFont(police);
    }
    return QApplication::font().family();
}

bool installerTraductionsQt()
{
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    if (!traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducteur;
        return false;
    }
    if (!QCoreApplication::installTranslator(traducteur))
        return false;
    // Installed last, it is asked first, and answers only what Qt's own
    // translation leaves in English.
    return QCoreApplication::installTranslator(new TraductionComplementaire(QCoreApplication::instance()));
}

void installerToucheEntree()
{
    QCoreApplication::instance()->installEventFilter(new ToucheEntree(QCoreApplication::instance()));
}

void installerToucheEchap()
{
    QCoreApplication::instance()->installEventFilter(new ToucheEchap(QCoreApplication::instance()));
}

void preparerInterface()
{
    installerPolice();
    installerTraductionsQt();
    installerToucheEntree();
    installerToucheEchap();
}
