// Double speed: every activation runs the whole game at twice its pace for 60 s of game
// time more; the bar shows what is left, full from 180 s on.
#pragma once

#include "platform/scene/published.h"
#include "platform/ui/ui.h"

namespace bh {

class X2SpeedController : public ComponentOf<X2SpeedController> {
public:
    static constexpr float kSecondsPerActivation = 60;
    static constexpr int32_t kDiamondPrice = 5;
    static Published<X2SpeedController> Instance;

    Ref<Image> FillAmountSpeed;
    float CurrentCountSpeed = 0;
    static constexpr float MaxCountSpeed = 180;
    float SpeedKofX2 = 1;

    void GetSpeedWithDiamonds();
    void GetSpeedWithAds();
    void GetReward();
    void AddSpeed();

    void OnFrame() override;

    static void DeclareOffers(OffersOf<X2SpeedController>& offers);
    void WriteState(StateWriter& out) const;

private:
    bool wasRunning_ = false;  // double speed ran in the last frame
};

}  // namespace bh
