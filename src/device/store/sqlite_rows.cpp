#include "device/store/sqlite_rows.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <ctime>
#include <limits>

namespace bh::sqlite {

namespace fs = std::filesystem;

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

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

Step ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    int rc = SQLITE_OK;
    SqliteStatement statement = Prepare(db, sql, rc);
    if (rc != SQLITE_OK) return Failed(db, rc);
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
        if (row) row(statement.get());
    return rc == SQLITE_DONE ? Step{} : Failed(db, rc);
}

bool Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

namespace {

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

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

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

std::optional<std::string> StoreIdIn(const PrefMap& store) {
    auto it = store.find(kStoreIdKey);
    if (it == store.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

int64_t SavesIn(const PrefMap& store) {
    auto it = store.find(kSavesKey);
    if (it == store.end() || !std::holds_alternative<int32_t>(it->second)) return 0;
    return std::max(std::get<int32_t>(it->second), 0);
}

DigestVerdict Rows::Verdict() const {
    return Verify(checks, digest, digestUnreadable, SavesIn(store));
}

namespace {

// Read before the value is decoded: asking for a number's bytes would turn it into a text.
uint32_t CheckOf(sqlite3_stmt* select, std::string_view key) {
    const int storage = sqlite3_column_type(select, 2);
    const int64_t kind = sqlite3_column_int64(select, 1);
    if (storage == SQLITE_INTEGER)
        return RowCheck(key, kind, storage, sqlite3_column_int64(select, 2), {});
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, 2));
    return RowCheck(key, kind, storage, 0,
                    std::string_view(bytes ? bytes : "", size_t(sqlite3_column_bytes(select, 2))));
}

}  // namespace

Step ReadAll(sqlite3_stmt* select, Rows& out) {
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        const uint32_t check = CheckOf(select, key);
        auto value = Decode(select);
        const auto* text = std::get_if<std::string>(std::get_if<PrefValue>(&value));
        if (key == kDigestKey) {
            if (text) out.digest = *text;
            out.digestUnreadable = out.digestUnreadable || !text;
            continue;
        }
        if (text && IsDigestText(*text)) {  // the digest, its key damaged
            out.digestUnreadable = true;
            continue;
        }
        out.checks.insert_or_assign(key, check);
        if (auto* usable = std::get_if<PrefValue>(&value)) {
            (IsStoreRow(key) ? out.store : out.game)
                .insert_or_assign(std::move(key), std::move(*usable));
        } else {
            out.skipped.push_back("'" + OneLine(key) + "': it holds " +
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

std::optional<fs::path> MoveAside(const fs::path& file, const std::string& what,
                                  std::error_code& ec) {
    const std::string base = what + "-" + LocalStamp();
    fs::path kept;
    for (int n = 1;; ++n) {
        kept = WithSuffix(file, n == 1 ? base : base + "-" + std::to_string(n));
        if (!Exists(kept) && !Exists(WithSuffix(kept, "-wal")) && !Exists(WithSuffix(kept, "-shm")))
            break;
    }
    if (Exists(file)) fs::rename(file, kept, ec);
    // A WAL left behind would be replayed into a fresh store, so it must go with the file.
    for (const char* companion : {"-wal", "-shm"}) {
        if (!ec && Exists(WithSuffix(file, companion)))
            fs::rename(WithSuffix(file, companion), WithSuffix(kept, companion), ec);
    }
    if (ec) return std::nullopt;
    return kept;
}

std::string FileUri(const fs::path& file, const std::string& parameters) {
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
    return uri + "?" + parameters;
}

std::string UnchangingUri(const fs::path& file) {
    return FileUri(file, "immutable=1");
}

}  // namespace bh::sqlite
