// What the player's hands do, as the game reads it during one frame. The device fills it
// before the frame; the engine clears the one-frame parts after it.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace bh {

// The keys the game reads: the keyboard's top-row digits.
enum class Key { Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9 };
constexpr int kKeyCount = 10;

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
    bool hasGyroscope() const { return gyro_.has_value(); }
    Quat gyroAttitude() const { return gyro_.value_or(Quat{}); }
    bool gyroEnabled = false;  // switched on by the game
    const std::vector<PointerEvent>& pointerEvents() const { return pointer_; }
    float scrollDelta() const { return scroll_; }
    // The device's back action this frame: Escape, a mouse's back button, a phone's back.
    bool backPressed() const { return back_; }

    // Device side.
    void SetTouchCount(int count) { touchCount_ = count; }
    void SetKey(Key key, bool down) {
        if (down && !held_[Index(key)]) wentDown_[Index(key)] = true;
        held_[Index(key)] = down;
    }
    void SetGyroscope(std::optional<Quat> attitude) { gyro_ = attitude; }
    void AddPointer(PointerEvent::Kind kind, Vec2 position) {
        pointer_.push_back({kind, position});
    }
    void AddScroll(float amount) { scroll_ += amount; }
    void PressBack() { back_ = true; }
    // The back action, taken by a dialog over the game before the game sees it.
    bool TakeBack() { return std::exchange(back_, false); }
    void EndFrame() {
        wentDown_.fill(false);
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
    std::optional<Quat> gyro_;
    std::vector<PointerEvent> pointer_;
    float scroll_ = 0;
    bool back_ = false;
};

}  // namespace bh
