// A window whose screen keeps the last frame draws each frame again only where it changed:
// frame after frame, on every screen a player sees and on the way there, what it shows is
// what drawing every frame whole shows, pixel for pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "device/window/sdl_handles.h"
#include "device/window/sdl_painter.h"
#include "platform/drawing/render.h"
#include "support/game_fixture.h"
#include "support/game_screens.h"
#include "support/system_fonts.h"

namespace bh::test {
namespace {

// A quarter of the reference frame's pixels: the same drawing, four times fewer to compare.
constexpr int kWidth = 360, kHeight = 640;

struct Screen {
    explicit Screen(Log& log)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          painter(renderer.get(), log, SystemFonts()) {}

    void Draw(const Scene& scene) {
        painter.BeginFrame();
        RenderScene(scene, painter);
        painter.EndFrame();
        SDL_RenderFlush(renderer.get());
    }
    const uint8_t* Row(int y) const {
        return static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    }

    SdlSurfaceHandle surface;
    SdlRendererHandle renderer;
    SdlPainter painter;
};

class RedrawWhereChangedTest : public GameTest, public ::testing::WithParamInterface<GameScreen> {
protected:
    RedrawWhereChangedTest() : whole(log), changed(log) {
        changed.painter.SetScreenKeepsLastFrame(true);
    }

    // Draws a frame on both screens: false, with what differs, when they do not match.
    void DrawBoth() {
        whole.Draw(scene());
        changed.Draw(scene());
        ++frames;
        if (changed.painter.redrawnPixels() < int64_t(kWidth) * kHeight) ++partial;
        if (!mismatch.empty()) return;
        for (int y = 0; y < kHeight; ++y) {
            if (std::memcmp(whole.Row(y), changed.Row(y), size_t(kWidth) * 4) == 0) continue;
            int x = 0;
            while (std::memcmp(whole.Row(y) + x * 4, changed.Row(y) + x * 4, 4) == 0) ++x;
            mismatch = "frame " + std::to_string(frames) + " differs first at (" +
                       std::to_string(x) + ", " + std::to_string(y) + ")";
            return;
        }
    }

    Screen whole, changed;
    int frames = 0, partial = 0;
    std::string mismatch;
};

TEST_P(RedrawWhereChangedTest, ShowsWhatDrawingEveryFrameWholeShows) {
    const GameScreen& screen = GetParam();
    ASSERT_TRUE(whole.renderer && changed.renderer) << SDL_GetError();
    ASSERT_TRUE(ReachScreen(
        engine, screen, [] {}, [this] { DrawBoth(); }))
        << screen.name;
    PlaySeconds(engine, 1, [this] { DrawBoth(); });
    EXPECT_EQ(mismatch, "") << screen.name;
    // Most frames change in a part only: those are drawn only there.
    EXPECT_GT(partial, frames / 2) << screen.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, RedrawWhereChangedTest, ::testing::ValuesIn(GameScreens()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bh::test
