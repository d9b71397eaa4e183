/*
 * Checks a shown window for texts its controls cannot fit and for controls lying outside their
 * parent, returning one message per fault. defautsAffichage first flushes pending layout requests,
 * then walks every visible non-window child through controle. controle reports geometry outside
 * the parent, then hands the widget, by class, to one measuring helper. Each helper compares the
 * room the style gives the text with what the font metrics need, and appends a faute line. Tab
 * pages not shown are then made current one by one, laid out and walked, and the page shown before
 * is selected again; duplicate messages are dropped at the end.
 */
#include "support/TextesVisibles.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

namespace {

// Identifies a widget in messages by object name and class, e.g. "ok (QPushButton)", or "(sans
// nom) (QLabel)" when the name is empty.
QString nomDe(const QWidget* w)
{
    const QString nom = w->objectName().isEmpty() ? QStringLiteral("(sans nom)") : w->objectName();
    return nom + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
}

QString faute(const QWidget* w, const QString& texte, int besoin, int place, const char* sens = "px")
{
    // The message gives the room first, then the unit, then the need: a 61 px text in 52 px reads
    // "… : 52 px pour 61"; sens changes the unit text for heights.
    return QStringLiteral("%1 « %2 » : %3 %4 pour %5").arg(nomDe(w), texte).arg(place).arg(QLatin1String(sens)).arg(besoin);
}

// A widget drawn inside the scrolled part of a view (a cell editor, the page
// of a scroll area) may lie beyond what shows: the view scrolls to it.
bool dansVueDefilante(const QWidget* w, const QWidget* fenetre)
{
    // Walks up from the parent to the window, which is excluded; a match is any ancestor that is
    // the viewport of its own parent scroll area, so a widget placed directly in the window is
    // never skipped.
    for (const QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget()) {
        const auto* vue = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (vue && vue->viewport() == p)
            return true;
    }
    return false;
}

void etiquette(const QLabel* l, QStringList& defauts)
{
    const QString texte = l->text();
    if (texte.isEmpty())
        return;
    // Rich text is laid out as a document rather than as one plain string, so the font-metric
    // measure below does not apply and such labels are skipped.
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texte)))
        return;
    const int marge = l->margin();
    // contentsRect already excludes the frame; the label's own margin is removed from all four
    // sides as well.
    const QRect place = l->contentsRect().adjusted(marge, marge, -marge, -marge);
    if (l->wordWrap()) {
        // A wrapped label can take more lines, so only its height is checked: the height it needs
        // at its current width against the height it has.
        const int hauteur = l->heightForWidth(l->width());
        if (hauteur > l->height())
            defauts << faute(l, texte, hauteur, l->height(), "px de haut");
        return;
    }
    // Flag 0 measures multi-line text line by line: the width of the longest line and the height
    // of all lines together.
    const QSize besoin = l->fontMetrics().size(0, texte);
    if (besoin.width() > place.width())
        defauts << faute(l, texte, besoin.width(), place.width());
    if (besoin.height() > place.height())
        defauts << faute(l, texte, besoin.height(), place.height(), "px de haut");
}

void boutonPoussoir(const QPushButton* b, QStringList& defauts)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (b->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    if (b->autoDefault() || b->isDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (b->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    // The option mirrors the button's flat and default state, which the style can use when sizing
    // the contents rect.
    const QRect contenu = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    // TextShowMnemonic measures the text as drawn, without the & marker.
    const QSize texte = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    // Need is the text width plus the style's button margin, plus the icon width and a 4 px gap
    // when an icon is set: a 50 px text, 6 px margin and 16 px icon need 76.
    int besoin = texte.width() + b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
    if (!b->icon().isNull())
        besoin += b->iconSize().width() + 4;
    if (besoin > contenu.width())
        defauts << faute(b, b->text(), besoin, contenu.width());
    if (texte.height() > contenu.height())
        defauts << faute(b, b->text(), texte.height(), contenu.height(), "px de haut");
}

// A check box or radio button needs its indicator, the gap and its text: its
// size hint is exactly that.
void caseACocher(const QAbstractButton* b, QStringList& defauts)
{
    const QSize besoin = b->sizeHint();
    if (besoin.width() > b->width())
        defauts << faute(b, b->text(), besoin.width(), b->width());
    // Height is checked against one line of the font, not the size hint.
    const int hauteurTexte = b->fontMetrics().height();
    if (hauteurTexte > b->height())
        defauts << faute(b, b->text(), hauteurTexte, b->height(), "px de haut");
}

void titreCadre(const QGroupBox* g, QStringList& defauts)
{
    if (g->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(g->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    // The label rect comes from the style with the box's real title, alignment, check box and flat
    // state; it is reported when it starts left of 0 or ends past the last column, as its right
    // edge + 1 against the width, e.g. right 120 in 100 reads "100 px pour 121".
    const QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    if (titre.left() < 0 || titre.right() >= g->width())
        defauts << faute(g, g->title(), titre.right() + 1, g->width());
}

void onglets(const QTabBar* barre, QStringList& defauts)
{
    // The bar's size hint is the width its tabs need side by side; when it exceeds the bar, one
    // message lists all titles joined by " | ".
    const int besoin = barre->sizeHint().width();
    if (besoin <= barre->width())
        return;
    QStringList textes;
    for (int i = 0; i < barre->count(); ++i)
        textes << barre->tabText(i);
    defauts << faute(barre, textes.join(QStringLiteral(" | ")), besoin, barre->width());
}

void zoneTexte(const QLineEdit* z, QStringList& defauts)
{
    const QString texte = z->displayText();
    // Only a non-empty text in Normal echo mode is measured, since the other modes do not show the
    // typed text.
    if (texte.isEmpty() || z->echoMode() != QLineEdit::Normal)
        return;
    QStyleOptionFrame opt;
    opt.initFrom(z);
    opt.rect = z->rect();
    // The frame width is the style's default only when the edit has a frame, so a frameless edit
    // keeps its full rect.
    opt.lineWidth = z->hasFrame() ? z->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, z) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect place = z->style()->subElementRect(QStyle::SE_LineEditContents, &opt, z);
    // Text margins shrink the room further: a 100 px contents rect with 3 px margins on each side
    // leaves 94, then 90 after the 4 px kept free.
    place = place.marginsRemoved(z->textMargins());
    // The text box keeps two pixels free on each side of its text.
    const int largeur = place.width() - 4;
    const int besoin = z->fontMetrics().horizontalAdvance(texte);
    if (besoin > largeur)
        defauts << faute(z, texte, besoin, largeur);
}

void listeDeroulante(const QComboBox* c, QStringList& defauts)
{
    if (c->isEditable() || c->currentText().isEmpty())
        return;   // the text box of an editable combo box is looked at itself
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = false;
    opt.frame = c->hasFrame();
    opt.currentText = c->currentText();
    opt.subControls = QStyle::SC_All;
    // With the option marked non-editable and all subcontrols, the edit field is the room left
    // beside the arrow for the current text.
    const QRect place = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const int besoin = c->fontMetrics().horizontalAdvance(c->currentText());
    if (besoin > place.width())
        defauts << faute(c, c->currentText(), besoin, place.width());
}

void entetes(const QHeaderView* h, QStringList& defauts)
{
    // Only horizontal headers with a model are measured; vertical row headers are skipped.
    if (h->orientation() != Qt::Horizontal || !h->model())
        return;
    // The header margin lies on both sides of a section's text, hence the doubling.
    const int marge = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i))
            continue;
        const QString texte = h->model()->headerData(i, Qt::Horizontal).toString();
        if (texte.isEmpty())
            continue;
        const int besoin = h->fontMetrics().horizontalAdvance(texte) + marge;
        if (besoin > h->sectionSize(i))
            defauts << faute(h, texte, besoin, h->sectionSize(i));
    }
}

