#include "device/sqlite_prefs_backend.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/log.h"

namespace bh {

namespace fs = std::filesystem;

void SqliteClose::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteFinalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {

constexpr const char* kFileName = "prefs.sqlite3";

// The whole schema, compared word for word when opening: a file whose schema differs in
// anything is not one this game wrote, and guessing at its rows could feed the game nonsense.
constexpr const char* kTableDefinition =
    "prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY NOT NULL) "
    "STRICT, WITHOUT ROWID";

// How a value is stored. A float keeps its 32-bit pattern in an integer: SQLite reals are
// doubles and turn NaN into NULL, while the pattern brings back exactly the float saved.
enum class StoredKind : int { Int = 0, Float = 1, Text = 2 };

constexpr int kBusyTimeoutMs = 1000;

// One attempt at an open step: SQLITE_OK or the error, with the connection's own message.
struct Step {
    int rc = SQLITE_OK;
    std::string message;
    bool ok() const { return rc == SQLITE_OK; }
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// Log lines are single lines; SQLite's check reports are not.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    constexpr size_t kLongest = 160;
    if (text.size() > kLongest) text.resize(kLongest);
    return text;
}

Step Failed(sqlite3* db, int rc) {
    return {rc, OneLine(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
}

SqliteStatement Prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return SqliteStatement(raw);
}

// Runs `sql` once, handing each row to `row`.
Step ForEachRow(sqlite3* db, const char* sql,
                const std::function<void(sqlite3_stmt*)>& row = nullptr) {
    int rc = SQLITE_OK;
    SqliteStatement statement = Prepare(db, sql, rc);
    if (rc != SQLITE_OK) return Failed(db, rc);
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
        if (row) row(statement.get());
    return rc == SQLITE_DONE ? Step{} : Failed(db, rc);
}

// Runs a statement that returns no rows and leaves it ready for the next run.
bool Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

const char* StorageName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "a null";
    }
}

// The value of one row, or why the game cannot use it.
std::variant<PrefValue, std::string> Decode(sqlite3_stmt* select) {
    const int type = sqlite3_column_type(select, 2);
    const sqlite3_int64 number = sqlite3_column_int64(select, 2);
    const sqlite3_int64 kind = sqlite3_column_int64(select, 1);
    auto wrong = [type](const char* kindName) {
        return std::string(StorageName(type)) + " under the " + kindName + " kind";
    };
    switch (kind) {
        case int(StoredKind::Int):
            if (type != SQLITE_INTEGER) return wrong("int");
            if (number < std::numeric_limits<int32_t>::min() ||
                number > std::numeric_limits<int32_t>::max())
                return "an int outside 32 bits (" + std::to_string(number) + ")";
            return PrefValue(static_cast<int32_t>(number));
        case int(StoredKind::Float):
            if (type != SQLITE_INTEGER) return wrong("float");
            if (number < 0 || number > std::numeric_limits<uint32_t>::max())
                return "a float pattern outside 32 bits (" + std::to_string(number) + ")";
            return PrefValue(std::bit_cast<float>(static_cast<uint32_t>(number)));
        case int(StoredKind::Text):
            if (type != SQLITE_TEXT) return wrong("text");
            return PrefValue(ColumnText(select, 2));
        default:
            return "kind " + std::to_string(kind) + ", unknown to this game";
    }
}

// Reads every row the game can use. A row it cannot use (written by a newer game, or
// damaged on its own) costs that key alone: it is described in `skipped` and stays in the
// file untouched until the game writes that key again.
Step ReadAll(sqlite3_stmt* select, PrefMap& out, std::vector<std::string>* skipped = nullptr) {
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        auto value = Decode(select);
        if (auto* usable = std::get_if<PrefValue>(&value)) {
            out.insert_or_assign(ColumnText(select, 0), std::move(*usable));
        } else if (skipped) {
            skipped->push_back("'" + OneLine(ColumnText(select, 0)) + "': it holds " +
                               std::get<std::string>(value));
        }
    }
    Step result = rc == SQLITE_DONE ? Step{} : Failed(sqlite3_db_handle(select), rc);
    sqlite3_reset(select);
    return result;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

// Errors that say the file itself is bad, as opposed to the disk being full or the file
// being busy in another process. Only those justify putting the player's file aside.
bool IsDamage(int rc, const fs::path& file) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return true;
        case SQLITE_CANTOPEN:  // the folder is writable, so it is the file: a folder, say
            return Exists(file) && !fs::is_regular_file(file);
        default:
            return false;
    }
}

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the damaged file, with its WAL and shared-memory files, to a name that no earlier
// damaged file holds. Nothing is deleted: the player's data may still be recoverable.
std::optional<fs::path> MoveAside(const fs::path& file, std::error_code& ec) {
    const std::string base = ".damaged-" + LocalStamp();
    fs::path kept;
    for (int n = 1;; ++n) {
        kept = WithSuffix(file, n == 1 ? base : base + "-" + std::to_string(n));
        if (!Exists(kept) && !Exists(WithSuffix(kept, "-wal")) && !Exists(WithSuffix(kept, "-shm")))
            break;
    }
    fs::rename(file, kept, ec);
    // A WAL left behind would be replayed into the fresh store, so it must go with the file.
    for (const char* companion : {"-wal", "-shm"}) {
        if (!ec && Exists(WithSuffix(file, companion)))
            fs::rename(WithSuffix(file, companion), WithSuffix(kept, companion), ec);
    }
    if (ec) return std::nullopt;
    return kept;
}

