#include "device/window/wayland_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "device/window/loaded_symbol.h"

namespace bh {

WaylandConnection::WaylandConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return;
    display_ = info.info.wl.display;
    getError_ = reinterpret_cast<int (*)(wl_display*)>(
        LoadedSymbol("libwayland-client.so.0", "wl_display_get_error"));
}

bool WaylandConnection::lost() const {
    return display_ && getError_ && getError_(display_) != 0;
}

}  // namespace bh
