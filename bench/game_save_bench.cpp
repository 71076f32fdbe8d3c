// The cost of saving the whole game on the SQLite store: a purchase's save after the coins
// changed, and a pause, each writing every owner's keys in one transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/game_controller.h"
#include "device/sqlite_prefs_backend.h"
#include "platform/engine.h"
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
        GameController::AddMoney(1);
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

}  // namespace
}  // namespace bh
