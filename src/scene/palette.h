// The game's colours.
#pragma once

#include "platform/math.h"

namespace bh::palette {

inline constexpr Color kNight = Color::Hex(0x1E2846);
inline constexpr Color kPanel = Color::Hex(0x2C3A66);
inline constexpr Color kPanelEdge = Color::Hex(0x4A5C99);
inline constexpr Color kGold = Color::Hex(0xFFD340);
inline constexpr Color kDiamond = Color::Hex(0x4FD8FF);
inline constexpr Color kHitRed = Color::Hex(0xFF3B3B);
inline constexpr Color kSuccess = Color::Hex(0x4CD964);
inline constexpr Color kDisabled = Color::Hex(0x7A8199);
inline constexpr Color kText = Color::Hex(0xFFFFFF);
inline constexpr Color kMutedText = Color::Hex(0xB8C2E0);

}  // namespace bh::palette