// The folder must exist before anything can be read from it.
std::error_code MakeDirectory(const fs::path& directory) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (!ec && !fs::is_directory(directory, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    return ec;
}

// Saving needs new files in the folder: SQLite adds its WAL files beside the store.
std::error_code WriteAccess(const fs::path& directory) {
    if (::access(directory.c_str(), W_OK | X_OK) == 0) return {};
    return std::error_code(errno, std::generic_category());
}

// The store as a URI that opens it as a file nobody changes while it is open.
std::string UnchangingUri(const fs::path& file) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        } else {
            uri += char(c);
        }
    }
    return uri + "?immutable=1";
}

// Reads the rows at open, with one log line for each row skipped.
Step ReadAtOpen(sqlite3_stmt* select, PrefMap& out, const fs::path& file, Log& log) {
    std::vector<std::string> skipped;
    const Step step = ReadAll(select, out, &skipped);
    if (!step.ok()) return step;
    for (const std::string& row : skipped)
        log.Write("Preferences: skipped the row " + row + " (" + file.string() +
                  "); it stays there unless the game writes that key again");
    return step;
}

// The one line that tells the player the run will keep nothing.
std::unique_ptr<PrefsBackend> Unkept(Log& log, const std::string& why, PrefMap onDevice = {}) {
    log.Notice("Preferences: " + why + "; progress will not be kept this run");
    return std::make_unique<UnkeptPrefsBackend>(std::move(onDevice));
}

}  // namespace

struct SqlitePrefsBackend::Attempt {
    std::unique_ptr<SqlitePrefsBackend> store;
    bool damaged = false;
    std::string reason;
    bool refusedWrite = false;  // SQLite would not write to the file
};

SqlitePrefsBackend::SqlitePrefsBackend(fs::path file, Log& log)
    : file_(std::move(file)), log_(log) {}

SqlitePrefsBackend::~SqlitePrefsBackend() = default;

std::unique_ptr<PrefsBackend> SqlitePrefsBackend::Open(const fs::path& directory, Log& log) {
    if (std::error_code ec = MakeDirectory(directory))
        return Unkept(log, "cannot make " + directory.string() + " (" + ec.message() + ")");

    const fs::path file = directory / kFileName;
    if (std::error_code ec = WriteAccess(directory))
        return ReadOnly(file, log,
                        "cannot write to " + directory.string() + " (" + ec.message() + ")");
    Attempt first = TryOpen(file, log, Access::ReadWrite);
    if (first.store) return std::move(first.store);
    // A file the folder and its permissions let us write that SQLite still will not write
    // has a header that forbids it (a write version from the future, or a flipped bit):
    // kept as it is, not one later save would reach it.
    if (first.refusedWrite && ::access(file.c_str(), W_OK) == 0)
        if (auto carried = CarryOver(file, log, first.reason)) return carried;
    if (!first.damaged)
        return ReadOnly(file, log, "cannot save to " + file.string() + " (" + first.reason + ")");

    const std::string damage = file.string() + " is damaged (" + first.reason + ")";
    std::error_code ec;
    const std::optional<fs::path> kept = MoveAside(file, ec);
    if (!kept) return Unkept(log, damage + " and cannot be moved aside (" + ec.message() + ")");

    Attempt fresh = TryOpen(file, log, Access::ReadWrite);
    if (!fresh.store) {
        return Unkept(log, damage + "; kept it as " + kept->string() +
                               " but cannot start a new store (" + fresh.reason + ")");
    }
    log.Write("Preferences: " + damage + "; kept it as " + kept->string() +
              " and started from defaults");
    return std::move(fresh.store);
}

