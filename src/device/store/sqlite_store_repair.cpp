#include "device/store/sqlite_store_repair.h"

#include <system_error>

namespace bh::sqlite {

namespace fs = std::filesystem;

namespace {

SqliteDatabase OpenFile(const std::string& name, int flags, Step& step) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    SqliteDatabase db(raw);
    step = rc == SQLITE_OK ? Step{} : Failed(raw, rc);
    if (db) sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return db;
}

// The rows under `sql` (key, kind, value), as far as they read.
Step ReadRows(sqlite3* db, const char* sql, Rows& rows) {
    int rc = SQLITE_OK;
    SqliteStatement select = Prepare(db, sql, rc);
    if (rc != SQLITE_OK) return Failed(db, rc);
    return ReadAll(select.get(), rows);
}

}  // namespace

Salvage SalvageRows(const fs::path& file) {
    Salvage salvage;
    Step step;
    SqliteDatabase db = OpenFile(file.string(), SQLITE_OPEN_READONLY, step);
    if (!step.ok()) db = OpenFile(UnchangingUri(file), SQLITE_OPEN_READONLY, step);
    if (!step.ok()) return salvage;
    // From both ends: a scan stops at the first damaged page, and the other one reaches the
    // rows behind it.
    for (const char* sql : {"SELECT key, kind, value FROM prefs ORDER BY key ASC",
                            "SELECT key, kind, value FROM prefs ORDER BY key DESC"}) {
        Rows rows;
        salvage.damagedPart = !ReadRows(db.get(), sql, rows).ok() || salvage.damagedPart;
        salvage.rows.game.merge(rows.game);
        salvage.rows.store.merge(rows.store);
        salvage.rows.checks.merge(rows.checks);
        if (rows.digest) salvage.rows.digest = rows.digest;
        salvage.rows.digestUnreadable = salvage.rows.digestUnreadable || rows.digestUnreadable;
        if (salvage.rows.skipped.empty()) salvage.rows.skipped = std::move(rows.skipped);
    }
    return salvage;
}

// SQLite builds a WAL's index in the shared-memory file beside the store, which a folder
// that takes no new files may lack; a connection that holds the store alone builds it in its
// own memory instead. Holding it alone takes a write lock, which a file opened for reading
// cannot take, so this connection goes without file locks: nothing writes to a folder the
// game cannot write, and the game's own lock keeps its other copies out of one it can.
std::optional<Rows> ReadWithWal(const fs::path& file, std::string& why) {
    Step step;
    SqliteDatabase db = OpenFile(FileUri(file, "vfs=unix-none"), SQLITE_OPEN_READONLY, step);
    Rows rows;
    if (step.ok()) step = ForEachRow(db.get(), "PRAGMA locking_mode=EXCLUSIVE");
    if (step.ok()) step = ReadRows(db.get(), "SELECT key, kind, value FROM prefs", rows);
    if (!step.ok()) {
        why = step.message;
        return std::nullopt;
    }
    return rows;
}

std::optional<std::string> StrayWal(const fs::path& file) {
    const fs::path wal = WithSuffix(file, "-wal");
    std::error_code ec;
    if (!Exists(wal) || fs::file_size(wal, ec) == 0 || ec) return std::nullopt;
    if (!Exists(file) || fs::file_size(file, ec) == 0)
        return std::string("it lies beside an empty store");

    // What the main file says of itself, and what the WAL would make of it.
    Step step;
    SqliteDatabase main = OpenFile(UnchangingUri(file), SQLITE_OPEN_READONLY, step);
    Rows before;
    if (step.ok())
        step =
            ReadRows(main.get(), "SELECT key, kind, value FROM prefs WHERE key LIKE '#%'", before);
    const std::optional<std::string> id = StoreIdIn(before.store);
    if (!step.ok() || !id) return std::nullopt;  // nothing to check it against
    std::string why;
    const std::optional<Rows> after = ReadWithWal(file, why);
    if (!after) return std::nullopt;  // a damaged result is the damage checks' to find
    if (StoreIdIn(after->store) != id) return std::string("it was written by another store");
    if (SavesIn(after->store) < SavesIn(before.store))
        return std::string("it holds older saves than the store");
    return std::nullopt;
}

}  // namespace bh::sqlite
