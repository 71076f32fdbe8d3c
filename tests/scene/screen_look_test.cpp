// Every screen, drawn by the window's painter on SDL's software renderer at 720 x 1280,
// looks as its reference picture under tests/screens does. With BRUKHOLD_WRITE_SCREENS set
// the pictures are written there instead, to take a new look as the reference.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "device/window/png_file.h"
#include "device/window/sdl_handles.h"
#include "device/window/sdl_painter.h"
#include "platform/drawing/render.h"
#include "platform/drawing/visibility.h"
#include "platform/ui/focus_ring.h"
#include "support/game_fixture.h"
#include "support/game_screens.h"
#include "support/png_image.h"
#include "support/system_fonts.h"

namespace bh::test {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
// A channel that moved by more than this is a changed pixel.
constexpr int kTolerance = 24;
// Resampling may move edges by a pixel: a few changed pixels in thin lines are allowed,
// a changed patch of 3 x 3 (a shape missing, moved or recoloured) never.
constexpr double kChangedShare = 0.02;

const std::filesystem::path kScreens = BRUKHOLD_SCREENS_DIR;

struct Comparison {
    int changed = 0;
    int patches = 0;             // changed pixels whose 8 neighbours changed too
    std::vector<uint8_t> marks;  // one byte a pixel: changed or not
};

Comparison Compare(const PngImage& want, const PngImage& got) {
    Comparison c;
    c.marks.assign(size_t(kWidth) * kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t *a = want.At(x, y), *b = got.At(x, y);
            for (int k = 0; k < 3; ++k)
                if (std::abs(int(a[k]) - int(b[k])) > kTolerance)
                    c.marks[size_t(y) * kWidth + x] = 1;
            c.changed += c.marks[size_t(y) * kWidth + x];
        }
    for (int y = 1; y + 1 < kHeight; ++y)
        for (int x = 1; x + 1 < kWidth; ++x) {
            bool patch = true;
            for (int dy = -1; dy <= 1 && patch; ++dy)
                for (int dx = -1; dx <= 1 && patch; ++dx)
                    patch = c.marks[size_t(y + dy) * kWidth + x + dx] != 0;
            c.patches += patch;
        }
    return c;
}

// The game with the window's painter drawing on a surface of the reference frame's size.
class PaintedGameTest : public GameTest {
protected:
    PaintedGameTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          painter(renderer.get(), log, SystemFonts()) {}

    // One frame of the scene as the window's painter draws it.
    void DrawFrame() {
        painter.BeginFrame();
        RenderScene(scene(), painter);
        painter.EndFrame();
        SDL_RenderFlush(renderer.get());
    }

    // The last frame drawn as RGBA rows.
    PngImage Pixels() const {
        PngImage image;
        image.width = kWidth;
        image.height = kHeight;
        image.rgba.resize(size_t(kWidth) * kHeight * 4);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&image.rgba[size_t(y) * kWidth * 4],
                        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                        size_t(kWidth) * 4);
        for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
        return image;
    }

    SdlSurfaceHandle surface;
    SdlRendererHandle renderer;
    SdlPainter painter;
};

class ScreenLookTest : public PaintedGameTest, public ::testing::WithParamInterface<GameScreen> {};

TEST_P(ScreenLookTest, LooksAsItsReference) {
    const GameScreen& screen = GetParam();
    ASSERT_TRUE(renderer) << SDL_GetError();
    // Frames drawn on the way, as a player sees them: what the painter keeps from them
    // must not show once the screen changed.
    ASSERT_TRUE(ReachScreen(engine, screen, [this] { DrawFrame(); })) << screen.name;
    DrawFrame();
    const PngImage got = Pixels();
    const std::filesystem::path reference = kScreens / (std::string(screen.name) + ".png");
    std::string error;
    const PixelRows rows{got.rgba.data(), kWidth, kHeight, kWidth * 4, true};
    if (std::getenv("BRUKHOLD_WRITE_SCREENS")) {
        ASSERT_TRUE(WritePng(reference, rows, error)) << error;
        return;
    }
    const PngImage want = ReadPng(reference);
    ASSERT_TRUE(want.error.empty()) << reference << ": " << want.error;
    ASSERT_EQ(want.width, kWidth);
    ASSERT_EQ(want.height, kHeight);
    const Comparison c = Compare(want, got);
    if (c.patches == 0 && c.changed <= kChangedShare * kWidth * kHeight) return;

    // What was drawn, and where it changed in red, beside the tests for a look.
    const std::filesystem::path drawn = std::string(screen.name) + "-drawn.png";
    WritePng(drawn, rows, error);
    PngImage marked = got;
    for (size_t i = 0; i < c.marks.size(); ++i)
        if (c.marks[i])
            marked.rgba[i * 4] = 255, marked.rgba[i * 4 + 1] = marked.rgba[i * 4 + 2] = 0;
    const std::filesystem::path changes = std::string(screen.name) + "-changes.png";
    WritePng(changes, {marked.rgba.data(), kWidth, kHeight, kWidth * 4, true}, error);
    ADD_FAILURE() << screen.name << ": " << c.changed << " pixels changed, " << c.patches
                  << " of them in patches; see " << std::filesystem::absolute(drawn) << " and "
                  << std::filesystem::absolute(changes);
}

// Every text of every shop row stays inside its box: none runs under the row's buttons.
using ShopRowText = PaintedGameTest;
TEST_F(ShopRowText, StaysInsideItsBox) {
    ASSERT_TRUE(renderer) << SDL_GetError();
    Frames(60);
    Click("CallWindowButton_Shop");
    Frames(30);
    const SDL_Color ground{0x1E, 0x28, 0x46, 255};
    for (int tab = 0; tab < 5; ++tab) {
        Click(("CategoryButton_" + std::to_string(tab)).c_str());
        Frames(2);
        std::vector<const Label*> labels;
        VisitVisible(
            *scene().Find("ShopList"), Affine{},
            [&](const Node& node, const Affine&) {
                const Label* label = node.FindComponent<Label>();
                if (label && label->enabled() && !label->text.empty()) labels.push_back(label);
            },
            [](const Node&) {});
        ASSERT_FALSE(labels.empty()) << tab;
        for (const Label* label : labels) {
            const Rect box = ScreenBox(label->node());
            if (box.y < 0 || box.y + box.h > kHeight) continue;  // scrolled out of the frame
            SCOPED_TRACE(label->node().Path() + ": " + label->text);
            painter.BeginFrame();
            label->Draw(painter, label->node().WorldMatrix());
            painter.EndFrame();
            SDL_RenderFlush(renderer.get());
            const PngImage drawn = Pixels();
            int right = -1;
            for (int y = int(box.y); y < int(box.y + box.h); ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const uint8_t* p = drawn.At(x, y);
                    if (std::abs(p[0] - ground.r) + std::abs(p[1] - ground.g) +
                            std::abs(p[2] - ground.b) >
                        60)
                        right = std::max(right, x);
                }
            EXPECT_LE(right, int(box.x + box.w) + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLookTest, ::testing::ValuesIn(GameScreens()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bh::test
