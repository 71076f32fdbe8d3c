#include "platform/motion/easing.h"

#include <algorithm>
#include <cmath>

namespace bh {

float Evaluate(Ease ease, float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::OutSine:
            return std::sin(p * 3.14159265358979f / 2);
        case Ease::OutQuad:
            return 1 - (1 - p) * (1 - p);
        case Ease::OutExpo:
            return p >= 1 ? 1 : 1 - std::exp2(-10 * p);
        case Ease::InQuad:
            return p * p;
        case Ease::Smootherstep:
            return p * p * p * (p * (p * 6 - 15) + 10);
    }
    return p;
}

}  // namespace bh
