/*
 * Shows ads through the engine's ad service and hands out the reward of a finished video.
 * ShowVideo stores which offer the video is for, and VideoRewardEnded reads that value to pick the
 * feature to pay out, so the first must run before the second.
 */
#include "services/ads_controller.h"

#include "core/class_wide_state.h"
#include "features/fortune_wheel_controller.h"
#include "features/time_travel_controller.h"
#include "features/x2_speed_controller.h"
#include "platform/engine.h"

namespace bh {

Published<AdsController> AdsController::Instance;

namespace {
const ClassWideFields kClassWide{AdsController::Instance};
}  // namespace

void AdsController::DeclareOffers(OffersOf<AdsController>& offers) {
    offers.Named("AdsController")
        .ChoiceOperation("ShowVideo", &AdsController::ShowVideo)
        .Operation("ShowInterstitial", &AdsController::ShowInterstitial)
        .Operation("VideoRewardEnded", &AdsController::VideoRewardEnded);
}

void AdsController::ShowVideo(TypeAds _TypeAds) {
    // Stored before the ad is shown, because the reward call carries no offer of its own. With
    // FreeSpin stored, the end of the video turns the wheel.
    CurTypeAds = _TypeAds;
    AdsService& ads = engine().ads();
    // An ad that isn't ready is simply skipped, with no retry.
    if (ads.IsReady(reward_id)) ads.Show(reward_id);
}

void AdsController::ShowInterstitial() {
    AdsService& ads = engine().ads();
    if (ads.IsReady(interstitial_id)) ads.Show(interstitial_id);
}

void AdsController::VideoRewardEnded() {
    switch (CurTypeAds) {
        case TypeAds::Prestige:
            break;
        case TypeAds::x2Speed:
            if (X2SpeedController::Instance) X2SpeedController::Instance->GetReward();
            break;
        case TypeAds::TimeTravel:
            if (TimeTravelController::Instance) TimeTravelController::Instance->GetReward();
            break;
        case TypeAds::FreeSpin:
            if (FortuneWheelController::Instance) FortuneWheelController::Instance->TurnWheel();
            break;
    }
}

}  // namespace bh
