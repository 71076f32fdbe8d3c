// Pictures the painter keeps as textures, each drawn once and shown again until its version
// changes. A picture not shown in a frame is let go at the frame's end.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "device/sdl_handles.h"

namespace bh {

class SdlPictureCache {
public:
    explicit SdlPictureCache(SDL_Renderer* renderer);

    struct Picture {
        SDL_Texture* texture = nullptr;
        bool stale = true;  // to be painted before it is shown
        // How far from the texture's centre anything was painted on it, in pixels.
        float reach = 0;
    };
    // The texture for picture `id` at `version`, `width` x `height` pixels; a null texture
    // where the renderer cannot draw into textures.
    Picture Prepare(uint64_t id, uint64_t version, int width, int height);
    // Notes how far from its centre picture `id` was painted.
    void SetReach(uint64_t id, float reach);
    // Lets go of a picture at once.
    void Forget(uint64_t id) { pictures_.erase(id); }
    void EndFrame();

    size_t size() const { return pictures_.size(); }

private:
    struct Kept {
        SdlTextureHandle texture;
        uint64_t version = 0;
        int width = 0, height = 0;
        float reach = 0;
        bool shown = false;
    };
    SDL_Renderer* renderer_;
    bool supported_;
    SDL_BlendMode blend_;
    std::unordered_map<uint64_t, Kept> pictures_;
};

}  // namespace bh
