#include "common/ads_controller.h"

#include <utility>

#include "common/class_wide_state.h"
#include "platform/scene/engine.h"

namespace bh {

Published<AdsController> AdsController::Instance;

namespace {
const ClassWideFields kClassWide{AdsController::Instance};

// A script asks as the game's features do, but has no reward of its own to give.
void ShowVideoWithoutReward(AdsController& ads, TypeAds type) {
    ads.ShowVideo(type);
}
}  // namespace

void AdsController::DeclareOffers(OffersOf<AdsController>& offers) {
    offers.Named("AdsController")
        .ChoiceOperation("ShowVideo", &ShowVideoWithoutReward)
        .Operation("ShowInterstitial", &AdsController::ShowInterstitial)
        .Operation("VideoRewardEnded", &AdsController::VideoRewardEnded);
}

void AdsController::OnStart() {
    AdsService& ads = engine().ads();
    // The network outlives the scene: after a reload it is started already, and only the
    // new controller takes its reports.
    ads.SetListener(this);
    if (ads.IsInitialized()) return;
    ads.Initialize(store_id, false);
    engine().log().Write("Ads: the ad network is initialised");
}

void AdsController::OnDestroyed() {
    engine().ads().SetListener(nullptr);
}

void AdsController::AdReady(std::string_view) {}

void AdsController::AdShowing(std::string_view) {
    engine().log().Write("Optional actions to take when the end-users triggers an ad.");
}

void AdsController::AdError(std::string_view) {
    engine().log().Write("Log the error.");
}

void AdsController::AdClosed(std::string_view placement, AdResult result) {
    // Only a rewarded video watched to the end pays; an interstitial never does.
    if (result == AdResult::Finished) {
        engine().log().Write("all ok ");
        if (placement == reward_id) VideoRewardEnded();
    }
    engine().log().Write("showResult ");
}

void AdsController::ShowVideo(TypeAds typeAds, BoundCall reward) {
    CurTypeAds = typeAds;
    reward_ = std::move(reward);
    AdsService& ads = engine().ads();
    if (ads.IsReady(reward_id)) ads.Show(reward_id);
}

void AdsController::ShowInterstitial() {
    AdsService& ads = engine().ads();
    if (ads.IsReady(interstitial_id)) ads.Show(interstitial_id);
}

void AdsController::VideoRewardEnded() {
    reward_();
}

}  // namespace bh
