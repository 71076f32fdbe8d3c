// The levels of the four boosters: more coins, and one damage booster per weapon kind, which
// a weapon's damage multiplies by.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/published.h"

namespace bh {

class BoosterController : public ComponentOf<BoosterController> {
public:
    static Published<BoosterController> Instance;

    int32_t LvlMoreCoin = 0;
    int32_t LvlSwordUpgrade = 0;
    int32_t LvlHammerUpgrade = 0;
    int32_t LvlSpearUpgrade = 0;

    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();

    void OnCreate() override;
    void OnStart() override;

    static void DeclareOffers(OffersOf<BoosterController>& offers);
    void WriteState(StateWriter& out) const;
};

}  // namespace bh
