// What SDL and the graphics driver are told before a window's renderer is made, once SDL's
// video runs: the game's window and the bench's empty window alike, so that the floor pays
// what the game does.
#pragma once

namespace bh {

// For a window of `width` x `height` pixels.
void SetRendererHints(int width, int height);

}  // namespace bh
