// Keeps a finished mix of floating-point samples under a ceiling: the gain drops at once
// to what the loudest sample of a mix needs and comes back slowly, so a crowd of sounds
// gets quieter instead of harsh.
#pragma once

#include <algorithm>
#include <cmath>

namespace bh {

struct SoundLimiter {
    static constexpr float kCeiling = 0.95f;   // the loudest sample let through
    static constexpr float kRecovery = 0.02f;  // of the way back to full gain, per mix
    float gain = 1;

    void Apply(float* samples, int count) {
        float loudest = 0;
        for (int i = 0; i < count; ++i) loudest = std::max(loudest, std::fabs(samples[i]));
        const float needed = loudest > kCeiling ? kCeiling / loudest : 1;
        const float target = std::min(needed, gain + (1 - gain) * kRecovery);
        // From the last mix's gain to this one's along the mix, so no step is heard; a
        // drop is in place from the first sample.
        const float from = std::min(gain, target);
        for (int i = 0; i < count; ++i) {
            const float g = from + (target - from) * float(i) / float(count);
            samples[i] = std::clamp(samples[i] * g, -kCeiling, kCeiling);
        }
        gain = target;
    }
};

}  // namespace bh
