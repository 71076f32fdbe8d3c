// The device services the game talks to, as small interfaces; the device layer supplies
// local implementations and the headless runner scriptable ones.
#pragma once

#include <string_view>

namespace bh {

// Short vibrations.
class Haptics {
public:
    virtual ~Haptics() = default;
    // A light tap, as on a hit landing.
    virtual void LightImpact() = 0;
    // A firmer tap, as on a change of scenery.
    virtual void MediumImpact() = 0;
};

// A device without a vibration motor.
class NoHaptics final : public Haptics {
public:
    void LightImpact() override {}
    void MediumImpact() override {}
};

// The advertising network: named placements that become ready and show full screen.
class AdsService {
public:
    virtual ~AdsService() = default;
    // Whether the placement has an advertisement ready to show.
    virtual bool IsReady(std::string_view placement) const = 0;
    // Shows the placement's advertisement full screen.
    virtual void Show(std::string_view placement) = 0;
};

// A device without an ad network: nothing is ever ready.
class NoAds final : public AdsService {
public:
    bool IsReady(std::string_view) const override { return false; }
    void Show(std::string_view) override {}
};

}  // namespace bh
