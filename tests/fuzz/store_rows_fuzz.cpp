// Rows of a well-formed store holding whatever another program or a newer game could put in
// it: every kind number with every SQLite storage class, under any key. The game gets exactly
// the rows it can use, each with the value stored, and opening never fails.
#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <map>
#include <string>

#include "device/store/sqlite_prefs_backend.h"
#include "fuzz_check.h"
#include "platform/log.h"
#include "store_folder.h"

using namespace bh;
using bh::fuzz::Require;

namespace {

// Reads the fuzzer's bytes front to back; past the end every read is zero.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    int64_t Number(size_t width) {
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i) value = value << 8 | Byte();
        // Sign-extend, so that small widths reach negative numbers too.
        const int shift = int(64 - 8 * width);
        return shift > 0 && shift < 64 ? int64_t(value << shift) >> shift : int64_t(value);
    }
    // SQLite leaves a text with a nul in it undefined, so a nul reads as '?' here.
    std::string Text(size_t length) {
        std::string text;
        while (length-- > 0 && !empty()) {
            const char c = char(Byte());
            text.push_back(c ? c : '?');
        }
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// One row as SQLite holds it.
struct Row {
    int64_t kind = 0;
    int type = SQLITE_NULL;
    int64_t number = 0;
    double real = 0;
    std::string text;
};

// False when the table refuses the row (a null value).
bool Insert(sqlite3* db, const std::string& key, const Row& row) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", -1, &raw, nullptr);
    SqliteStatement insert(raw);
    sqlite3_bind_text(raw, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(raw, 2, row.kind);
    switch (row.type) {
        case SQLITE_INTEGER:
            sqlite3_bind_int64(raw, 3, row.number);
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(raw, 3, row.real);
            break;
        case SQLITE_TEXT:
            sqlite3_bind_text(raw, 3, row.text.data(), int(row.text.size()), SQLITE_TRANSIENT);
            break;
        case SQLITE_BLOB:
            sqlite3_bind_blob(raw, 3, row.text.data(), int(row.text.size()), SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_null(raw, 3);
            break;
    }
    return sqlite3_step(raw) == SQLITE_DONE;
}

// What the game must make of a row, or nothing when it must skip it. Keys beginning with
// '#' are the store's own bookkeeping, never handed to the game.
std::optional<PrefValue> Expected(const std::string& key, const Row& row) {
    if (key.starts_with('#')) return std::nullopt;
    if (row.kind == 0 && row.type == SQLITE_INTEGER && row.number == int32_t(row.number))
        return PrefValue(int32_t(row.number));
    if (row.kind == 1 && row.type == SQLITE_INTEGER && row.number >= 0 &&
        row.number <= int64_t(UINT32_MAX))
        return PrefValue(std::bit_cast<float>(uint32_t(row.number)));
    if (row.kind == 2 && row.type == SQLITE_TEXT) return PrefValue(row.text);
    return std::nullopt;
}

bool SameValue(const PrefValue& a, const PrefValue& b) {
    // A float compares by its bits: a NaN stored is the NaN read.
    if (std::holds_alternative<float>(a) && std::holds_alternative<float>(b))
        return std::bit_cast<uint32_t>(std::get<float>(a)) ==
               std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = bh::fuzz::FreshStoreFolder();
    std::map<std::string, Row> rows;
    {
        sqlite3* raw = nullptr;
        sqlite3_open((folder / "prefs.sqlite3").c_str(), &raw);
        SqliteDatabase db(raw);
        sqlite3_exec(raw,
                     "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT "
                     "NULL, kind INTEGER NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        Bytes in(data, size);
        while (!in.empty() && rows.size() < 64) {
            const std::string key = in.Text(in.Byte() % 16);
            Row row;
            row.kind = in.Number(1 + in.Byte() % 8);
            const uint8_t type = in.Byte();
            row.type = 1 + type % 5;  // SQLITE_INTEGER .. SQLITE_NULL
            if (row.type == SQLITE_INTEGER) row.number = in.Number(1 + type / 5 % 8);
            if (row.type == SQLITE_FLOAT) row.real = std::bit_cast<double>(in.Number(8));
            if (row.type == SQLITE_TEXT || row.type == SQLITE_BLOB) row.text = in.Text(in.Byte());
            // A real that is NaN is stored as null, which the table refuses.
            if (row.type == SQLITE_FLOAT && row.real != row.real) continue;
            if (Insert(raw, key, row)) rows.insert_or_assign(key, row);
        }
    }
    Log log;
    const PrefMap loaded = SqlitePrefsBackend::Open(folder, log)->Load();
    for (const auto& [key, row] : rows) {
        const std::optional<PrefValue> expected = Expected(key, row);
        const auto found = loaded.find(key);
        Require(expected.has_value() == (found != loaded.end()),
                "exactly the rows the game can use are read");
        if (expected) Require(SameValue(*expected, found->second), "a row reads as stored");
    }
    Require(loaded.size() <= rows.size(), "nothing is read that was not stored");
    return 0;
}
