#include "features/bonus_badges.h"

#include "features/fortune_wheel_controller.h"
#include "features/prestige_controller.h"
#include "platform/locale/float_text.h"
#include "platform/scene/node.h"

namespace bh {

void BonusBadges::DeclareOffers(OffersOf<BonusBadges>& offers) {
    offers.Named("BonusBadges");
}

std::string BonusBadges::MultiplierText(int32_t prestige_level) {
    if (prestige_level <= 0) return {};
    return "x" + FloatText(float(prestige_level) / 100 + 1);
}

void BonusBadges::OnAfterFrame() {
    const FortuneWheelController* wheel = FortuneWheelController::Instance;
    if (WheelBadge) WheelBadge->SetActiveFlag(wheel && wheel->CountFreeSpin > 0);
    const PrestigeController* prestige = PrestigeController::Instance;
    if (PrestigeBadge) PrestigeBadge->SetActiveFlag(prestige && prestige->CanPrestige());
    if (PrestigeMultiplier) {
        const std::string text = MultiplierText(prestige ? prestige->PrestigeLvl : 0);
        if (PrestigeMultiplier->text != text) PrestigeMultiplier->text = text;
    }
}

}  // namespace bh
