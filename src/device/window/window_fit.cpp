#include "device/window/window_fit.h"

#include <algorithm>
#include <cmath>

namespace bh {

namespace {

// The frame's proportions, in the whole steps every opening size is made of.
constexpr int kStepWide = 9, kStepHigh = 16;
// At most 60 steps (540 x 960), at least 20 (180 x 320) on a plain screen.
constexpr int kMostSteps = 60, kFewestSteps = 20;
// A screen this dense and over asks for a window as many times larger.
constexpr float kPlainDpi = 96, kDenseDpi = 144;

}  // namespace

WindowPlace OpeningPlace(const WindowPlace& usable, float dpi) {
    const float density = dpi >= kDenseDpi ? dpi / kPlainDpi : 1;
    const int most = int(std::lround(kMostSteps * density));
    const int fits = std::min((usable.height - kWindowFrameAllowance) / kStepHigh,
                              (usable.width - kWindowFrameAllowance) / kStepWide);
    const int steps = std::max(std::min(most, fits), kFewestSteps);
    WindowPlace place{0, 0, steps * kStepWide, steps * kStepHigh};
    place.x = usable.x + (usable.width - place.width) / 2;
    // The title bar goes above the window's inside, so the inside sits that much lower.
    place.y = usable.y + (usable.height - place.height + kWindowFrameAllowance) / 2;
    return place;
}

std::optional<WindowPlace> StillOnAScreen(const WindowPlace& remembered,
                                          const std::vector<WindowPlace>& usable) {
    WindowPlace framed = remembered;
    framed.y -= kWindowFrameAllowance / 2;
    framed.height += kWindowFrameAllowance / 2;
    for (const WindowPlace& screen : usable)
        if (screen.Contains(framed)) return remembered;
    return std::nullopt;
}

}  // namespace bh
