#include "device/window/window_frame.h"

#include "device/window/sdl_painter.h"
#include "device/window/sdl_window.h"

namespace bh {

void BeginWindowFrame(const SdlWindow& window, SdlPainter& painter) {
    painter.SetScreenKeepsLastFrame(window.keepsLastFrame());
    if (!window.showsLastFrame()) painter.ForgetScreen();
    painter.BeginFrame();
}

}  // namespace bh
