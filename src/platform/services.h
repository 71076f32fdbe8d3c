// The device services the game talks to, as small interfaces; the device layer supplies
// local implementations and the headless runner scriptable ones.
#pragma once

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

}  // namespace bh
