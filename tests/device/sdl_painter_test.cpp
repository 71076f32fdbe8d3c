#include "device/window/sdl_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "device/window/sdl_handles.h"
#include "device/window/sdl_text_cache.h"
#include "platform/log.h"
#include "support/system_fonts.h"

namespace bh {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr SDL_Color kFramePixel{0x1E, 0x28, 0x46, 255};
// Three quarters of the frame's ground, rounded down: 30, 40, 70 become 22, 30, 52.
constexpr SDL_Color kBarPixel{22, 30, 52, 255};  // the night ground, a shade darker
const Rect kWholeFrame{0, 0, 720, 1280};

// Allows each channel a small difference for rounding in scaling and blending; alpha is not
// compared.
bool Near(SDL_Color a, SDL_Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Bounding box of drawn pixels, with both ends included: x0 = 10 and x1 = 12 are 3 wide. It starts
// inside out so that the first pixel sets all four sides; until then the sides mean nothing, so
// ask empty() first.
struct Ink {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int count = 0;
    bool empty() const { return count == 0; }
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

// Draws on a plain surface through SDL's software renderer: no display needed.
class SdlPainterTest : public ::testing::Test {
protected:
    SdlPainterTest() { log_.KeepRecent(16); }

    void Open(int width, int height, const FontFaces& fonts = test::SystemFonts()) {
        painter_.reset();
        renderer_.reset();
        surface_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(surface_) << SDL_GetError();
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        ASSERT_TRUE(renderer_) << SDL_GetError();
        painter_ = std::make_unique<SdlPainter>(renderer_.get(), log_, fonts);
    }

    // Runs one frame with `draw` in it; the surface then holds what it drew.
    template <class Draw>
    void Frame(Draw draw) {
        painter_->BeginFrame();
        draw(*painter_);
        painter_->EndFrame();
        // SDL may hold render commands back in a batch; without the flush the surface could be
        // read before they are carried out.
        SDL_RenderFlush(renderer_.get());
    }

    SDL_Color At(int x, int y) const {
        // The pitch counts bytes, so the row is found with a byte pointer and only then read as
        // 32-bit pixels.
        auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color c{0, 0, 0, 255};
        SDL_GetRGB(pixel, surface_->format, &c.r, &c.g, &c.b);
        return c;
    }

    // Where anything but the frame's ground was drawn.
    Ink InkOf(SDL_Color ground = kFramePixel) const {
        Ink ink;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) {
                // The wide tolerance of 40 leaves out the faintest edge pixels of smoothed glyphs,
                // which are close to the ground.
                if (Near(At(x, y), ground, 40)) continue;
                ink.x0 = std::min(ink.x0, x);
                ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y);
                ink.y1 = std::max(ink.y1, y);
                ++ink.count;
            }
        return ink;
    }

    // Draws the text alone in a new frame, so the ink found is that text's and the surface keeps
    // it for checks with At.
    Ink TextInk(std::string_view text, Rect box, TextStyle style,
                const Affine& transform = Affine{}) {
        Frame([&](Painter& p) { p.DrawText(text, box, transform, style); });
        return InkOf();
    }

    // Members are destroyed from last to first, so the painter goes before the renderer, surface
    // and log it works with.
    Log log_;
    SdlSurfaceHandle surface_;
    SdlRendererHandle renderer_;
    std::unique_ptr<SdlPainter> painter_;
};

TEST_F(SdlPainterTest, BarsBesideTheFrame) {
    // The scale is 800 / 1280 = 0.625, so 720 becomes 450 and (800 - 450) / 2 = 175 is left on
    // each side; x 176 is just inside.
    Open(800, 800);  // the frame is 450 wide at x 175
    Frame([](Painter&) {});
    EXPECT_TRUE(Near(At(80, 400), kBarPixel));
    EXPECT_TRUE(Near(At(720, 400), kBarPixel));
    EXPECT_TRUE(Near(At(400, 400), kFramePixel));
    EXPECT_TRUE(Near(At(176, 10), kFramePixel));

    // A landscape window: the bars carry on the scene's sky.
    Open(1280, 720);
    Frame([](Painter& p) { FillRect(p, Affine{}, {0, 0, 720, 1280}, Color::Hex(0x80B0F0)); });
    // The sky 0x80B0F0 is 128, 176, 240; three quarters of that is 96, 132, 180. The frame spans x
    // 437.5 to 842.5 here, so 100 and 1180 lie on the bars.
    SDL_Color sky_shade{96, 132, 180, 255};
    EXPECT_TRUE(Near(At(100, 360), sky_shade));
    EXPECT_TRUE(Near(At(1180, 360), sky_shade));
    EXPECT_TRUE(Near(At(640, 360), {0x80, 0xB0, 0xF0, 255}));
}

TEST_F(SdlPainterTest, ShapesAreMappedIntoTheFrameAndStayInside) {
    Open(800, 800);
    Frame([](Painter& p) {
        FillRect(p, Affine{}, {0, 0, 360, 640}, kRed);         // the frame's top-left quarter
        FillRect(p, Affine{}, {-400, 1200, 1600, 400}, kRed);  // over the bars, below the frame
    });
    SDL_Color red{255, 0, 0, 255};
    EXPECT_TRUE(Near(At(250, 200), red));
    EXPECT_TRUE(Near(At(450, 200), kFramePixel));
    EXPECT_TRUE(Near(At(250, 600), kFramePixel));
    EXPECT_TRUE(Near(At(400, 790), red));
    EXPECT_TRUE(Near(At(80, 790), kBarPixel));
}

TEST_F(SdlPainterTest, TrianglesTakeTheirVertexColours) {
    Open(720, 1280);
    const Vec2 points[3] = {{0, 0}, {720, 0}, {0, 1280}};
    const Color colors[3] = {kRed, kRed, kRed};
    Frame([&](Painter& p) { p.FillTriangles(points, colors, 3); });
    EXPECT_TRUE(Near(At(100, 100), {255, 0, 0, 255}));
    // The slanted side runs where x / 720 + y / 1280 = 1; this point gives about 1.9 and lies
    // outside.
    EXPECT_TRUE(Near(At(700, 1200), kFramePixel));
}

struct ClipCase {
    const char* name;
    std::vector<Rect> pushes;
    int pops;
    // The probes are the centres of four columns, each 180 wide.
    std::vector<bool> drawn;  // at x = 90, 270, 450, 630
};

class SdlPainterClip : public SdlPainterTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(SdlPainterClip, FillShowsOnlyInsideTheClips) {
    const ClipCase& c = GetParam();
    Open(720, 1280);
    // The pushes come first, then the pops, and the fill is drawn under whatever clips remain.
    Frame([&](Painter& p) {
        for (const Rect& r : c.pushes) p.PushClip(r);
        for (int i = 0; i < c.pops; ++i) p.PopClip();
        FillRect(p, Affine{}, kWholeFrame, kRed);
    });
    const int probes[4] = {90, 270, 450, 630};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Near(At(probes[i], 640), {255, 0, 0, 255}), c.drawn[size_t(i)])
            << "at x " << probes[i];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlPainterClip,
    ::testing::Values(ClipCase{"None", {}, 0, {true, true, true, true}},
                      ClipCase{"LeftHalf", {{0, 0, 360, 1280}}, 0, {true, true, false, false}},
                      ClipCase{"NestedIntersect",
                               {{0, 0, 360, 1280}, {180, 0, 540, 1280}},
                               0,
                               {false, true, false, false}},
                      ClipCase{"NestedDisjoint",
                               {{0, 0, 180, 1280}, {540, 0, 180, 1280}},
                               0,
                               {false, false, false, false}},
                      ClipCase{"PopRestoresOuter",
                               {{0, 0, 360, 1280}, {180, 0, 540, 1280}},
                               1,
                               {true, true, false, false}},
                      ClipCase{"PopAll", {{0, 0, 360, 1280}}, 1, {true, true, true, true}},
                      ClipCase{"PopTooMany", {}, 2, {true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AlignCase {
    const char* name;
    TextAlign align;
};

class SdlPainterAlign : public SdlPainterTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(SdlPainterAlign, TextSitsInItsBox) {
    Open(720, 1280);
    const Rect box{100, 500, 520, 120};
    Ink ink = TextInk("8888", box, {40, Color::White(), true, GetParam().align});
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.x0, box.x);
    EXPECT_LE(ink.x1, box.x + box.w);
    // Vertically centred, whatever the alignment.
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, box.y + box.h / 2, 4);
    float left = float(ink.x0) - box.x, right = box.x + box.w - float(ink.x1);
    switch (GetParam().align) {
        case TextAlign::Left:
            EXPECT_LT(left, 6);
            break;
        case TextAlign::Right:
            EXPECT_LT(right, 6);
            break;
        case TextAlign::Center:
            EXPECT_NEAR(left, right, 4);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlPainterAlign,
                         ::testing::Values(AlignCase{"Left", TextAlign::Left},
                                           AlignCase{"Center", TextAlign::Center},
                                           AlignCase{"Right", TextAlign::Right}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlPainterTest, AShrinkingTextWiderThanItsBoxIsDrawnSmallerInside) {
    Open(720, 1280);
    const Rect box{100, 500, 200, 120};
    const std::string wide = "+ 26584559.00Sx";
    TextStyle style{44, Color::White(), true, TextAlign::Left};
    // First shows that the text really is too wide for the box; otherwise the check after
    // shrinking would prove nothing.
    Ink spilling = TextInk(wide, box, style);
    EXPECT_GT(spilling.x1, box.x + box.w);  // without it the text runs over the edge
    style.shrinkToFit = true;
    Ink inside = TextInk(wide, box, style);
    EXPECT_GE(inside.x0, box.x);
    EXPECT_LE(inside.x1, box.x + box.w);
    // The ink must fill more than 160 of the box's 200, so shrinking far more than needed fails
    // too.
    EXPECT_GT(inside.x1 - inside.x0, box.w * 0.8f);  // about as large as still fits
    // A text that already fits has its lower edge in the same place with and without shrinking.
    EXPECT_EQ(TextInk("+ 2", box, style).y1 - TextInk("+ 2", box, {44}).y1, 0);  // narrow: as is
}

TEST_F(SdlPainterTest, NoTextIsDrawnBelowTheSmallestSize) {
    Open(720, 1280);
    const Rect box{0, 500, 720, 200};
    // Size 20 is the floor: tags asking for 12 and 8 must come out exactly as large as this.
    const TextStyle style{20, Color::White(), true, TextAlign::Left};
    Ink smallest = TextInk("88", box, style);
    for (const char* text : {"<size=12>88</size>", "<size=8>88</size>"}) {
        Ink tagged = TextInk(text, box, style);
        EXPECT_EQ(tagged.x1 - tagged.x0, smallest.x1 - smallest.x0) << text;
        EXPECT_EQ(tagged.height(), smallest.height()) << text;
    }
    // Shrinking to fit stops there too, even when the text then runs over its box.
    const Rect narrow{100, 500, 60, 120};
    // The last value turns shrinkToFit on. Ten digits cannot fit into 60 at the floor, so the
    // height must match the same digits drawn at 20.
    Ink shrunk = TextInk("8888888888", narrow, {44, Color::White(), true, TextAlign::Left, true});
    EXPECT_EQ(shrunk.height(), TextInk("8888888888", narrow, style).height());
}

TEST_F(SdlPainterTest, TagsAreAppliedNotShown) {
    Open(720, 1280);
    const Rect box{0, 500, 720, 200};
    Ink plain = TextInk("88", box, {40, Color::White(), true, TextAlign::Center});
    Ink tagged = TextInk("<size=40>88</size>", box, {20, Color::White(), true, TextAlign::Center});
    EXPECT_EQ(tagged.x0, plain.x0);
    EXPECT_EQ(tagged.x1, plain.x1);
    EXPECT_EQ(tagged.height(), plain.height());

    TextInk("<color=#FF0000>88</color>", box, {40, Color::White(), true, TextAlign::Center});
    bool red = false;
    for (int x = plain.x0; x <= plain.x1 && !red; ++x)
        for (int y = plain.y0; y <= plain.y1 && !red; ++y)
            red = Near(At(x, y), {255, 0, 0, 255}, 8);
    EXPECT_TRUE(red);
}

TEST_F(SdlPainterTest, LinesStackDownwards) {
    Open(720, 1280);
    const Rect box{0, 400, 720, 400};
    TextStyle style{40, Color::White(), true, TextAlign::Center};
    Ink one = TextInk("88", box, style);
    Ink three = TextInk("88\n88\n88", box, style);
    // One line below the other, about a font size apart.
    float pitch = float(three.height() - one.height()) / 2;
    EXPECT_GE(pitch, 40);
    EXPECT_LE(pitch, 40 * 1.3f);
    // The block grows evenly both ways, so its middle stays where the single line's was.
    EXPECT_NEAR((three.y0 + three.y1) / 2.0, (one.y0 + one.y1) / 2.0, 4);
}

TEST_F(SdlPainterTest, TextTurnsAndScalesWithItsTransform) {
    Open(720, 1280);
    const Rect box{-200, -30, 400, 60};  // centred on the node
    TextStyle style{40, Color::White(), true, TextAlign::Center};
    // Moves the box's centre from the origin to (360, 640), the middle of the frame.
    Affine at = Affine::Translate({360, 640});
    Ink flat = TextInk("888888", box, style, at);
    // The right-hand factor applies first: the text turns about its own centre and is then moved.
    // In the other order it would swing round the frame's corner.
    Ink turned = TextInk("888888", box, style, at * Affine::Rotate(90));
    Ink doubled = TextInk("888888", box, style, at * Affine::Scale(2, 2));
    EXPECT_GT(flat.width(), flat.height());
    // A quarter turn swaps width and height, give or take the smoothing at the edges.
    EXPECT_NEAR(turned.width(), flat.height(), 3);
    EXPECT_NEAR(turned.height(), flat.width(), 3);
    EXPECT_NEAR(doubled.width(), 2 * flat.width(), 4);
}

TEST_F(SdlPainterTest, InvisibleTextDrawsNothing) {
    Open(720, 1280);
    // Three ways to be invisible: no alpha in the style, no alpha in the tag's last two digits,
    // and a transform that shrinks everything to a point.
    EXPECT_TRUE(TextInk("88", kWholeFrame, {40, Color::White().WithAlpha(0), true}).empty());
    EXPECT_TRUE(TextInk("<color=#FFFFFF00>88</color>", kWholeFrame, {40}).empty());
    EXPECT_TRUE(TextInk("88", kWholeFrame, {40}, Affine::Scale(0, 0)).empty());
}

TEST_F(SdlPainterTest, OddTextNeverFails) {
    Open(720, 1280);
    // What these draw does not matter; they must neither crash nor leave a line in the log.
    for (const char* text : {"   ", "\n\n", "\xff\xfe broken utf-8", "<size=100000>huge</size>",
                             "<size=0.0001>tiny</size>"})
        TextInk(text, kWholeFrame, {28});
    EXPECT_TRUE(log_.TakeRecent().empty());
}

TEST_F(SdlPainterTest, MissingFontIsOneLogLineAndNoText) {
    Open(720, 1280, {"/nonexistent/fonts/regular.ttf", "/nonexistent/fonts/bold.ttf"});
    Ink ink = TextInk("88", kWholeFrame, {40});
    // Another text with a bold part asks for fonts again, and must not add a second line to the
    // log.
    TextInk("<b>88</b> again", kWholeFrame, {40});
    EXPECT_TRUE(ink.empty());
    std::vector<std::string> lines = log_.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("font"), std::string::npos);
}

TEST_F(SdlPainterTest, PicturesArePaintedOnceAndShownUntilTheirVersionChanges) {
    Open(720, 1280);
    int painted = 0;
    Color colour = kRed;
    // Draws one frame with the picture. The inner function counts its calls and reads the colour
    // by reference, so a change of colour shows only if the picture is painted again.
    auto frame = [&](uint64_t version, bool clipped = false) {
        Frame([&](Painter& p) {
            if (clipped) p.PushClip({0, 0, 720, 200});
            // Takes the picture's key, its version, its bounds and the function that paints it,
            // which runs only when no kept picture has that version.
            p.DrawPicture(7, version, {100, 100, 200, 200}, [&](Painter& inner) {
                ++painted;
                FillRect(inner, Affine{}, {100, 100, 200, 200}, colour);
                FillRect(inner, Affine{}, {150, 150, 50, 50}, Color::White().WithAlpha(0.5f));
            });
            if (clipped) p.PopClip();
        });
    };
    frame(1);
    colour = Color::Hex(0x00FF00);  // a repaint would show it
    frame(1);
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(Near(At(120, 120), {255, 0, 0, 255}));
    // Half white over red: red stays 255 and the other channels rise to about 128.
    EXPECT_TRUE(Near(At(160, 160), {255, 128, 128, 255}, 3));  // the half-white over red
    // This point and the next lie just outside the picture's 100 to 300, so keeping it must not
    // spill over its bounds.
    EXPECT_TRUE(Near(At(90, 90), kFramePixel));
    EXPECT_TRUE(Near(At(310, 310), kFramePixel));

    frame(2);
    EXPECT_EQ(painted, 2);
    EXPECT_TRUE(Near(At(120, 120), {0, 255, 0, 255}));
    // The version is unchanged, so the kept picture is shown under a clip ending at y 200: y 120
    // still shows it and y 250 does not.
    frame(2, true);  // the screen's clips hold for the kept picture too
    EXPECT_TRUE(Near(At(120, 120), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(120, 250), kFramePixel));

    EXPECT_EQ(painter_->pictureCount(), 1u);
    Frame([](Painter&) {});  // not shown in a frame: let go
    EXPECT_EQ(painter_->pictureCount(), 0u);
}

TEST(SdlTextCache, KeepsWhatIsDrawnAndLetsGoOfWhatIsNot) {
    SdlSurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    SdlRendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    Log log;
    SdlTextCache cache(renderer.get(), log, test::SystemFonts());
    const auto* first = cache.Get("Taps: 1", 21, true);
    ASSERT_NE(first, nullptr);
    cache.EndFrame(0.5);
    EXPECT_EQ(cache.Get("Taps: 1", 21, true), first);  // the same texture, not a new one
    cache.Get("Taps: 2", 21, true);
    EXPECT_NE(cache.Get("Taps: 1", 21, false), first);  // the other face is another text
    EXPECT_EQ(cache.textCount(), 3u);
    cache.EndFrame(1.0);
    cache.Get("Taps: 2", 21, true);
    cache.EndFrame(3.0);
    cache.Get("Taps: 2", 21, true);
    cache.EndFrame(4.0);  // "Taps: 1" went unused for over three seconds
    EXPECT_EQ(cache.textCount(), 1u);
}

// One face serves every size: switching between sizes measures and draws each as a face
// opened at that size alone does.
TEST(SdlTextCache, EverySizeMeasuresAsIfItsFaceWereItsOwn) {
    SdlSurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    SdlRendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    Log log;
    SdlTextCache shared(renderer.get(), log, test::SystemFonts());
    const std::pair<int, bool> turns[] = {{12, false}, {40, true}, {12, true},
                                          {21, false}, {40, true}, {12, false}};
    for (size_t i = 0; i < std::size(turns); ++i) {
        const auto [size, bold] = turns[i];
        SCOPED_TRACE(testing::Message() << size << (bold ? " bold" : ""));
        SdlTextCache alone(renderer.get(), log, test::SystemFonts());
        const std::string text = "Coins: " + std::to_string(i);  // a new run each turn
        const auto* made = shared.Get(text, size, bold);
        const auto* expected = alone.Get(text, size, bold);
        ASSERT_TRUE(made && expected);
        EXPECT_EQ(made->width, expected->width);
        EXPECT_EQ(made->height, expected->height);
        const auto* metrics = shared.Metrics(size, bold);
        const auto* expectedMetrics = alone.Metrics(size, bold);
        ASSERT_TRUE(metrics && expectedMetrics);
        EXPECT_EQ(metrics->ascent, expectedMetrics->ascent);
        EXPECT_EQ(metrics->lineSkip, expectedMetrics->lineSkip);
    }
}

}  // namespace
}  // namespace bh
