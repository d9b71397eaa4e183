#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>

#include "platform/Connexion.h"

// A fixture for the rules that write to the database with no window: a new
// database file with every table and index of the system, in a temporary
// folder, on a connection of its own named after the test program's part.
class BaseSansFenetre : public ::testing::Test {
protected:
    explicit BaseSansFenetre(const QString& nomConnexion) : cn(nomConnexion) {}
    void SetUp() override;

    // Runs a statement that must succeed.
    void executer(const QString& sql, const QVariantList& valeurs = {});
    // Each row of a query as "a|b|c", Null written as "<nul>".
    QStringList rangs(const QString& sql, const QVariantList& valeurs = {});

    QTemporaryDir dossier;
    Connexion cn;
};
