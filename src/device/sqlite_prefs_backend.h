// The preference store on disk: one SQLite table in WAL mode, one transaction per save.
// A damaged store file is moved aside and replaced by an empty one, so the game always starts.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/preference_store.h"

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
    // Opens `<directory>/prefs.sqlite3`, creating the directory and the file when missing.
    // Never fails: a damaged file is kept aside and replaced; a store that cannot be saved
    // to (a read-only or full folder) is read, and the game plays from it without keeping
    // anything. Each of those writes one log line; rows the game cannot use are skipped,
    // one log line each.
    static std::unique_ptr<PrefsBackend> Open(const std::filesystem::path& directory, Log& log);

    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    // The first call hands over the rows read while opening; later calls read the file.
    PrefMap Load() override;
    bool Commit(const PrefChanges& changes) override;
    PrefMap ReadSaved() override;

    const std::filesystem::path& file() const { return file_; }

private:
    struct Attempt;

    SqlitePrefsBackend(std::filesystem::path file, Log& log);
    // Saving; reading only; reading a file that nobody changes while it is open.
    enum class Access { ReadWrite, ReadOnly, Unchanging };
    static Attempt TryOpen(const std::filesystem::path& file, Log& log, Access mode);
    static std::unique_ptr<PrefsBackend> CarryOver(const std::filesystem::path& file, Log& log,
                                                   const std::string& why);
    static std::unique_ptr<PrefsBackend> ReadOnly(const std::filesystem::path& file, Log& log,
                                                  const std::string& why);
    bool Write(const std::string& key, const PrefValue& value);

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
};

}  // namespace bh
