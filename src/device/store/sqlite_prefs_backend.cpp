#include "device/store/sqlite_prefs_backend.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "device/store/sqlite_rows.h"
#include "device/store/sqlite_store_repair.h"
#include "device/store/store_backups.h"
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

using namespace sqlite;

constexpr int kBusyTimeoutMs = 1000;
// A store past this size is no store this game wrote; it is not copied at every pause.
constexpr int64_t kLargestBackedUp = 16 << 20;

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

// The file format's write version (byte 18 of the header) above 2 with a read version SQLite
// knows: a file from a later SQLite, or one with a flipped bit there, opens for reading only.
bool HeaderForbidsWrites(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header)) return false;
    const auto write = static_cast<unsigned char>(header[18]);
    const auto read = static_cast<unsigned char>(header[19]);
    return std::string_view(header, 16) == std::string_view("SQLite format 3", 16) && write > 2 &&
           read >= 1 && read <= 2;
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

void LogSkipped(const Rows& rows, const fs::path& file, Log& log) {
    for (const std::string& row : rows.skipped)
        log.Warning("Preferences: skipped the row " + row + " (" + file.string() +
                    "); it stays there unless the game writes that key again");
}

// The one line that tells the player the run will keep nothing.
std::unique_ptr<PrefsBackend> Unkept(Log& log, const std::string& why, PrefMap onDevice = {}) {
    log.Notice("Preferences: " + why + "; progress will not be kept this run");
    return std::make_unique<UnkeptPrefsBackend>(std::move(onDevice));
}

// A name for a new store: it tells this store's WAL and backups from another's.
std::string NewStoreId() {
    std::random_device random;
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", random(), random());
    return text;
}

fs::path BackupFolder(const fs::path& file) {
    return file.parent_path() / "backups";
}

}  // namespace

struct SqlitePrefsBackend::Attempt {
    std::unique_ptr<SqlitePrefsBackend> store;
    bool damaged = false;
    std::string reason;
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
    // A WAL is replayed into whatever file it lies beside: one that does not continue this
    // store would replace its rows with another's.
    if (std::optional<std::string> stray = StrayWal(file)) {
        std::error_code ec;
        const fs::path wal = WithSuffix(file, "-wal");
        const std::optional<fs::path> kept = MoveAside(wal, ".stray", ec);
        if (!kept)
            return Unkept(log, wal.string() + " does not continue the store (" + *stray +
                                   ") and cannot be moved aside (" + ec.message() + ")");
        log.Warning("Preferences: " + wal.string() + " does not continue the store (" + *stray +
                    "); kept it as " + kept->string() + " without reading it");
    }
    Attempt first = TryOpen(file, log, Access::ReadWrite);
    // Left in place, a store SQLite reads but will not write would keep every later save
    // from the disk: its rows go into a new store.
    if (!first.store && HeaderForbidsWrites(file))
        return Repair(file, log,
                      file.string() + "'s header forbids writing (" + first.reason + ")");
    if (!first.store && !first.damaged)
        return ReadOnly(file, log, "cannot save to " + file.string() + " (" + first.reason + ")");
    if (!first.store)
        return Repair(file, log, file.string() + " is damaged (" + first.reason + ")");

    // A store that comes back behind the save the game last left it at lost saves: the newest
    // backup holds that save.
    const std::optional<SaveMark> mark = ReadSaveMark(first.store->MarkFile());
    if (mark && (mark->store != first.store->storeId_ || first.store->saves_ < mark->saves)) {
        const std::string behind =
            file.string() + " holds save " + std::to_string(first.store->saves_) + " of store " +
            first.store->storeId_ + ", behind save " + std::to_string(mark->saves) + " of store " +
            mark->store + " that the game last left";
        first.store.reset();
        if (auto restored = FromNewestBackup(file, log, behind)) return restored;
        log.Warning("Preferences: " + behind + "; no backup holds more, so it plays from it");
        first = TryOpen(file, log, Access::ReadWrite);
        if (!first.store) return Unkept(log, file.string() + " cannot be opened again");
        first.store->Mark();
    }
    first.store->Checkpoint();
    return std::move(first.store);
}

