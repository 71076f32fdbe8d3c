// The game computes its formulas in single precision: a float power is the double power
// rounded to float, so every machine gets the same bits.
#pragma once

#include <cmath>

namespace bh {

inline float FloatPow(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

}  // namespace bh
