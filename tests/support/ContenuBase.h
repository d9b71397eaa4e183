#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Every row of every table of a database file, read through a connection of
// its own (which, like any start, rolls back what a killed program left in
// its journal): the table names in order, each with its rows in rowid order,
// a row as the texts of its columns ("<null>" for Null). Two snapshots are
// equal when the database holds exactly the same rows.
using ContenuBase = QMap<QString, QList<QStringList>>;
ContenuBase contenuBase(const QString& cheminBase);

// The answer of PRAGMA integrity_check: "ok" for a sound database.
QString integriteBase(const QString& cheminBase);