// The rows a damaged store still holds, in a new store; or the newest good backup when it
// holds none. The damaged file is kept aside either way.
std::unique_ptr<PrefsBackend> SqlitePrefsBackend::Repair(const fs::path& file, Log& log,
                                                         const std::string& damage) {
    Salvage salvage = SalvageRows(file);
    std::error_code ec;
    const std::optional<fs::path> kept = MoveAside(file, ".damaged", ec);
    if (!kept) return Unkept(log, damage + " and cannot be moved aside (" + ec.message() + ")");
    const std::string aside = damage + "; kept it as " + kept->string();
    if (salvage.rows.game.empty())
        if (auto restored = FromNewestBackup(file, log, aside)) return restored;

    Attempt fresh = TryOpen(file, log, Access::ReadWrite);
    if (!fresh.store)
        return Unkept(log, aside + " but cannot start a new store (" + fresh.reason + ")");
    SqlitePrefsBackend& store = *fresh.store;
    const size_t kept_rows = salvage.rows.game.size();
    if (kept_rows > 0) {
        // The salvaged rows go on as the same store, at the saves it had made.
        if (std::optional<std::string> id = StoreIdIn(salvage.rows.store)) {
            store.storeId_ = std::move(*id);
            store.idUnsaved_ = true;
        }
        store.saves_ = std::max(store.saves_, SavesIn(salvage.rows.store));
        if (!store.Commit({.written = salvage.rows.game}))
            return Unkept(log, aside + " but cannot save what it still holds");
        store.loaded_ = std::move(salvage.rows.game);
    }
    const std::string lost = std::to_string(salvage.rows.skipped.size()) + " unreadable" +
                             (salvage.damagedPart ? ", and those on its damaged pages" : "");
    log.Warning("Preferences: " + aside +
                (kept_rows > 0 ? " and started from the " + std::to_string(kept_rows) +
                                     " rows it still holds (lost: " + lost + ")"
                               : " and started from defaults (nothing in it could be read)"));
    store.Checkpoint();
    return std::move(fresh.store);
}

// The newest backup that passes the checks, put in place of `file` (which must be out of the
// way already, or is moved aside here), with one log line naming it; nothing when no backup
// is good.
std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::FromNewestBackup(const fs::path& file,
                                                                         Log& log,
                                                                         const std::string& why) {
    Log quiet;  // a backup's skipped rows are told when the restored store opens
    for (const fs::path& backup : StoreBackups(BackupFolder(file)).NewestFirst()) {
        if (!TryOpen(backup, quiet, Access::ReadOnly).store) continue;
        std::error_code ec;
        std::optional<fs::path> kept;
        if (Exists(file) && !(kept = MoveAside(file, ".older", ec))) return nullptr;
        const fs::path incoming = WithSuffix(file, ".restoring");
        fs::copy_file(backup, incoming, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(incoming, file, ec);
        if (ec) return nullptr;
        Attempt restored = TryOpen(file, log, Access::ReadWrite);
        if (!restored.store) return nullptr;
        log.Warning("Preferences: " + why + (kept ? "; kept it as " + kept->string() : "") +
                    " and restored the backup " + backup.string());
        restored.store->Checkpoint();
        restored.store->Mark();  // the save the game goes on from
        return std::move(restored.store);
    }
    return nullptr;
}

std::optional<PrefMap> SqlitePrefsBackend::ReadAsItIs(const fs::path& directory, std::string& why) {
    const fs::path file = directory / kFileName;
    if (!Exists(file)) {
        why = "no saved game in " + directory.string();
        return std::nullopt;
    }
    Log quiet;
    return ReadWithoutWriting(file, quiet, why);
}

// The store's rows read without writing a byte. Reading a WAL store needs its shared-memory
// file, which a folder that takes no new files may lack: the store and its WAL are then read
// from a copy, and a store without a WAL as one nobody changes.
std::optional<PrefMap> SqlitePrefsBackend::ReadWithoutWriting(const fs::path& file, Log& log,
                                                              std::string& why) {
    Attempt attempt = TryOpen(file, log, Access::ReadOnly);
    std::error_code ec;
    const fs::path wal = WithSuffix(file, "-wal");
    if (!attempt.store && !attempt.damaged && Exists(wal) && fs::file_size(wal, ec) > 0) {
        std::optional<Rows> rows = ReadThroughCopy(file, why);
        if (!rows) return std::nullopt;
        LogSkipped(*rows, file, log);
        return std::move(rows->game);
    }
    if (!attempt.store && !attempt.damaged) attempt = TryOpen(file, log, Access::Unchanging);
    if (!attempt.store) {
        why = attempt.damaged ? file.string() + " is damaged (" + attempt.reason + ")"
                              : attempt.reason;
        return std::nullopt;
    }
    return attempt.store->Load();
}

// A store that cannot be saved to still holds the player's progress: the game plays from it.
std::unique_ptr<PrefsBackend> SqlitePrefsBackend::ReadOnly(const fs::path& file, Log& log,
                                                           const std::string& why) {
    if (!Exists(file)) return Unkept(log, why);
    std::string failure;
    std::optional<PrefMap> rows = ReadWithoutWriting(file, log, failure);
    if (!rows) return Unkept(log, why + " and cannot read it either (" + failure + ")");
    return Unkept(log, why + "; playing from the progress saved there", std::move(*rows));
}

SqlitePrefsBackend::Attempt SqlitePrefsBackend::TryOpen(const fs::path& file, Log& log,
                                                        Access mode) {
    const bool readOnly = mode != Access::ReadWrite;
    std::unique_ptr<SqlitePrefsBackend> store(new SqlitePrefsBackend(file, log));
    auto fail = [&file](Step step) {
        return Attempt{nullptr, IsDamage(step.rc, file), std::move(step.message)};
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
            {&store->backup_, "VACUUM INTO ?1"},
        };
        for (const auto& [statement, sql] : statements) {
            *statement = Prepare(db, sql, rc);
            if (rc != SQLITE_OK) return fail(Failed(db, rc));
        }
    }

    store->selectAll_ = Prepare(db, "SELECT key, kind, value FROM prefs", rc);
    if (rc != SQLITE_OK) return fail(Failed(db, rc));
    Rows rows;
    step = ReadAll(store->selectAll_.get(), rows);
    if (!step.ok()) return fail(step);
    LogSkipped(rows, file, log);
    store->loaded_ = std::move(rows.game);
    store->storeId_ = StoreIdIn(rows.store).value_or("");
    store->saves_ = SavesIn(rows.store);
    if (readOnly) return Attempt{std::move(store), false, {}};
    if (store->storeId_.empty()) {
        store->storeId_ = NewStoreId();
        store->idUnsaved_ = true;
    }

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
    // Every commit counts itself, in the same transaction, so that the store can be told
    // apart from an older copy of itself.
    const int64_t saves = std::min<int64_t>(saves_ + 1, std::numeric_limits<int32_t>::max());
    bool ok = Run(begin_.get());
    if (ok && changes.deleteAll) ok = Run(deleteAll_.get());
    for (auto it = changes.written.begin(); ok && it != changes.written.end(); ++it)
        ok = IsStoreRow(it->first) || Write(it->first, it->second);
    if (ok && (idUnsaved_ || changes.deleteAll)) ok = Write(kStoreIdKey, storeId_);
    if (ok) ok = Write(kSavesKey, static_cast<int32_t>(saves));
    if (ok) ok = Run(commit_.get());
    if (ok) {
        saves_ = saves;
        idUnsaved_ = false;
    }
    if (!ok) {
        // One line for a run of failed saves, say while the disk stays full.
        if (!failing_)
            log_.Notice("Preferences: saving to " + file_.string() + " failed (" +
                        OneLine(sqlite3_errmsg(db_.get())) +
                        "); progress will not be kept until a save succeeds");
        if (!sqlite3_get_autocommit(db_.get())) Run(rollback_.get());
    } else if (failing_) {
        log_.Info("Preferences: saving to " + file_.string() + " works again");
    }
    failing_ = !ok;
    return ok;
}

