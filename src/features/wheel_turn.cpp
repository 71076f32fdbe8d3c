#include "features/wheel_turn.h"

#include "core/sound_controller.h"

namespace bh::wheel {

namespace {
// The sectors' edges lie at whole multiples of this angle.
constexpr float kSectorWidth = 360.0f / kSectorCount;
}  // namespace

bool Turn::AdvanceAudibly(float seconds) {
    const float before = Angle();
    const bool ended = Advance(seconds);
    if (std::floor(before / kSectorWidth) != std::floor(Angle() / kSectorWidth))
        SoundController::Request(SoundController::SoundType::WheelTick);
    if (ended) SoundController::Request(SoundController::SoundType::WheelPrize);
    return ended;
}

}  // namespace bh::wheel
