// The headless device: a clock that moves only with simulated time and jumps on request
// (its local time is UTC),
// and haptics that only count what was asked of them.
#pragma once

#include "platform/locale/clock.h"
#include "platform/services.h"

namespace bh {

class HeadlessClock final : public DeviceClock {
public:
    explicit HeadlessClock(double start_local_seconds) : start_(start_local_seconds) {}
    double LocalNow() const override { return start_ + elapsed_ + jumped_; }
    double UtcNow() const override { return LocalNow(); }
    void SetElapsed(double real_seconds) { elapsed_ = real_seconds; }
    void Jump(double seconds) { jumped_ += seconds; }

private:
    double start_;
    double elapsed_ = 0;
    double jumped_ = 0;
};

class CountingHaptics final : public Haptics {
public:
    void LightTap() override { ++light; }
    void MediumTap() override { ++medium; }
    int light = 0;
    int medium = 0;
};

}  // namespace bh
