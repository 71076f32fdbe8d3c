// Time travel: the coins of eight kills at the current enemy level in one go, worked out when
// its popup opens and paid when the video ends.
#pragma once

#include "platform/scene/published.h"
#include "platform/ui/ui.h"

namespace bh {

class TimeTravelController : public ComponentOf<TimeTravelController> {
public:
    static Published<TimeTravelController> Instance;

    Ref<Label> ValueLabel;
    double tempReward = 0;

    static constexpr double TimeForTravel = 8;

    double GetRewardValue() const;
    void RefreshUI();
    void GetRewardAds();
    void GetReward();

    static void DeclareOffers(OffersOf<TimeTravelController>& offers);
    void WriteState(StateWriter& out) const;
};

}  // namespace bh
