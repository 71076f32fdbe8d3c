// Inside the weapon rig: the channels of its animator and where the weapon rests.
#pragma once

namespace bh {

enum WeaponChannel : int { kSwing, kThrust, kTrail, kWeaponChannelCount };
// The resting turn of the weapon from the forearm's line, degrees: leaning towards the enemy.
inline constexpr float kRestSwing = 20;

}  // namespace bh
