// Prestige: while the player plays, a temporary level grows every three minutes of game
// time; a reset banks it, erases the rest of the saved game and starts the scene over. The
// banked level raises every coin credit by one per cent per level.
#pragma once

#include <cstdint>

#include "platform/math.h"
#include "platform/motion/routine.h"
#include "platform/scene/event.h"
#include "platform/scene/published.h"
#include "platform/ui/ui.h"

namespace bh {

class PrestigeController : public ComponentOf<PrestigeController> {
public:
    static Published<PrestigeController> Instance;
    static constexpr int32_t kDiamondsNeeded = 10;
    static constexpr int32_t kDiamondPrice = 5;
    // Far past any player's reach (a level every three minutes for over fifty years), low
    // enough that the sum of both levels never leaves the 32-bit range.
    static constexpr int32_t kHighestLevel = 10'000'000;

    int32_t PrestigeLvl = 0;
    int32_t TempPrestigeLvl = 0;
    float PrestigeTime = 0;
    static constexpr float PrestigeTimeMax = 180;
    Ref<Label> MainInfoLabel;
    Ref<Label> ButtonLabel;

    // The popup's buttons, grey while they cannot act.
    Ref<Image> ResetButton;
    Ref<Image> DiamondButton;
    Ref<Image> VideoButton;
    Color ColorResetBt, ColorDiamondBt, ColorVideoBt, ColorBtDisable;

    // The multiplier the player will have after the next reset.
    float NextMultiplier() const;
    // A reset that would bank no level would only throw the game away: it is refused.
    bool CanPrestige() const { return TempPrestigeLvl > 0; }
    bool CanPrestigeWithDiamond() const;

    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();
    void RefreshUI();
    void GetPrestige();
    void GetPrestigeWithDiamond();
    void GetPrestigeWithAds();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override { refresh_.Reset(); }

    // What scripts, buttons and clip events reach by name, and the class's part of the
    // headless state.
    static void DeclareOffers(OffersOf<PrestigeController>& offers);
    void WriteState(StateWriter& out) const;

private:
    Routine UpdateTempPrestigeLvl();
    void RefreshButtons();
    Subscription refresh_;
};

}  // namespace bh
