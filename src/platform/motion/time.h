// The clock of the frame loop: game time is real time multiplied by the time scale.
#pragma once

#include <cstdint>

namespace bh {

struct FrameTime {
    static constexpr float kFixedDelta = 0.02f;
    static constexpr double kMaxRealDelta = 1.0 / 3.0;

    float gameDelta = 0;       // this frame, game time
    float realDelta = 0;       // this frame, real time (after the clamp)
    float wholeRealDelta = 0;  // this frame, real time as it passed (what a frame rate reads)
    float fixedDelta = kFixedDelta;
    float scale = 1;
    double gameSeconds = 0;  // game seconds since launch
    double realSeconds = 0;  // real seconds since launch, long frames whole
    int64_t frames = 0;      // frames run
    int64_t fixedSteps = 0;
};

}  // namespace bh
