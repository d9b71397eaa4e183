// The key generator window, driven offscreen through its controls' names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "core/FrmGenCle.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/ParametresRegionaux.h"
#include "support/Environnement.h"

namespace {

const QString MsgNonNumerique = QStringLiteral("Compte RIB ou RIP non numérique ");

class FrmGenCleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenetre = new FrmGenCle;
        fenetre->show();
        TxtSS = enfant<QLineEdit>("TxtSS");
        TxtCCP = enfant<QLineEdit>("TxtCCP");
        LabSS = enfant<QLabel>("LabSS");
        LabCCP = enfant<QLabel>("LabCCP");
        labRipRIB = enfant<QLabel>("labRipRIB");
        wCptRIPRIB = enfant<ChampMasque>("wCptRIPRIB");
        CmdGen = enfant<QPushButton>("CmdGen");
        CmdInit = enfant<QPushButton>("CmdInit");
        CmdClose = enfant<QPushButton>("CmdClose");
    }
    void TearDown() override
    {
        delete fenetre.data();
    }

    template <class T> T* enfant(const char* nom)
    {
        T* w = fenetre->findChild<T*>(QString::fromLatin1(nom));
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }

    void taper(QLineEdit* champ, const QString& texte)
    {
        champ->clear();
        QTest::keyClicks(champ, texte);
    }
    void cliquer(QPushButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }

    ScriptBoites boites;
    QPointer<FrmGenCle> fenetre;
    QLineEdit* TxtSS = nullptr;
    QLineEdit* TxtCCP = nullptr;
    QLabel* LabSS = nullptr;
    QLabel* LabCCP = nullptr;
    QLabel* labRipRIB = nullptr;
    ChampMasque* wCptRIPRIB = nullptr;
    QPushButton* CmdGen = nullptr;
    QPushButton* CmdInit = nullptr;
    QPushButton* CmdClose = nullptr;
};

TEST_F(FrmGenCleTest, EtatALOuverture)
{
    EXPECT_EQ(fenetre->objectName(), QStringLiteral("FrmGenCle"));
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Générateur de clés"));
    EXPECT_TRUE(fenetre->isWindow());
    EXPECT_EQ(TxtSS->maxLength(), 10);
    EXPECT_EQ(TxtCCP->maxLength(), 10);
    EXPECT_EQ(wCptRIPRIB->masque(), QStringLiteral("####################"));
    EXPECT_EQ(wCptRIPRIB->invite(), QLatin1Char('_'));
    EXPECT_EQ(CmdGen->text(), QStringLiteral("Génerer"));
    EXPECT_EQ(CmdInit->text(), QStringLiteral("Réinitialiser"));
    EXPECT_EQ(CmdClose->text(), QStringLiteral("Fermer"));
    EXPECT_TRUE(LabSS->font().bold());
    EXPECT_TRUE(LabCCP->font().bold());
    EXPECT_TRUE(labRipRIB->font().bold());

    EXPECT_TRUE(TxtSS->text().isEmpty());
    EXPECT_TRUE(TxtCCP->text().isEmpty());
    EXPECT_TRUE(LabSS->text().isEmpty());
    EXPECT_TRUE(LabCCP->text().isEmpty());
    EXPECT_TRUE(labRipRIB->text().isEmpty());
    EXPECT_EQ(wCptRIPRIB->texte(), QStringLiteral("00000000000000000000"));
    EXPECT_TRUE(boites.boites().isEmpty());
}

