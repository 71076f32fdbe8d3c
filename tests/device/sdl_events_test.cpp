#include "device/window/sdl_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "device/window/sdl_window.h"
#include "support/engine_fixture.h"

namespace bh::test {
namespace {

void PushKey(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

void PushMouseButton(Uint8 button) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = button;
    SDL_PushEvent(&e);
}

TEST(SdlEvents, DigitsReachTheGameOnlyAsDeveloperKeysAndBackAlways) {
    WindowError error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open({}, error);
    if (!window) GTEST_SKIP() << "no display: " << error.message;
    EngineRig rig;
    rig.Launch([](Scene&) {});
    for (bool developer : {false, true}) {
        SdlEvents events(*window);
        events.developerKeys = developer;
        Input& input = rig.engine.input();
        PushKey(SDL_SCANCODE_1, true);
        events.Pump(rig.engine);
        EXPECT_EQ(input.IsHeld(Key::Digit1), developer);
        PushKey(SDL_SCANCODE_1, false);
        events.Pump(rig.engine);
        EXPECT_FALSE(input.IsHeld(Key::Digit1));
        input.EndFrame();

        for (SDL_Scancode back : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
            PushKey(back, true);
            events.Pump(rig.engine);
            EXPECT_TRUE(input.TakeBack()) << back;
        }
        PushMouseButton(SDL_BUTTON_X1);
        events.Pump(rig.engine);
        EXPECT_TRUE(input.backPressed());
        EXPECT_TRUE(input.pointerEvents().empty());  // the back button is no click
        input.EndFrame();
        EXPECT_FALSE(input.backPressed());
    }
}

}  // namespace
}  // namespace bh::test
