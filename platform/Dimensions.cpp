#include "platform/Dimensions.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/ChampMasque.h"

namespace {
constexpr double TwipsParPixel = 15.0;
// The design face at 96 dots an inch: the average width of the 52 letters
// and the height of a line, in pixels.
constexpr double LargeurLettreConception = 6.2;
constexpr double HauteurLigneConception = 13.0;
const char* const Lettres = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// A text box or a list shows at least this many characters of its text (a
// name, a number, an account), or its whole text when it cannot be longer;
// a longer text scrolls inside it.
constexpr int CaracteresVisibles = 20;

// The width of n capital letters, as names and codes are typed.
int largeurCaracteres(const QFontMetrics& m, int n)
{
    static const QString majuscules = QString::fromLatin1(Lettres).left(26);
    return int(std::lround(double(m.horizontalAdvance(majuscules)) / majuscules.size() * n));
}

// The text a box must be able to show whole: the mask of a masked field with
// a digit in each place, else as many capitals as it holds, up to
// CaracteresVisibles.
int largeurTexteVoulue(const QLineEdit* zone)
{
    if (const auto* champ = qobject_cast<const ChampMasque*>(zone); champ && !champ->masque().isEmpty()) {
        QString modele = champ->masque();
        modele.replace(QLatin1Char('#'), QLatin1Char('0')).replace(QLatin1Char('9'), QLatin1Char('0'));
        return zone->fontMetrics().horizontalAdvance(modele);
    }
    return largeurCaracteres(zone->fontMetrics(), std::min(zone->maxLength(), CaracteresVisibles));
}

int largeurZoneTexte(const QLineEdit* zone, int largeurTexte)
{
    QStyleOptionFrame opt;
    opt.initFrom(zone);
    opt.lineWidth = zone->hasFrame() ? zone->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, zone) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    // A text box keeps two pixels free on each side of its text.
    const QMargins marges = zone->textMargins();
    const QSize contenu(largeurTexte + 4 + marges.left() + marges.right(), zone->fontMetrics().height());
    return zone->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, contenu, zone).width();
}

// The width a combo box needs for its longest entry, up to CaracteresVisibles
// capitals; 0 when it has no entry yet.
int largeurListe(const QComboBox* liste)
{
    int texte = 0;
    for (int i = 0; i < liste->count(); ++i)
        texte = std::max(texte, liste->fontMetrics().horizontalAdvance(liste->itemText(i)));
    if (texte == 0)
        return 0;
    texte = std::min(texte, largeurCaracteres(liste->fontMetrics(), CaracteresVisibles));
    QStyleOptionComboBox opt;
    opt.initFrom(liste);
    opt.editable = liste->isEditable();
    opt.frame = liste->hasFrame();
    const QSize contenu(texte + 4, liste->fontMetrics().height());
    return liste->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contenu, liste).width();
}

// Drops the sizes a layout and the layouts inside it computed.
void oublierTailles(QLayout* disposition)
{
    disposition->invalidate();
    for (int i = 0; i < disposition->count(); ++i)
        if (QLayout* interieure = disposition->itemAt(i)->layout())
            oublierTailles(interieure);
}

void elargirSaisies(QWidget* fenetre)
{
    for (QLineEdit* zone : fenetre->findChildren<QLineEdit*>()) {
        // The box of a combo box or a spin box is sized with it.
        QWidget* parent = zone->parentWidget();
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
            continue;
        const int besoin = largeurZoneTexte(zone, largeurTexteVoulue(zone));
        if (zone->minimumWidth() < besoin)
            zone->setMinimumWidth(besoin);
    }
    for (QComboBox* liste : fenetre->findChildren<QComboBox*>()) {
        const int besoin = largeurListe(liste);
        if (liste->minimumWidth() < besoin)
            liste->setMinimumWidth(besoin);
    }
}
} // namespace

double echelleTwips(const QFont& police)
{
    const QFontMetricsF m(police);
    const QString lettres = QString::fromLatin1(Lettres);
    const double largeur = m.horizontalAdvance(lettres) / lettres.size();
    return std::max({1.0, largeur / LargeurLettreConception, m.height() / HauteurLigneConception});
}

double echelleTwips() { return echelleTwips(QApplication::font()); }

int twipsEnPixels(int twips) { return int(std::lround(twips * echelleTwips() / TwipsParPixel)); }

QSize twipsEnPixels(QSize twips)
{
    const double e = echelleTwips() / TwipsParPixel;
    return QSize(int(std::lround(twips.width() * e)), int(std::lround(twips.height() * e)));
}

int pixelsEnTwips(int pixels) { return int(std::lround(pixels * TwipsParPixel / echelleTwips())); }

QSize pixelsEnTwips(QSize pixels)
{
    const double e = TwipsParPixel / echelleTwips();
    return QSize(int(std::lround(pixels.width() * e)), int(std::lround(pixels.height() * e)));
}

void agrandirAuContenu(QWidget* fenetre)
{
    if (!fenetre)
        return;
    fenetre->ensurePolished();
    elargirSaisies(fenetre);
    // A control of a hidden page (a tab not shown) does not tell its
    // layouts of a new size by itself: every cached size is dropped so
    // that the window's minimum counts every page.
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        w->updateGeometry();
        if (QLayout* disposition = w->layout())
            oublierTailles(disposition);
    }
    if (QLayout* disposition = fenetre->layout())
        disposition->activate();
    auto* cadre = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
    if (cadre && cadre->layout()) {
        // The frame's layout holds the frame at no less than the window's
        // minimum, now and whenever a text shown later needs more room.
        cadre->layout()->setSizeConstraint(QLayout::SetMinimumSize);
        cadre->layout()->invalidate();
        cadre->layout()->activate();
        return;
    }
    fenetre->resize(fenetre->size().expandedTo(fenetre->minimumSizeHint()));
}