PrefMap SqlitePrefsBackend::ReadSaved() {
    Rows saved;
    const Step step = ReadAll(selectAll_.get(), saved);
    if (!step.ok())
        log_.Error("Preferences: reading " + file_.string() + " failed: " + step.message);
    return std::move(saved.game);
}

// The WAL's saves go into the main file, so that the main file alone holds the game: a WAL
// cut or lost later costs only what was saved after this.
void SqlitePrefsBackend::Checkpoint() {
    const Step step = ForEachRow(db_.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
    if (!step.ok())
        log_.Warning("Preferences: cannot settle " + file_.string() + ": " + step.message);
}

fs::path SqlitePrefsBackend::MarkFile() const {
    return WithSuffix(file_, ".saves");
}

void SqlitePrefsBackend::Settle() {
    if (failing_ || saves_ == settledSaves_) return;
    Checkpoint();
    // A copy of this save, the last few kept, then the mark that this is the save the game
    // left at: a store that comes back older than the mark takes the newest copy.
    const StoreBackups backups(BackupFolder(file_));
    std::error_code ec;
    fs::create_directories(backups.folder(), ec);
    const fs::path copy = backups.FileFor(saves_);
    const int64_t size = int64_t(fs::file_size(file_, ec));
    bool copied = !ec && size <= kLargestBackedUp && !Exists(copy) &&
                  BindText(backup_.get(), 1, copy.string()) == SQLITE_OK && Run(backup_.get());
    if (!copied && !Exists(copy))
        log_.Warning("Preferences: cannot keep a backup in " + backups.folder().string());
    backups.Prune();
    Mark();
    settledSaves_ = saves_;
}

void SqlitePrefsBackend::Mark() {
    if (!WriteSaveMark(MarkFile(), {storeId_, saves_}))
        log_.Warning("Preferences: cannot write " + MarkFile().string());
}

}  // namespace bh
