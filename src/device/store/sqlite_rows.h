// What the store's files share: the table, how a row holds a value, the few steps every
// SQLite use here takes, and the file moves around a store.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "device/store/sqlite_prefs_backend.h"
#include "device/store/store_digest.h"

namespace bh::sqlite {

// The whole schema, compared word for word when opening: a file whose schema differs in
// anything is not one this game wrote, and guessing at its rows could feed the game nonsense.
inline constexpr const char* kTableDefinition =
    "prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY NOT NULL) "
    "STRICT, WITHOUT ROWID";

// Rows of the store's own, beside the game's keys (no key of the game begins with '#'):
// which store this is, and how many saves it has made.
inline constexpr const char* kStoreIdKey = "#store";
inline constexpr const char* kSavesKey = "#saves";
inline bool IsStoreRow(std::string_view key) {
    return key.starts_with('#');
}

// How a value is stored. A float keeps its 32-bit pattern in an integer: SQLite reals are
// doubles and turn NaN into NULL, while the pattern brings back exactly the float saved.
enum class StoredKind : int { Int = 0, Float = 1, Text = 2 };

// One attempt at a step: SQLITE_OK or the error, with the connection's own message.
struct Step {
    int rc = SQLITE_OK;
    std::string message;
    bool ok() const { return rc == SQLITE_OK; }
};

std::string ColumnText(sqlite3_stmt* statement, int column);
// Log lines are single lines; SQLite's check reports are not.
std::string OneLine(std::string text);
Step Failed(sqlite3* db, int rc);
SqliteStatement Prepare(sqlite3* db, const char* sql, int& rc);
// Runs `sql` once, handing each row to `row`.
Step ForEachRow(sqlite3* db, const char* sql,
                const std::function<void(sqlite3_stmt*)>& row = nullptr);
// Runs a statement that returns no rows and leaves it ready for the next run.
bool Run(sqlite3_stmt* statement);
int BindText(sqlite3_stmt* statement, int index, const std::string& text);

// The value of the row under `select` (key, kind, value), or why the game cannot use it.
std::variant<PrefValue, std::string> Decode(sqlite3_stmt* select);

// The rows read: the game's keys, the store's own rows, a description of each row the game
// cannot use, every row's check but the digest's, and the digest (its text, or whether its
// row is there without one).
struct Rows {
    PrefMap game;
    PrefMap store;
    std::vector<std::string> skipped;
    RowChecks checks;
    std::optional<std::string> digest;
    bool digestUnreadable = false;

    // The rows held against their digest.
    DigestVerdict Verdict() const;
};
// Which store the store's own rows name, or nothing; how many saves they count (0 when
// none or damaged).
std::optional<std::string> StoreIdIn(const PrefMap& store);
int64_t SavesIn(const PrefMap& store);

// Reads every row under `select`. A row the game cannot use (written by a newer game, or
// damaged on its own) costs that key alone: it stays in the file untouched until the game
// writes that key again.
Step ReadAll(sqlite3_stmt* select, Rows& out);

bool Exists(const std::filesystem::path& path);
std::filesystem::path WithSuffix(std::filesystem::path path, const std::string& suffix);
// Renames `file`, with its WAL and shared-memory files, to `file` + `what` + a time stamp,
// a name no earlier file holds; nothing is deleted. The new name, or nothing with `ec` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               const std::string& what, std::error_code& ec);
// `file` as a URI with the given parameters ("name=value&...").
std::string FileUri(const std::filesystem::path& file, const std::string& parameters);
// The store as a URI that opens it as a file nobody changes while it is open (its WAL, if
// any, unread).
std::string UnchangingUri(const std::filesystem::path& file);

}  // namespace bh::sqlite
