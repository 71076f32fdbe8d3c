#include "services/ads_controller.h"

#include "core/class_wide_state.h"
#include "platform/engine.h"

namespace bh {

Published<AdsController> AdsController::Instance;

namespace {
const ClassWideFields kClassWide{AdsController::Instance};
}  // namespace

void AdsController::DeclareOffers(OffersOf<AdsController>& offers) {
    offers.Named("AdsController").Operation("ShowInterstitial", &AdsController::ShowInterstitial);
}

void AdsController::ShowInterstitial() {
    AdsService& ads = engine().ads();
    if (ads.IsReady(kInterstitialPlacement)) ads.Show(kInterstitialPlacement);
}

}  // namespace bh