void controle(QWidget* w, QWidget* fenetre, QStringList& defauts)
{
    // Scrolled contents are skipped entirely: neither the bounds check nor the text checks run for
    // them.
    if (dansVueDefilante(w, fenetre))
        return;
    // geometry is in the parent's coordinates, so it must fit in the parent's own rect: x 90 with
    // width 20 in a 100 px wide parent is reported.
    const QRect parent = w->parentWidget()->rect();
    if (!parent.contains(w->geometry()))
        defauts << QStringLiteral("%1 dépasse de %2 : %3,%4 %5×%6 dans %7×%8")
                       .arg(nomDe(w), nomDe(w->parentWidget()))
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(parent.width())
                       .arg(parent.height());
    // Each widget gets at most one text check, from the first class matched; QCheckBox and
    // QRadioButton share one, reached through their common base.
    if (auto* l = qobject_cast<QLabel*>(w))
        etiquette(l, defauts);
    else if (auto* b = qobject_cast<QPushButton*>(w))
        boutonPoussoir(b, defauts);
    else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        caseACocher(static_cast<QAbstractButton*>(w), defauts);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        titreCadre(g, defauts);
    else if (auto* t = qobject_cast<QTabBar*>(w))
        onglets(t, defauts);
    else if (auto* z = qobject_cast<QLineEdit*>(w))
        zoneTexte(z, defauts);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        listeDeroulante(c, defauts);
    else if (auto* h = qobject_cast<QHeaderView*>(w))
        entetes(h, defauts);
}

// Lays out what was just shown, as the event loop would before a user sees
// it: a page shown asks its layouts again, up to the window's frame.
void miseEnPage()
{
    // Four rounds of posted layout requests: handling one round can post new requests on parent
    // widgets, which the next round handles.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void parcourir(QWidget* fenetre, QStringList& defauts)
{
    // findChildren searches recursively, so nested controls are reached; isVisible is false for
    // anything hidden itself or through an ancestor, and top-level children are left out.
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (w->isVisible() && !w->isWindow())
            controle(w, fenetre, defauts);
}

} // namespace

QStringList defautsAffichage(QWidget* fenetre)
{
    QStringList defauts;
    // A null window gives one fault line rather than an empty list, so a check cannot pass without
    // a window.
    if (!fenetre)
        return {QStringLiteral("aucune fenêtre")};
    miseEnPage();
    parcourir(fenetre, defauts);
    // The current page of each tab widget was walked above; every other page is made current, laid
    // out again and walked from its own page widget.
    for (QTabWidget* onglets : fenetre->findChildren<QTabWidget*>()) {
        if (!onglets->isVisible())
            continue;
        const int courant = onglets->currentIndex();
        for (int i = 0; i < onglets->count(); ++i) {
            if (i == courant)
                continue;
            onglets->setCurrentIndex(i);
            miseEnPage();
            parcourir(onglets->widget(i), defauts);

        }
        // The index shown before is restored, so the window again shows the page it showed before
        // the check.
        onglets->setCurrentIndex(courant);
    }
    // A page can be walked more than once, for instance a page of a nested tab widget, and would
    // report the same faults again; duplicates are dropped, keeping the first order.
    defauts.removeDuplicates();
    return defauts;
}
