// The preference store on disk: one SQLite table in WAL mode, one transaction per save, each
// leaving a digest of the rows it leaves. Each start and each time the game leaves, the WAL
// goes into the main file; leaving also keeps a backup and marks the save it left at. A
// damaged store (one whose rows do not match their digest too) is moved aside and the game
// starts from whichever holds more of the game: the rows it still holds, or the newest whole
// backup with the newer rows that are still whole; a store that comes back behind its own
// mark takes a newer whole backup. The game always starts, and the player is told.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "device/store/store_backups.h"
#include "device/store/store_digest.h"
#include "platform/store/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bh {

// Owners of SQLite handles: the connection is closed, the statement finalised, with its owner.
struct SqliteClose {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalize {
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteClose>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

class SqlitePrefsBackend final : public PrefsBackend {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens `<directory>/prefs.sqlite3`, creating the directory and the file when missing.
    // Never fails: a damaged file is kept aside and replaced by the best whole copy; a WAL
    // that does not continue the store is kept aside unread; a store in a folder that takes
    // no files is read (a damaged one from its newest whole backup) and the game plays from
    // it without keeping anything; one that cannot be written for now (a full disk) is read,
    // and each save tries again. Each of those writes one log line and tells the player
    // (PrefsBackend::notice); rows the game cannot use are skipped, one log line each.
    static std::unique_ptr<PrefsBackend> Open(const std::filesystem::path& directory, Log& log);

    // The game's rows of the store in `directory` as they are, without changing anything
    // there (another copy of the game may be playing from it); nothing, with `why`, when
    // there is no store or it cannot be read.
    static std::optional<PrefMap> ReadAsItIs(const std::filesystem::path& directory,
                                             std::string& why);

    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    // The first call hands over the rows read while opening; later calls read the file.
    PrefMap Load() override;
    bool Commit(const PrefChanges& changes) override;
    PrefMap ReadSaved() override;
    void Settle() override;

    const std::filesystem::path& file() const { return file_; }
    // How many saves the store has made since it was new.
    int64_t saves() const { return saves_; }

    // As Open, for a start that is tried again: nothing, and no line, while the store still
    // cannot be written.
    static std::unique_ptr<PrefsBackend> Reopen(const std::filesystem::path& directory, Log& log);

private:
    struct Attempt;

    SqlitePrefsBackend(std::filesystem::path file, Log& log);
    // `told` gathers what the player is told; `again` says the start is being tried again.
    static std::unique_ptr<PrefsBackend> OpenIn(const std::filesystem::path& directory, Log& log,
                                                std::string& told, bool again);
    // Saving; reading only; reading a file that nobody changes while it is open.
    enum class Access { ReadWrite, ReadOnly, Unchanging };
    static Attempt TryOpen(const std::filesystem::path& file, Log& log, Access mode);
    static std::unique_ptr<PrefsBackend> ReadOnly(const std::filesystem::path& file, Log& log,
                                                  std::string& told, const std::string& why);
    // `damaged` says the file is there but damaged, as opposed to unreadable here.
    static std::optional<PrefMap> ReadWithoutWriting(const std::filesystem::path& file, Log& log,
                                                     std::string& why, bool* damaged = nullptr);
    static std::unique_ptr<PrefsBackend> Repair(const std::filesystem::path& file, Log& log,
                                                std::string& told, const std::string& damage);
    // The store the game left behind its mark, or foreign to it, as the mark decides.
    static std::unique_ptr<PrefsBackend> HoldToMark(std::unique_ptr<SqlitePrefsBackend> store,
                                                    std::string& told);
    // `copy` put in place of `file` (moved aside as `aside`, its new name in `kept`, when
    // still there), with `newer` rows saved over it; nothing when that fails.
    static std::unique_ptr<SqlitePrefsBackend> Restore(const std::filesystem::path& file, Log& log,
                                                       const BackupCopy& copy, const PrefMap& newer,
                                                       const std::string& aside,
                                                       std::filesystem::path* kept = nullptr);
    // The backups in the store's folder that pass every check a store passes.
    static std::vector<BackupCopy> WholeBackups(const std::filesystem::path& file);
    // Whether SQLite lets this connection write; false, with `why`, when it will not.
    bool Writable(std::string& why);
    bool Write(const std::string& key, const PrefValue& value);
    void Checkpoint();
    // Marks the store's current save as the one the game left it at.
    void Mark();
    std::filesystem::path MarkFile() const;

    // Which store this is, and its saves so far: kept in rows of the store's own.
    std::string storeId_;
    int64_t saves_ = 0;
    // The check of every row in the file, for the digest each commit leaves.
    sqlite::RowChecks checks_;
    // The backups a damaged start was judged against: kept until a whole copy of a later
    // save is.
    std::set<std::filesystem::path> judged_;
    bool idUnsaved_ = false;
    int64_t settledSaves_ = -1;

    std::filesystem::path file_;
    Log& log_;
    PrefMap loaded_;
    bool loadedTaken_ = false;
    bool failing_ = false;  // the last commit failed
    // The connection is declared first so that it is closed after every statement.
    SqliteDatabase db_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement deleteAll_;
    SqliteStatement upsert_;
    SqliteStatement selectAll_;
    SqliteStatement backup_;
};

}  // namespace bh
