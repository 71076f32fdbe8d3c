// A kick upgrade entry of the shop: buying it opens its kick for the automatic attack, and
// every paid press raises its level and the damage per hit. Entries unlock one after the
// other as the entry before reaches a level that grows with the square of the position.
#pragma once

#include "core/formatting_num.h"
#include "platform/last_inputs.h"
#include "platform/store/kept_int.h"
#include "shop/container.h"
#include "shop/press_preview.h"

namespace bh {

class UpgradeContainer : public ComponentOf<UpgradeContainer, Container> {
public:
    static constexpr int kAdsEveryUpgradesFrom = 8;

    Ref<Label> dmg_label;
    Ref<Label> next_dmg_label;
    Ref<Label> lvl_label;
    Ref<Label> LockLabel;

    // The kick damage D(id, n) and price P(id, lvl), in single precision.
    static float Damage(int id, int n);
    static float Price(int id, int lvl);
    // The highest level entry `id` can reach: the last one whose price before it is finite.
    static int HighestLevel(int id);
    // The level entry k - 1 must reach to unlock entry k.
    static int RequiredLevel(int k) { return (k + 1) * (k + 1); }

    double GetCost() const { return Figures().cost; }
    double GetDmg(bool _isNext) const { return _isNext ? Figures().nextDmg : Figures().dmg; }
    bool IsLocked() const;
    // Whether a press would buy a level now.
    bool CanBuyNow() const;
    int countAdsUpgrade() const { return CountAdsUpgrade; }

    void MyStart() override;
    void RefreshUI() override;
    void Upgrade();
    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();

    void OnStart() override;

    // What scripts, buttons and clip events reach by name, and its element of the headless
    // state's kick list.
    static void DeclareOffers(OffersOf<UpgradeContainer>& offers);
    void WriteState(StateWriter& out) const;

private:
    // One level, as one press at the switch's one buys it; false when the coins fall short.
    bool BuyLevel();
    // The kick entry made just before this one; null for the first.
    const Container* Previous() const;
    // The price and damages of the current level, worked out once a level.
    struct LevelFigures {
        double cost = 0, dmg = 0, nextDmg = 0;
    };
    const LevelFigures& Figures() const;
    // What a press buys now: one level at the switch's one, else what the switch makes of
    // the coins.
    PressPreview::Buys PressBuys();
    // The texts that follow the level and what a press buys, made when those change.
    void ShowLevel(const PressPreview::Buys& buys);

    // Names the two keys it keeps after the current id.
    void NameKeys();

    int CountAdsUpgrade = 0;
    LastInputs<int> keysOf_;
    KeptInt lvlKept_, boughtKept_;
    mutable LastInputs<int, int> figuresOf_;
    mutable LevelFigures figures_;
    PressPreview preview_;
    LastInputs<int, int, int32_t, bool, Notation, int, PressPreview::Buys> shown_;
};

}  // namespace bh
