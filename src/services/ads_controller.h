// The one component that talks to the ad network.
#pragma once

#include "platform/component.h"

namespace bh {

class AdsController : public ComponentOf<AdsController> {
public:
    static constexpr const char* kInterstitialPlacement = "Interstitial";

    static AdsController* Instance;
    static void ResetStatics() { Instance = nullptr; }

    // Shows an interstitial if one is ready; otherwise nothing.
    void ShowInterstitial();

    void OnCreate() override { Instance = this; }
    void OnDestroyed() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace bh
