#include "support/BasesPleines.h"

#include <sqlite3.h>

#include "platform/Connexion.h"

namespace {
// Run by SQLite on every connection it opens: the database may not grow past
// one page, a limit that the database raises to the pages it already holds.
int borner(sqlite3* base, const char**, const sqlite3_api_routines*)
{
    sqlite3_exec(base, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

using PointEntree = void (*)();
PointEntree pointEntree() { return reinterpret_cast<PointEntree>(&borner); }
} // namespace

BasesPleines::BasesPleines() { sqlite3_auto_extension(pointEntree()); }

BasesPleines::~BasesPleines() { sqlite3_cancel_auto_extension(pointEntree()); }

bool pleineDesLaPremiereLigne(Connexion& cn, const QString& table)
{
    const int page = cn.valeur(QStringLiteral("PRAGMA page_size")).toInt();
    if (!cn.executer(QStringLiteral("create table if not exists Encombrement (octets blob)")))
        return false;
    for (const QString evenement : {QStringLiteral("insert"), QStringLiteral("update")})
        if (!cn.executer(QStringLiteral("create trigger page_par_ligne_%1_%2 after %2 on %1 "
                                        "begin insert into Encombrement values (zeroblob(%3)); end")
                             .arg(table, evenement)
                             .arg(page)))
            return false;
    if (!cn.executer(QStringLiteral("VACUUM")))
        return false;
    const QString pages = cn.valeur(QStringLiteral("PRAGMA page_count")).toString();
    return cn.executer(QStringLiteral("PRAGMA max_page_count = ") + pages);
}
