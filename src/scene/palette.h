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
// On the lighter panel edge of the shop's rows the muted text and the green take lighter
// tones, and a close button a deeper red, so that each reads at 4.5:1 or better.
inline constexpr Color kMutedTextOnEdge = Color::Hex(0xDDE3F3);
inline constexpr Color kSuccessOnEdge = Color::Hex(0xA6F5B6);
inline constexpr Color kCloseRed = Color::Hex(0xD42A2A);

// Text reads well at this contrast ratio to what is behind it, or more.
inline constexpr float kReadableContrast = 4.5f;
// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black and white).
float Contrast(Color a, Color b);
// The text colour for a face: white where it reads, night navy on light faces.
Color TextOn(Color face);

}  // namespace bh::palette