// Reads every row of a store SQLite will not write, keeps the file aside and starts a new
// store holding those rows. Null, with nothing changed, when any step fails.
std::unique_ptr<PrefsBackend> SqlitePrefsBackend::CarryOver(const fs::path& file, Log& log,
                                                           const std::string& why) {
    Attempt old = TryOpen(file, log, Access::ReadOnly);
    if (!old.store) return nullptr;
    PrefChanges rows{.deleteAll = false, .written = old.store->Load()};
    old.store.reset();
    std::error_code ec;
    const std::optional<fs::path> kept = MoveAside(file, ec);
    if (!kept) return nullptr;
    Attempt fresh = TryOpen(file, log, Access::ReadWrite);
    if (!fresh.store || !fresh.store->Commit(rows)) {
        // The file goes back as it was, for the game to play from without saving.
        fresh.store.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(WithSuffix(file, suffix), ec);
            if (Exists(WithSuffix(*kept, suffix)))
                fs::rename(WithSuffix(*kept, suffix), WithSuffix(file, suffix), ec);
        }
        return nullptr;
    }
    log.Write("Preferences: SQLite will not write to " + file.string() + " (" + why +
              "); kept it as " + kept->string() + " and carried its " +
              std::to_string(rows.written.size()) + " rows into a new store");
    fresh.store->loaded_ = std::move(rows.written);
    return std::move(fresh.store);
}

// A store that cannot be saved to still holds the player's progress: the game plays from it.
std::unique_ptr<PrefsBackend> SqlitePrefsBackend::ReadOnly(const fs::path& file, Log& log,
                                                           const std::string& why) {
    if (!Exists(file)) return Unkept(log, why);
    // Reading a WAL store needs its shared-memory file, which a folder that takes no new
    // files may lack; such a store can still be read as one nobody changes.
    Attempt attempt = TryOpen(file, log, Access::ReadOnly);
    if (!attempt.store && !attempt.damaged) attempt = TryOpen(file, log, Access::Unchanging);
    if (!attempt.store)
        return Unkept(log, why + " and cannot read it either (" + attempt.reason + ")");
    return Unkept(log, why + "; playing from the progress saved there", attempt.store->Load());
}

