// The frame every popup shares: a centred panel that starts closed (scale zero), its title
// bar, and the round close button "W/Close" at its top-right corner.
#pragma once

#include <memory>
#include <string>

#include "features/type_window.h"
#include "platform/scene/node.h"
#include "platform/ui/ui.h"

namespace bh {

class Window;

inline constexpr float kPopupWidth = 600;

// The panel of popup `type`, named as the kind, under `canvas`, `height` tall, with its
// Window component (`window`, a plain Window when none) registered under the kind.
Window& BuildPopupFrame(Node& canvas, TypeWindow type, const std::string& title, float height,
                        std::unique_ptr<Window> window = nullptr);

// The picture at the top of a bonus popup, under its title bar.
Image& AddPopupIcon(Node& panel, const Sprite& icon);

}  // namespace bh
