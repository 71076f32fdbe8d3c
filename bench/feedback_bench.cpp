// The cost of the fight's frames, headless, while every frame shows a tap's spark and number
// and a hit's number: against BM_GameFrame, what the floating numbers add. Idle, they add
// nothing: no object of theirs is active. The drawn cost is in render_bench.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/fight_feedback.h"
#include "platform/engine.h"
#include "scene/game_scene.h"
#include "tap_and_hit.h"

namespace bh {
namespace {

class StillClock final : public DeviceClock {
public:
    double LocalNow() const override { return 0; }
};

struct Fight {
    MemoryPrefsBackend prefs;
    StillClock clock;
    NoHaptics haptics;
    Log log;
    Engine engine{DeviceServices{prefs, clock, haptics}, log};
    Fight() { engine.Launch([](Scene& scene) { BuildGameScene(scene); }); }

};

void BM_FightFrameWithFloatingNumbers(benchmark::State& state) {
    Fight fight;
    for (auto _ : state) {
        TapAndHit(fight.engine);
        fight.engine.RunFrame(1.0 / 60);
    }
}
BENCHMARK(BM_FightFrameWithFloatingNumbers);

}  // namespace
}  // namespace bh
