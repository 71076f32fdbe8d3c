#include "features/prestige_confirmation.h"

#include "core/enemy_controller.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "features/prestige_controller.h"
#include "platform/locale/float_text.h"
#include "platform/scene/engine.h"
#include "shop/booster_controller.h"
#include "shop/equip_controller.h"
#include "shop/weapon_controller.h"

namespace bh {

namespace {
// As a popup grows and shrinks.
constexpr float kOpenSeconds = 0.15f;
constexpr float kCloseSeconds = 0.25f;

// Takes a list of pointer-like entries; an empty entry counts as not bought.
template <class List>
int CountBought(const List& entries) {
    int bought = 0;
    for (const auto& entry : entries) bought += entry && entry->isBuyed ? 1 : 0;
    return bought;
}

int32_t BoosterLevels() {
    const BoosterController* b = BoosterController::Instance;
    // Without a booster controller the question speaks of 0 levels instead of failing, as
    // TakesText does for weapons and items.
    if (!b) return 0;
    return b->LvlMoreCoin + b->LvlSwordUpgrade + b->LvlHammerUpgrade + b->LvlSpearUpgrade;
}
}  // namespace

void PrestigeConfirmation::DeclareOffers(OffersOf<PrestigeConfirmation>& offers) {
    offers.Named("PrestigeConfirmation")
        .Operation("AskPrestige", &PrestigeConfirmation::AskPrestige)
        .Operation("AskPrestigeWithDiamond", &PrestigeConfirmation::AskPrestigeWithDiamond)
        .Operation("Confirm", &PrestigeConfirmation::Confirm)
        .Operation("Cancel", &PrestigeConfirmation::Cancel);
}

std::string PrestigeConfirmation::TakesText() {
    int items = 0;
    if (WeaponController::Instance)
        items += CountBought(WeaponController::Instance->AllWeaponUiContainer);
    if (EquipController::Instance)
        items += CountBought(EquipController::Instance->AllEquipUiContainer);
    return "A new start takes\n" + FormattingNum::Get(GameController::curMoney) + " coins, " +
           std::to_string(GameController::curDiamond) + " diamonds,\n" + std::to_string(items) +
           " weapons and items,\nevery kick and coin level,\nenemy level " +
           std::to_string(EnemyController::LvlEnemy) + " and " + std::to_string(BoosterLevels()) +
           (BoosterLevels() == 1 ? " booster level." : " booster levels.");
}

// Needs a published PrestigeController, unlike TakesText, which manages without its weapon and
// equip controllers.
std::string PrestigeConfirmation::GivesText() {
    const PrestigeController& prestige = *PrestigeController::Instance;
    const int32_t levels = prestige.TempPrestigeLvl;
    // The two numbers differ in scope: the levels are those this reset adds, the factor also
    // counts those already banked. With 20 banked and 5 new, it names 5 levels and a factor of
    // 1.25.
    return "It banks " + std::to_string(levels) +
           (levels == 1 ? " prestige level:\n" : " prestige levels:\n") + "every coin x" +
           FloatText(prestige.NextMultiplier()) + " from then on.";
}

void PrestigeConfirmation::AskPrestige() {
    if (PrestigeController::Instance->CanPrestige()) Ask(Way::Free);
}

void PrestigeConfirmation::AskPrestigeWithDiamond() {
    if (PrestigeController::Instance->CanPrestigeWithDiamond()) Ask(Way::WithDiamond);
}

void PrestigeConfirmation::Ask(Way way) {
    way_ = way;
    RefreshTexts();
    ConfirmButton->color = way == Way::Free ? ColorPlain : ColorDiamond;
    engine().tweens().Scale(node(), Vec3::One(), {kOpenSeconds, Ease::OutSine});
    if (Dim) {
        Dim->takesTouches = true;
        engine().tweens().Colour(*Dim, ColorDim, {kOpenSeconds});
    }
}

void PrestigeConfirmation::RefreshTexts() {
    TakesLabel->text = TakesText();
    GivesLabel->text = GivesText();
    const std::string m = FloatText(PrestigeController::Instance->NextMultiplier());
    ConfirmLabel->text = way_ == Way::Free
                             ? "PRESTIGE X" + m
                             : "PRESTIGE FOR " + std::to_string(PrestigeController::kDiamondPrice);
}

void PrestigeConfirmation::OnFrame() {
    if (node().scale.x > 0) RefreshTexts();
}

void PrestigeConfirmation::Confirm() {
    // Starts the closing tween and leaves way_ as it is, so the choice below still sees the way
    // asked for. It goes first because a successful reset asks for a scene reload.
    Cancel();
    if (way_ == Way::Free)
        PrestigeController::Instance->GetPrestige();
    else
        PrestigeController::Instance->GetPrestigeWithDiamond();
}

void PrestigeConfirmation::Cancel() {
    engine().tweens().Scale(node(), {0, 0, 0}, {kCloseSeconds, Ease::OutSine});
    if (Dim) {
        Dim->takesTouches = false;  // the popup behind answers again at once
        engine().tweens().Colour(*Dim, Color::Clear(), {kCloseSeconds});
    }
}

}  // namespace bh