SqlitePrefsBackend::Attempt SqlitePrefsBackend::TryOpen(const fs::path& file, Log& log,
                                                        Access mode) {
    const bool readOnly = mode != Access::ReadWrite;
    std::unique_ptr<SqlitePrefsBackend> store(new SqlitePrefsBackend(file, log));
    auto fail = [&file](Step step) {
        return Attempt{nullptr, IsDamage(step.rc, file), std::move(step.message),
                       (step.rc & 0xff) == SQLITE_READONLY};
    };
    auto damaged = [](std::string reason) { return Attempt{nullptr, true, std::move(reason)}; };

    sqlite3* raw = nullptr;
    const int access = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const std::string name = mode == Access::Unchanging ? UnchangingUri(file) : file.string();
    int rc = sqlite3_open_v2(name.c_str(), &raw, access | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                             nullptr);
    store->db_.reset(raw);
    sqlite3* db = raw;
    if (rc != SQLITE_OK) return fail(Failed(db, rc));
    if (!readOnly && sqlite3_db_readonly(db, "main") == 1)
        return fail({SQLITE_READONLY, "read-only file"});

    // Until the file has passed every check, closing it must not checkpoint a WAL into it:
    // a file that goes aside stays exactly as the game found it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another program reading the store at the same moment is waited for, not failed.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    const std::string ourTable = std::string("CREATE TABLE ") + kTableDefinition;
    int objects = 0;
    bool ours = false;
    Step step = ForEachRow(db, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* s) {
        ++objects;
        ours = ColumnText(s, 0) == "table" && ColumnText(s, 1) == "prefs" &&
               ColumnText(s, 2) == ourTable;
    });
    // The query is ours and well formed, so a plain error from it can only come from a
    // header SQLite cannot understand (an unknown schema format): the file is damaged,
    // and left in place it would keep every later run from saving.
    if (step.rc == SQLITE_ERROR) return damaged(step.message);
    if (!step.ok()) return fail(step);
    if (objects > 1 || (objects == 1 && !ours)) return damaged("not a preference store schema");

    std::string verdict;
    step = ForEachRow(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        verdict += (verdict.empty() ? "" : "; ") + ColumnText(s, 0);
    });
    if (!step.ok()) return fail(step);
    if (verdict != "ok") return damaged("check failed: " + OneLine(verdict));

    if (readOnly && objects == 0) return Attempt{std::move(store), false, {}};
    if (!readOnly) {
        // In WAL mode a commit is complete once its frames are written to the WAL file; they
        // sit in the operating system's cache, which outlives a killed process, so the fsync
        // that synchronous=FULL adds per commit buys safety only against power loss.
        step = ForEachRow(db, "PRAGMA journal_mode=WAL");
        if (step.ok()) step = ForEachRow(db, "PRAGMA synchronous=NORMAL");
        const std::string create = std::string("CREATE TABLE IF NOT EXISTS ") + kTableDefinition;
        if (step.ok() && objects == 0) step = ForEachRow(db, create.c_str());
        if (!step.ok()) return fail(step);

        const std::pair<SqliteStatement*, const char*> statements[] = {
            {&store->begin_, "BEGIN IMMEDIATE"},
            {&store->commit_, "COMMIT"},
            {&store->rollback_, "ROLLBACK"},
            {&store->deleteAll_, "DELETE FROM prefs"},
            {&store->upsert_,
             "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        };
        for (const auto& [statement, sql] : statements) {
            *statement = Prepare(db, sql, rc);
            if (rc != SQLITE_OK) return fail(Failed(db, rc));
        }
    }

    store->selectAll_ = Prepare(db, "SELECT key, kind, value FROM prefs", rc);
    if (rc != SQLITE_OK) return fail(Failed(db, rc));
    step = ReadAtOpen(store->selectAll_.get(), store->loaded_, file, log);
    if (!step.ok()) return fail(step);
    if (readOnly) return Attempt{std::move(store), false, {}};

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Attempt{std::move(store), false, {}};
}

PrefMap SqlitePrefsBackend::Load() {
    if (loadedTaken_) return ReadSaved();
    loadedTaken_ = true;
    return std::move(loaded_);
}

// Every run binds all three parameters anew, so no binding outlives the strings it points to.
bool SqlitePrefsBackend::Write(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* upsert = upsert_.get();
    // SQLITE_OK is zero, so any refused binding leaves rc non-zero.
    int rc = BindText(upsert, 1, key);
    if (const auto* i = std::get_if<int32_t>(&value)) {
        rc |= sqlite3_bind_int(upsert, 2, static_cast<int>(StoredKind::Int));
        rc |= sqlite3_bind_int64(upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        rc |= sqlite3_bind_int(upsert, 2, static_cast<int>(StoredKind::Float));
        rc |= sqlite3_bind_int64(upsert, 3, std::bit_cast<uint32_t>(*f));
    } else {
        rc |= sqlite3_bind_int(upsert, 2, static_cast<int>(StoredKind::Text));
        rc |= BindText(upsert, 3, std::get<std::string>(value));
    }
    // A refused binding (a text too long for SQLite) would leave the last row's value bound.
    return rc == SQLITE_OK && Run(upsert);
}

bool SqlitePrefsBackend::Commit(const PrefChanges& changes) {
    bool ok = Run(begin_.get());
    if (ok && changes.deleteAll) ok = Run(deleteAll_.get());
    for (auto it = changes.written.begin(); ok && it != changes.written.end(); ++it)
        ok = Write(it->first, it->second);
    if (ok) ok = Run(commit_.get());
    if (!ok) {
        // One line for a run of failed saves, say while the disk stays full.
        if (!failing_)
            log_.Notice("Preferences: saving to " + file_.string() + " failed (" +
                        OneLine(sqlite3_errmsg(db_.get())) +
                        "); progress will not be kept until a save succeeds");
        if (!sqlite3_get_autocommit(db_.get())) Run(rollback_.get());
    } else if (failing_) {
        log_.Write("Preferences: saving to " + file_.string() + " works again");
    }
    failing_ = !ok;
    return ok;
}

PrefMap SqlitePrefsBackend::ReadSaved() {
    PrefMap saved;
    const Step step = ReadAll(selectAll_.get(), saved);
    if (!step.ok())
        log_.Write("Preferences: reading " + file_.string() + " failed: " + step.message);
    return saved;
}

}  // namespace bh
