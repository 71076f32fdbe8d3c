// What a worn gold or speed item and the coin booster do beyond their own rows. A gold item
// adds its percentage to the coins that kills and coin taps pay, and every level of the coin
// booster adds a tenth; a speed item brings the automatic kicks its percentage sooner and
// plays them as much faster. The shop's owners of the worn items and of the booster bind the
// readings when they are made. With nothing bound, no such item worn and the booster at
// level 0 every factor is exactly 1, so every amount and timing stays as without them.
#pragma once

#include <cstdint>

#include "platform/scene/bound_value.h"

namespace bh {

inline constexpr double kMoreCoinPerLevel = 0.1;

struct Bonuses {
    static BoundValue<float> wornGoldPercent;
    static BoundValue<float> wornSpeedPercent;
    static BoundValue<int32_t> moreCoinLevel;
};

// The factor on the coins a kill or a tap of the coin button pays.
double EarnedCoinFactor();
// The factor on the pace of the automatic kicks.
float KickPaceFactor();

}  // namespace bh
