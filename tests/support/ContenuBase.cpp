/*
 * Reads a database file into a snapshot that can be compared, and checks the file's integrity.
 * Each call uses a connection with a newly numbered name.
 */
#include "support/ContenuBase.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/Connexion.h"

namespace {
QString nomConnexion()
{
    // The counter gives contenu1, contenu2 and so on, so no two connections opened by these
    // helpers share a name.
    static int numero = 0;
    return QStringLiteral("contenu%1").arg(++numero);
}
} // namespace

ContenuBase contenuBase(const QString& cheminBase)
{
    ContenuBase contenu;
    Connexion cn(nomConnexion());
    // A file that cannot be opened gives an empty snapshot, which callers can tell apart from a
    // database that has tables.
    if (!cn.ouvrir(cheminBase))
        return contenu;
    QStringList tables;
    {
        QSqlQuery q(cn.db());
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (q.next())
            tables << q.value(0).toString();
    }
    for (const QString& table : tables) {
        // Indexing creates the entry, so a table with no rows still appears, with an empty list.
        QList<QStringList>& lignes = contenu[table];
        // The names come from the catalogue itself.
        QSqlQuery q(cn.db());
        q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        while (q.next()) {
            QStringList ligne;
            for (int i = 0; i < q.record().count(); ++i)
                ligne << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
            lignes << ligne;
        }
    }
    return contenu;
}

QString integriteBase(const QString& cheminBase)
{
    Connexion cn(nomConnexion());
    if (!cn.ouvrir(cheminBase))
        return cn.derniereErreur();
    bool ok = false;
    const QVariant v = cn.valeur(QStringLiteral("PRAGMA integrity_check"), {}, &ok);
    return ok ? v.toString() : cn.derniereErreur();
}
