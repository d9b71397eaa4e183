// The masked field: what texte() gives for each mask and prompt, how a text
// set by the program is put into the places, and what a user typing in the
// field gets.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ChampMasque.h"
#include "platform/ParametresRegionaux.h"
#include "support/Clavier.h"

namespace {

std::string s(const QString& t) { return t.toStdString(); }

const QChar kBlanc = QLatin1Char(' ');
const QChar kSouligne = QLatin1Char('_');

struct Masque {
    const char* masque;
    QChar invite;
};

// --- Text set by the program ------------------------------------------------

TEST(ChampMasque, TexteDefiniParLeProgramme)
{
    struct Cas {
        Masque m;
        const char* entree;
        const char* texte;
        const char* sansLitteraux;
        bool vide;
    };
    const Cas cas[] = {
        // Dates.
        {{"##/##/####", kSouligne}, "", "__/__/____", "________", true},
        {{"##/##/####", kSouligne}, "12/03/2020", "12/03/2020", "12032020", false},
        {{"##/##/####", kSouligne}, "12032020", "12/03/2020", "12032020", false},
        {{"##/##/####", kSouligne}, "12/__/2020", "12/__/2020", "12__2020", false},
        {{"##/##/####", kSouligne}, "__/__/____", "__/__/____", "________", true},
        {{"##/##/####", kSouligne}, "1a/03/2020", "1_/03/2020", "1_032020", false},
        {{"##/##/####", kSouligne}, "12/03", "12/03/____", "1203____", false},
        {{"##/##/####", kSouligne}, "12/03/20201999", "12/03/2020", "12032020", false},
        // Employer numbers: 8 places with "_", or with a blank.
        {{"########", kSouligne}, "", "________", "________", true},
        {{"########", kSouligne}, "12345678", "12345678", "12345678", false},
        {{"########", kSouligne}, "1234", "1234____", "1234____", false},
        {{"99999999", kBlanc}, "", "        ", "        ", true},
        {{"99999999", kBlanc}, "1234", "1234    ", "1234    ", false},
        {{"99999999", kBlanc}, " 1234567", " 1234567", " 1234567", false},
        // SS numbers and keys: blanks for the empty places.
        {{"##########", kBlanc}, "", "          ", "          ", true},
        {{"##########", kBlanc}, "12345", "12345     ", "12345     ", false},
        {{"##########", kBlanc}, "0000000000", "0000000000", "0000000000", false},
        {{"##", kBlanc}, "7", "7 ", "7 ", false},
        {{"##", kSouligne}, "-5", "_5", "_5", false},
        // Signs, letters and the other prompt never fill a digit place.
        {{"#####", kSouligne}, "+1 2x", "_1_2_", "_1_2_", false},
        {{"#####", kSouligne}, "     ", "_____", "_____", true},
    };
    for (const Cas& c : cas) {
        ChampMasque champ;
        champ.definirMasque(QString::fromUtf8(c.m.masque), c.m.invite);
        champ.definirTexte(QString::fromUtf8(c.entree));
        const std::string ctx = std::string(c.m.masque) + " <- \"" + c.entree + "\"";
        EXPECT_EQ(s(champ.texte()), c.texte) << ctx;
        EXPECT_EQ(s(champ.text()), c.texte) << ctx;
        EXPECT_EQ(s(champ.texteSansLitteraux()), c.sansLitteraux) << ctx;
        EXPECT_EQ(champ.estVide(), c.vide) << ctx;
    }
}

TEST(ChampMasque, ViderRemetLesInvites)
{
    ChampMasque champ;
    champ.definirMasque(QStringLiteral("##/##/####"));
    champ.definirTexte(QStringLiteral("01/02/2003"));
    champ.vider();
    EXPECT_EQ(s(champ.texte()), "__/__/____");
    EXPECT_TRUE(champ.estVide());
}

// Windows that call the line edit's own setText() or clear() get the mask kept.
TEST(ChampMasque, SetTextEtClearGardentLeMasque)
{
    ChampMasque champ;
    champ.definirMasque(QStringLiteral("##/##/####"));
    champ.setText(QStringLiteral("05/06/2007"));
    EXPECT_EQ(s(champ.texte()), "05/06/2007");
    champ.setText(QStringLiteral("05062007"));
    EXPECT_EQ(s(champ.texte()), "05/06/2007");
    champ.clear();
    EXPECT_EQ(s(champ.texte()), "__/__/____");
}

TEST(ChampMasque, ChangerDeMasqueGardeLesChiffres)
{
    ChampMasque champ;
    champ.definirTexte(QStringLiteral("1234"));
    champ.definirMasque(QStringLiteral("##########"), kBlanc);
    EXPECT_EQ(s(champ.texte()), "1234      ");
    champ.definirMasque(QStringLiteral("##########"), kSouligne);
    EXPECT_EQ(s(champ.texte()), "1234______");
}

TEST(ChampMasque, SansMasqueLimiteParLaLongueurMax)
{
    ChampMasque champ;
    champ.definirMasque(QString());
    champ.setMaxLength(15);
    EXPECT_TRUE(champ.estVide());
    EXPECT_EQ(s(champ.texte()), "");
    champ.definirTexte(QStringLiteral("12345678901234567890"));
    EXPECT_EQ(s(champ.texte()), "123456789012345");
    EXPECT_EQ(s(champ.texteSansLitteraux()), "123456789012345");
    champ.definirTexte(QStringLiteral("1 234,50"));
    EXPECT_EQ(s(champ.texte()), "1 234,50");
    EXPECT_FALSE(champ.estVide());
    champ.vider();
    EXPECT_TRUE(champ.estVide());

    // Typing in a plain field is the line edit's own, letters included.
    champ.show();
    QTest::keyClicks(&champ, QStringLiteral("12a45678901234567"));
    EXPECT_EQ(s(champ.texte()), "12a456789012345");
}

// --- Typing -----------------------------------------------------------------

// A shown field, typed into from its first position as after entering it.
class SaisieMasque : public ::testing::Test {
protected:
    ChampMasque* nouveau(const Masque& m, const QString& texteInitial = QString())
    {
        champ_ = std::make_unique<ChampMasque>();
        champ_->definirMasque(QString::fromUtf8(m.masque), m.invite);
        champ_->definirTexte(texteInitial);
        champ_->show();
        champ_->setCursorPosition(0);
        return champ_.get();
    }
    std::unique_ptr<ChampMasque> champ_;
};

TEST_F(SaisieMasque, ChiffresTapesRemplissentLesPlacesEnSautantLesLitteraux)
{
    struct Cas {
        Masque m;
        const char* tape;
        const char* texte;
    };
    const Cas cas[] = {
        {{"##/##/####", kSouligne}, "12032020", "12/03/2020"},
        {{"##/##/####", kSouligne}, "12/03/2020", "12/03/2020"},
        {{"##/##/####", kSouligne}, "1203", "12/03/____"},
        {{"##/##/####", kSouligne}, "1a2b0c3", "12/03/____"},
        {{"##/##/####", kSouligne}, "120320201999", "12/03/2020"},
        {{"##########", kBlanc}, "12345", "12345     "},
        {{"##########", kBlanc}, "12 345", "12345     "},
        {{"########", kSouligne}, "1234", "1234____"},
        {{"99999999", kBlanc}, "-12345678", "12345678"},
        {{"#####", kSouligne}, "abcde", "_____"},
    };
    for (const Cas& c : cas) {
        ChampMasque* champ = nouveau(c.m);
        QTest::keyClicks(champ, QString::fromUtf8(c.tape));
        EXPECT_EQ(s(champ->texte()), c.texte) << c.m.masque << " typed " << c.tape;
    }
}

TEST_F(SaisieMasque, RetourArriereEtSupprimerVidentLesPlaces)
{
    ChampMasque* champ = nouveau({"##/##/####", kSouligne});
    QTest::keyClicks(champ, QStringLiteral("120"));
    EXPECT_EQ(s(champ->texte()), "12/0_/____");
    QTest::keyClick(champ, Qt::Key_Backspace);
    EXPECT_EQ(s(champ->texte()), "12/__/____");
    // The next backspace steps over the "/" and empties the day's last digit.
    QTest::keyClick(champ, Qt::Key_Backspace);
    EXPECT_EQ(s(champ->texte()), "1_/__/____");
    QTest::keyClicks(champ, QStringLiteral("5"));
    EXPECT_EQ(s(champ->texte()), "15/__/____");

    champ->setCursorPosition(0);
    QTest::keyClick(champ, Qt::Key_Delete);
    EXPECT_EQ(s(champ->texte()), "_5/__/____");
    EXPECT_EQ(champ->cursorPosition(), 1);
    EXPECT_FALSE(champ->estVide());
    QTest::keyClick(champ, Qt::Key_Delete);
    EXPECT_EQ(s(champ->texte()), "__/__/____");
    EXPECT_TRUE(champ->estVide());
}

TEST_F(SaisieMasque, BlancCommeInviteReapparaitApresEffacement)
{
    ChampMasque* champ = nouveau({"##########", kBlanc});
    QTest::keyClicks(champ, QStringLiteral("12345"));
    QTest::keyClick(champ, Qt::Key_Backspace);
    QTest::keyClick(champ, Qt::Key_Backspace);
    EXPECT_EQ(s(champ->texte()), "123       ");
    EXPECT_EQ(champ->texte().size(), 10);
}

TEST_F(SaisieMasque, SaisieRemplaceLaSelection)
{
    ChampMasque* champ = nouveau({"##/##/####", kSouligne}, QStringLiteral("12/03/2020"));
    champ->selectAll();
    QTest::keyClicks(champ, QStringLiteral("3"));
    EXPECT_EQ(s(champ->texte()), "3_/__/____");

    champ->definirTexte(QStringLiteral("12/03/2020"));
    champ->setSelection(3, 2);
    QTest::keyClick(champ, Qt::Key_Delete);
    EXPECT_EQ(s(champ->texte()), "12/__/2020");
    champ->setSelection(3, 2);
    QTest::keyClicks(champ, QStringLiteral("11"));
    EXPECT_EQ(s(champ->texte()), "12/11/2020");
}

TEST_F(SaisieMasque, SaisieEmetTextEditedEtTextChanged)
{
    ChampMasque* champ = nouveau({"#####", kSouligne});
    QSignalSpy edite(champ, &QLineEdit::textEdited);
    QSignalSpy change(champ, &QLineEdit::textChanged);
    QTest::keyClicks(champ, QStringLiteral("1x"));
    EXPECT_EQ(edite.count(), 1);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(s(change.last().at(0).toString()), "1____");
}

TEST_F(SaisieMasque, CollerEtCouperRestentDansLesPlaces)
{
    ChampMasque* champ = nouveau({"##/##/####", kSouligne});
    QApplication::clipboard()->setText(QStringLiteral("01/02/2003"));
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s(champ->texte()), "01/02/2003");

