#include "platform/Interface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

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
// its presses: they press nothing, so that the first press alone acts and no
// repeat answers the box that the first press opened; a multi-line text
// takes them as new lines.
class ToucheEntree : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show)
            retirerLesDefautsDeQt(objet);
        if (evenement->type() != QEvent::KeyPress && evenement->type() != QEvent::KeyRelease)
            return false;
        const auto& touche = *static_cast<QKeyEvent*>(evenement);
        if (touche.key() != Qt::Key_Return && touche.key() != Qt::Key_Enter)
            return false;
        if (evenement->type() == QEvent::KeyRelease) {
            dernierRelachement_ = touche.timestamp();
            return false;
        }
        if (repetition(touche))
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

    // X11 repeats a held key as a release and a press at the same instant,
    // and Qt marks the pair as repeated only when it has read both at once:
    // a press at the very time of the last release is the key held, not
    // pressed again. Events made by the program carry no time.
    bool repetition(const QKeyEvent& touche) const
    {
        return touche.isAutoRepeat() || (touche.timestamp() != 0 && touche.timestamp() == dernierRelachement_);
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

    // The time of the last release of Enter.
    quint64 dernierRelachement_ = 0;
};

// The window a widget belongs to as the clerk sees it: its own top-level
// window, or the child window of the main window's work area that holds it.
QWidget* fenetreVue(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            return w;
    return nullptr;
}

// The window's "Fermer": the push button shown in it under that caption (an
// accelerator's "&" aside). A button's caption is what tells the clerk that
// it closes the window, and it is the caption that changes when a window
// turns its close button into another ("Annuler" while a line is edited).
QPushButton* boutonFermer(QWidget* fenetre)
{
    for (QPushButton* bouton : fenetre->findChildren<QPushButton*>())
        if (bouton->isVisible() && fenetreVue(bouton) == fenetre
            && bouton->text().remove(QLatin1Char('&')) == QLatin1String("Fermer"))
            return bouton;
    return nullptr;
}

// Escape closes a window only as its "Fermer" does.
//
// Qt's dialogs close on Escape by themselves (QDialog::reject), without the
// work the window's "Fermer" does as it closes (the employee creation window
// opens the employee list again, a line dialog reloads its lines window),
// and the child windows of the main window ignore it. The key reaches the
// focused widget first, then each parent that did not take it: when it
// reaches the window itself, the filter clicks the window's "Fermer" in the
// dialog's stead, and does nothing when that button is disabled, since the
// window must not close then. A window without a "Fermer" keeps Qt's
// behaviour, and so do Qt's own dialogs (message boxes, file and print
// dialogs) and pop-ups (an open list).
class ToucheEchap : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::KeyPress)
            return false;
        const auto& touche = *static_cast<QKeyEvent*>(evenement);
        if (touche.key() != Qt::Key_Escape || touche.modifiers() != Qt::NoModifier)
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
