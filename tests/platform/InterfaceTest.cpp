#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "platform/BoiteMessage.h"
#include "platform/Fenetres.h"
#include "support/Clavier.h"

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
    ASSERT_TRUE(focus->hasFocus());
}

// A plain window, or a dialog, whose push buttons are auto-default unless
// told otherwise.
std::unique_ptr<QWidget> fenetre(bool dialogue)
{
    if (dialogue)
        return std::make_unique<QDialog>();
    return std::make_unique<QWidget>();
}

// A "Supprimer" button in the window that asks the question of a deletion in
// a message box shown on screen; *reponse receives the answer.
QPushButton* supprimerQuiDemande(QWidget* fenetre, int* reponse)
{
    auto* supprimer = new QPushButton(QStringLiteral("Supprimer"), fenetre);
    QObject::connect(supprimer, &QPushButton::clicked, supprimer, [reponse] {
        *reponse = BoiteMessage(QStringLiteral("Confirmez la suppression ?"), BoutonsOKAnnuler, QStringLiteral("Suppression"));
    });
    return supprimer;
}

} // namespace

// The test program prepares the interface as the program does: Enter and the
// keypad's Enter press the focused button, alone and with no other modifier,
// in every window; in a dialog, whether or not the button is auto-default,
// and never another auto-default button, which Qt would make the dialog's
// default.
TEST(ToucheEntree, AppuieSurLeBoutonQuiALeFocus)
{
    for (const bool dialogue : {false, true}) {
        std::unique_ptr<QWidget> f = fenetre(dialogue);
        auto* chercher = new QPushButton(QStringLiteral("Chercher"), f.get());
        auto* fermer = new QPushButton(QStringLiteral("Fermer"), f.get());
        fermer->setAutoDefault(false);
        auto* disposition = new QVBoxLayout(f.get());
        disposition->addWidget(chercher);
        disposition->addWidget(fermer);
        Compteur clics(fermer);
        Compteur autres(chercher);
        activer(f.get(), fermer);
        EXPECT_FALSE(chercher->isDefault()) << dialogue;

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
            QTest::keyClick(fermer, c.touche, c.modificateurs);
            EXPECT_EQ(clics.clics - avant, c.clics) << dialogue << " " << c.touche << " " << c.modificateurs;
        }
        EXPECT_EQ(autres.clics, 0) << dialogue;
    }
}

// With no button focused, Enter in a dialog of the program presses its
// default button only when the program set one; Qt chooses none by itself,
// on the first showing or a later one.
TEST(ToucheEntree, SansBoutonAuFocusSeulUnDefautVouluEstAppuye)
{
    const struct {
        const char* cas;
        bool defautVoulu;
        bool montreDeuxFois;
        int clics;
    } cas[] = {
        {"aucun défaut voulu", false, false, 0},
        {"aucun défaut voulu, dialogue montré de nouveau", false, true, 0},
        {"voulu", true, false, 1},
        {"voulu, dialogue montré de nouveau", true, true, 1},
    };
    for (const auto& c : cas) {
        QDialog dialogue;
        auto* champ = new QLineEdit(&dialogue);
        auto* chercher = new QPushButton(QStringLiteral("Chercher"), &dialogue);
        auto* valider = new QPushButton(QStringLiteral("Valider"), &dialogue);
        auto* disposition = new QVBoxLayout(&dialogue);
        disposition->addWidget(champ);
        disposition->addWidget(chercher);
        disposition->addWidget(valider);
        if (c.defautVoulu)
            valider->setDefault(true);
        Compteur clicsChercher(chercher);
        Compteur clicsValider(valider);
        if (c.montreDeuxFois) {
            dialogue.show();
            dialogue.hide();
        }
        activer(&dialogue, champ);

        EXPECT_FALSE(chercher->isDefault()) << c.cas;
        appuyerEntree();
        appuyerEntree(Entree::Pave);
        EXPECT_EQ(clicsChercher.clics, 0) << c.cas;
        EXPECT_EQ(clicsValider.clics, 2 * c.clics) << c.cas;
    }
}

// Qt's own dialogs keep the default button Qt gives them: Enter in the text
// of an input dialog presses its "OK".
TEST(ToucheEntree, LesDialoguesDeQtGardentLeurBoutonParDefaut)
{
    QInputDialog saisie;
    saisie.setTextValue(QStringLiteral("texte"));
    saisie.show();
    QApplication::setActiveWindow(&saisie);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    appuyerEntree();
    EXPECT_EQ(saisie.result(), QDialog::Accepted);
    EXPECT_FALSE(saisie.isVisible());
}

