// Whether presenting a frame waits for the display's refresh. A renderer may say it does
// and not: SDL's own, drawing straight into the window on X, presents thousands of frames a
// second. Over the first presents, a rate well above the display's refresh tells, and then
// the game paces its frames with its own timer.
#pragma once

#include <cstdint>

struct SDL_Window;

namespace bh {

class DisplayWait {
public:
    // `claimed`: what the renderer says; `window` shows the frames.
    DisplayWait(SDL_Window* window, bool claimed);
    // After each present.
    void Presented();
    bool waits() const { return waits_; }

private:
    bool waits_;
    double refreshHz_;
    int presents_ = 0;
    uint64_t firstAt_ = 0;
};

}  // namespace bh
