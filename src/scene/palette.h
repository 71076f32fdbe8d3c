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
// The face of a button that can act: deep enough for white captions to read on it at 4.5:1
// or better.
inline constexpr Color kSuccess = Color::Hex(0x16803C);
inline constexpr Color kDisabled = Color::Hex(0x7A8199);
inline constexpr Color kText = Color::Hex(0xFFFFFF);
inline constexpr Color kMutedText = Color::Hex(0xB8C2E0);
// A gain written in green, on the shop's rows.
inline constexpr Color kGainText = Color::Hex(0x4CD964);
// Faces and plates that keep the texts on them readable at 4.5:1 or better: the shop's rows
// (muted and green texts), the selected shop tab and the close buttons (white).
inline constexpr Color kRow = Color::Hex(0x36457D);
inline constexpr Color kSelectedTab = Color::Hex(0xA65E00);
inline constexpr Color kCloseRed = Color::Hex(0xD42A2A);

// Text reads well at this contrast ratio to what is behind it, or more.
inline constexpr float kReadableContrast = 4.5f;
// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black and white).
float Contrast(Color a, Color b);
// The text colour for a face: white, or night navy on light faces, where it reads better.
Color TextOn(Color face);

}  // namespace bh::palette
