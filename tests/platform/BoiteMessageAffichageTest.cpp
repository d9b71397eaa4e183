#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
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
    // The box is looked for a bounded number of times: a box that is never
    // found ends the search, and the test fails on what it read instead of
    // waiting for ever.
    int essaisRestants = 500;
    std::function<void()> fermer = [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) {
            if (--essaisRestants > 0) {
                QTimer::singleShot(10, fermer);
                return;
            }
            // Out of tries: any box still up is closed unread, so that the
            // call returns and the expectations below report the fault.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w))
                    b->done(QMessageBox::Cancel);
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

// Qt's standard buttons speak French, as the rest of the program: a Yes/No
// box and the buttons the file and print dialogs use.
TEST(BoiteMessageAffichage, BoutonsStandardEnFrancais)
{
    QStringList boutons;
    std::function<void()> lire = [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) {
            if (QWidget* autre = QApplication::activeModalWidget())
                autre->close();
            return;
        }
        for (QAbstractButton* b : boite->buttons())
            boutons << b->text().remove(QLatin1Char('&'));
        boite->button(QMessageBox::No)->click();
    };
    QObject contexte;
    QTimer::singleShot(0, &contexte, lire);
    EXPECT_EQ(BoiteMessage(QStringLiteral("confirmer la suppression?"), BoutonsOuiNon | IconeQuestion), RepNon);
    boutons.sort();
    EXPECT_EQ(boutons, (QStringList{QStringLiteral("Non"), QStringLiteral("Oui")}));

    QDialogButtonBox standard(QDialogButtonBox::Open | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(standard.button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("Ouvrir"));
    EXPECT_EQ(standard.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annuler"));
    EXPECT_EQ(standard.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')), QStringLiteral("Enregistrer"));
}

} // namespace
