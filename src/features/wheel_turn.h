// What the fortune wheel and the lucky wheel share: eight prize sectors, and a turn of about
// five whole turns toward negative angles that starts and stops smoothly over 4 s.
#pragma once

#include <array>
#include <cmath>

#include "platform/motion/easing.h"

namespace bh::wheel {

// The middle of each sector, in degrees, in prize order.
inline constexpr std::array<float, 8> kSectorAngles{22.5f, 68, 112, 157, 202, 246, 290, 337};
inline constexpr int kSectorCount = static_cast<int>(kSectorAngles.size());
inline constexpr float kTurnSeconds = 4;

// The angle a turn onto a sector in the middle `sector_angle` ends at: five whole turns
// past it.
inline float FinalAngle(float sector_angle) {
    return -(sector_angle + 1800);
}

// Where the wheel rests after a turn to `final_angle`: what is left of it after whole
// turns, with its sign, so a turn onto 22.5 rests at -22.5.
inline float RestAngle(float final_angle) {
    return std::fmod(final_angle, 360.0f);
}

// The wheel's angle `elapsed` seconds into a turn from `start` to `final_angle`.
inline float AngleAt(float start, float final_angle, float elapsed) {
    float eased = Evaluate(Ease::Smootherstep, elapsed / kTurnSeconds);
    return start + (final_angle - start) * eased;
}

// One wheel's turn: where it rests, where the running turn ends and how far it has come.
struct Turn {
    bool _isStarted = false;
    std::array<float, kSectorCount> _sectorsAngles{};
    float _finalAngle = 0;
    float _startAngle = 0;  // the resting angle, where the next turn starts
    float _currentLerpRotationTime = 0;
    // The sector the running or last turn went onto; -1 before the first.
    int sector = -1;

    // A turn from where the wheel rests onto the sector at `sector`.
    void Start(int onto) {
        sector = onto;
        _currentLerpRotationTime = 0;
        _sectorsAngles = kSectorAngles;
        _finalAngle = FinalAngle(_sectorsAngles[size_t(onto)]);
        _isStarted = true;
    }
    // Moves a running turn on by `seconds`; true on its last step, when the wheel has come
    // to rest at its new angle.
    bool Advance(float seconds) {
        _currentLerpRotationTime += seconds;
        if (_currentLerpRotationTime <= kTurnSeconds) return false;
        _currentLerpRotationTime = kTurnSeconds;
        _isStarted = false;
        _startAngle = RestAngle(_finalAngle);
        return true;
    }
    float Angle() const { return AngleAt(_startAngle, _finalAngle, _currentLerpRotationTime); }
    // As Advance, and heard: a tick as each sector's edge passes the pointer, and the prize's
    // chord when the wheel comes to rest.
    bool AdvanceAudibly(float seconds);
};

}  // namespace bh::wheel
