#pragma once

// Small helpers shared by the tests of the employer, bank, campaign and
// period windows.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>

#include "core/FenetreEntetes.h"
#include "core/MDI_princ.h"
#include "employees/frm_ins_num_sal.h"
#include "platform/ChampMasque.h"
#include "platform/GrilleDonnees.h"
#include "support/Clavier.h"
#include "support/Environnement.h"

// Texts shown as texts in the failure messages.
inline void PrintTo(const QString& texte, std::ostream* os) { *os << '"' << texte.toStdString() << '"'; }
inline void PrintTo(const QStringList& textes, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < textes.size(); ++i) {
        if (i)
            *os << ", ";
        PrintTo(textes[i], os);
    }
    *os << '}';
}

namespace reference {

// The main window shown and active, so that focus moves as for a user.
inline void montrer(EnvironnementTest& env)
{
    env.principale()->show();
    QApplication::setActiveWindow(env.principale());
}

// A header window's list at the keyboard, the window shown on its first
// entry field, premierChamp: Tab reaches the list from "Fermer" above it; the key chooses the header of that row (0-based),
// which makes the actions available; Tab leaves the list for the first of
// them, past the computed totals, which are no stops.
inline void choisirEnteteAuClavier(EnvironnementTest& env, FenetreEntetes* f, QWidget* premierChamp,
                                   QPushButton* fermer, QWidget* actions, Qt::Key touche, int ligne)
{
    montrer(env);
    QApplication::setActiveWindow(f->window());
    EXPECT_EQ(QApplication::focusWidget(), premierChamp);
    fermer->setFocus();
    frapper(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->grille());
    EXPECT_FALSE(actions->isEnabled());
    frapper(touche);
    EXPECT_EQ(f->grille()->currentIndex().row(), ligne);
    EXPECT_TRUE(actions->isEnabled());
    frapper(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->findChild<QPushButton*>(QStringLiteral("cmddetail")));
}

inline bool actif(EnvironnementTest& env, const char* entree)
{
    QAction* a = env.principale()->entree(QString::fromUtf8(entree));
    EXPECT_NE(a, nullptr) << entree;
    return a && a->isEnabled();
}

// A control of a window by its object name; fails the test when missing.
template <class T> T* controle(QWidget* fenetre, const char* nom)
{
    EXPECT_NE(fenetre, nullptr) << nom;
    if (!fenetre)
        return nullptr;
    T* c = fenetre->findChild<T*>(QString::fromUtf8(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

// Clicks a button of a window by its object name.
inline void cliquer(QWidget* fenetre, const char* bouton)
{
    if (auto* b = controle<QPushButton>(fenetre, bouton))
        b->click();
}

// The name of the control that holds the focus ("" when none).
inline QString focus()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Runs dans() once the next modal dialog is shown, then closes that dialog
// unless dans() did.
inline void pendantLeDialogue(std::function<void(QDialog*)> dans)
{
    QMetaObject::invokeMethod(
        qApp,
        [dans] {
            QPointer<QDialog> d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            EXPECT_NE(d, nullptr) << "aucun dialogue modal";
            if (!d)
                return;
            dans(d);
            if (d && d->isVisible())
                d->reject();
        },
        Qt::QueuedConnection);
}

// Clicks `bouton`, which shows the employee picker modally, and confirms
// there the employee of that row of its list (table order); a row below 0
// closes the picker with "Annuler".
inline void choisirDansLeSelecteur(QAbstractButton* bouton, int ligne)
{
    pendantLeDialogue([ligne](QDialog* dialogue) {
        auto* picker = qobject_cast<frm_ins_num_sal*>(dialogue);
        ASSERT_NE(picker, nullptr);
        if (ligne < 0) {
            picker->cmdanul->click();
            return;
        }
        picker->DataGrid1->cliquerLigne(ligne);
        picker->cmdok->click();
    });
    bouton->click();
}

// Texts of every row of a query, joined per row by "|".
inline QStringList rangees(EnvironnementTest& env, const QString& sql, const QVariantList& valeurs = {})
{
    QStringList r;
    for (const QStringList& l : env.lignes(sql, valeurs))
        r << l.join(QLatin1Char('|'));
    return r;
}

// The first column of every row of a query, as trimmed texts.
inline QStringList premiereColonne(EnvironnementTest& env, const QString& sql, const QVariantList& valeurs = {})
{
    QStringList r;
    for (const QStringList& l : env.lignes(sql, valeurs))
        r << l.value(0);
    return r;
}

} // namespace reference
