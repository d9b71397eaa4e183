#include "platform/Fenetres.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QWidget>

namespace {
// The dynamic property that marks a window's close button.
constexpr char ProprieteFermer[] = "trevaquinBoutonFermer";
} // namespace

QWidget* fenetreVue(const QWidget* controle)
{
    // The window is handed back as parentWidget() hands its widgets: one the
    // caller may act on.
    for (auto* w = const_cast<QWidget*>(controle); w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w))
            return w;
    return nullptr;
}

void ordonnerTabulation(const QList<QWidget*>& ordre)
{
    for (qsizetype i = 1; i < ordre.size(); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}

void declarerBoutonFermer(QPushButton* bouton) { bouton->setProperty(ProprieteFermer, true); }

QPushButton* boutonFermer(const QWidget* fenetre)
{
    if (!fenetre)
        return nullptr;
    for (QPushButton* bouton : fenetre->findChildren<QPushButton*>())
        if (bouton->property(ProprieteFermer).toBool() && bouton->isVisible() && fenetreVue(bouton) == fenetre)
            return bouton;
    return nullptr;
}
