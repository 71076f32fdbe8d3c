#include "device/window/sdl_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "device/window/sdl_window.h"
#include "support/engine_fixture.h"

namespace bh::test {
namespace {

void PushKey(SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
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

TEST(SdlEvents, F11AndAltEnterSwitchToFullscreenAndBackToThePlaceItWasAt) {
    WindowError error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open({.size = std::pair(300, 500)}, error);
    if (!window) GTEST_SKIP() << "no display: " << error.message;
    EngineRig rig;
    rig.Launch([](Scene&) {});
    SdlEvents events(*window);
    const std::optional<WindowPlace> windowed = window->PlaceToKeep();
    ASSERT_TRUE(windowed);
    auto full = [&] { return (SDL_GetWindowFlags(window->window()) & SDL_WINDOW_FULLSCREEN) != 0; };
    struct Press {
        SDL_Scancode code;
        Uint16 mod;
        bool toggles;
    };
    const Press presses[] = {
        {SDL_SCANCODE_F11, KMOD_NONE, true},      {SDL_SCANCODE_RETURN, KMOD_LALT, true},
        {SDL_SCANCODE_KP_ENTER, KMOD_RALT, true}, {SDL_SCANCODE_RETURN, KMOD_NONE, false},
        {SDL_SCANCODE_F10, KMOD_NONE, false},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(SDL_GetScancodeName(press.code));
        for (int time = 0; time < 2; ++time) {
            PushKey(press.code, true, press.mod);
            PushKey(press.code, false, press.mod);
            events.Pump(rig.engine);
            const bool in = press.toggles && time == 0;
            EXPECT_EQ(full(), in);
            // Fullscreen is no place to open at next time; back from it, the window is
            // where it was.
            EXPECT_EQ(window->PlaceToKeep(), in ? std::nullopt : windowed);
        }
    }
}

}  // namespace
}  // namespace bh::test
