// A popup panel, shown and hidden by its scale: it grows open and shrinks closed.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace bh {

class Window : public ComponentOf<Window> {
public:
    void OpenWindow();
    void CloseWindow();
    void ForceCloseWindow();

    void OnCreate() override { ForceCloseWindow(); }

private:
    float CloseWindowTime = 0.25f;
    float OpenWindowTime = 0.15f;
    Vec3 WindowScaleClose{0, 0, 0};
};

// The fortune wheel's panel: a window like any other.
class WindowFortuneWheel : public ComponentOf<WindowFortuneWheel, Window> {};

}  // namespace bh
