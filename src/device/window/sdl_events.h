// The window's events handed to the engine: pointers and the wheel in reference-frame
// coordinates, touches, the keys and game controllers' buttons the game reads, the back
// action (Escape, the mouse's back button, a phone's back), and the window's minimise, focus
// and close. Every key reaches the game here, in one place: a shortcut of the window's own
// (F11 and Alt+Enter switch the window to fullscreen and back) is taken off in Handle
// before the game sees it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "device/window/letterbox.h"
#include "device/window/sdl_gamepads.h"

union SDL_Event;

namespace bh {

class Engine;
class SdlWindow;

// Reference pixels one notch of the mouse wheel scrolls.
inline constexpr float kWheelStep = 60;

class SdlEvents {
public:
    explicit SdlEvents(SdlWindow& window, Log* log = nullptr) : window_(window), gamepads_(log) {}

    // Hands every waiting event to `engine`; with `wait_ms` above zero, first waits up to
    // that long for one to arrive.
    void Pump(Engine& engine, int wait_ms = 0);
    // The player closed the window.
    bool quitRequested() const { return quit_; }
    bool minimised() const { return minimised_; }
    // Fingers counted on the screen beyond the real ones, for trying multi-touch gestures
    // on a machine without a touch screen.
    int restingFingers = 0;
    int gamepadsConnected() const { return gamepads_.connected(); }

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindow(const SDL_Event& event, Engine& engine);

    SdlWindow& window_;
    SdlGamepads gamepads_;
    Letterbox fit_;
    std::set<int64_t> fingers_;
    std::optional<int64_t> pointerFinger_;  // the first finger down drives the pointer
    bool mouseHeld_ = false;
    Vec2 mouse_;
    bool quit_ = false;
    bool minimised_ = false;
};

}  // namespace bh
