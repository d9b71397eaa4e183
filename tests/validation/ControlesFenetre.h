#pragma once

#include <QAbstractItemModel>
#include <QListView>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

// Controls of a check window found by their object names, for its tests.
template <class T> T* controle(QWidget* fenetre, const char* nom)
{
    T* c = fenetre->findChild<T*>(QString::fromLatin1(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

// The entries of a list of the window, in order.
inline QStringList entrees(QWidget* fenetre, const char* liste)
{
    QStringList t;
    QAbstractItemModel* m = controle<QListView>(fenetre, liste)->model();
    for (int i = 0; i < m->rowCount(); ++i)
        t << m->index(i, 0).data().toString();
    return t;
}
