// Where the window opens: the largest portrait size of the game's frame that fits the screen
// it opens on, or the place the player left it at while that is still on a screen.
#pragma once

#include <optional>
#include <vector>

#include "device/store/window_place.h"

namespace bh {

// Room kept on the screen for the frame a desktop draws around a window, its title bar
// above all, which the window's own size leaves out.
inline constexpr int kWindowFrameAllowance = 40;

// The opening place on a screen whose usable area (the desktop less its panels) is
// `usable` and whose density is `dpi`: the largest 9:16 size that fits with its frame,
// centred, and no larger than 540 x 960 unless the screen is a dense one (150 % of 96 dots
// an inch and over), whose density scales that up.
WindowPlace OpeningPlace(const WindowPlace& usable, float dpi);

// `remembered` when it lies whole, with room for its title bar above, within one of the
// screens' usable areas; nothing when no screen shows it whole any more.
std::optional<WindowPlace> StillOnAScreen(const WindowPlace& remembered,
                                          const std::vector<WindowPlace>& usable);

}  // namespace bh
