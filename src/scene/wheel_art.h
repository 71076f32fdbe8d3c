// The fortune wheel's drawing: eight sectors of 45 degrees, clockwise from the wheel's top,
// each with the icon and amount of its prize; the fixed pointer over the top; the small
// lucky wheel at the hub.
#pragma once

#include <array>

#include "features/window_get_reward.h"
#include "platform/ui/ui.h"

namespace bh {

struct WheelPrizeArt {
    TypeReward kind;
    double amount;  // 0 for the time-travel payout, whose amount follows the enemy level
    const char* caption;
};
inline constexpr int kWheelSectors = 8;
inline constexpr float kWheelSectorDegrees = 45;

// The prize drawn on each sector, the first from the top clockwise to 45 degrees.
const std::array<WheelPrizeArt, kWheelSectors>& WheelPrizes();
// The sector of the drawing at `degrees` clockwise from the wheel's top.
int WheelSectorAt(float degrees);
// The middle of sector `sector`, in degrees clockwise from the wheel's top.
float WheelSectorMiddle(int sector);

const Sprite& WheelDiscSprite();     // the sectors and the studded rim, no prizes
const Sprite& WheelPointerSprite();  // a pointer aiming down
const Sprite& WheelHubSprite();      // the lucky wheel: a small studded wheel
const Sprite& PrizeIcon(TypeReward kind);

}  // namespace bh
