/*
 * Turns the worn percentages and the booster level into plain factors; each reading falls back to
 * 0 when nothing is bound.
 */
#include "core/bonuses.h"

#include "common/class_wide_state.h"

namespace bh {

BoundValue<float> Bonuses::wornGoldPercent;
BoundValue<float> Bonuses::wornSpeedPercent;
BoundValue<int32_t> Bonuses::moreCoinLevel;

namespace {
const ClassWideFields kClassWide{Bonuses::wornGoldPercent, Bonuses::wornSpeedPercent,
                                 Bonuses::moreCoinLevel};
}  // namespace

double EarnedCoinFactor() {
    double gold = 1 + static_cast<double>(Bonuses::wornGoldPercent.Read(0)) / 100;
    // Gold 20 and level 3 give 1.2 * 1.3 = 1.56: the two bonuses multiply.
    return gold * (1 + kMoreCoinPerLevel * Bonuses::moreCoinLevel.Read(0));
}

float KickPaceFactor() {
    return 1 + Bonuses::wornSpeedPercent.Read(0) / 100;
}

}  // namespace bh
