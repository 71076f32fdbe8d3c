// The cost of frames of the engine, headless: an empty scene, the fight, and the fight while
// every frame shows a tap's spark and number and a hit's number (against the plain fight,
// what the floating numbers add; idle they add nothing: no object of theirs is active).
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "scene/game_scene.h"
#include "tap_and_hit.h"
#include "still_clock.h"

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

}  // namespace
}  // namespace bh
