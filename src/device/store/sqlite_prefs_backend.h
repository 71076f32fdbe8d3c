// The preference store on disk: one SQLite table in WAL mode, one transaction per save.
// Each start and each time the game leaves, the WAL goes into the main file; leaving also
// keeps a backup and marks the save it left at. A damaged store is moved aside and the game
// starts from the rows it still holds, or from the newest good backup; so does a store that
// comes back older than the mark. The game always starts.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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
    // Never fails: a damaged file is kept aside and replaced by what it still holds or by the
    // newest good backup; a WAL that does not continue the store is kept aside unread; a
    // store that cannot be saved to (a read-only or full folder) is read, and the game plays
    // from it without keeping anything. Each of those writes one log line; rows the game
    // cannot use are skipped, one log line each.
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

private:
    struct Attempt;

    SqlitePrefsBackend(std::filesystem::path file, Log& log);
    // Saving; reading only; reading a file that nobody changes while it is open.
    enum class Access { ReadWrite, ReadOnly, Unchanging };
    static Attempt TryOpen(const std::filesystem::path& file, Log& log, Access mode);
    static std::unique_ptr<PrefsBackend> ReadOnly(const std::filesystem::path& file, Log& log,
                                                  const std::string& why);
    static std::optional<PrefMap> ReadWithoutWriting(const std::filesystem::path& file, Log& log,
                                                     std::string& why);
    static std::unique_ptr<PrefsBackend> Repair(const std::filesystem::path& file, Log& log,
                                                const std::string& damage);
    static std::unique_ptr<SqlitePrefsBackend> FromNewestBackup(const std::filesystem::path& file,
                                                                Log& log, const std::string& why);
    bool Write(const std::string& key, const PrefValue& value);
    void Checkpoint();
    // Marks the store's current save as the one the game left it at.
    void Mark();
    std::filesystem::path MarkFile() const;

    // Which store this is, and its saves so far: kept in rows of the store's own.
    std::string storeId_;
    int64_t saves_ = 0;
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
