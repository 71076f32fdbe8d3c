/*
 * Turns the worn item's percentage and the coin booster's level into multipliers, read afresh on
 * each call; a controller that is not published counts as zero.
 */
#include "shop/bonuses.h"

#include "shop/booster_controller.h"
#include "shop/equip_controller.h"

namespace bh {

namespace {
float WornPercent(EquipContainer::TypeBoost kind) {
    return EquipController::Instance ? EquipController::Instance->WornBonus(kind) : 0.0f;
}
}  // namespace

double EarnedCoinFactor() {
    int level = BoosterController::Instance ? BoosterController::Instance->LvlMoreCoin : 0;
    double gold = 1 + static_cast<double>(WornPercent(EquipContainer::TypeBoost::Gold)) / 100;
    // The two bonuses multiply rather than add.
    return gold * (1 + kMoreCoinPerLevel * level);
}

// A worn speed bonus of 25 gives 1.25.
float KickPaceFactor() {
    return 1 + WornPercent(EquipContainer::TypeBoost::Speed) / 100;
}

}  // namespace bh
