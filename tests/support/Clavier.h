#pragma once

// Enter as the keyboard sends it: to the widget that holds the focus, from
// the main keys or the keypad, pressed once or held, or through the window
// that holds it; and any key, pressed once or held, or typed text, through
// the handle of the window that holds the focus.

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

enum class Entree { Clavier, Pave };

// The widget that holds the focus; fails the test when none does.
inline QWidget* controleAuFocus()
{
    QWidget* w = QApplication::focusWidget();
    EXPECT_NE(w, nullptr) << "aucun contrôle n'a le focus";
    return w;
}

// Enter pressed and released once.
inline void appuyerEntree(Entree touche = Entree::Clavier)
{
    if (QWidget* w = controleAuFocus()) {
        if (touche == Entree::Pave)
            QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(w, Qt::Key_Return);
    }
}

// How the presses of a held key come: marked as repeated, or as X11 often
// sends them, unmarked, each right after a release at the same instant; both
// straight to the widget that holds the focus. Or, as a key from the
// keyboard arrives, marked as repeated and through the window, which hands
// them to its focused widget.
enum class Repetition { Marquee, MemeInstant, ParLaFenetre };

// A key sent through the window that holds the focus, as the window system
// sends a key: pressed (repeated or not) or released.
inline void toucheParLaFenetre(Qt::Key touche, QEvent::Type type, bool repetee)
{
    if (QWidget* w = controleAuFocus()) {
        QWindow* fenetre = w->window()->windowHandle();
        EXPECT_NE(fenetre, nullptr) << "la fenêtre du contrôle n'est pas montrée";
        if (fenetre)
            qt_handleKeyEvent(fenetre, type, touche, Qt::NoModifier, QString(QLatin1Char(QTest::keyToAscii(touche))),
                              repetee);
    }
}

// Enter sent through the window that holds the focus.
inline void entreeParLaFenetre(QEvent::Type type, bool repetee)
{
    toucheParLaFenetre(Qt::Key_Return, type, repetee);
}

// The presses a held Enter repeats after its first one. Straight to the
// widget, QTest can neither mark a press as repeated nor give it a time: the
// events are sent as the keyboard sends them, each to the widget that holds
// the focus at that moment, with the time of a keyboard and the key's code
// (events made by a program carry neither).
inline void repeterEntree(int fois, Repetition forme = Repetition::Marquee)
{
    if (forme == Repetition::ParLaFenetre) {
        for (int i = 0; i < fois; ++i)
            entreeParLaFenetre(QEvent::KeyPress, true);
        return;
    }
    constexpr quint64 instant = 1000;
    constexpr quint32 codeEntree = 36;   // the code X11 gives Enter
    const bool marquee = forme == Repetition::Marquee;
    auto envoyer = [marquee](QEvent::Type type) {
        if (QWidget* w = controleAuFocus()) {
            QKeyEvent touche(type, Qt::Key_Return, Qt::NoModifier, marquee ? 0 : codeEntree, 0, 0,
                             QStringLiteral("\r"), marquee);
            touche.setTimestamp(marquee ? 0 : instant);
            QApplication::sendEvent(w, &touche);
        }
    };
    for (int i = 0; i < fois; ++i) {
        if (!marquee)
            envoyer(QEvent::KeyRelease);
        envoyer(QEvent::KeyPress);
    }
}

// A key held down as the keyboard sends it, each event through the window
// that holds the focus at that moment: its first press, the presses it
// repeats, its release. Between two presses, entreDeux runs as the window
// system would meanwhile (a window closed by the first press gives the
// focus back to the one under it).
inline void tenirTouche(Qt::Key touche, int repetitions, const std::function<void()>& entreDeux = {})
{
    toucheParLaFenetre(touche, QEvent::KeyPress, false);
    for (int i = 0; i < repetitions; ++i) {
        if (entreDeux)
            entreDeux();
        toucheParLaFenetre(touche, QEvent::KeyPress, true);
    }
    toucheParLaFenetre(touche, QEvent::KeyRelease, false);
}

// Enter held down as the keyboard sends it, through the window that holds
// the focus.
inline void tenirEntree(int repetitions) { tenirTouche(Qt::Key_Return, repetitions); }

// Keys as the window system sends them: to the handle of the window that
// holds the focus, which passes each to its focused widget, through the
// shortcuts, the event filters and the Tab chain on the way.
inline QWindow* fenetreAuFocus()
{
    QWidget* w = controleAuFocus();
    return w ? w->window()->windowHandle() : nullptr;
}

// Makes a shown window the active one, as the window system does before the
// user types: what the window system had still to say of the windows comes
// first, so that it does not move the focus in the middle of the typing.
inline void activer(QWidget* fenetre)
{
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(fenetre);
}

// The window system makes the window under active once the one over it is
// gone: dessous, when no shown window is the active one.
inline void activerSiSeule(QWidget* dessous)
{
    const QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible())
        activer(dessous);
}

// A key pressed and released once (Tab, Shift+Tab, Home...).
inline void frapper(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    if (QWindow* fenetre = fenetreAuFocus())
        QTest::keyClick(fenetre, touche, modificateurs);
}

// Text typed key by key, each key going where the focus stands when it comes.
inline void taperTexte(const QString& texte)
{
    for (QChar c : texte)
        if (QWindow* fenetre = fenetreAuFocus())
            QTest::keyClick(fenetre, c.toLatin1());
}

// Texts typed into the fields that follow one another, each left with Tab.
inline void saisirAuClavier(const QStringList& textes)
{
    for (const QString& texte : textes) {
        taperTexte(texte);
        frapper(Qt::Key_Tab);
    }
}

// The object names of the controls the focus stands on after each of so
// many presses of Tab (Shift+Tab with the Shift modifier).
inline QStringList parcoursTabulation(int fois, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    QStringList noms;
    for (int i = 0; i < fois; ++i) {
        frapper(Qt::Key_Tab, modificateurs);
        const QWidget* w = QApplication::focusWidget();
        noms << (w ? w->objectName() : QString());
    }
    return noms;
}
