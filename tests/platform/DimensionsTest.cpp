#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "platform/ChampMasque.h"
#include "platform/Dimensions.h"

namespace {

// A face as large as the design face keeps 15 twips a pixel; a larger face
// grows every size by its measure, the same in both directions.
TEST(Dimensions, EchelleSuitLaPolice)
{
    QFont petite = QApplication::font();
    petite.setPointSizeF(6);
    EXPECT_DOUBLE_EQ(echelleTwips(petite), 1.0);

    QFont grande = QApplication::font();
    grande.setPointSizeF(16);
    QFont double_ = grande;
    double_.setPointSizeF(32);
    EXPECT_GT(echelleTwips(grande), 1.5);
    EXPECT_NEAR(echelleTwips(double_) / echelleTwips(grande), 2.0, 0.15);

    // The application font's factor converts both ways.
    const double e = echelleTwips();
    EXPECT_EQ(twipsEnPixels(1500), qRound(100 * e));
    EXPECT_EQ(twipsEnPixels(QSize(1500, 3000)), QSize(qRound(100 * e), qRound(200 * e)));
    EXPECT_NEAR(pixelsEnTwips(twipsEnPixels(4380)), 4380, 15 * e);
}

// A window in a frame of the work area grows to what its controls need, and
// keeps growing when a text shown later needs more room.
TEST(Dimensions, FenetreAgranditAuContenu)
{
    QMdiArea zone;
    zone.resize(900, 700);
    zone.show();
    auto* fenetre = new QWidget;
    auto* grille = new QGridLayout(fenetre);
    auto* valeur = new QLabel(QStringLiteral("court"));
    auto* nom = new QLineEdit;
    nom->setMaxLength(40);
    auto* date = new ChampMasque;
    date->definirMasque(QStringLiteral("##/##/####"));
    auto* cle = new QLineEdit;
    cle->setMaxLength(2);
    grille->addWidget(valeur, 0, 0);
    grille->addWidget(nom, 1, 0);
    grille->addWidget(date, 2, 0);
    grille->addWidget(cle, 3, 0);
    QMdiSubWindow* cadre = zone.addSubWindow(fenetre);
    cadre->resize(60, 60);
    cadre->show();

    agrandirAuContenu(fenetre);
    QApplication::processEvents();
    const QFontMetrics m = fenetre->fontMetrics();
    // Twenty capitals for a name, the whole mask for a date, two characters
    // for a key.
    EXPECT_GE(nom->width(), m.horizontalAdvance(QStringLiteral("ABDELKARIM MOHAMED")));
    EXPECT_GE(date->width(), m.horizontalAdvance(QStringLiteral("00/00/0000")));
    EXPECT_LT(cle->minimumWidth(), nom->minimumWidth() / 4);
    EXPECT_GE(fenetre->width(), fenetre->minimumSizeHint().width());

    valeur->setText(QStringLiteral("BNA AGENCE BIR MOURAD RAIS ET SIDI M'HAMED ALGER CENTRE"));
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_GE(valeur->width(), m.horizontalAdvance(valeur->text()));

    // The frame cannot be made smaller than that.
    cadre->resize(60, 60);
    EXPECT_GE(fenetre->width(), m.horizontalAdvance(valeur->text()));
}

} // namespace
