// A sprite of the game's art as a picture of its own, such as the icon the window and the
// desktop show: square, transparent around the sprite, with smooth edges.
#pragma once

#include "device/window/sdl_handles.h"
#include "platform/ui/ui.h"

namespace bh {

// `sprite` painted into a `size` × `size` RGBA32 surface; null when SDL cannot make one.
SdlSurfaceHandle PaintSpriteImage(const Sprite& sprite, int size);

}  // namespace bh