    champ->setSelection(0, 2);
    QTest::keyClick(champ, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(s(champ->texte()), "__/02/2003");
    EXPECT_EQ(s(QApplication::clipboard()->text()), "01");
}

TEST_F(SaisieMasque, ClicDansLaFinVideMetLeCurseurSurLaPremierePlaceLibre)
{
    ChampMasque* champ = nouveau({"##/##/####", kSouligne}, QStringLiteral("12"));
    QTest::mouseClick(champ, Qt::LeftButton, {}, QPoint(champ->width() - 4, champ->height() / 2));
    EXPECT_EQ(champ->cursorPosition(), 3);
    QTest::keyClicks(champ, QStringLiteral("0420"));
    EXPECT_EQ(s(champ->texte()), "12/04/20__");
}

TEST_F(SaisieMasque, LectureSeuleRefuseLaSaisie)
{
    ChampMasque* champ = nouveau({"##", kBlanc}, QStringLiteral("12"));
    champ->setReadOnly(true);
    QTest::keyClicks(champ, QStringLiteral("34"));
    QTest::keyClick(champ, Qt::Key_Delete);
    EXPECT_EQ(s(champ->texte()), "12");
}

// --- Focus ------------------------------------------------------------------

// Two fields in a shown window, so that the focus can move between them.
class FocusMasque : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* l = new QVBoxLayout(&fenetre_);
        premier_ = new ChampMasque(&fenetre_);
        second_ = new ChampMasque(&fenetre_);
        l->addWidget(premier_);
        l->addWidget(second_);
        second_->definirMasque(QStringLiteral("##########"), kBlanc);
        second_->definirTexte(QStringLiteral("1234567890"));
        fenetre_.show();
        QApplication::setActiveWindow(&fenetre_);
        premier_->setFocus();
    }
    QWidget fenetre_;
    ChampMasque* premier_ = nullptr;
    ChampMasque* second_ = nullptr;
};

