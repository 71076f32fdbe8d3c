#include "device/window/renderer_hints.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace bh {

namespace {

// Pixels one of Mesa's rasteriser threads draws at 60 frames a second with room to spare: a
// portrait phone frame takes one, and every thread more costs its wake-ups and hand-overs
// each frame (one thread instead of the machine's count drew the fight in half the time).
constexpr long kPixelsAThread = 2560L * 1440L;

}  // namespace

void SetRendererHints(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL's own renderer shows each frame through an OpenGL texture unless told otherwise,
    // which without a graphics card Mesa draws on the processor, a whole frame each time,
    // and keeps its driver's memory besides. On X it can put its frames straight into the
    // window instead; other video drivers have no way to, and the renderer would fail there.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && std::strcmp(video, "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Read by Mesa's rasteriser alone, when it makes its context; the player's own choice
    // stays.
    const long threads = 1 + long(width) * long(height) / kPixelsAThread;
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace bh
