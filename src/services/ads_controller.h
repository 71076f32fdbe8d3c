// The one component that talks to the ad network.
#pragma once

#include "platform/component.h"

namespace bh {

class AdsController : public ComponentOf<AdsController> {
public:
    static constexpr const char* kInterstitialPlacement = "Interstitial";

    static Published<AdsController> Instance;

    // Shows an interstitial if one is ready; otherwise nothing.
    void ShowInterstitial();

    // What scripts, buttons and clip events reach by name.
    static void DeclareOffers(OffersOf<AdsController>& offers);
};

}  // namespace bh