TEST_F(FocusMasque, SelectionAuFocusSelectionneToutLeTexte)
{
    second_->definirSelectionAuFocus(true);
    second_->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(second_->hasFocus());
    EXPECT_EQ(s(second_->selectedText()), "1234567890");
    EXPECT_EQ(second_->selectionStart(), 0);

    // The first digit typed then replaces the whole number.
    QTest::keyClicks(second_, QStringLiteral("9"));
    EXPECT_EQ(s(second_->texte()), "9         ");
}

TEST_F(FocusMasque, SelectionAuFocusResisteAuClicQuiDonneLeFocus)
{
    second_->definirSelectionAuFocus(true);
    QTest::mouseClick(second_, Qt::LeftButton, {}, QPoint(5, second_->height() / 2));
    QCoreApplication::processEvents();
    ASSERT_TRUE(second_->hasFocus());
    EXPECT_EQ(s(second_->selectedText()), "1234567890");
}

TEST_F(FocusMasque, SansSelectionAuFocusLeTexteNestPasSelectionne)
{
    second_->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(second_->hasFocus());
    EXPECT_FALSE(second_->hasSelectedText());
}

TEST_F(FocusMasque, SignauxDEntreeEtDeSortie)
{
    QSignalSpy entre(second_, &ChampMasque::focusEntre);
    QSignalSpy quitte(second_, &ChampMasque::focusQuitte);
    second_->setFocus();
    EXPECT_EQ(entre.count(), 1);
    EXPECT_EQ(quitte.count(), 0);
    premier_->setFocus();
    EXPECT_EQ(entre.count(), 1);
    EXPECT_EQ(quitte.count(), 1);
}

