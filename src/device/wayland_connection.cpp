#include "device/wayland_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "device/loaded_symbol.h"

struct wl_display;

namespace bh {

bool WaylandConnectionLost(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
    using GetError = int (*)(wl_display*);
    auto get_error = reinterpret_cast<GetError>(
        LoadedSymbol("libwayland-client.so.0", "wl_display_get_error"));
    return get_error && info.info.wl.display && get_error(info.info.wl.display) != 0;
}

}  // namespace bh
