#include "core/vibration.h"

#include "core/player_switches.h"
#include "platform/scene/engine.h"

namespace bh {

void LightTap(Engine& engine) {
    if (engine.settings().Get(kVibrationSwitch)) engine.haptics().LightTap();
}

void MediumTap(Engine& engine) {
    if (engine.settings().Get(kVibrationSwitch)) engine.haptics().MediumTap();
}

}  // namespace bh
