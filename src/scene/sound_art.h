// The game's sounds, made by code as its art is: short effects and a quiet looping track
// for each surroundings. Each is made once per process, when the device readies it.
#pragma once

#include <vector>

#include "platform/sound/audio.h"

namespace bh {

using SoundList = std::vector<const Sound*>;

SoundList KickHitSounds();
SoundList PunchHitSounds();
const Sound& WeaponStrikeSound();
SoundList HumanDeathSounds();
SoundList CreatureDeathSounds();
SoundList CoinChimeSounds();
const Sound& DiamondSound();
const Sound& UpgradeSound();
const Sound& BuySound();
const Sound& ClickSound();
const Sound& EquipSound();
const Sound& PopupOpenSound();
const Sound& PopupCloseSound();
const Sound& WheelTickSound();
const Sound& WheelPrizeSound();
const Sound& SpeedStartSound();
const Sound& SpeedEndSound();
const Sound& PrestigeSound();
// One track per surroundings, in their order: dojo, bamboo forest, snowy pass, volcano.
SoundList MusicTracks();

}  // namespace bh
