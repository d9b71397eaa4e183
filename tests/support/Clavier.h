#pragma once

// Enter as the keyboard sends it: to the widget that holds the focus, from
// the main keys or the keypad, pressed once or held.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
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
// sends them, unmarked, each right after a release at the same instant.
enum class Repetition { Marquee, MemeInstant };

// The presses a held Enter repeats after its first one. QTest can neither
// mark a press as repeated nor give it a time: the events are sent as the
// keyboard sends them, each to the widget that holds the focus at that
// moment.
inline void repeterEntree(int fois, Repetition forme = Repetition::Marquee)
{
    // Any time but 0, which the events made by QTest carry.
    constexpr quint64 instant = 1000;
    const bool marquee = forme == Repetition::Marquee;
    auto envoyer = [marquee](QEvent::Type type) {
        if (QWidget* w = controleAuFocus()) {
            QKeyEvent touche(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), marquee);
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