// The keys typed and generated; the account field holds its twenty zeros, so
// no message and no verdict come from it.
TEST_F(FrmGenCleTest, ClesTapees)
{
    struct Cas { const char* ss; const char* cleSS; const char* ccp; const char* cleCCP; };
    const Cas cas[] = {
        {"1234567890", "29", "123456", "19"},
        {"9999999999", "0-36", "1", " 4"},       // a negative key is shown as it is
        {"123", "89", "12345678", "28"},
        {"12345678901", "29", "1234567890", "28"},   // the eleventh digit does not fit
        {"0000000000", "99", "11", " 9"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ss);
        taper(TxtSS, QString::fromLatin1(c.ss));
        taper(TxtCCP, QString::fromLatin1(c.ccp));
        cliquer(CmdGen);
        EXPECT_EQ(LabSS->text(), QString::fromLatin1(c.cleSS));
        EXPECT_EQ(LabCCP->text(), QString::fromLatin1(c.cleCCP));
        // The zeros put in front of a short number stay out of the text box.
        EXPECT_EQ(TxtCCP->text(), QString::fromLatin1(c.ccp).left(10));
    }
    EXPECT_TRUE(labRipRIB->text().isEmpty());
    EXPECT_TRUE(boites.boites().isEmpty());
}

// A number that is not written in digits only leaves its key as it was, with
// no message; blanks around the number are not part of it.
TEST_F(FrmGenCleTest, NombreNonChiffreLaisseLaCle)
{
    struct Cas { const char* texte; bool calcule; const char* cleSS; const char* cleCCP; };
    const Cas cas[] = {
        {"12a", false, "", ""},
        {"12,5", false, "", ""},
        {"-12", false, "", ""},
        {"1 2", false, "", ""},
        {"", false, "", ""},
        {"   ", false, "", ""},
        {" 123 ", true, "89", "28"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        taper(TxtSS, QStringLiteral("1234567890"));
        taper(TxtCCP, QStringLiteral("123456"));
        cliquer(CmdGen);
        taper(TxtSS, QString::fromLatin1(c.texte));
        taper(TxtCCP, QString::fromLatin1(c.texte));
        cliquer(CmdGen);
        EXPECT_EQ(LabSS->text(), c.calcule ? QString::fromLatin1(c.cleSS) : QStringLiteral("29"));
        EXPECT_EQ(LabCCP->text(), c.calcule ? QString::fromLatin1(c.cleCCP) : QStringLiteral("19"));
    }
    EXPECT_TRUE(boites.boites().isEmpty());
}

TEST_F(FrmGenCleTest, VerdictDuCompte)
{
    wCptRIPRIB->definirTexte(QStringLiteral("00112345678901234561"));
    cliquer(CmdGen);
    EXPECT_EQ(labRipRIB->text(), texteBooleen(true));

    // The bank code is not examined: a postal RIP gets the same test.
    wCptRIPRIB->definirTexte(QStringLiteral("00712345678901234561"));
    cliquer(CmdGen);
    EXPECT_EQ(labRipRIB->text(), texteBooleen(true));

    wCptRIPRIB->definirTexte(QStringLiteral("00112345678901234562"));
    cliquer(CmdGen);
    EXPECT_EQ(labRipRIB->text(), texteBooleen(false));
    EXPECT_TRUE(boites.boites().isEmpty());

    // An incomplete entry keeps the last verdict and says why.
    wCptRIPRIB->vider();
    wCptRIPRIB->definirTexte(QStringLiteral("0011234567"));
    cliquer(CmdGen);
    ASSERT_EQ(boites.boites().size(), 1);
    EXPECT_EQ(boites.derniere().texte, MsgNonNumerique);
    EXPECT_EQ(boites.derniere().boutons(), int(BoutonOK));
    EXPECT_EQ(boites.derniere().icone(), int(IconeExclamation));
    EXPECT_EQ(labRipRIB->text(), texteBooleen(false));
}

// The account is typed: the field is selected whole and the digits go in.
TEST_F(FrmGenCleTest, CompteTape)
{
    wCptRIPRIB->vider();
    wCptRIPRIB->setFocus();
    wCptRIPRIB->setCursorPosition(0);
    QTest::keyClicks(wCptRIPRIB, QStringLiteral("00112345678901234561"));
    ASSERT_EQ(wCptRIPRIB->texte(), QStringLiteral("00112345678901234561"));
    cliquer(CmdGen);
    EXPECT_EQ(labRipRIB->text(), texteBooleen(true));
    EXPECT_TRUE(boites.boites().isEmpty());
}

// "Réinitialiser" clears the entries and the keys but keeps the verdict; a
// "Génerer" after it then changes nothing.
TEST_F(FrmGenCleTest, ReinitialiserGardeLeVerdict)
{
    taper(TxtSS, QStringLiteral("1234567890"));
    taper(TxtCCP, QStringLiteral("123456"));
    wCptRIPRIB->definirTexte(QStringLiteral("00112345678901234562"));
    cliquer(CmdGen);
    ASSERT_EQ(labRipRIB->text(), texteBooleen(false));

    cliquer(CmdInit);
    EXPECT_TRUE(TxtSS->text().isEmpty());
    EXPECT_TRUE(TxtCCP->text().isEmpty());
    EXPECT_TRUE(LabSS->text().isEmpty());
    EXPECT_TRUE(LabCCP->text().isEmpty());
    EXPECT_EQ(wCptRIPRIB->texte(), QStringLiteral("00000000000000000000"));
    EXPECT_EQ(labRipRIB->text(), texteBooleen(false));

    cliquer(CmdGen);
    EXPECT_TRUE(LabSS->text().isEmpty());
    EXPECT_TRUE(LabCCP->text().isEmpty());
    EXPECT_EQ(labRipRIB->text(), texteBooleen(false));
    EXPECT_TRUE(boites.boites().isEmpty());
}

// The three steps are independent: a refused account does not stop the keys.
TEST_F(FrmGenCleTest, EtapesIndependantes)
{
    taper(TxtCCP, QStringLiteral("123456"));
    wCptRIPRIB->vider();
    cliquer(CmdGen);
    EXPECT_TRUE(LabSS->text().isEmpty());
    EXPECT_EQ(LabCCP->text(), QStringLiteral("19"));
    EXPECT_EQ(boites.textes(), QStringList{MsgNonNumerique});
    EXPECT_TRUE(labRipRIB->text().isEmpty());
}

TEST_F(FrmGenCleTest, FermerDetruitLaFenetre)
{
    cliquer(CmdClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenetre.isNull());
}

TEST(TexteBooleen, SelonLesParametresRegionaux)
{
    const QLocale avant = ParametresRegionaux::locale();
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::Algeria));
    EXPECT_EQ(texteBooleen(true), QStringLiteral("Vrai"));
    EXPECT_EQ(texteBooleen(false), QStringLiteral("Faux"));
    ParametresRegionaux::definirLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(texteBooleen(true), QStringLiteral("True"));
    EXPECT_EQ(texteBooleen(false), QStringLiteral("False"));
    ParametresRegionaux::definirLocale(avant);
}