// A field is left only for another control of its own window: the focus
// taken by another window (as a message box takes it) or by a menu, and the
// focus given back, are no leaving.
TEST_F(FocusMasque, QuitteSeulementPourUnControleDeSaFenetre)
{
    QSignalSpy quitte(premier_, &ChampMasque::focusQuitte);
    QWidget autre;
    autre.show();
    QApplication::setActiveWindow(&autre);
    EXPECT_FALSE(premier_->hasFocus());
    QApplication::setActiveWindow(&fenetre_);
    ASSERT_TRUE(premier_->hasFocus());

    QMenu menu;
    menu.addAction(QStringLiteral("Fichier"));
    menu.popup(premier_->mapToGlobal(QPoint()));
    menu.close();
    ASSERT_TRUE(premier_->hasFocus());
    EXPECT_EQ(quitte.count(), 0);

    // Losing the focus to nothing (the field cleared of it) is no leaving
    // either.
    premier_->clearFocus();
    EXPECT_EQ(quitte.count(), 0);
    premier_->setFocus(Qt::MouseFocusReason);
    second_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(quitte.count(), 1);
}

// In the main window's area each child window is a window of its own: going
// to a field of another child window, or to a control of the main window
// around the area (as its menu bar takes the focus), leaves no field.
TEST(ChampMasque, LesFenetresFillesSontDesFenetres)
{
    QWidget principale;
    auto* colonne = new QVBoxLayout(&principale);
    auto* autourDeLaZone = new ChampMasque(&principale);
    auto* zone = new QMdiArea(&principale);
    colonne->addWidget(autourDeLaZone);
    colonne->addWidget(zone);
    ChampMasque* champs[2];
    ChampMasque* voisins[2];
    for (int i = 0; i < 2; ++i) {
        auto* fille = new QWidget;
        auto* l = new QVBoxLayout(fille);
        champs[i] = new ChampMasque(fille);
        voisins[i] = new ChampMasque(fille);
        l->addWidget(champs[i]);
        l->addWidget(voisins[i]);
        zone->addSubWindow(fille)->show();
    }
    principale.show();
    QApplication::setActiveWindow(&principale);
    QSignalSpy quitte(champs[0], &ChampMasque::focusQuitte);
    champs[0]->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(champs[0]->hasFocus());
    champs[1]->setFocus(Qt::MouseFocusReason);
    champs[0]->setFocus(Qt::MouseFocusReason);
    autourDeLaZone->setFocus(Qt::MenuBarFocusReason);
    EXPECT_EQ(quitte.count(), 0);
    champs[0]->setFocus(Qt::MouseFocusReason);
    voisins[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(quitte.count(), 1);
}

// However a masked field gets the focus back without a click, what is typed
// then fills it from its first empty place: after another window such as a
// message box took the focus and gave it back (the focus put back into the
// field meanwhile, or the box shown over the field), after the program put the
// focus there, as after Tab and Shift+Tab (which select the whole text). The
// keys go through the window, as the keyboard sends them.
TEST_F(FocusMasque, LeFocusRevenuSansClicRemplitDepuisLaPremierePlaceLibre)
{
    using Retour = std::function<void(QWidget& fenetre, ChampMasque& champ)>;
    const Retour tab = [](QWidget&, ChampMasque&) { frapper(Qt::Key_Tab); };
    const Retour majTab = [](QWidget&, ChampMasque&) { frapper(Qt::Key_Tab, Qt::ShiftModifier); };
    // A message box shown once the field is left, as its own check shows
    // one, and the focus put back into the field meanwhile.
    const Retour boite = [](QWidget& fenetre, ChampMasque& champ) {
        QWidget autre;
        autre.show();
        QApplication::setActiveWindow(&autre);
        champ.setFocus(Qt::OtherFocusReason);
        autre.hide();
        // What the window system says of the two windows comes first.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&fenetre);
    };
    const Retour programme = [](QWidget&, ChampMasque& champ) { champ.setFocus(Qt::OtherFocusReason); };
    // A message box shown over the field itself, its caret at the start of
    // the field, and the focus given back as the box closes.
    const Retour boiteSurLeChamp = [](QWidget& fenetre, ChampMasque& champ) {
        champ.setFocus(Qt::OtherFocusReason);
        champ.setCursorPosition(0);
        QWidget boite;
        boite.show();
        QApplication::setActiveWindow(&boite);
        boite.hide();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&fenetre);
    };
    struct Cas {
        const char* retour;
        Retour revenir;
        const char* avant;
        const char* tape;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Tab", tab, "", "12051988", "12/05/1988"},
        {"Maj+Tab", majTab, "", "12051988", "12/05/1988"},
        {"boîte", boite, "", "12051988", "12/05/1988"},
        {"boîte", boite, "12/05", "1988", "12/05/1988"},
        {"boîte", boite, "31/02/1990", "28", "28/02/1990"},
        {"boîte sur le champ", boiteSurLeChamp, "12/05", "1988", "12/05/1988"},
        {"programme", programme, "", "12051988", "12/05/1988"},
        {"programme", programme, "12/__/1988", "05", "12/05/1988"},
        {"programme", programme, "12/05/1988", "01021990", "01/02/1990"},
    };
    second_->definirMasque(QStringLiteral("##/##/####"), kSouligne);
    for (const Cas& c : cas) {
        second_->definirTexte(QString::fromUtf8(c.avant));
        // Entered with Tab and left with Tab, the caret past the places.
        premier_->setFocus(Qt::TabFocusReason);
        frapper(Qt::Key_Tab);
        ASSERT_TRUE(second_->hasFocus());
        second_->setCursorPosition(10);
        frapper(Qt::Key_Tab);
        ASSERT_TRUE(premier_->hasFocus());

        c.revenir(fenetre_, *second_);
        ASSERT_TRUE(second_->hasFocus()) << c.retour;
        taperTexte(QString::fromUtf8(c.tape));
        EXPECT_EQ(s(second_->texte()), c.attendu) << c.retour << ", avant : " << c.avant;
    }
}

