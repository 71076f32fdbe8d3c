// Whether the window's screen still holds the frame presented last, so that the next one
// can be drawn over it only where it changed. A renderer on the processor that presents by
// copying keeps it; but a new size, a display of another kind, an expose or a restore may
// leave the window showing something else, and a driver may make new buffers as the window's
// size changes, which a few frames later may no longer keep what was presented. After each of
// those, frames are drawn whole; after a new size or display, for as many frames as a driver
// takes to settle, and then the screen is probed again.
#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace bh {

class ScreenMemory {
public:
    // Watches `window`'s events for as long as it lives; `renderer` draws in the window. Only
    // a renderer on the processor is probed: a graphics card redraws a whole frame for next
    // to nothing, and its driver may hand out its buffers in any order.
    ScreenMemory(SDL_Window* window, SDL_Renderer* renderer);
    ~ScreenMemory();
    ScreenMemory(const ScreenMemory&) = delete;
    ScreenMemory& operator=(const ScreenMemory&) = delete;

    // What the last probe found: presenting leaves the frame where the next is drawn.
    bool keepsFrames() const { return keeps_; }
    // Whether the frame about to be drawn may be drawn over the last one presented.
    bool holdsLastFrame() const { return keeps_ && wholeFrames_ == 0 && stage_ == Stage::Done; }

    // Around each present of a frame drawn whole or in part: the probe's marks and readings,
    // and the count of frames still to draw whole.
    void BeforePresent();
    void AfterPresent();

private:
    enum class Stage : uint8_t { Mark, Check, Done };
    static int Watch(void* self, SDL_Event* event);
    void Handle(const SDL_Event& event);
    // From the next frame on: `frames` drawn whole, then (if `probe`) the probe again.
    void DrawWhole(int frames, bool probe);
    bool ReadCorner(uint32_t& pixel) const;

    SDL_Renderer* renderer_;
    uint32_t windowId_;
    bool onTheProcessor_;
    bool keeps_ = false;
    Stage stage_ = Stage::Mark;
    int wholeFrames_ = 0;
    Stage presenting_ = Stage::Done;  // what the present under way does for the probe
    uint32_t marked_ = 0;             // the corner's colour in the frame the probe marked
    uint32_t expected_ = 0;           // and in the frame after it, as drawn
};

}  // namespace bh
