#include "common/ads_controller.h"

#include <utility>

#include "common/class_wide_state.h"
#include "common/statistics.h"
#include "platform/scene/engine.h"

namespace bh {

Published<AdsController> AdsController::Instance;

namespace {
const ClassWideFields kClassWide{AdsController::Instance};

// Filled while the program starts, before anything reads it.
std::array<BoundCall (*)(), kTypeAdsNames.size()>& DeclaredRewards() {
    static std::array<BoundCall (*)(), kTypeAdsNames.size()> rewards{};
    return rewards;
}

BoundCall DeclaredReward(TypeAds type) {
    const auto kind = static_cast<size_t>(type);
    BoundCall (*reward)() = kind < DeclaredRewards().size() ? DeclaredRewards()[kind] : nullptr;
    return reward ? reward() : BoundCall{};
}

// A script asks by kind alone, and is paid what the kind declares.
void ShowVideoOfKind(AdsController& ads, TypeAds type) {
    ads.ShowVideo(type);
}
}  // namespace

AdRewardDeclaration::AdRewardDeclaration(TypeAds type, BoundCall (*reward)()) {
    DeclaredRewards().at(static_cast<size_t>(type)) = reward;
}

void AdsController::DeclareOffers(OffersOf<AdsController>& offers) {
    offers.Named("AdsController")
        .ChoiceOperation("ShowVideo", &ShowVideoOfKind)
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
    engine().log().Debug("Ads: the ad network is initialised");
}

void AdsController::OnDestroyed() {
    engine().ads().SetListener(nullptr);
}

void AdsController::AdReady(std::string_view) {}

void AdsController::AdShowing(std::string_view) {
    engine().log().Debug("Optional actions to take when the end-users triggers an ad.");
}

void AdsController::AdError(std::string_view) {
    engine().log().Debug("Log the error.");
}

void AdsController::AdClosed(std::string_view placement, AdResult result) {
    // Only a rewarded video watched to the end pays; an interstitial never does.
    if (result == AdResult::Finished) {
        engine().log().Debug("all ok ");
        Statistics::Count(Statistics::Stat::AdsWatched);
        if (placement == reward_id) VideoRewardEnded();
    }
    engine().log().Debug("showResult ");
}

void AdsController::ShowVideo(TypeAds typeAds, BoundCall reward) {
    CurTypeAds = typeAds;
    reward_ = reward ? std::move(reward) : DeclaredReward(typeAds);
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
