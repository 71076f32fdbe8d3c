// The game's window: SDL's video and events for as long as it lives, a resizable portrait
// window and its renderer, presenting and reading back what was drawn.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "device/window/letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace bh {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool vsync = true;
    // The name the desktop matches the window to its entry and icon by; empty: SDL's own.
    std::string desktopId;
};

struct WindowError {
    bool noDisplay = false;  // SDL found no display to open a window on
    std::string message;
};

class SdlWindow {
public:
    // Starts SDL and opens the window; null with the reason in `error` when that fails.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, WindowError& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const;
    SDL_Renderer* renderer() const;
    // Whether presenting waits for the display's refresh.
    bool vsync() const { return vsync_; }
    // Whether the renderer draws on the processor and what it presents stays there to draw
    // the next frame over, so that drawing only what changed is worth it: found over the
    // first two frames presented, and again after each change of size or display.
    bool keepsLastFrame() const;
    // Whether the frame about to be drawn may be drawn over the last one presented: not
    // after a change of size, an expose or a restore, nor while the screen is probed.
    bool showsLastFrame() const;
    // The video driver and the renderer in use, as "x11, renderer opengl".
    std::string DriversInUse() const;
    // The picture the desktop shows for the window (its title bar, the task switcher).
    void SetIcon(SDL_Surface& icon);
    // The fit of the reference frame in window coordinates, where pointers are reported.
    Letterbox PointerFit() const;

    // Clears to black, as a frame with nothing in it does.
    void Clear();
    // Shows what was drawn.
    void Present();
    // Writes what was drawn since the last present to a PNG file; false with the reason.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    struct Parts;
    SdlWindow(std::unique_ptr<Parts> parts, bool vsync);
    std::unique_ptr<Parts> parts_;
    bool vsync_;
};

}  // namespace bh