// A held Enter presses once: its repeated presses, marked or not, sent to
// the focused widget or through the window as the keyboard sends them, press
// neither the focused button nor a default button; a multi-line text takes
// each as a new line.
TEST(ToucheEntree, UneToucheTenueAppuieUneFois)
{
    for (const Repetition forme : {Repetition::Marquee, Repetition::MemeInstant, Repetition::ParLaFenetre}) {
        const int f = int(forme);
        for (const bool dialogue : {false, true}) {
            std::unique_ptr<QWidget> w = fenetre(dialogue);
            auto* bouton = new QPushButton(QStringLiteral("Supprimer"), w.get());
            Compteur clics(bouton);
            activer(w.get(), bouton);
            appuyerEntree();
            repeterEntree(3, forme);
            appuyerEntree();
            EXPECT_EQ(clics.clics, 2) << f << " " << dialogue;
        }

        QDialog dialogue;
        auto* champ = new QLineEdit(&dialogue);
        auto* adresse = new QPlainTextEdit(&dialogue);
        auto* valider = new QPushButton(QStringLiteral("Valider"), &dialogue);
        auto* disposition = new QVBoxLayout(&dialogue);
        disposition->addWidget(champ);
        disposition->addWidget(adresse);
        disposition->addWidget(valider);
        valider->setDefault(true);
        Compteur clics(valider);
        activer(&dialogue, champ);
        appuyerEntree();
        repeterEntree(3, forme);
        EXPECT_EQ(clics.clics, 1) << f;

        adresse->setFocus();
        appuyerEntree();
        repeterEntree(2, forme);
        EXPECT_EQ(adresse->toPlainText(), QStringLiteral("\n\n\n")) << f;
        EXPECT_EQ(clics.clics, 1) << f;
    }
}

// The first press of a held Enter on a button that asks a question opens the
// box on screen with its default button focused: the presses the key repeats
// then reach that button and do not answer the box. A new press does.
TEST(ToucheEntree, LaRepetitionNeRepondPasALaBoiteOuverte)
{
    const struct {
        const char* cas;
        std::optional<Repetition> repetition;
        int reponse;
    } cas[] = {
        {"répétition marquée", Repetition::Marquee, RepAnnuler},
        {"répétition au même instant", Repetition::MemeInstant, RepAnnuler},
        {"nouvel appui", std::nullopt, RepOK},
    };
    for (const auto& c : cas) {
        QWidget fenetre;
        int reponse = 0;
        QPushButton* supprimer = supprimerQuiDemande(&fenetre, &reponse);
        activer(&fenetre, supprimer);

        bool ouverteApres = false;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(boite, nullptr);
                QApplication::setActiveWindow(boite);
                EXPECT_EQ(QApplication::focusWidget(), boite->defaultButton()) << c.cas;
                if (c.repetition)
                    repeterEntree(3, *c.repetition);
                else
                    appuyerEntree();
                ouverteApres = boite->isVisible();
                if (ouverteApres)
                    QTest::keyClick(boite, Qt::Key_Escape);
            },
            Qt::QueuedConnection);
        appuyerEntree();
        EXPECT_EQ(ouverteApres, c.repetition.has_value()) << c.cas;
        EXPECT_EQ(reponse, c.reponse) << c.cas;
    }
}

namespace {

// Escape as the keyboard sends it, through the window that holds the focus.
void appuyerEchap()
{
    if (QWidget* w = controleAuFocus())
        QTest::keyClick(w->window()->windowHandle(), Qt::Key_Escape);
}

} // namespace

// Escape in a window of the program clicks the close button the window
// declared, under whatever caption it shows, which does what closing takes,
// and does nothing while that button is disabled; a dialog that declared
// none is rejected as before, a "Fermer" it did not declare left alone. The
// key is pressed in a field of the window, a dialog or a child window of the
// main window's work area.
TEST(ToucheEchap, CliqueLeBoutonFermerDeLaFenetre)
{
    const struct {
        const char* cas;
        bool enfantDeZone;   // a child window of a work area, not a dialog
        const char* legende;
        bool declare;
        bool actif;
        int clics;
        bool rejete;
    } cas[] = {
        {"déclaré", false, "Fermer", true, true, 1, false},
        {"déclaré, devenu Annuler", false, "Annuler", true, true, 1, false},
        {"déclaré, grisé", false, "Fermer", true, false, 0, false},
        {"Fermer non déclaré", false, "Fermer", false, true, 0, true},
        {"fenêtre de la zone de travail", true, "Fermer", true, true, 1, false},
        {"fenêtre de la zone de travail, devenu Annuler", true, "Annuler", true, true, 1, false},
        {"fenêtre de la zone de travail sans bouton déclaré", true, "Fermer", false, true, 0, false},
    };
    for (const auto& c : cas) {
        QMainWindow principale;
        auto* zone = new QMdiArea(&principale);
        principale.setCentralWidget(zone);
        std::unique_ptr<QDialog> dialogue;
        QWidget* fenetre = nullptr;
        if (c.enfantDeZone) {
            fenetre = new QWidget;
            zone->addSubWindow(fenetre);
        } else {
            dialogue = std::make_unique<QDialog>();
            fenetre = dialogue.get();
        }
        auto* champ = new QLineEdit(fenetre);
        auto* bouton = new QPushButton(QString::fromUtf8(c.legende), fenetre);
        if (c.declare)
            declarerBoutonFermer(bouton);
        bouton->setEnabled(c.actif);
        auto* disposition = new QVBoxLayout(fenetre);
        disposition->addWidget(champ);
        disposition->addWidget(bouton);
        Compteur clics(bouton);
        if (c.enfantDeZone)
            activer(&principale, champ);
        else
            activer(dialogue.get(), champ);

        appuyerEchap();
        EXPECT_EQ(clics.clics, c.clics) << c.cas;
        if (dialogue) {
            EXPECT_EQ(dialogue->isVisible(), !c.rejete) << c.cas;
            EXPECT_EQ(dialogue->result(), c.rejete ? QDialog::Rejected : 0) << c.cas;
        }
    }
}

