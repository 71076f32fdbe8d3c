// Offline earnings: a time stamp whenever the player leaves, and on the way back what the
// fighter would have earned meanwhile, up to an hour. A counted absence opens its popup,
// whose collect button pays the amount once.
#pragma once

#include <string>

#include "platform/math.h"
#include "platform/published.h"
#include "platform/ui.h"

namespace bh {

class OfflineEarn : public ComponentOf<OfflineEarn> {
public:
    static Published<OfflineEarn> Instance;
    static constexpr const char* kStampKey = "TimeWhenGameClose";
    static constexpr const char* kMaximumTimeKey = "MaximumTimeOffline";
    // What a counted absence earned and the player has not collected yet, and how long
    // that absence counted for: kept so that a restart neither loses nor repeats it.
    static constexpr const char* kUnpaidKey = "OfflineUnpaid";
    static constexpr const char* kUnpaidTimeKey = "OfflineUnpaidTime";
    // An absence counts only past five minutes.
    static constexpr float kShortestAbsence = 300;

    Ref<Label> OfflineTimeLabel;
    Ref<Label> MaximunOfflineTimeLabel;
    Ref<Label> OfflineEarnedLabel;
    float MaximumTime = 3600;
    double Reward = 0;
    // What Collect pays: the counted absences not collected yet.
    double Unpaid = 0;

    // The collect button, grey while there is nothing to collect.
    Ref<Image> CollectButton;
    Color ColorCollectBt, ColorBtDisable;

    void LoadPrefs();
    void SavePrefs();
    void CheckOfflineEarn();
    double HowMuchReward(float _time) const;
    // Pays what is uncollected and closes the popup.
    void Collect();

    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    // What scripts, buttons and clip events reach by name, and the class's part of the
    // headless state.
    static void DeclareOffers(OffersOf<OfflineEarn>& offers);
    void WriteState(StateWriter& out) const;

private:
    void ShowAbsence(float time);
    void RefreshCollectButton();
};

}  // namespace bh
