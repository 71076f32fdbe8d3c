// The icons of the bonus popups and of their buttons on the fight screen's menu bar, each
// painted in a design square of 100 units and tinted by the image's colour.
#pragma once

#include "platform/ui/ui.h"

namespace bh {

const Sprite& FortuneWheelIcon();  // a small wheel: the menu button, spins won
const Sprite& SpeedIcon();         // "x2" with speed lines: double speed
const Sprite& TimeTravelIcon();    // an hourglass with a clock arrow
const Sprite& PrestigeIcon();      // a star on a laurel: prestige
const Sprite& OfflineIcon();       // a moon with a coin: offline earnings
const Sprite& VideoIcon();         // a play triangle in a screen: "watch a video"

}  // namespace bh
