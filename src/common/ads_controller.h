// The one component that talks to the ad network. It remembers what a rewarded video was
// asked for and the reward that goes with it, and when the network reports one watched to
// the end it pays that reward. It knows none of the features that ask: each declares the
// reward of its own kind of video, and a button may bring its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/bound_call.h"
#include "platform/scene/component.h"
#include "platform/scene/offers.h"
#include "platform/services.h"

namespace bh {

// What a rewarded video was asked for.
enum class TypeAds : int32_t { Prestige = 0, x2Speed = 1, TimeTravel = 2, FreeSpin = 3 };

inline constexpr std::array<std::string_view, 4> kTypeAdsNames = {"Prestige", "x2Speed",
                                                                  "TimeTravel", "FreeSpin"};
inline ChoiceNames ChoicesOf(TypeAds) {
    return {"TypeAds", kTypeAdsNames};
}

// Declares, once for the whole program, what a video of one kind pays when it is asked for
// by its kind alone (a script's request), in the .cpp of the feature that pays it:
//     const AdRewardDeclaration kAdReward{
//         TypeAds::x2Speed, &PublishedReward<X2SpeedController, &X2SpeedController::GetReward>};
// `reward` gives the operation that pays it now, or nothing while the feature is absent.
class AdRewardDeclaration {
public:
    AdRewardDeclaration(TypeAds type, BoundCall (*reward)());
};

// The operation `Pay` of the class's published component, or nothing while there is none.
template <class T, void (T::*Pay)()>
BoundCall PublishedReward() {
    T* payer = T::Instance;
    return payer ? BoundCall(*payer, Pay) : BoundCall{};
}

class AdsController : public ComponentOf<AdsController>, public AdsListener {
public:
    static Published<AdsController> Instance;

    TypeAds CurTypeAds = TypeAds::Prestige;
    std::string store_id = BRUKHOLD_ADS_GAME_ID;  // a setting of the build
    std::string reward_id = "rewardedVideo";
    std::string interstitial_id = "Interstitial";

    // Asks for a rewarded video for `typeAds` that pays `reward` when watched to the end,
    // or, without one, the reward declared for the kind; shows it if one is ready, else
    // nothing. Either way the purpose and its reward are the ones a finished video pays
    // from now on.
    void ShowVideo(TypeAds typeAds, BoundCall reward = {});
    // Shows an interstitial if one is ready; otherwise nothing.
    void ShowInterstitial();
    // Whether the prestige popup may offer its video: never.
    bool CanShowVideo() const { return false; }
    bool CanShowInterstitial() const { return false; }
    // Pays the reward of the last video asked for.
    void VideoRewardEnded();

    void OnStart() override;
    void OnDestroyed() override;

    // The network's reports.
    void AdReady(std::string_view placement) override;
    void AdShowing(std::string_view placement) override;
    void AdError(std::string_view message) override;
    void AdClosed(std::string_view placement, AdResult result) override;

    // What scripts, buttons and clip events reach by name.
    static void DeclareOffers(OffersOf<AdsController>& offers);

private:
    BoundCall reward_;
};

}  // namespace bh
