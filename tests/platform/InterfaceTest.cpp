#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the clicks of a button.
struct Compteur {
    explicit Compteur(QPushButton* bouton)
    {
        QObject::connect(bouton, &QPushButton::clicked, bouton, [this] { ++clics; });
    }
    int clics = 0;
};

void activer(QWidget* fenetre, QWidget* focus)
{
    fenetre->show();
    QApplication::setActiveWindow(fenetre);
    focus->setFocus();
}

} // namespace

// The test program prepares the interface as the program does: outside a
// dialog, Enter and the keypad's Enter press the focused button, alone and
// with no other modifier.
TEST(ToucheEntree, AppuieSurLeBoutonQuiALeFocusHorsDesDialogues)
{
    QWidget fenetre;
    auto* bouton = new QPushButton(QStringLiteral("Fermer"), &fenetre);
    auto* autre = new QPushButton(QStringLiteral("Ajouter"), &fenetre);
    Compteur clics(bouton);
    Compteur autres(autre);
    activer(&fenetre, bouton);

    const struct {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        int clics;
    } cas[] = {
        {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Return, Qt::ShiftModifier, 0},
        {Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier, 0},
        {Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const auto& c : cas) {
        const int avant = clics.clics;
        QTest::keyClick(bouton, c.touche, c.modificateurs);
        EXPECT_EQ(clics.clics - avant, c.clics) << c.touche << " " << c.modificateurs;
    }
    EXPECT_EQ(autres.clics, 0);
}

// In a dialog Qt keeps deciding: a focused button that does not take Enter
// leaves it to the default button.
TEST(ToucheEntree, LeBoutonParDefautDUnDialogueGardeSonRole)
{
    QDialog dialogue;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialogue);
    auto* autre = new QPushButton(QStringLiteral("Autre"), &dialogue);
    ok->setDefault(true);
    autre->setAutoDefault(false);
    Compteur clicsOk(ok);
    Compteur clicsAutre(autre);
    activer(&dialogue, autre);

    QTest::keyClick(autre, Qt::Key_Return);
    EXPECT_EQ(clicsOk.clics, 1);
    EXPECT_EQ(clicsAutre.clics, 0);
}
