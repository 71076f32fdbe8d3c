#include "device/window/sdl_window.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "device/window/png_file.h"
#include "device/window/screen_memory.h"
#include "device/window/sdl_handles.h"

namespace bh {

namespace {

// SDL's video and events: started first, stopped last.
class SdlVideo {
public:
    SdlVideo() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    ~SdlVideo() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Quit();
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

// The video systems worth trying, best first, unless the player named one. Left to itself
// SDL would settle for a window nobody sees, and probing Wayland without a compositor
// prints to the terminal.
std::string DisplayDrivers() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return {};
    std::string drivers;
    if (std::getenv("DISPLAY")) drivers += "x11,";
    if (std::getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "KMSDRM";  // the console, with no desktop at all
}

std::string NoDisplayReason() {
    std::string reason;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (!value) continue;
        reason += (reason.empty() ? "cannot connect to " : " or ");
        reason += std::string(variable) + " '" + value + "'";
    }
    return reason.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : reason;
}

}  // namespace

struct SdlWindow::Parts {
    // Declared in the order they start, so they stop in reverse.
    SdlVideo video;
    SdlWindowHandle window;
    SdlRendererHandle renderer;
    std::unique_ptr<ScreenMemory> memory;
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, WindowError& error) {
    // SIGINT and SIGTERM are the game's to handle: they become its own quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    std::string drivers = DisplayDrivers();
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    // SDL reads the window's class from the environment, where the player may have set one.
    if (!options.desktopId.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", options.desktopId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.desktopId.c_str(), 0);
    }
    auto parts = std::make_unique<Parts>();
    if (!parts->video.ok()) {
        error = {true, NoDisplayReason()};
        return nullptr;
    }
    parts->window.reset(SDL_CreateWindow("Brukhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height, SDL_WINDOW_RESIZABLE));
    if (!parts->window) {
        error = {false, std::string("cannot open the window: ") + SDL_GetError()};
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1, flags));
    if (!parts->renderer) {  // no graphics driver: draw in software
        parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!parts->renderer) {
        error = {false, std::string("cannot draw in the window: ") + SDL_GetError()};
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(parts->renderer.get(), &info);
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    parts->memory = std::make_unique<ScreenMemory>(parts->window.get(), parts->renderer.get());
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(parts), vsync));
}

SdlWindow::SdlWindow(std::unique_ptr<Parts> parts, bool vsync)
    : parts_(std::move(parts)), vsync_(vsync) {}

SdlWindow::~SdlWindow() = default;

SDL_Window* SdlWindow::window() const {
    return parts_->window.get();
}
SDL_Renderer* SdlWindow::renderer() const {
    return parts_->renderer.get();
}

Letterbox SdlWindow::PointerFit() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window(), &w, &h);
    return Letterbox::Fit(float(w), float(h));
}

void SdlWindow::Clear() {
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
}

bool SdlWindow::keepsLastFrame() const {
    return parts_->memory->keepsFrames();
}
bool SdlWindow::showsLastFrame() const {
    return parts_->memory->holdsLastFrame();
}

void SdlWindow::Present() {
    parts_->memory->BeforePresent();
    SDL_RenderPresent(renderer());
    parts_->memory->AfterPresent();
}

std::string SdlWindow::DriversInUse() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer(), &info);
    const char* video = SDL_GetCurrentVideoDriver();
    return std::string(video ? video : "unknown") + ", renderer " +
           (info.name ? info.name : "unknown");
}

void SdlWindow::SetIcon(SDL_Surface& icon) {
    SDL_SetWindowIcon(window(), &icon);
}

bool SdlWindow::SavePng(const std::filesystem::path& file, std::string& error) const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer(), &w, &h) != 0 || w <= 0 || h <= 0) {
        error = "the window has no pixels to read";
        return false;
    }
    // Without alpha: what the player sees is opaque, whatever the back buffer holds there.
    SdlSurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot || SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                      shot->pitch) != 0) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    return WritePng(file, {static_cast<const uint8_t*>(shot->pixels), w, h, shot->pitch, false},
                    error);
}

}  // namespace bh
