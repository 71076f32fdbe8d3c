#include "services/ads_controller.h"

#include "platform/engine.h"

namespace bh {

AdsController* AdsController::Instance = nullptr;

void AdsController::ShowInterstitial() {
    AdsService& ads = engine().ads();
    if (ads.IsReady(kInterstitialPlacement)) ads.Show(kInterstitialPlacement);
}

}  // namespace bh
