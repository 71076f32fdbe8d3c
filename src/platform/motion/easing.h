// Easing curves: progress 0..1 in, eased progress out.
#pragma once

namespace bh {

enum class Ease {
    Linear,
    OutSine,  // sin(p pi / 2)
    OutQuad,  // the default where none is named
    OutExpo,  // 1 - 2^(-10 p)
    InQuad,   // the start-up flash
    Smootherstep,
};

float Evaluate(Ease ease, float progress);

}  // namespace bh
