// Reads and changes a preference store file through a plain SQLite connection, as another
// program (or a damaged disk) would, behind the game's back.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "device/store/sqlite_prefs_backend.h"

namespace bh::test {

inline void ExecSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    SqliteDatabase db(raw);
    ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(raw);
}

// Changes the store as a game that keeps no digest would (an older one, or one that keeps it
// otherwise): the store is then read unchecked, each value as it is.
inline void ExecSqlAsOlderGame(const std::filesystem::path& file, const std::string& sql) {
    ExecSql(file, sql + "; DELETE FROM prefs WHERE key = '#digest'");
}

// The first column of the first row `sql` selects, or the error when there is none.
inline std::string FirstText(const std::filesystem::path& file, const char* sql) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteDatabase db(raw);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &query, nullptr);
    SqliteStatement statement(query);
    if (sqlite3_step(query) != SQLITE_ROW) return sqlite3_errmsg(raw);
    return reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
}

}  // namespace bh::test
