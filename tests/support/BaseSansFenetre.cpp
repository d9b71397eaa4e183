/*
 * Gives each test a fresh database with the full schema. It offers two helpers over that
 * connection: one runs a statement and fails the test on error, the other turns a query's rows
 * into text for comparison.
 */
#include "BaseSansFenetre.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "core/Schema.h"

void BaseSansFenetre::SetUp()
{
    ASSERT_TRUE(dossier.isValid());
    // Each assertion ends SetUp at its first failure, so no schema is created in a folder or file
    // that failed.
    ASSERT_TRUE(cn.ouvrirOuCreer(dossier.filePath(QStringLiteral("das.db"))));
    ASSERT_TRUE(Schema::creerBaseComplete(cn)) << cn.derniereErreur().toStdString();
}

void BaseSansFenetre::executer(const QString& sql, const QVariantList& valeurs)
{
    ASSERT_TRUE(cn.executer(sql, valeurs)) << sql.toStdString() << " : " << cn.derniereErreur().toStdString();
}

QStringList BaseSansFenetre::rangs(const QString& sql, const QVariantList& valeurs)
{
    QStringList l;
    QSqlQuery r(cn.db());
    r.prepare(sql);
    for (const QVariant& v : valeurs)
        r.addBindValue(v);
    // This check does not stop the test: a failed query gives an empty list and the test goes on.
    EXPECT_TRUE(r.exec()) << sql.toStdString();
    while (r.next()) {
        QStringList champs;
        for (int i = 0; i < r.record().count(); ++i)
            champs << (r.value(i).isNull() ? QStringLiteral("<nul>") : r.value(i).toString());
        l << champs.join(QLatin1Char('|'));
    }
    return l;
}
