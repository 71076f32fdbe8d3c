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

void PushPadButton(Uint8 button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = button;
    SDL_PushEvent(&e);
}

TEST(SdlEvents, KeysReachTheGameByTheirPlaceAndBackAlways) {
    WindowError error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open({}, error);
    if (!window) GTEST_SKIP() << "no display: " << error.message;
    EngineRig rig;
    rig.Launch([](Scene&) {});
    SdlEvents events(*window);
    Input& input = rig.engine.input();
    const struct {
        SDL_Scancode code;
        Key key;
    } kKeys[] = {{SDL_SCANCODE_1, Key::Digit1},     {SDL_SCANCODE_0, Key::Digit0},
                 {SDL_SCANCODE_S, Key::S},          {SDL_SCANCODE_SPACE, Key::Space},
                 {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
                 {SDL_SCANCODE_TAB, Key::Tab},      {SDL_SCANCODE_DOWN, Key::Down},
                 {SDL_SCANCODE_RSHIFT, Key::Shift}};
    for (const auto& k : kKeys) {
        SCOPED_TRACE(NameOf(k.key));
        PushKey(k.code, true);
        events.Pump(rig.engine);
        EXPECT_TRUE(input.WentDown(k.key));
        EXPECT_TRUE(input.IsHeld(k.key));
        PushKey(k.code, false);
        events.Pump(rig.engine);
        EXPECT_FALSE(input.IsHeld(k.key));
        input.EndFrame();
    }

    // Alt+Enter is the window's own (fullscreen and back), not a press of the game's Enter.
    SDL_Event alt_enter{};
    alt_enter.type = SDL_KEYDOWN;
    alt_enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    alt_enter.key.keysym.mod = KMOD_LALT;
    for (int twice = 0; twice < 2; ++twice) {
        SDL_PushEvent(&alt_enter);
        events.Pump(rig.engine);
        EXPECT_FALSE(input.WentDown(Key::Enter));
    }
    input.EndFrame();

    for (SDL_Scancode back : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        PushKey(back, true);
        events.Pump(rig.engine);
        EXPECT_TRUE(input.TakeBack()) << back;
        PushKey(back, false);
        events.Pump(rig.engine);
    }
    input.ClearPointers();  // what the window's change of size did to the pointer
    PushMouseButton(SDL_BUTTON_X1);
    events.Pump(rig.engine);
    EXPECT_TRUE(input.backPressed());
    EXPECT_TRUE(input.pointerEvents().empty());  // the back button is no click
    input.EndFrame();
    EXPECT_FALSE(input.backPressed());

    // A controller's buttons, by the game's names; its B is the back action.
    PushPadButton(SDL_CONTROLLER_BUTTON_A);
    PushPadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    events.Pump(rig.engine);
    EXPECT_TRUE(input.PadWentDown(PadButton::A));
    EXPECT_TRUE(input.PadWentDown(PadButton::RightShoulder));
    EXPECT_FALSE(input.backPressed());
    input.EndFrame();
    PushPadButton(SDL_CONTROLLER_BUTTON_B);
    events.Pump(rig.engine);
    EXPECT_TRUE(input.backPressed());
    input.EndFrame();

    // A controller that is no longer there when its arrival is handled is passed over.
    for (Uint32 type : {SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMOVED}) {
        SDL_Event e{};
        e.type = type;
        e.cdevice.which = 99;
        SDL_PushEvent(&e);
    }
    events.Pump(rig.engine);
    EXPECT_EQ(events.gamepadsConnected(), 0);
}

TEST(SdlEvents, DeveloperKeysActOnlyWhereTheyAreOn) {
    Input input;
    input.SetKey(Key::Digit1, true);
    EXPECT_TRUE(input.DeveloperHeld(Key::Digit1));  // headless runs have them
    input.developerKeys = false;
    EXPECT_FALSE(input.DeveloperHeld(Key::Digit1));
    EXPECT_FALSE(input.DeveloperWentDown(Key::Digit1));
    EXPECT_TRUE(input.WentDown(Key::Digit1));  // the key itself still reaches the game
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
