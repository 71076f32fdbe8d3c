#include "device/window/sdl_events.h"

#include <SDL.h>

#include "device/window/sdl_window.h"
#include "platform/scene/engine.h"

namespace bh {

namespace {

using Kind = PointerEvent::Kind;

// The game's key at a place on the keyboard, whatever the layout prints on it: the digits of
// the top row and the letters where a QWERTY keyboard has them; none for a key it ignores.
std::optional<Key> KeyAt(SDL_Scancode code) {
    if (code == SDL_SCANCODE_0) return Key::Digit0;
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(int(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(int(Key::A) + (code - SDL_SCANCODE_A));
    switch (code) {
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        // A phone's or a remote's back key is the keyboard's Escape.
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_F11:
            return Key::F11;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return Key::Shift;
        default:
            return std::nullopt;
    }
}

// F11, or Alt with Enter, as desktop programs switch to fullscreen.
bool TogglesFullscreen(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_F11) return true;
    const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.mod & KMOD_ALT);
}

}  // namespace

void SdlEvents::Pump(Engine& engine, int wait_ms) {
    fit_ = window_.PointerFit();
    SDL_Event event;
    if (wait_ms > 0 && SDL_WaitEventTimeout(&event, wait_ms)) Handle(event, engine);
    while (SDL_PollEvent(&event)) Handle(event, engine);
    engine.input().SetTouchCount(int(fingers_.size()) + (mouseHeld_ ? 1 : 0) + restingFingers);
}

void SdlEvents::Handle(const SDL_Event& e, Engine& engine) {
    Input& input = engine.input();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(e, engine);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            gamepads_.Handle(e, input);
            break;
        // Touches arrive twice, as fingers and as a mouse; the fingers are the ones we keep.
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = fit_.ToReference({float(e.motion.x), float(e.motion.y)});
            input.AddPointer(Kind::Move, mouse_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_X1) {
                if (e.type == SDL_MOUSEBUTTONDOWN) input.PressBack();
                break;
            }
            if (e.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = fit_.ToReference({float(e.button.x), float(e.button.y)});
            mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
            input.AddPointer(mouseHeld_ ? Kind::Press : Kind::Release, mouse_);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float notches = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            // The wheel scrolls whatever is under the cursor.
            if (!mouseHeld_) {
                mouse_ = fit_.ToReference({float(e.wheel.mouseX), float(e.wheel.mouseY)});
                input.AddPointer(Kind::Move, mouse_);
            }
            input.AddScroll(notches * kWheelStep);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_.window(), &w, &h);
            Vec2 at = fit_.ToReference({e.tfinger.x * float(w), e.tfinger.y * float(h)});
            int64_t finger = int64_t(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                fingers_.insert(finger);
                if (!pointerFinger_) {
                    pointerFinger_ = finger;
                    input.AddPointer(Kind::Press, at);
                }
            } else if (pointerFinger_ == finger) {
                input.AddPointer(e.type == SDL_FINGERUP ? Kind::Release : Kind::Move, at);
            }
            if (e.type == SDL_FINGERUP) {
                fingers_.erase(finger);
                if (pointerFinger_ == finger) pointerFinger_.reset();
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The window's own shortcut: the game never hears it.
            if (TogglesFullscreen(e.key.keysym)) {
                if (e.type == SDL_KEYDOWN && !e.key.repeat) window_.ToggleFullscreen();
                break;
            }
            // Held keys repeat; the game hears a key go down once.
            if (e.type == SDL_KEYDOWN && e.key.repeat) break;
            std::optional<Key> key = KeyAt(e.key.keysym.scancode);
            // A key with Alt or Ctrl is the window's or the desktop's shortcut, not the game's.
            const bool shortcut = (e.key.keysym.mod & (KMOD_ALT | KMOD_CTRL)) != 0;
            if (key && (!shortcut || e.type == SDL_KEYUP))
                input.SetKey(*key, e.type == SDL_KEYDOWN);
            break;
        }
        default:
            break;
    }
}

void SdlEvents::HandleWindow(const SDL_Event& e, Engine& engine) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (minimised_) break;
            minimised_ = true;
            engine.Pause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (!minimised_) break;
            minimised_ = false;
            engine.Pause(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.Focus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A button held while the window lost focus would never see its release. It ends
            // far outside the frame, on nothing, so that it clicks nothing either.
            if (mouseHeld_) {
                mouseHeld_ = false;
                engine.input().AddPointer(Kind::Release, {-1e6f, -1e6f});
            }
            engine.Focus(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            fit_ = window_.PointerFit();
            break;
        default:
            break;
    }
}

}  // namespace bh
