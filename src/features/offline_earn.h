// Offline earnings: on the way back, what the fighter would have earned while no frame of
// the game ran, up to an hour an absence. The stamp kept with every save is the moment the
// game was last seen running, so an absence is measured from there. The stretches of the
// clock absences were paid for are kept too: a clock set back never earns the same hour
// twice, and a clock once set far ahead costs no more than the hour it paid. A counted
// absence opens its popup, whose collect button pays the amount once.
#pragma once

#include <string>

#include "features/paid_absences.h"
#include "platform/last_inputs.h"
#include "platform/math.h"
#include "platform/scene/published.h"
#include "platform/ui/ui.h"

namespace bh {

class OfflineEarn : public ComponentOf<OfflineEarn> {
public:
    static Published<OfflineEarn> Instance;
    static constexpr const char* kStampKey = "TimeWhenGameClose";
    static constexpr const char* kMaximumTimeKey = "MaximumTimeOffline";
    // What the counted absences earned and the player has not collected yet, and how long
    // they counted for in all: kept so that a restart neither loses nor repeats them.
    static constexpr const char* kUnpaidKey = "OfflineUnpaid";
    static constexpr const char* kUnpaidTimeKey = "OfflineUnpaidTime";
    // The stretches of the clock absences were paid for (PaidAbsences::Text).
    static constexpr const char* kPaidKey = "OfflinePaidStretches";
    // An absence counts only past five minutes.
    static constexpr float kShortestAbsence = 300;

    Ref<Label> OfflineTimeLabel;
    Ref<Label> MaximunOfflineTimeLabel;
    Ref<Label> OfflineEarnedLabel;
    float MaximumTime = 3600;
    double Reward = 0;
    // What Collect pays: the counted absences not collected yet, and the time they cover.
    double Unpaid = 0;
    float UnpaidTime = 0;

    // The collect button, grey while there is nothing to collect.
    Ref<Image> CollectButton;
    Color ColorCollectBt, ColorBtDisable;

    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();
    void CheckOfflineEarn();
    double HowMuchReward(float _time) const;
    // Pays what is uncollected and closes the popup.
    void Collect();

    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    // What scripts, buttons and clip events reach by name, and the class's part of the
    // headless state.
    static void DeclareOffers(OffersOf<OfflineEarn>& offers);
    void WriteState(StateWriter& out) const;

private:
    void ShowAbsence();
    void RefreshCollectButton();

    // The moment (UTC seconds) the game was last seen running, from the stamp and the
    // frames since; 0 before the first.
    double latestSeen_ = 0;
    PaidAbsences paid_;
    bool paused_ = false;
    // The stamp's and the unpaid coins' texts, made again only when their numbers change:
    // every save writes them.
    LastInputs<double> stampOf_, unpaidOf_;
    std::string stampText_, unpaidText_, paidText_;
};

}  // namespace bh
