// The frame every popup shares: a centred panel that starts closed (scale zero), its title
// bar, and the round close button "W/Close" at its top-right corner.
#pragma once

#include <string>

#include "platform/node.h"

namespace bh {

class Window;

inline constexpr float kPopupWidth = 600;

// The panel named `name` under `canvas`, `height` tall, with its Window component.
Window& BuildPopupFrame(Node& canvas, const std::string& name, const std::string& title,
                        float height);

}  // namespace bh
