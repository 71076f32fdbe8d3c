// How the 720 x 1280 reference frame sits in a window: the largest uniform scale that fits,
// centred, with bars where the window's proportions differ from the frame's.
#pragma once

#include <algorithm>

#include "platform/math.h"

namespace bh {

inline constexpr Vec2 kReferenceFrameSize{720, 1280};

struct Letterbox {
    float scale = 1;  // window units per reference unit
    Vec2 offset;      // where the frame's top-left corner is in the window

    // The fit of the frame into a window of `width` x `height`. A window without area maps
    // one to one, so that nothing divides by zero while it is minimised.
    static Letterbox Fit(float width, float height, Vec2 frame = kReferenceFrameSize) {
        if (width <= 0 || height <= 0 || frame.x <= 0 || frame.y <= 0) return {};
        float scale = std::min(width / frame.x, height / frame.y);
        return {scale, {(width - frame.x * scale) / 2, (height - frame.y * scale) / 2}};
    }

    Vec2 ToWindow(Vec2 reference) const { return offset + reference * scale; }
    Vec2 ToReference(Vec2 window) const { return (window - offset) * (1 / scale); }
    // The frame's rectangle in the window.
    Rect FrameInWindow(Vec2 frame = kReferenceFrameSize) const {
        return {offset.x, offset.y, frame.x * scale, frame.y * scale};
    }
};

}  // namespace bh
