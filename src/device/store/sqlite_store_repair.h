// Ways back to the player's progress when the store is not as the game left it: the rows a
// damaged file still holds, a WAL that does not belong to the file beside it, and a store
// read with its WAL where its own folder cannot take the files reading needs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "device/store/sqlite_rows.h"

namespace bh::sqlite {

// Every row of a damaged store that still decodes, read one by one from both ends of the
// table, so that a damaged page costs only the rows on it. `damagedPart` says a read stopped
// at damage, so rows may be missing beyond those counted in `rows.skipped`.
struct Salvage {
    Rows rows;
    bool damagedPart = false;
};
Salvage SalvageRows(const std::filesystem::path& file);

// Why the WAL beside `file` does not continue it (written by another store, behind the main
// file, or beside an empty one), or nothing when it does or there is none.
std::optional<std::string> StrayWal(const std::filesystem::path& file);

// The rows of `file` with its WAL applied, read without writing a byte nor needing a
// writable folder; nothing, with `why`, when they cannot be read.
std::optional<Rows> ReadWithWal(const std::filesystem::path& file, std::string& why);

}  // namespace bh::sqlite
