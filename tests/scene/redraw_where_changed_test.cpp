// A window whose screen keeps the last frame draws each frame again only where it changed:
// frame after frame, on every screen a player sees and on the way there, what it shows is
// what drawing every frame whole shows, pixel for pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "device/window/sdl_handles.h"
#include "device/window/sdl_painter.h"
#include "platform/drawing/render.h"
#include "support/game_fixture.h"
#include "support/game_screens.h"
#include "support/system_fonts.h"

namespace bh::test {
namespace {

struct Size {
    int width, height;
};
// A quarter of the reference frame's pixels, where the drawing's edges fall between pixels,
// and the reference frame itself, where they fall on whole ones.
constexpr Size kSizes[] = {{360, 640}, {720, 1280}};

struct Screen {
    Screen(Log& log, Size size)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32,
                                                 SDL_PIXELFORMAT_ABGR8888)),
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

class RedrawWhereChangedTest : public GameTest,
                               public ::testing::WithParamInterface<std::tuple<GameScreen, Size>> {
protected:
    RedrawWhereChangedTest() : size(std::get<1>(GetParam())), whole(log, size), changed(log, size) {
        changed.painter.SetScreenKeepsLastFrame(true);
    }

    // Draws a frame on both screens: false, with what differs, when they do not match.
    void DrawBoth() {
        whole.Draw(scene());
        changed.Draw(scene());
        ++frames;
        if (changed.painter.redrawnPixels() < int64_t(size.width) * size.height) ++partial;
        if (!mismatch.empty()) return;
        for (int y = 0; y < size.height; ++y) {
            if (std::memcmp(whole.Row(y), changed.Row(y), size_t(size.width) * 4) == 0) continue;
            int x = 0;
            while (std::memcmp(whole.Row(y) + x * 4, changed.Row(y) + x * 4, 4) == 0) ++x;
            mismatch = "frame " + std::to_string(frames) + " differs first at (" +
                       std::to_string(x) + ", " + std::to_string(y) + ")";
            return;
        }
    }

    Size size;
    Screen whole, changed;
    int frames = 0, partial = 0;
    std::string mismatch;
};

TEST_P(RedrawWhereChangedTest, ShowsWhatDrawingEveryFrameWholeShows) {
    const GameScreen& screen = std::get<0>(GetParam());
    ASSERT_TRUE(whole.renderer && changed.renderer) << SDL_GetError();
    ASSERT_TRUE(ReachScreen(
        engine, screen, [] {}, [this] { DrawBoth(); }))
        << screen.name;
    PlaySeconds(engine, 1, [this] { DrawBoth(); });
    EXPECT_EQ(mismatch, "") << screen.name;
    // Most frames change in a part only: those are drawn only there.
    EXPECT_GT(partial, frames / 2) << screen.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, RedrawWhereChangedTest,
                         ::testing::Combine(::testing::ValuesIn(GameScreens()),
                                            ::testing::ValuesIn(kSizes)),
                         [](const auto& info) {
                             const Size size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(size.width) + "x" + std::to_string(size.height);
                         });

}  // namespace
}  // namespace bh::test
