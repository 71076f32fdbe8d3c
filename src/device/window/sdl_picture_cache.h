// Pictures the painter keeps as textures, each drawn once and shown again until its version
// changes. A picture not shown in a frame is let go at the frame's end. A picture fills the
// top-left corner of its texture, whose sides are whole steps of a few dozen pixels where
// the renderer has a driver of its own: SDL's OpenGL renderer keeps a framebuffer for every
// size of texture it has drawn into, which holds on to the last texture drawn there, so
// that pictures of ever new sizes (a price growing a digit) would hold ever more memory.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "device/window/sdl_handles.h"
#include "platform/drawing/changed_areas.h"

namespace bh {

class SdlPictureCache {
public:
    // What painting a picture left on its texture, in its pixels.
    struct Painted {
        float reach = 0;  // how far from the texture's centre anything was painted
        PixelBox solid;   // what it covers opaquely
    };
    explicit SdlPictureCache(SDL_Renderer* renderer);

    struct Picture {
        SDL_Texture* texture = nullptr;
        bool stale = true;  // to be painted before it is shown
        Painted painted;    // as it was last painted
    };
    // The texture for picture `id` at `version`, `width` x `height` pixels in its top-left
    // corner; a null texture where the renderer cannot draw into textures.
    Picture Prepare(uint64_t id, uint64_t version, int width, int height);
    // Notes what painting picture `id` left on its texture. One that covers all of it
    // opaquely is shown without blending, which costs a renderer on the processor less.
    void SetPainted(uint64_t id, const Painted& painted);
    // Lets go of a picture at once.
    void Forget(uint64_t id) { pictures_.erase(id); }
    void EndFrame();

    size_t size() const { return pictures_.size(); }

private:
    struct Kept {
        SdlTextureHandle texture;
        uint64_t version = 0;
        int width = 0, height = 0;
        Painted painted;
        bool shown = false;
    };
    SDL_Renderer* renderer_;
    bool supported_;
    int step_;  // of a texture's sides, in pixels
    SDL_BlendMode blend_;
    std::unordered_map<uint64_t, Kept> pictures_;
};

}  // namespace bh