// A message box keeps its own Escape, in front of a window with a close
// button: Escape answers the box, which is gone at once, and the window
// stays open, its "Fermer" unpressed. Held, the key answers the box alone:
// the presses it repeats reach the window under it, active again, and close
// nothing.
TEST(ToucheEchap, LaBoiteDeMessageGardeLaSienne)
{
    for (const bool tenue : {false, true}) {
        QDialog fenetre;
        int reponse = 0;
        QPushButton* supprimer = supprimerQuiDemande(&fenetre, &reponse);
        auto* fermer = new QPushButton(QStringLiteral("Fermer"), &fenetre);
        declarerBoutonFermer(fermer);
        auto* disposition = new QVBoxLayout(&fenetre);
        disposition->addWidget(supprimer);
        disposition->addWidget(fermer);
        Compteur clics(fermer);
        activer(&fenetre, supprimer);
        bool boiteMontree = false;
        bool ouverteApres = true;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(boite, nullptr);
                boiteMontree = true;
                QApplication::setActiveWindow(boite);
                if (tenue)
                    tenirTouche(Qt::Key_Escape, 3, [&] { activerSiSeule(&fenetre); });
                else
                    appuyerEchap();
                ouverteApres = boite->isVisible();
                // A box Escape left open is answered otherwise than Escape
                // would.
                if (ouverteApres)
                    boite->button(QMessageBox::Ok)->click();
            },
            Qt::QueuedConnection);
        supprimer->click();
        EXPECT_TRUE(boiteMontree) << tenue;
        EXPECT_FALSE(ouverteApres) << tenue;
        EXPECT_EQ(reponse, RepAnnuler) << tenue;
        EXPECT_EQ(clics.clics, 0) << tenue;
        EXPECT_TRUE(fenetre.isVisible()) << tenue;
    }
}

// A held Escape acts once: its first press closes the window it is pressed
// in, through its close button, and the presses it repeats, which the
// keyboard sends to the window then active, close nothing more: neither the
// dialog under a dialog, nor the other child window of the main window's
// work area, which becomes the active one.
TEST(ToucheEchap, TenueElleNeFermeQuUneFenetre)
{
    for (const bool enfantDeZone : {false, true}) {
        QMainWindow principale;
        auto* zone = new QMdiArea(&principale);
        principale.setCentralWidget(zone);
        std::unique_ptr<QDialog> dessous;
        QWidget* fenetres[2];
        if (enfantDeZone) {
            for (QWidget*& f : fenetres) {
                f = new QWidget;
                zone->addSubWindow(f);
            }
        } else {
            dessous = std::make_unique<QDialog>();
            fenetres[0] = dessous.get();
            fenetres[1] = new QDialog(dessous.get());
        }
        QLineEdit* champs[2];
        std::unique_ptr<Compteur> clics[2];
        for (int i = 0; i < 2; ++i) {
            champs[i] = new QLineEdit(fenetres[i]);
            auto* fermer = new QPushButton(QStringLiteral("Fermer"), fenetres[i]);
            declarerBoutonFermer(fermer);
            auto* disposition = new QVBoxLayout(fenetres[i]);
            disposition->addWidget(champs[i]);
            disposition->addWidget(fermer);
            clics[i] = std::make_unique<Compteur>(fermer);
            QWidget* cadre = enfantDeZone ? fenetres[i]->parentWidget() : fenetres[i];
            QObject::connect(fermer, &QPushButton::clicked, cadre, &QWidget::close);
        }
        if (enfantDeZone) {
            principale.show();
            zone->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenetres[1]->parentWidget()));
            activer(&principale, champs[1]);
        } else {
            dessous->show();
            activer(fenetres[1], champs[1]);
        }

        tenirTouche(Qt::Key_Escape, 3, [&] { activerSiSeule(fenetres[0]->window()); });
        EXPECT_EQ(clics[1]->clics, 1) << enfantDeZone;
        EXPECT_EQ(clics[0]->clics, 0) << enfantDeZone;
        EXPECT_FALSE(fenetres[1]->isVisible()) << enfantDeZone;
        EXPECT_TRUE(fenetres[0]->isVisible()) << enfantDeZone;
    }
}