// A menu opened and closed over a masked field leaves its caret where it
// stood: the field's own context menu (the key that opens it, then Escape),
// and a menu of the main window's menu bar, opened by its letter or by a
// click and left with Escape. A digit typed then goes at the caret. The keys
// go through the windows, as the keyboard sends them; the menu waits until
// what the window system had to say of it is read, as on a desktop.
TEST(ChampMasque, UnMenuLaisseLeCurseurOuIlEst)
{
    enum class Menu { Contextuel, LettreDeLaBarre, ClicSurLaBarre };
    for (const Menu menu : {Menu::Contextuel, Menu::LettreDeLaBarre, Menu::ClicSurLaBarre}) {
        const int cas = int(menu);
        QMainWindow principale;
        QMenu* fichier = principale.menuBar()->addMenu(QStringLiteral("&Fichier"));
        fichier->addAction(QStringLiteral("Quitter"));
        auto* zone = new QMdiArea;
        principale.setCentralWidget(zone);
        auto* fille = new QWidget;
        auto* l = new QVBoxLayout(fille);
        auto* date = new ChampMasque(fille);
        date->definirMasque(QStringLiteral("##/##/####"), kSouligne);
        l->addWidget(date);
        l->addWidget(new ChampMasque(fille));
        zone->addSubWindow(fille)->show();
        principale.show();
        activer(&principale);
        date->setFocus(Qt::TabFocusReason);
        taperTexte(QStringLiteral("1205"));
        frapper(Qt::Key_Home);
        ASSERT_EQ(date->cursorPosition(), 0) << cas;

        // Escape in the menu open, as the keyboard sends it.
        const auto quitterLeMenu = [] {
            QWidget* ouvert = QApplication::activePopupWidget();
            ASSERT_NE(ouvert, nullptr);
            QCoreApplication::processEvents();
            QTest::keyClick(ouvert->windowHandle(), Qt::Key_Escape);
        };
        if (menu == Menu::Contextuel) {
            QObject contexte;
            QTimer::singleShot(0, &contexte, quitterLeMenu);
            QContextMenuEvent ouvrir(QContextMenuEvent::Keyboard, QPoint(2, 2), date->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(date, &ouvrir);
        } else {
            if (menu == Menu::LettreDeLaBarre)
                frapper(Qt::Key_F, Qt::AltModifier);
            else
                QTest::mouseClick(principale.menuBar(), Qt::LeftButton, {},
                                  principale.menuBar()->actionGeometry(fichier->menuAction()).center());
            quitterLeMenu();
            // The menu bar, still chosen, is left with Escape too.
            if (QApplication::focusWidget() == principale.menuBar())
                frapper(Qt::Key_Escape);
        }
        ASSERT_TRUE(date->hasFocus()) << cas;
        taperTexte(QStringLiteral("3"));
        EXPECT_EQ(s(date->texte()), "32/05/____") << cas;
    }
}

// "Coller" chosen from the field's context menu pastes at the caret as it
// stood when the menu opened.
TEST_F(FocusMasque, CollerDuMenuCollerAuCurseur)
{
    second_->definirMasque(QStringLiteral("##/##/####"), kSouligne);
    second_->setFocus(Qt::TabFocusReason);
    taperTexte(QStringLiteral("1205"));
    frapper(Qt::Key_Home);
    QApplication::clipboard()->setText(QStringLiteral("7"));
    bool menuOuvert = false;
    QObject contexte;
    QTimer::singleShot(0, &contexte, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        menuOuvert = true;
        QCoreApplication::processEvents();
        // "Couper" and "Copier" are greyed with nothing selected: the first
        // entry the arrow reaches is "Coller".
        QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    });
    QContextMenuEvent ouvrir(QContextMenuEvent::Keyboard, QPoint(2, 2), second_->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(second_, &ouvrir);
    EXPECT_TRUE(menuOuvert);
    EXPECT_EQ(s(second_->texte()), "72/05/____");
}

// The window coming back from another program gives the field its focus
// back with the caret where it stood, but for a caret past the places (End),
// where no digit could be typed: that one goes to the first empty place.
TEST_F(FocusMasque, LaFenetreReactiveeGardeLeCurseur)
{
    const struct {
        const char* cas;
        Qt::Key touche;
        const char* tape;
        const char* attendu;
    } cas[] = {
        {"début", Qt::Key_Home, "3", "32/05/____"},
        {"fin", Qt::Key_End, "1988", "12/05/1988"},
    };
    second_->definirMasque(QStringLiteral("##/##/####"), kSouligne);
    for (const auto& c : cas) {
        second_->vider();
        second_->setFocus(Qt::TabFocusReason);
        taperTexte(QStringLiteral("1205"));
        frapper(c.touche);
        // Another program takes the keyboard, then gives it back.
        QApplication::setActiveWindow(nullptr);
        ASSERT_FALSE(second_->hasFocus()) << c.cas;
        QApplication::setActiveWindow(&fenetre_);
        ASSERT_TRUE(second_->hasFocus()) << c.cas;
        taperTexte(QString::fromUtf8(c.tape));
        EXPECT_EQ(s(second_->texte()), c.attendu) << c.cas;
    }
}

// A check of the window that watches the field and takes the focus back as
// the field is left, before the field itself sees it go (an event filter, as
// the employee windows' check of the birth date): the digits then typed fill
// the field too.
TEST_F(FocusMasque, LeFocusReprisAuDepartRemplitDepuisLaPremierePlaceLibre)
{
    class Reprise : public QObject {
    public:
        explicit Reprise(ChampMasque* champ) : champ_(champ) {}

    protected:
        bool eventFilter(QObject* objet, QEvent* e) override
        {
            // An incomplete date cannot be left.
            if (objet == champ_ && e->type() == QEvent::FocusOut && champ_->texte().contains(kSouligne))
                champ_->setFocus(Qt::OtherFocusReason);
            return false;
        }

    private:
        ChampMasque* champ_;
    };
    second_->definirMasque(QStringLiteral("##/##/####"), kSouligne);
    second_->vider();
    Reprise reprise(second_);
    second_->installEventFilter(&reprise);
    premier_->setFocus(Qt::TabFocusReason);
    frapper(Qt::Key_Tab);
    frapper(Qt::Key_Tab);
    ASSERT_TRUE(second_->hasFocus());
    taperTexte(QStringLiteral("12051988"));
    EXPECT_EQ(s(second_->texte()), "12/05/1988");
    frapper(Qt::Key_Tab);
    EXPECT_TRUE(premier_->hasFocus());
}

// A click puts the caret where it lands, inside what was typed too.
TEST_F(FocusMasque, LeClicGardeLeCurseurOuIlTombe)
{
    second_->definirMasque(QStringLiteral("##/##/####"), kSouligne);
    second_->definirTexte(QStringLiteral("12/05"));
    QTest::mouseClick(second_, Qt::LeftButton, {}, QPoint(4, second_->height() / 2));
    ASSERT_TRUE(second_->hasFocus());
    EXPECT_EQ(second_->cursorPosition(), 0);
    taperTexte(QStringLiteral("3"));
    EXPECT_EQ(s(second_->texte()), "32/05/____");
}

// An amount field shows its number formatted while it does not have the
// focus, and gives back what was typed when it gets the focus again.
TEST_F(FocusMasque, FormatAffichageHorsDuFocus)
{
    ParametresRegionaux::definirLocale(QLocale::c());
    premier_->definirFormatAffichage(QStringLiteral("#,##0.00;(#,##0.00)"));
    QString vuALaSortie;
    QObject::connect(premier_, &ChampMasque::focusQuitte, premier_, [&] { vuALaSortie = premier_->texte(); });
    premier_->setText(QStringLiteral("1234.5"));
    second_->setFocus();
    EXPECT_EQ(vuALaSortie, "1234.5");
    EXPECT_EQ(s(premier_->texte()), "1,234.50");
    premier_->setFocus();
    EXPECT_EQ(s(premier_->texte()), "1234.5");

    // A text that is not a number stays as typed.
    premier_->setText(QStringLiteral("12a"));
    second_->setFocus();
    EXPECT_EQ(s(premier_->texte()), "12a");
    ParametresRegionaux::definirLocale(QLocale::system());
}

} // namespace
