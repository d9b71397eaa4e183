// The duration control: its whole-number value and its unit, as the DAS line
// dialogs set, read and clear them, and as a user types them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "platform/CtrlDuree.h"

namespace {

// The cases below compare std::string values, so each QString result is turned into one before the
// comparison.
std::string s(const QString& t) { return t.toStdString(); }

// Each test gets a shown control and its two inner widgets, found by object name; the pointers
// point into ctrl_, which owns them, and a failed ASSERT in SetUp ends the test before any case
// runs.
class Duree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctrl_.show();
        valeur_ = ctrl_.findChild<QLineEdit*>(QStringLiteral("valeur"));
        unite_ = ctrl_.findChild<QComboBox*>(QStringLiteral("unite"));
        ASSERT_NE(valeur_, nullptr);
        ASSERT_NE(unite_, nullptr);
    }
    CtrlDuree ctrl_;
    QLineEdit* valeur_ = nullptr;
    QComboBox* unite_ = nullptr;
};

TEST_F(Duree, VideAuDepart)
{
    EXPECT_EQ(ctrl_.valeur(), 0);
    EXPECT_EQ(s(ctrl_.texteValeur()), "");
    EXPECT_EQ(s(ctrl_.unite()), "");
}

TEST_F(Duree, UnitesProposees)
{
    QStringList unites;
    for (int i = 0; i < unite_->count(); ++i)
        unites << unite_->itemText(i);
    EXPECT_EQ(unites, QStringList({"", "M", "J", "H"}));
}

TEST_F(Duree, ValeurTapeeChiffresSeulement)
{
    struct Cas {
        const char* tape;
        const char* texte;
        int valeur;
    };
    // Only digits are kept as typed: the sign and the comma drop out ("2,5" gives 25), letters
    // leave the text empty with value 0, and thirteen digits are cut to the first nine, 123456789,
    // which still fits an int.
    const Cas cas[] = {
        {"12", "12", 12},
        {"-3", "3", 3},
        {"2,5", "25", 25},
        {"abc", "", 0},
        {"0", "0", 0},
        {"1234567890123", "123456789", 123456789},
    };
    for (const Cas& c : cas) {
        // Each case starts from an empty line edit, so the digits of earlier cases do not add up.
        valeur_->clear();
        QTest::keyClicks(valeur_, QString::fromUtf8(c.tape));
        EXPECT_EQ(s(ctrl_.texteValeur()), c.texte) << c.tape;
        EXPECT_EQ(ctrl_.valeur(), c.valeur) << c.tape;
    }
}

TEST_F(Duree, DefinirLireEtEffacer)
{
    QSignalSpy modifie(&ctrl_, &CtrlDuree::modifie);
    ctrl_.definirValeur(26);
    ctrl_.definirUnite(QStringLiteral("J"));
    EXPECT_EQ(ctrl_.valeur(), 26);
    EXPECT_EQ(s(ctrl_.texteValeur()), "26");
    EXPECT_EQ(s(ctrl_.unite()), "J");
    EXPECT_EQ(s(unite_->currentText()), "J");
    // The two definir calls together emit modifie twice.
    EXPECT_EQ(modifie.count(), 2);

    // A user choosing another unit.
    unite_->setCurrentIndex(unite_->findText(QStringLiteral("H")));
    EXPECT_EQ(s(ctrl_.unite()), "H");

    ctrl_.effacer();
    EXPECT_EQ(ctrl_.valeur(), 0);
    EXPECT_EQ(s(ctrl_.texteValeur()), "");
    EXPECT_EQ(s(ctrl_.unite()), "");
}

TEST_F(Duree, UniteInconnueGardeeTelleQuelle)
{
    // A stored line may carry another unit; it must come back unchanged.
    ctrl_.definirUnite(QStringLiteral("S "));
    // The trailing blank is dropped ("S " reads back as "S") though "S" is not among the proposed
    // units; an empty string brings back the empty unit.
    EXPECT_EQ(s(ctrl_.unite()), "S");
    ctrl_.definirUnite(QStringLiteral("M"));
    EXPECT_EQ(s(ctrl_.unite()), "M");
    ctrl_.definirUnite(QString());
    EXPECT_EQ(s(ctrl_.unite()), "");
}

} // namespace
