// The levels of the four boosters: more coins, and one damage booster per weapon kind, which
// a weapon's damage multiplies by.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/published.h"

namespace bh {

class BoosterController : public ComponentOf<BoosterController> {
public:
    static Published<BoosterController> Instance;

    int32_t LvlMoreCoin = 0;
    int32_t LvlSwordUpgrade = 0;
    int32_t LvlHammerUpgrade = 0;
    int32_t LvlSpearUpgrade = 0;

    void LoadPrefs();
    // Writes the four levels without saving: a purchase does so before its own save, so that
    // the level it bought is kept with the coins it took.
    void WriteLevels();
    void SavePrefs();

    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    static void DeclareOffers(OffersOf<BoosterController>& offers);
    void WriteState(StateWriter& out) const;
};

}  // namespace bh
