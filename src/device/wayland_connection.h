// The end of a window shown through Wayland that reaches the game only as a quit: the
// compositor gone. SDL then asks the game to quit, which saves; this tells that quit from
// the player's own.
#pragma once

struct SDL_Window;

namespace bh {

// Whether `window` is shown through Wayland and its connection to the compositor has failed.
bool WaylandConnectionLost(SDL_Window* window);

}  // namespace bh
