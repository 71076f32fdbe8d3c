// The cost of a frame in the window: the game scene played and drawn with the painter,
// against a frame with nothing in it (clear and present) on the same window. Needs a display;
// run it under Xvfb where there is none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "device/font_faces.h"
#include "device/sdl_painter.h"
#include "device/sdl_window.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "scene/game_scene.h"
#include "tap_and_hit.h"
#include "still_clock.h"

namespace {

// One window for every benchmark, without vsync so that presenting does not wait.
struct Rig {
    std::unique_ptr<bh::SdlWindow> window;
    bh::Log log;
    bh::MemoryPrefsBackend prefs;
    bh::StillClock clock;
    bh::NoHaptics haptics;
    std::unique_ptr<bh::Engine> engine;
    std::unique_ptr<bh::SdlPainter> painter;

    Rig() {
        std::string no_font;
        std::optional<bh::FontFaces> fonts = bh::FindFontFaces(no_font);
        bh::WindowError error;
        bh::WindowOptions options;
        options.vsync = false;
        if (fonts) window = bh::SdlWindow::Open(options, error);
        if (!window) return;
        engine = std::make_unique<bh::Engine>(bh::DeviceServices{prefs, clock, haptics}, log);
        engine->Launch([](bh::Scene& scene) { bh::BuildGameScene(scene); });
        painter = std::make_unique<bh::SdlPainter>(window->renderer(), log, *fonts);
    }
    ~Rig() {
        painter.reset();  // its textures go before the renderer
        engine.reset();
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

void BM_EmptyFrame(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.window) return state.SkipWithError("no display");
    for (auto _ : state) {
        rig.window->Clear();
        rig.window->Present();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

// With numbers: every frame a tap's spark and number and a hit's number, all drawn.
void BM_GameFrame(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.window) return state.SkipWithError("no display");
    const bool numbers = state.range(0) != 0;
    for (auto _ : state) {
        if (numbers) bh::TapAndHit(*rig.engine);
        rig.engine->RunFrame(1.0 / 60);
        rig.painter->BeginFrame();
        bh::RenderScene(rig.engine->scene(), *rig.painter);
        rig.painter->EndFrame();
        rig.window->Present();
    }
}
BENCHMARK(BM_GameFrame)->ArgName("numbers")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
