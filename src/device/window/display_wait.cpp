#include "device/window/display_wait.h"

#include <SDL.h>

namespace bh {

namespace {

// Presents timed before the rate is judged: a third of a second at 60 Hz.
constexpr int kPresentsTimed = 20;
// A display's refresh where it reports none.
constexpr double kUsualRefreshHz = 60;

}  // namespace

DisplayWait::DisplayWait(SDL_Window* window, bool claimed)
    : waits_(claimed), refreshHz_(kUsualRefreshHz) {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        refreshHz_ = mode.refresh_rate;
}

void DisplayWait::Presented() {
    if (!waits_ || presents_ > kPresentsTimed) return;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (presents_++ == 0) {
        firstAt_ = now;
        return;
    }
    if (presents_ <= kPresentsTimed) return;
    const double seconds = double(now - firstAt_) / double(SDL_GetPerformanceFrequency());
    // Frames that wait come at the refresh or slower; half again as fast is no waiting.
    waits_ = double(kPresentsTimed) / seconds < 1.5 * refreshHz_;
}

}  // namespace bh
