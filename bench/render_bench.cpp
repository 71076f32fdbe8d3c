// The cost of a frame in the window at 720 x 1280: the game played and drawn with the
// painter on each of its screens, against a frame with nothing in it (clear and present) on
// the same window. The renderer is SDL's choice unless SDL_RENDER_DRIVER names one. CPU
// time counts every thread of the process, as a graphics driver's threads draw too; the
// counter `worst_ms` is the longest frame. Needs a display; run it under Xvfb where there
// is none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "common/class_wide_state.h"
#include "device/window/font_faces.h"
#include "device/window/sdl_painter.h"
#include "device/window/sdl_window.h"
#include "device/window/window_frame.h"
#include "platform/drawing/render.h"
#include "platform/scene/engine.h"
#include "scene/game_scene.h"
#include "still_clock.h"
#include "support/game_screens.h"
#include "tap_and_hit.h"

namespace {

// One window for every benchmark, without vsync so that presenting does not wait.
struct Rig {
    std::unique_ptr<bh::SdlWindow> window;
    bh::Log log;
    std::unique_ptr<bh::SdlPainter> painter;

    Rig() {
        std::string no_font;
        std::optional<bh::FontFaces> fonts = bh::FindFontFaces(no_font);
        bh::WindowError error;
        bh::WindowOptions options;
        options.width = 720;
        options.height = 1280;
        options.vsync = false;
        if (fonts) window = bh::SdlWindow::Open(options, error);
        if (window) painter = std::make_unique<bh::SdlPainter>(window->renderer(), log, *fonts);
    }
    ~Rig() { painter.reset(); }  // its textures go before the renderer
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

// A fresh game of its own, as a player starts it.
struct Game {
    bh::MemoryPrefsBackend prefs;
    bh::StillClock clock;
    bh::NoHaptics haptics;
    bh::Log log;
    bh::Engine engine{bh::DeviceServices{prefs, clock, haptics}, log};
    Game() {
        bh::ResetClassWideState();
        engine.Launch([](bh::Scene& scene) { bh::BuildGameScene(scene); });
    }
    ~Game() { bh::ResetClassWideState(); }
};

// Times each frame's `step`, drawing and presenting, and reports the longest.
template <class Step>
void Frames(benchmark::State& state, bh::Engine& engine, Step step) {
    Rig& rig = TheRig();
    double worst = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        step();
        engine.RunFrame(1.0 / 60);
        bh::BeginWindowFrame(*rig.window, *rig.painter);
        bh::RenderScene(engine.scene(), *rig.painter);
        rig.painter->EndFrame();
        rig.window->Present();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
    }
    state.counters["worst_ms"] = worst;
}

void BM_EmptyFrame(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.window) return state.SkipWithError("no display");
    state.SetLabel(rig.window->DriversInUse());
    for (auto _ : state) {
        rig.window->Clear();
        rig.window->Present();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->MinTime(2)->MeasureProcessCPUTime();

// With numbers: every frame a tap's spark and number and a hit's number, all drawn.
void BM_GameFrame(benchmark::State& state) {
    if (!TheRig().window) return state.SkipWithError("no display");
    Game game;
    const bool numbers = state.range(0) != 0;
    Frames(state, game.engine, [&] {
        if (numbers) bh::TapAndHit(game.engine);
    });
}
BENCHMARK(BM_GameFrame)
    ->ArgName("numbers")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2)
    ->MeasureProcessCPUTime();

// Each screen as a player reaches it; the fortune wheel's turning one keeps turning.
void BM_ScreenFrame(benchmark::State& state) {
    if (!TheRig().window) return state.SkipWithError("no display");
    const bh::GameScreen& screen = bh::GameScreens()[size_t(state.range(0))];
    state.SetLabel(std::string(screen.name));
    Game game;
    if (!bh::test::ReachScreen(game.engine, screen)) return state.SkipWithError("no such screen");
    bh::Node* wheel =
        std::string(screen.name) == "wheel_turning" ? game.engine.scene().Find("Circle") : nullptr;
    Frames(state, game.engine, [&] {
        if (wheel) wheel->eulerDegrees.z += 7;
    });
}
// As long as --benchmark_min_time asks: a minute shows the longest frame a player would see.
BENCHMARK(BM_ScreenFrame)
    ->DenseRange(0, int(bh::GameScreens().size()) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace
