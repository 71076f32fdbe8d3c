// The clock of the frame loop: game time is real time multiplied by the time scale.
#pragma once

#include <cstdint>

namespace bh {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    float deltaTime = 0;          // this frame, game time
    float unscaledDeltaTime = 0;  // this frame, real time (after the clamp)
    float fixedDeltaTime = kFixedDeltaTime;
    float timeScale = 1;
    double time = 0;          // game seconds since launch
    double realTime = 0;      // real seconds since launch
    int64_t frameCount = 0;   // frames run
    int64_t fixedStepCount = 0;
};

}  // namespace bh
