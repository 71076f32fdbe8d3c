// The coin button of the fight screen: every tap pays a small amount that doubles with each
// level of this production line, and its upgrade button buys the next level for a price
// that doubles as well, so a level always costs 250 taps of its own yield.
#pragma once

#include <cstdint>

#include "core/formatting_num.h"
#include "platform/last_inputs.h"
#include "platform/scene/event.h"
#include "platform/scene/published.h"
#include "platform/ui/ui.h"

namespace bh {

class GetMoney : public ComponentOf<GetMoney> {
public:
    static Published<GetMoney> Instance;

    // The button's scene object punches on every tap; the coin icons start from it.
    Ref<Image> coinButton;
    Ref<Label> costUpgradeLabel;
    // The upgrade button's face: grey while the next level's price cannot be paid.
    Ref<Image> upgradeButton;
    Color upgradeActiveColor, upgradeNonActiveColor;
    Ref<Label> HowMuchLabel;
    int32_t Lvl = 0;
    // A production rate that only the offline earnings read.
    double coinProduction = 10;

    // The price of the level after `lvl` and the coins one tap pays at `lvl`, in single
    // precision; from level 120 on the price is past the float range, so no upgrade is left.
    static float Price(int32_t lvl);
    static float Yield(int32_t lvl);
    // The highest level a player can reach: the one bought with the last finite price.
    static int32_t HighestLevel();

    double GetPriceUpgrade() const { return static_cast<double>(Price(Lvl)); }
    double HowMuchGet() const { return static_cast<double>(Yield(Lvl)); }
    // What a tap pays: the yield with the bonuses on earned coins.
    double TapPays() const;

    void ClickGetMoney();
    void Upgrade();
    void UpdateUI();
    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();

    void OnStart() override;
    void OnDestroyed() override { refresh_.Reset(); }

    // What scripts, buttons and clip events reach by name, and the class's part of the
    // headless state.
    static void DeclareOffers(OffersOf<GetMoney>& offers);
    void WriteState(StateWriter& out) const;

private:
    void SettleButton();
    Subscription refresh_;
    LastInputs<double, Notation> priceShown_, paysShown_;
};

}  // namespace bh
