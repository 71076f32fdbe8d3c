#include "device/store/sqlite_prefs_backend.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "device/store/data_dir.h"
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

// Adds a sentence to what the player is told.
void Tell(std::string& told, const std::string& sentence) {
    told += (told.empty() ? "" : " ") + sentence;
}

// The one line that tells the player the run will keep nothing, and the words they are told.
std::unique_ptr<PrefsBackend> Unkept(Log& log, std::string& told, const std::string& why,
                                     PrefMap onDevice = {}) {
    log.Notice("Preferences: " + why + "; progress will not be kept this run");
    Tell(told, "Your progress cannot be saved this time: " + why +
                   ". The game plays on but keeps nothing.");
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

// The store or one of its companions there as something that is no file (a pipe would hang
// the start on its first read): the store's name for it, or nothing.
std::optional<fs::path> NotAFile(const fs::path& file) {
    for (const char* companion : {"", "-wal", "-shm"}) {
        std::error_code ec;
        const fs::path path = WithSuffix(file, companion);
        const fs::file_status status = fs::symlink_status(path, ec);
        if (!ec && fs::exists(status) && !fs::is_regular_file(status) &&
            !(fs::is_symlink(status) && fs::is_regular_file(fs::status(path, ec))))
            return path;
    }
    return std::nullopt;
}

// The backup's time, as the player knew the game then: "10:42".
std::string CopyTime(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return "an earlier save";
    std::tm local{};
    localtime_r(&status.st_mtime, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

// A store that could not be written at the start though its folder takes files (a full
// disk, a file size limit): the game plays from what the disk holds, and each save tries the
// start again, as each save tries again after a failed one.
class StoreAwaitingRoom final : public PrefsBackend {
public:
    StoreAwaitingRoom(fs::path directory, Log& log, PrefMap onDevice)
        : directory_(std::move(directory)),
          log_(log),
          onDevice_(std::move(onDevice)),
          held_(onDevice_) {}

    PrefMap Load() override { return onDevice_; }
    bool Commit(const PrefChanges& changes) override {
        if (changes.deleteAll) held_.clear();
        for (const auto& [key, value] : changes.written) held_.insert_or_assign(key, value);
        if (store_) return store_->Commit(changes);
        store_ = SqlitePrefsBackend::Reopen(directory_, log_);
        if (!store_) return false;
        log_.Info("Preferences: saving to " +
                  (directory_ / SqlitePrefsBackend::kFileName).string() + " works again");
        // Every change since the start is in `changes`, unless the store is no longer the one
        // the start read: then it takes the whole game.
        if (store_->Load() == onDevice_) return store_->Commit(changes);
        return store_->Commit({.deleteAll = true, .written = held_});
    }
    PrefMap ReadSaved() override { return store_ ? store_->ReadSaved() : onDevice_; }
    void Settle() override {
        if (store_) store_->Settle();
    }

private:
    fs::path directory_;
    Log& log_;
    PrefMap onDevice_;
    PrefMap held_;  // the whole game as the saves left it
    std::unique_ptr<PrefsBackend> store_;
};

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
    std::string told;
    std::unique_ptr<PrefsBackend> store = OpenIn(directory, log, told, false);
    store->AddNotice(told);
    return store;
}

std::unique_ptr<PrefsBackend> SqlitePrefsBackend::Reopen(const fs::path& directory, Log& log) {
    std::string told;  // the player was told at the start
    return OpenIn(directory, log, told, true);
}

std::unique_ptr<PrefsBackend> SqlitePrefsBackend::OpenIn(const fs::path& directory, Log& log,
                                                         std::string& told, bool again) {
    if (std::error_code ec = MakePrivateDirectories(directory))
        return again ? nullptr
                     : Unkept(log, told,
                              "cannot make " + directory.string() + " (" + ec.message() + ")");

    const fs::path file = directory / kFileName;
    if (std::error_code ec = WriteAccess(directory))
        return again
                   ? nullptr
                   : ReadOnly(file, log, told,
                              "cannot write to " + directory.string() + " (" + ec.message() + ")");
    if (std::optional<fs::path> odd = NotAFile(file))
        return Repair(file, log, told, odd->string() + " is not a file");
    // A WAL is replayed into whatever file it lies beside: one that does not continue this
    // store would replace its rows with another's.
    if (std::optional<std::string> stray = StrayWal(file)) {
        std::error_code ec;
        const fs::path wal = WithSuffix(file, "-wal");
        const std::optional<fs::path> kept = MoveAside(wal, ".stray", ec);
        if (!kept)
            return Unkept(log, told,
                          wal.string() + " does not continue the store (" + *stray +
                              ") and cannot be moved aside (" + ec.message() + ")");
        log.Warning("Preferences: " + wal.string() + " does not continue the store (" + *stray +
                    "); kept it as " + kept->string() + " without reading it");
        Tell(told, "Part of your save did not belong to it (" + *stray + ") and is kept as " +
                       kept->string() + "; the game started from the rest.");
    }
    // Left in place, a store SQLite reads but will not write would keep every later save
    // from the disk: its rows go into a new store.
    if (HeaderForbidsWrites(file))
        return Repair(file, log, told, file.string() + "'s header forbids writing");
    Attempt first = TryOpen(file, log, Access::ReadWrite);
    std::string why;
    if (first.store && !first.store->Writable(why)) {
        first.store.reset();
        first.reason = why;
        first.damaged = why.starts_with("read-only");
    }
    if (!first.store && !first.damaged) {
        if (again) return nullptr;
        std::string failure;
        std::optional<PrefMap> rows =
            Exists(file) ? ReadWithoutWriting(file, log, failure) : PrefMap{};
        const std::string cannot = "cannot save to " + file.string() + " (" + first.reason + ")";
        if (!rows)
            return Unkept(log, told, cannot + " and cannot read it either (" + failure + ")");
        log.Notice("Preferences: " + cannot + "; progress will not be kept until a save succeeds");
        Tell(told, "Your progress cannot be saved for now (" + first.reason +
                       "); the game tries again at every save.");
        return std::make_unique<StoreAwaitingRoom>(directory, log, std::move(*rows));
    }
    if (!first.store)
        return Repair(file, log, told, file.string() + " is damaged (" + first.reason + ")");
    return HoldToMark(std::move(first.store), told);
}

// The mark says which save the game last left the store at. A store ahead of it (a run that
// ended without leaving) or another store's (one copied in) is played and marked; only one
// behind its own mark lost saves, and a newer whole copy of it is looked for.
std::unique_ptr<PrefsBackend> SqlitePrefsBackend::HoldToMark(
    std::unique_ptr<SqlitePrefsBackend> store, std::string& told) {
    Log& log = store->log_;
    const fs::path file = store->file_;
    const MarkFound found = ReadSaveMark(store->MarkFile());
    if (found.damaged)
        log.Warning("Preferences: " + store->MarkFile().string() +
                    " holds no mark of this game; ignored it");
    const std::optional<SaveMark>& mark = found.mark;
    // A store that names none (an empty file) lost whatever its mark's store held.
    const bool nameless = store->idUnsaved_;
    if (mark && !nameless && mark->store != store->storeId_)
        log.Warning("Preferences: " + file.string() + " is store " + store->storeId_ +
                    ", not store " + mark->store + " that the game last left; playing it");
    if (mark && (nameless || mark->store == store->storeId_) && store->saves_ < mark->saves) {
        const std::string behind = file.string() + " holds save " + std::to_string(store->saves_) +
                                   ", behind save " + std::to_string(mark->saves) +
                                   " that the game last left it at";
        const std::vector<BackupCopy> copies = WholeBackups(file);
        const std::vector<const BackupCopy*> own = CopiesOf(copies, mark->store);
        if (!own.empty() && own.front()->saves > store->saves_) {
            store.reset();
            fs::path kept;
            if (auto restored = Restore(file, log, *own.front(), {}, ".older", &kept)) {
                log.Warning("Preferences: " + behind + "; kept it as " + kept.string() +
                            " and restored the backup " + own.front()->file.string());
                Tell(told,
                     "Your save had gone back to an earlier state. The game started from "
                     "the copy of " +
                         CopyTime(own.front()->file) + "; the earlier file is kept as " +
                         kept.string() + ".");
                return restored;
            }
            Attempt again = TryOpen(file, log, Access::ReadWrite);
            if (!again.store) return Unkept(log, told, file.string() + " cannot be opened again");
            store = std::move(again.store);
        } else {
            log.Warning("Preferences: " + behind +
                        "; no whole copy holds more, so it plays from it");
        }
    }
    if (!mark || found.damaged || mark->store != store->storeId_ || store->saves_ != mark->saves)
        store->Mark();
    store->Checkpoint();
    return store;
}

// A damaged store is kept aside, and the game starts from whichever holds more of it: the
// newest whole backup when it is the same save, or when the damaged file lost rows (with the
// rows saved since that are still whole), else the rows the file still holds.
std::unique_ptr<PrefsBackend> SqlitePrefsBackend::Repair(const fs::path& file, Log& log,
                                                         std::string& told,
                                                         const std::string& damage) {
    Salvage salvage = NotAFile(file) ? Salvage{} : SalvageRows(file);
    const DigestVerdict verdict = salvage.rows.Verdict();
    std::string id = StoreIdIn(salvage.rows.store).value_or("");
    if (id.empty()) id = ReadSaveMark(WithSuffix(file, ".saves")).mark.value_or(SaveMark{}).store;
    const std::vector<BackupCopy> copies = WholeBackups(file);
    std::vector<const BackupCopy*> candidates = CopiesOf(copies, id);
    if (candidates.empty()) candidates = CopiesOf(copies, "");
    const BackupCopy* best = candidates.empty() ? nullptr : candidates.front();

    std::error_code ec;
    const std::optional<fs::path> kept = MoveAside(file, ".damaged", ec);
    if (!kept)
        return Unkept(log, told, damage + " and cannot be moved aside (" + ec.message() + ")");
    const std::string aside = damage + "; kept it as " + kept->string();
    const int64_t salvagedSaves = SavesIn(salvage.rows.store);
    const PrefMap& salvaged = salvage.rows.game;

    bool lost = salvage.damagedPart || !salvage.rows.skipped.empty() ||
                !verdict.unmatched.empty() || verdict.missing > 0 || salvaged.empty();
    if (best)
        for (const auto& [key, value] : best->rows) lost = lost || !salvaged.contains(key);
    if (best && (lost || best->store != id || salvagedSaves <= best->saves)) {
        // What was saved since the backup, where the damaged file still holds it whole.
        PrefMap newer;
        if (best->store == id && salvagedSaves > best->saves)
            for (const auto& [key, value] : salvaged) {
                auto it = best->rows.find(key);
                if (verdict.Whole(key) && (it == best->rows.end() || it->second != value))
                    newer.insert_or_assign(key, value);
            }
        if (auto restored = Restore(file, log, *best, newer, ".older")) {
            log.Warning("Preferences: " + aside + " and restored the backup " +
                        best->file.string() +
                        (newer.empty() ? std::string()
                                       : " with the " + std::to_string(newer.size()) +
                                             " newer rows the damaged file holds whole"));
            Tell(told, "Your save was damaged. The game started from the copy of " +
                           CopyTime(best->file) +
                           (newer.empty() ? std::string()
                                          : " and the " + std::to_string(newer.size()) +
                                                " newer values the damaged file still held") +
                           "; the damaged file is kept as " + kept->string() + ".");
            restored->judged_ = {best->file};
            return restored;
        }
    }

    Attempt fresh = TryOpen(file, log, Access::ReadWrite);
    if (!fresh.store)
        return Unkept(log, told, aside + " but cannot start a new store (" + fresh.reason + ")");
    SqlitePrefsBackend& store = *fresh.store;
    const size_t kept_rows = salvaged.size();
    if (kept_rows > 0) {
        // The salvaged rows go on as the same store, at the saves it had made.
        if (std::optional<std::string> salvagedId = StoreIdIn(salvage.rows.store)) {
            store.storeId_ = std::move(*salvagedId);
            store.idUnsaved_ = true;
        }
        store.saves_ = std::max(store.saves_, salvagedSaves);
        if (!store.Commit({.written = salvaged}))
            return Unkept(log, told, aside + " but cannot save what it still holds");
        store.loaded_ = salvaged;
    }
    if (best) store.judged_ = {best->file};
    std::string lostRows = std::to_string(salvage.rows.skipped.size()) + " unreadable";
    if (salvage.damagedPart) lostRows += ", and those on its damaged pages";
    std::set<std::string, std::less<>> changed;
    for (const std::string& key : verdict.unmatched)
        if (salvaged.contains(key)) changed.insert(key);
    const std::string doubtful = KeyList(changed);
    log.Warning("Preferences: " + aside +
                (kept_rows > 0 ? " and started from the " + std::to_string(kept_rows) +
                                     " rows it still holds (lost: " + lostRows + ")" +
                                     (doubtful.empty() ? "" : "; not as saved: " + doubtful)
                               : " and started from defaults (nothing in it could be read)"));
    Tell(told, kept_rows > 0 ? "Your save was damaged. The game started from the " +
                                   std::to_string(kept_rows) + " values it still held" +
                                   (doubtful.empty() ? "" : ", some of them not as saved") +
                                   "; the damaged file is kept as " + kept->string() + "."
                             : "Your save was damaged and nothing in it could be read. The game "
                               "started over; the damaged file is kept as " +
                                   kept->string() + ".");
    store.Checkpoint();
    store.Mark();
    return std::move(fresh.store);
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Restore(const fs::path& file, Log& log,
                                                                const BackupCopy& copy,
                                                                const PrefMap& newer,
                                                                const std::string& aside,
                                                                fs::path* kept) {
    std::error_code ec;
    std::optional<fs::path> moved;
    if (Exists(file) && !(moved = MoveAside(file, aside, ec))) return nullptr;
    if (kept && moved) *kept = *moved;
    const fs::path incoming = WithSuffix(file, ".restoring");
    fs::copy_file(copy.file, incoming, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(incoming, file, ec);
    if (ec) return nullptr;
    Attempt restored = TryOpen(file, log, Access::ReadWrite);
    if (!restored.store) return nullptr;
    if (!newer.empty() && !restored.store->Commit({.written = newer})) return nullptr;
    restored.store->Checkpoint();
    restored.store->Mark();  // the save the game goes on from
    return std::move(restored.store);
}

std::vector<BackupCopy> SqlitePrefsBackend::WholeBackups(const fs::path& file) {
    Log quiet;  // a backup's skipped rows are told when a restored store opens
    std::vector<BackupCopy> copies;
    for (const fs::path& backup : StoreBackups(BackupFolder(file)).Files()) {
        if (NotAFile(backup)) continue;
        Attempt attempt = TryOpen(backup, quiet, Access::ReadOnly);
        if (!attempt.store && !attempt.damaged)
            attempt = TryOpen(backup, quiet, Access::Unchanging);
        // A copy that names no store is none the game made.
        if (!attempt.store || attempt.store->storeId_.empty()) continue;
        SqlitePrefsBackend& store = *attempt.store;
        copies.push_back({backup, store.storeId_, store.saves_, store.Load()});
    }
    return copies;
}

bool SqlitePrefsBackend::Writable(std::string& why) {
    Step step = ForEachRow(db_.get(), "BEGIN IMMEDIATE");
    if (step.ok()) step = ForEachRow(db_.get(), "ROLLBACK");
    if (step.ok()) return true;
    why = (step.rc & 0xff) == SQLITE_READONLY ? "read-only: " + step.message : step.message;
    return false;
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
// without it, and a store without a WAL as one nobody changes.
std::optional<PrefMap> SqlitePrefsBackend::ReadWithoutWriting(const fs::path& file, Log& log,
                                                              std::string& why, bool* damaged) {
    auto refuse = [&](std::string reason, bool damage) -> std::optional<PrefMap> {
        why = std::move(reason);
        if (damaged) *damaged = damage;
        return std::nullopt;
    };
    if (std::optional<fs::path> odd = NotAFile(file))
        return refuse(odd->string() + " is not a file", true);
    Attempt attempt = TryOpen(file, log, Access::ReadOnly);
    std::error_code ec;
    const fs::path wal = WithSuffix(file, "-wal");
    if (!attempt.store && !attempt.damaged && Exists(wal) && fs::file_size(wal, ec) > 0) {
        std::optional<Rows> rows = ReadWithWal(file, why);
        if (!rows) return refuse(why, false);
        const DigestVerdict verdict = rows->Verdict();
        if (verdict.state == DigestVerdict::State::Damaged)
            return refuse(file.string() + " is damaged (" + verdict.Describe() + ")", true);
        LogSkipped(*rows, file, log);
        return std::move(rows->game);
    }
    if (!attempt.store && !attempt.damaged) attempt = TryOpen(file, log, Access::Unchanging);
    if (!attempt.store)
        return refuse(attempt.damaged ? file.string() + " is damaged (" + attempt.reason + ")"
                                      : attempt.reason,
                      attempt.damaged);
    return attempt.store->Load();
}

// A store that cannot be saved to still holds the player's progress: the game plays from it,
// or from its newest whole backup when it is damaged.
std::unique_ptr<PrefsBackend> SqlitePrefsBackend::ReadOnly(const fs::path& file, Log& log,
                                                           std::string& told,
                                                           const std::string& why) {
    if (!Exists(file)) return Unkept(log, told, why);
    std::string failure;
    bool damaged = false;
    std::optional<PrefMap> rows = ReadWithoutWriting(file, log, failure, &damaged);
    if (rows)
        return Unkept(log, told, why + "; playing from the progress saved there", std::move(*rows));
    if (damaged) {
        const std::string id =
            ReadSaveMark(WithSuffix(file, ".saves")).mark.value_or(SaveMark{}).store;
        const std::vector<BackupCopy> copies = WholeBackups(file);
        std::vector<const BackupCopy*> candidates = CopiesOf(copies, id);
        if (candidates.empty()) candidates = CopiesOf(copies, "");
        if (!candidates.empty()) {
            const BackupCopy& best = *candidates.front();
            Tell(told, "Your save was damaged. The game started from the copy of " +
                           CopyTime(best.file) + "; the damaged file stays where it is.");
            return Unkept(
                log, told,
                why + " and " + failure + "; playing from the backup " + best.file.string(),
                best.rows);
        }
    }
    return Unkept(log, told, why + " and cannot read it either (" + failure + ")");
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
    // A value changed behind the game's back reads as well as the one saved: only the
    // digest tells them apart.
    const DigestVerdict digest = rows.Verdict();
    if (digest.state == DigestVerdict::State::Damaged) return damaged(digest.Describe());
    if (digest.state == DigestVerdict::State::Stale && !readOnly)
        log.Warning("Preferences: " + file.string() +
                    " was saved by an older game since its last digest; it is read unchecked");
    LogSkipped(rows, file, log);
    store->loaded_ = std::move(rows.game);
    store->checks_ = std::move(rows.checks);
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
    // It also leaves the digest of the rows it leaves, the same transaction again.
    const int64_t saves = std::min<int64_t>(saves_ + 1, std::numeric_limits<int32_t>::max());
    // The checks change in place, and go back as they were if the commit fails.
    RowChecks before;
    if (changes.deleteAll) before.swap(checks_);
    std::vector<std::pair<std::string, std::optional<uint32_t>>> undo;
    auto write = [&](const std::string& key, const PrefValue& value) {
        auto [it, added] = checks_.try_emplace(key, 0);
        if (!changes.deleteAll)
            undo.emplace_back(key, added ? std::nullopt : std::optional(it->second));
        it->second = RowCheck(key, value);
        return Write(key, value);
    };
    bool ok = Run(begin_.get());
    if (ok && changes.deleteAll) ok = Run(deleteAll_.get());
    for (auto it = changes.written.begin(); ok && it != changes.written.end(); ++it)
        ok = IsStoreRow(it->first) || write(it->first, it->second);
    if (ok && (idUnsaved_ || changes.deleteAll)) ok = write(kStoreIdKey, storeId_);
    if (ok) ok = write(kSavesKey, static_cast<int32_t>(saves));
    if (ok) ok = Write(kDigestKey, DigestText(saves, checks_));
    if (ok) ok = Run(commit_.get());
    if (ok) {
        saves_ = saves;
        idUnsaved_ = false;
    } else if (changes.deleteAll) {
        checks_.swap(before);
    } else {
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
            if (it->second)
                checks_[it->first] = *it->second;
            else
                checks_.erase(it->first);
        }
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
    // A file under this save's name that is no whole copy of it (a copy of the store this one
    // replaced, or damage) makes way.
    if (Exists(copy)) {
        Log quiet;
        Attempt there = TryOpen(copy, quiet, Access::ReadOnly);
        if (!there.store || there.store->storeId_ != storeId_ || there.store->saves_ != saves_)
            backups.SetAside(copy);
    }
    const int64_t size = int64_t(fs::file_size(file_, ec));
    bool copied = !ec && size <= kLargestBackedUp && !Exists(copy) &&
                  BindText(backup_.get(), 1, copy.string()) == SQLITE_OK && Run(backup_.get());
    if (!copied && !Exists(copy))
        log_.Warning("Preferences: cannot keep a backup in " + backups.folder().string());
    // Pruned by what the copies hold, not by their names: a whole copy of this save replaces
    // the backups a damaged start was judged against.
    const std::vector<BackupCopy> whole = WholeBackups(file_);
    for (const BackupCopy& backup : whole)
        if (backup.store == storeId_ && backup.saves == saves_) judged_.clear();
    backups.Prune(whole, storeId_, judged_);
    Mark();
    settledSaves_ = saves_;
}

void SqlitePrefsBackend::Mark() {
    if (!WriteSaveMark(MarkFile(), {storeId_, saves_}))
        log_.Warning("Preferences: cannot write " + MarkFile().string());
}

}  // namespace bh
