// The end of a window shown through Wayland that reaches the game by no event: the
// compositor gone. SDL goes on drawing into the broken connection, so the game looks for
// it every frame and quits, saving, as on closing its window.
#pragma once

struct SDL_Window;
struct wl_display;

namespace bh {

class WaylandConnection {
public:
    // Watches `window`'s connection when it is shown through Wayland; otherwise never lost.
    explicit WaylandConnection(SDL_Window* window);
    // Whether the connection to the compositor has failed.
    bool lost() const;

private:
    wl_display* display_ = nullptr;
    int (*getError_)(wl_display*) = nullptr;
};

}  // namespace bh
