// The cost of saving the whole game on the SQLite store: a purchase's save after the coins
// changed, and a pause, each writing every owner's keys in one transaction. Beside them,
// their floors: a bare SQLite transaction on a file of the same table and settings, with
// statements prepared once, writing the store's own rows (its save counter and a digest as
// long as the store's) and every row of the game, or only the rows a purchase's save
// changes.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <bit>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/game_controller.h"
#include "device/store/sqlite_prefs_backend.h"
#include "device/store/sqlite_rows.h"
#include "device/store/store_digest.h"
#include "platform/scene/engine.h"
#include "scene/game_scene.h"
#include "still_clock.h"

namespace bh {
namespace {

namespace fs = std::filesystem;

// The game scene, started, on a store in a folder of its own.
class StoredGame {
public:
    explicit StoredGame(benchmark::State& state) {
        folder_ = (fs::temp_directory_path() / "brukhold-bench-XXXXXX").string();
        if (!mkdtemp(folder_.data())) {
            state.SkipWithError("no temporary folder");
            return;
        }
        backend_ = SqlitePrefsBackend::Open(folder_, log_);
        engine_ = std::make_unique<Engine>(DeviceServices{*backend_, clock_, haptics_}, log_);
        engine_->Launch([](Scene& scene) { BuildGameScene(scene); });
        engine_->RunFrame(1.0 / 60);
        engine_->Pause(true);  // every key on the device once
        engine_->Pause(false);
    }
    ~StoredGame() {
        engine_.reset();
        backend_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    Engine& engine() { return *engine_; }
    PrefsBackend& store() { return *backend_; }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    Log log_;
    std::unique_ptr<PrefsBackend> backend_;
    StillClock clock_;
    NoHaptics haptics_;
    std::unique_ptr<Engine> engine_;
};

void BM_PurchaseSave(benchmark::State& state) {
    StoredGame game(state);
    for (auto _ : state) {
        GameController::curMoney += 1;  // the redraw that follows is BM_MoneyEventFrame's
        if (!game.engine().prefs().Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_PurchaseSave)->Unit(benchmark::kMicrosecond);

void BM_PauseSave(benchmark::State& state) {
    StoredGame game(state);
    for (auto _ : state) {
        GameController::AddMoney(1);
        game.engine().Pause(true);
        game.engine().Pause(false);
    }
}
BENCHMARK(BM_PauseSave)->Unit(benchmark::kMicrosecond);

// One transaction of `rows` and the store's save counter, straight through SQLite.
class BareStore {
public:
    explicit BareStore(const std::string& file) {
        const std::string create =
            std::string("CREATE TABLE IF NOT EXISTS ") + sqlite::kTableDefinition;
        ok_ =
            sqlite3_open(file.c_str(), &db_) == SQLITE_OK && Exec("PRAGMA journal_mode=WAL") &&
            Exec("PRAGMA synchronous=NORMAL") && Exec(create.c_str()) &&
            Prepare("BEGIN IMMEDIATE", begin_) && Prepare("COMMIT", commit_) &&
            Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", upsert_);
    }
    ~BareStore() {
        for (sqlite3_stmt* s : {begin_, commit_, upsert_}) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    bool Save(const PrefMap& rows, int32_t saves, const std::string& digest) {
        bool ok = ok_ && Step(begin_);
        for (auto it = rows.begin(); ok && it != rows.end(); ++it)
            ok = Write(it->first, it->second);
        return ok && Write(sqlite::kSavesKey, saves) && Write(sqlite::kDigestKey, digest) &&
               Step(commit_);
    }

private:
    bool Exec(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    bool Prepare(const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK;
    }
    static bool Step(sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE;
    }
    bool Write(const std::string& key, const PrefValue& value) {
        sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int(upsert_, 2, int(sqlite::StoredKind::Int));
            sqlite3_bind_int64(upsert_, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(upsert_, 2, int(sqlite::StoredKind::Float));
            sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(*f));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_int(upsert_, 2, int(sqlite::StoredKind::Text));
            sqlite3_bind_text(upsert_, 3, text.data(), int(text.size()), SQLITE_STATIC);
        }
        return Step(upsert_);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool ok_ = false;
};

// Times one bare transaction of `rows`, on a file beside the game's store.
void TimeBareSave(benchmark::State& state, StoredGame& game, const PrefMap& rows) {
    BareStore bare(game.folder() + "/bare.sqlite3");
    // The store's digest holds one check for each of its rows, its own two among them.
    const std::string digest = sqlite::DigestText(1, sqlite::RowChecks{}) +
                               std::string(9 * (game.store().ReadSaved().size() + 2), ' ');
    int32_t saves = 0;
    for (auto _ : state)
        if (!bare.Save(rows, ++saves, digest)) state.SkipWithError("bare save failed");
    state.counters["rows"] = double(rows.size() + 1);
}

// The whole game's rows, as the store holds them.
void BM_WholeSaveFloor(benchmark::State& state) {
    StoredGame game(state);
    TimeBareSave(state, game, game.store().ReadSaved());
}
BENCHMARK(BM_WholeSaveFloor)->Unit(benchmark::kMicrosecond);

// Only the rows a purchase's save changes on the device (the store sends no others).
void BM_PurchaseRowsFloor(benchmark::State& state) {
    StoredGame game(state);
    const PrefMap before = game.store().ReadSaved();
    GameController::curMoney += 1;
    game.engine().prefs().Save();
    PrefMap changed;
    for (const auto& [key, value] : game.store().ReadSaved())
        if (auto it = before.find(key); it == before.end() || it->second != value)
            changed.emplace(key, value);
    TimeBareSave(state, game, changed);
}
BENCHMARK(BM_PurchaseRowsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bh
