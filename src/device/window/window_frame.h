// A frame begun on the window's painter: over the last one presented, drawn again only where
// it changed, where the window's screen still holds that frame; whole otherwise.
#pragma once

namespace bh {

class SdlPainter;
class SdlWindow;

void BeginWindowFrame(const SdlWindow& window, SdlPainter& painter);

}  // namespace bh
