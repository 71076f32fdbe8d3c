#include "device/window/screen_memory.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace bh {

namespace {

// Frames drawn whole after the window's size or display changed, before the probe: a driver
// that makes new buffers for a new size may go on drawing into the old ones for a present or
// two, and what those frames left is gone once the new ones take over.
constexpr int kSettlingFrames = 3;

// Whether `renderer` draws on the processor: SDL's own, or an OpenGL driver's rasteriser
// without a graphics card. Such a renderer pays for every pixel it draws again.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (info.name && std::strcmp(info.name, "software") == 0) return true;
    if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    // The renderer's context is current once it has drawn.
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRendererName = 0x1F01;
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = SDL_GL_GetCurrentContext() && get_string
                           ? reinterpret_cast<const char*>(get_string(kRendererName))
                           : nullptr;
    if (!name) return false;
    for (const char* rasteriser : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, rasteriser)) return true;
    return false;
}

constexpr uint32_t kColourBits = 0xFFFFFFu;  // of an ARGB pixel: what the screen shows

}  // namespace

ScreenMemory::ScreenMemory(SDL_Window* window, SDL_Renderer* renderer)
    : renderer_(renderer),
      windowId_(SDL_GetWindowID(window)),
      onTheProcessor_(DrawsOnTheProcessor(renderer)) {
    if (!onTheProcessor_) stage_ = Stage::Done;
    SDL_AddEventWatch(&ScreenMemory::Watch, this);
}

ScreenMemory::~ScreenMemory() {
    SDL_DelEventWatch(&ScreenMemory::Watch, this);
}

int ScreenMemory::Watch(void* self, SDL_Event* event) {
    static_cast<ScreenMemory*>(self)->Handle(*event);
    return 0;
}

void ScreenMemory::Handle(const SDL_Event& e) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
        return DrawWhole(kSettlingFrames, true);
    if (e.type != SDL_WINDOWEVENT || e.window.windowID != windowId_) return;
    switch (e.window.event) {
        // A size that comes back to the one before between two frames changed the buffers
        // all the same.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            DrawWhole(kSettlingFrames, true);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            DrawWhole(1, false);
            break;
        default:
            break;
    }
}

void ScreenMemory::DrawWhole(int frames, bool probe) {
    wholeFrames_ = std::max(wholeFrames_, frames);
    if (probe && onTheProcessor_) stage_ = Stage::Mark;
}

bool ScreenMemory::ReadCorner(uint32_t& pixel) const {
    const SDL_Rect corner{0, 0, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0)
        return false;
    pixel &= kColourBits;
    return true;
}

// The probe takes two frames drawn whole and needs nothing drawn for it alone: the first has
// its corner pixel a shade off in blue, the second as drawn; a screen that keeps what was
// presented still holds the second after its present, where one that swaps buffers holds the
// first, or anything else.
void ScreenMemory::BeforePresent() {
    presenting_ = Stage::Done;
    if (wholeFrames_ > 0 || stage_ == Stage::Done) return;
    uint32_t corner = 0;
    if (!ReadCorner(corner)) {
        stage_ = Stage::Done;  // nothing to read back: every frame is drawn whole
        keeps_ = false;
        return;
    }
    // A frame with the mark's colour there itself tells nothing: it is marked in turn.
    if (stage_ == Stage::Check && corner != marked_) {
        expected_ = corner;
        presenting_ = Stage::Check;
        return;
    }
    marked_ = corner ^ 1u;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &blend);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Uint8(marked_ >> 16), Uint8(marked_ >> 8), Uint8(marked_),
                           255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderDrawPoint(renderer_, 0, 0);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    presenting_ = Stage::Mark;
}

void ScreenMemory::AfterPresent() {
    if (wholeFrames_ > 0) --wholeFrames_;
    if (presenting_ == Stage::Mark) {
        stage_ = Stage::Check;
    } else if (presenting_ == Stage::Check) {
        uint32_t shown = 0;
        keeps_ = ReadCorner(shown) && shown == expected_;
        stage_ = Stage::Done;
    }
}

}  // namespace bh
