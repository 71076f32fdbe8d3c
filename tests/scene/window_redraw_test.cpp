// What the X server shows of the game's window, frames drawn again only where they change,
// is what drawing the same frame whole shows: in steady play, and after the window's size
// changes, once or away and back between two frames, on each renderer that draws on the
// processor. The picture is the server's own, as a player sees it, not the renderer's.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "device/window/sdl_painter.h"
#include "device/window/sdl_window.h"
#include "device/window/window_frame.h"
#include "platform/drawing/render.h"
#include "support/game_fixture.h"
#include "support/game_screens.h"
#include "support/system_fonts.h"

// Last: Xlib's macros (None, Bool) would otherwise rename what the headers above declare.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace bh::test {
namespace {

struct Size {
    int width, height;
};

struct Resize {
    const char* name;
    std::vector<Size> sizes;  // set one after another between two frames
};

constexpr Size kOpening{540, 960};
const Resize kResizes[] = {{"AwayAndBack", {{600, 900}, kOpening}}, {"Once", {{450, 800}}}};

struct XImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using XImageHandle = std::unique_ptr<XImage, XImageDeleter>;

class WindowRedrawTest : public GameTest,
                         public ::testing::WithParamInterface<std::tuple<const char*, Resize>> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, std::get<0>(GetParam()), SDL_HINT_OVERRIDE);
        WindowOptions options;
        options.width = kOpening.width;
        options.height = kOpening.height;
        options.vsync = false;
        WindowError error;
        window = SdlWindow::Open(options, error);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (!window) GTEST_SKIP() << "no display: " << error.message;
        const std::string renderer = std::string("renderer ") + std::get<0>(GetParam());
        if (window->DriversInUse().find(renderer) == std::string::npos)
            GTEST_SKIP() << "no " << renderer << ": " << window->DriversInUse();
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window->window(), &info) || info.subsystem != SDL_SYSWM_X11)
            GTEST_SKIP() << "not on X: " << window->DriversInUse();
        display = info.info.x11.display;
        xwindow = info.info.x11.window;
        painter = std::make_unique<SdlPainter>(window->renderer(), log, SystemFonts());
    }
    void TearDown() override { painter.reset(); }

    // A frame of play, drawn as the game draws it; counts the frames drawn in part.
    void Frame() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        if (resizeNow) {  // after the events are taken, as the frame is drawn
            for (const Size& size : std::get<1>(GetParam()).sizes)
                XResizeWindow(display, xwindow, unsigned(size.width), unsigned(size.height));
            XSync(display, False);
            resizeNow = false;
        }
        engine.RunFrame(1.0 / 60);
        Draw();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(window->renderer(), &w, &h);
        if (painter->redrawnPixels() < int64_t(w) * h) ++partial;
    }
    void Draw() {
        BeginWindowFrame(*window, *painter);
        RenderScene(scene(), *painter);
        painter->EndFrame();
        window->Present();
    }
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    XImageHandle ServersPicture() const {
        XWindowAttributes a{};
        XGetWindowAttributes(display, xwindow, &a);
        return XImageHandle(XGetImage(display, xwindow, 0, 0, unsigned(a.width), unsigned(a.height),
                                      AllPlanes, ZPixmap));
    }

    // "" when the server shows what the frame drawn whole shows; else where it differs.
    std::string DiffersFromWholeRedraw() {
        XSync(display, False);
        XImageHandle shown = ServersPicture();
        painter->ForgetScreen();
        Draw();  // the same moment, drawn whole
        XSync(display, False);
        XImageHandle whole = ServersPicture();
        if (!shown || !whole) return "the server gave no picture of the window";
        if (shown->width != whole->width || shown->height != whole->height)
            return "the window changed size";
        int differing = 0;
        std::string first;
        for (int y = 0; y < shown->height; ++y)
            for (int x = 0; x < shown->width; ++x) {
                const unsigned long pixel = XGetPixel(shown.get(), x, y);
                const unsigned long drawn = XGetPixel(whole.get(), x, y);
                // The window's probe of its screen shows the corner a shade off in blue
                // for a frame, on purpose.
                const unsigned long blue_one = shown->blue_mask & (~shown->blue_mask + 1);
                const bool mark = x == 0 && y == 0 && (pixel ^ drawn) == blue_one;
                if (pixel == drawn || mark) continue;
                if (differing++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        if (differing == 0) return "";
        return std::to_string(differing) + " pixels differ, the first at " + first;
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlPainter> painter;
    Display* display = nullptr;
    Window xwindow = 0;
    int partial = 0;
    bool resizeNow = false;
};

TEST_P(WindowRedrawTest, ShowsWhatDrawingTheFrameWholeShows) {
    PlaySeconds(engine, kFirstPressAfter);  // past the opening's fade, drawn once at its end
    Play(120);
    if (!window->keepsLastFrame())
        GTEST_SKIP() << window->DriversInUse() << " does not keep what it presented";
    EXPECT_GT(partial, 60) << "steady play is drawn again only where it changed";
    EXPECT_EQ(DiffersFromWholeRedraw(), "") << "in steady play";

    const Resize& resize = std::get<1>(GetParam());
    resizeNow = true;
    Play(1);  // a frame the game draws before it hears of the new size
    for (int frames : {1, 2, 5, 60}) {
        Play(frames);
        EXPECT_EQ(DiffersFromWholeRedraw(), "") << frames << " frames after the resize";
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window->renderer(), &w, &h);
    EXPECT_EQ(w, resize.sizes.back().width);
    EXPECT_EQ(h, resize.sizes.back().height);
    partial = 0;
    Play(60);
    EXPECT_GT(partial, 30) << "drawn again only where it changed, once the size settled";
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowRedrawTest,
                         ::testing::Combine(::testing::Values("software", "opengl"),
                                            ::testing::ValuesIn(kResizes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace bh::test
