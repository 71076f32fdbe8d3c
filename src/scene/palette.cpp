#include "scene/palette.h"

#include <cmath>

namespace bh::palette {

namespace {
// The relative luminance of a colour, as contrast ratios measure it.
float Luminance(Color c) {
    auto channel = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
}  // namespace

float Contrast(Color a, Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color TextOn(Color face) {
    return Contrast(kText, face) >= Contrast(kNight, face) ? kText : kNight;
}

}  // namespace bh::palette
