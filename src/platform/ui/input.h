// What the player's hands do, as the game reads it during one frame. The device fills it
// before the frame; the engine clears the one-frame parts after it.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace bh {

// The keys the game reads, by their place on the keyboard: the top-row digits first (their
// values are the digits), then the letters, then the named keys.
enum class Key {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Enter,
    Escape,
    Tab,
    Left,
    Right,
    Up,
    Down,
    F11,
    Shift,
};
constexpr int kKeyCount = int(Key::Shift) + 1;

// A game controller's buttons, as its layout names them: the face buttons by the letters of
// a common pad, the d-pad by its arrows.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Left,
    Right,
    Up,
    Down,
    LeftShoulder,
    RightShoulder,
    Start,
    Back,
};
constexpr int kPadButtonCount = int(PadButton::Back) + 1;

// The names scripts and the help give keys and buttons; none for a name of nothing.
std::string_view NameOf(Key key);
std::optional<Key> KeyNamed(std::string_view name);
std::string_view NameOf(PadButton button);
std::optional<PadButton> PadButtonNamed(std::string_view name);

struct PointerEvent {
    enum class Kind { Press, Move, Release } kind;
    Vec2 position;  // reference frame
};

class Input {
public:
    // Game side.
    int touchCount() const { return touchCount_; }
    bool IsHeld(Key key) const { return held_[Index(key)]; }
    bool WentDown(Key key) const { return wentDown_[Index(key)]; }
    // A developer's shortcut: the key, where the developer keys are on.
    bool DeveloperHeld(Key key) const { return developerKeys && IsHeld(key); }
    bool DeveloperWentDown(Key key) const { return developerKeys && WentDown(key); }
    bool PadWentDown(PadButton button) const { return padDown_[size_t(button)]; }
    // Whether any key or game-controller button went down this frame.
    bool AnyWentDown() const { return anyDown_; }
    bool hasGyroscope() const { return gyro_.has_value(); }
    Quat gyroAttitude() const { return gyro_.value_or(Quat{}); }
    bool gyroEnabled = false;  // switched on by the game
    // Whether the developer's shortcut keys act; a headless run always has them.
    bool developerKeys = true;
    const std::vector<PointerEvent>& pointerEvents() const { return pointer_; }
    float scrollDelta() const { return scroll_; }
    // The device's back action this frame: Escape, a mouse's back button, a phone's back, a
    // game controller's B or Back.
    bool backPressed() const { return back_; }

    // Device side.
    void SetTouchCount(int count) { touchCount_ = count; }
    void SetKey(Key key, bool down) {
        if (down && !held_[Index(key)]) {
            wentDown_[Index(key)] = true;
            anyDown_ = true;
            if (key == Key::Escape) back_ = true;
        }
        held_[Index(key)] = down;
    }
    void PressPad(PadButton button) {
        padDown_[size_t(button)] = true;
        anyDown_ = true;
        if (button == PadButton::B || button == PadButton::Back) back_ = true;
    }
    void SetGyroscope(std::optional<Quat> attitude) { gyro_ = attitude; }
    void AddPointer(PointerEvent::Kind kind, Vec2 position) {
        pointer_.push_back({kind, position});
    }
    void AddScroll(float amount) { scroll_ += amount; }
    void PressBack() { back_ = true; }
    // The back action, taken by a dialog over the game before the game sees it.
    bool TakeBack() { return std::exchange(back_, false); }
    // What the keys and buttons pressed this frame, taken by a dialog over the game instead.
    void TakePresses() {
        wentDown_.fill(false);
        padDown_.fill(false);
        anyDown_ = false;
    }
    void EndFrame() {
        TakePresses();
        back_ = false;
        ClearPointers();
    }
    // What the pointer did goes to a dialog over the game instead.
    void ClearPointers() {
        pointer_.clear();
        scroll_ = 0;
    }

private:
    static int Index(Key key) { return static_cast<int>(key); }
    int touchCount_ = 0;
    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> wentDown_{};
    std::array<bool, kPadButtonCount> padDown_{};
    bool anyDown_ = false;  // some entry of the two above is set
    std::optional<Quat> gyro_;
    std::vector<PointerEvent> pointer_;
    float scroll_ = 0;
    bool back_ = false;
};

}  // namespace bh
