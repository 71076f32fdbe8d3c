// The switches the player keeps across every reset of the game, with their values before
// the player chooses. A new switch or choice is one more line here.
#pragma once

#include "core/formatting_num.h"
#include "platform/store/player_settings.h"

namespace bh {

inline constexpr PlayerSwitch kSoundSwitch{"sound", true};
inline constexpr PlayerSwitch kMusicSwitch{"music", true};
inline constexpr PlayerSwitch kVibrationSwitch{"vibration", true};
// Whether the player has followed the hint to the shop, which shows only once.
inline constexpr PlayerSwitch kShopHintSeen{"shopHintSeen", false};
// How amounts read: in the game's short form until the player picks powers of ten.
inline constexpr PlayerChoice kNotationChoice{"notation", kNotationNames, int(Notation::Short)};

}  // namespace bh
