// What the display's round buttons say of their popups without opening them: a badge on the
// fortune wheel's while a free spin waits, one on the prestige's while levels are ready to
// bank, and under the prestige's button the multiplier every coin earns since the last
// prestige.
#pragma once

#include "platform/ui/ui.h"

namespace bh {

class BonusBadges : public ComponentOf<BonusBadges> {
public:
    Ref<Node> WheelBadge;
    Ref<Node> PrestigeBadge;
    Ref<Label> PrestigeMultiplier;

    // The multiplier as it reads under the button: "x1.05"; none before the first prestige.
    static std::string MultiplierText(int32_t prestige_level);

    // After the frame's spins and credits, so that a badge never lags a change.
    void OnAfterFrame() override;

    static void DeclareOffers(OffersOf<BonusBadges>& offers);
};

}  // namespace bh
