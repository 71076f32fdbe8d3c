#include "device/window/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace bh::test {
namespace {

// SDL's own renderer draws on the processor into the window's surface, which keeps what
// was presented: once the window's probe has seen two frames presented, frames there are
// drawn again only where they change.
TEST(SdlWindowTest, TheSoftwareRendererKeepsTheLastFrame) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    WindowError error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open({}, error);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!window) GTEST_SKIP() << "no display: " << error.message;
    EXPECT_NE(window->DriversInUse().find("renderer software"), std::string::npos);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_FALSE(window->showsLastFrame()) << "frame " << frame << ", while probing";
        window->Clear();
        window->Present();
    }
    EXPECT_TRUE(window->keepsLastFrame());
    EXPECT_TRUE(window->showsLastFrame());
}

}  // namespace
}  // namespace bh::test
