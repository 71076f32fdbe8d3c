// The device's short vibrations, as the player's vibration switch allows.
#pragma once

namespace bh {

class Engine;

// A light tap, as at a kill.
void LightTap(Engine& engine);
// A firmer tap, as at a change of scenery.
void MediumTap(Engine& engine);

}  // namespace bh
