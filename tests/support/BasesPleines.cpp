#include "support/BasesPleines.h"

#include <sqlite3.h>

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
