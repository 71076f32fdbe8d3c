// The ends of the window that reach the game only through its X display connection: the
// window destroyed under the game (by the window manager, say) and the connection itself
// lost (the display server gone, the client killed). Without these, Xlib ends the process
// on the spot and the session is lost; here both become the game's quit.
#pragma once

#include <functional>

struct SDL_Window;

namespace bh {

class X11Endings {
public:
    X11Endings() = default;
    // Puts back the handlers that were there before.
    ~X11Endings();
    X11Endings(const X11Endings&) = delete;
    X11Endings& operator=(const X11Endings&) = delete;

    // Watches `window`, when it is shown through X; otherwise this does nothing. One window
    // at a time: the handlers are the process's own.
    void Watch(SDL_Window* window);
    // Runs when the connection is lost, after which the process ends with status 1: Xlib
    // cannot go on without it, so this is the last chance to save. Null: nothing to save.
    void OnConnectionLost(std::function<void()> save);
    // The window no longer exists: the game should quit.
    bool windowGone() const;
    // The connection was lost while another thread used it: the game should quit as on a
    // lost connection, from its own thread.
    bool connectionLost() const;

private:
    bool watching_ = false;
};

}  // namespace bh
