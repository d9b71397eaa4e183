#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/BoiteMessage.h"

namespace {

// A box shown for real (no script): a carriage return inside the message
// starts a new line of the box.
TEST(BoiteMessageAffichage, RetourChariotPasseALaLigne)
{
    QString montre;
    QString titre;
    std::function<void()> fermer = [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) {
            QTimer::singleShot(10, fermer);
            return;
        }
        montre = boite->text();
        titre = boite->windowTitle();
        boite->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, fermer);
    EXPECT_EQ(BoiteMessage(QStringLiteral("ligne 1\rligne 2\r\nligne 3"), BoutonOK, QStringLiteral("DAS INFO")), RepOK);
    EXPECT_EQ(montre, QStringLiteral("ligne 1\nligne 2\nligne 3"));
    EXPECT_EQ(titre, QStringLiteral("DAS INFO"));
}

} // namespace