// The menu entry opens the window on its own, outside the main window's area,
// greying nothing; a second opening brings back the same window.
TEST(FrmGenCleMenu, OuvertureParLeMenu)
{
    EnvironnementTest env;
    QAction* entree = env.principale()->entree(QStringLiteral("wGen"));
    ASSERT_NE(entree, nullptr);
    QStringList actives;
    for (QAction* a : env.principale()->findChildren<QAction*>())
        if (a->isEnabled())
            actives << a->objectName();

    entree->trigger();
    auto* fenetre = env.fenetre<FrmGenCle>(QStringLiteral("FrmGenCle"));
    ASSERT_NE(fenetre, nullptr);
    EXPECT_TRUE(fenetre->isWindow());
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_TRUE(env.principale()->zoneMdi()->subWindowList().isEmpty());
    QStringList activesApres;
    for (QAction* a : env.principale()->findChildren<QAction*>())
        if (a->isEnabled())
            activesApres << a->objectName();
    EXPECT_EQ(activesApres, actives);

    entree->trigger();
    EXPECT_EQ(env.fenetre<FrmGenCle>(QStringLiteral("FrmGenCle")), fenetre);
    int ouvertes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FrmGenCle*>(w))
            ++ouvertes;
    EXPECT_EQ(ouvertes, 1);
    fenetre->close();
}

} // namespace
