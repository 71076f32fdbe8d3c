// The cost of frames of the engine, headless: an empty scene, the fight, and the fight while
// every frame shows a tap's spark and number and a hit's number (against the plain fight,
// what the floating numbers add; idle they add nothing: no object of theirs is active), and
// the fight with the money event raised every frame, which every shop entry, the coin
// upgrade and the counters hear. x_real_time is how many times faster than real time the
// frames run, at 60 a second.
#include <benchmark/benchmark.h>

#include "core/game_controller.h"
#include "platform/scene/engine.h"
#include "scene/game_scene.h"
#include "still_clock.h"
#include "tap_and_hit.h"

namespace bh {
namespace {

struct Rig {
    MemoryPrefsBackend prefs;
    StillClock clock;
    NoHaptics haptics;
    Log log;
    Engine engine{DeviceServices{prefs, clock, haptics}, log};
};

void BM_EmptyFrame(benchmark::State& state) {
    Rig rig;
    rig.engine.Launch([](Scene&) {});
    for (auto _ : state) rig.engine.RunFrame(1.0 / 60);
}
BENCHMARK(BM_EmptyFrame);

void BM_GameFrame(benchmark::State& state) {
    Rig rig;
    rig.engine.Launch([](Scene& scene) { BuildGameScene(scene); });
    for (auto _ : state) rig.engine.RunFrame(1.0 / 60);
}
BENCHMARK(BM_GameFrame);

void BM_FightFrameWithFloatingNumbers(benchmark::State& state) {
    Rig rig;
    rig.engine.Launch([](Scene& scene) { BuildGameScene(scene); });
    for (auto _ : state) {
        TapAndHit(rig.engine);
        rig.engine.RunFrame(1.0 / 60);
    }
}
BENCHMARK(BM_FightFrameWithFloatingNumbers);

void BM_MoneyEventFrame(benchmark::State& state) {
    Rig rig;
    rig.engine.Launch([](Scene& scene) { BuildGameScene(scene); });
    for (auto _ : state) {
        GameController::AddMoney(1);
        rig.engine.RunFrame(1.0 / 60);
    }
    state.counters["x_real_time"] =
        benchmark::Counter(1.0 / 60, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MoneyEventFrame);

}  // namespace
}  // namespace bh
