// The game computes its formulas in single precision: a float power is the double power
// rounded to float, so every machine gets the same bits.
#pragma once

#include <cmath>
#include <cstdint>

namespace bh {

inline float FloatPow(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

// The largest amount whose money text (15 significant digits) reads back finite.
inline constexpr double kLargestAmount = 1.79769313486231e308;

// An amount worked out from others, held at the largest amount where the sum or product
// overflowed: a reward is never infinite, neither here nor once kept.
inline double HeldFinite(double amount) {
    return amount > kLargestAmount ? kLargestAmount : amount;
}

// The first level whose price is infinite in single precision, for a price that grows with
// the level and is finite at level 0: the highest level a player can ever reach, as that
// level is bought with the last finite price. Found by halving [0, 2^20).
template <class PriceOf>
int32_t FirstLevelPricedInfinite(PriceOf price_of) {
    int32_t finite = 0;
    int32_t infinite = int32_t(1) << 20;
    while (infinite - finite > 1) {
        const int32_t middle = finite + (infinite - finite) / 2;
        (std::isfinite(price_of(middle)) ? finite : infinite) = middle;
    }
    return infinite;
}

}  // namespace bh
