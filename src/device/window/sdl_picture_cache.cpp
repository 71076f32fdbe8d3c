#include "device/window/sdl_picture_cache.h"

#include <iterator>

#include "device/window/software_triangles.h"

namespace bh {

namespace {

// A picture is painted with ordinary blending over transparent black, which leaves its
// colours multiplied by their alpha; shown with this mode it blends exactly as if its
// shapes had been drawn one by one.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The step of a texture's sides, in pixels, on a renderer with a driver of its own. SDL's
// own renderer keeps nothing for a size: its textures are as large as their pictures.
constexpr int kTextureStep = 64;

int TextureStep(SDL_Renderer* renderer) {
    return IsSoftwareRenderer(renderer) ? 1 : kTextureStep;
}

}  // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer)
    : renderer_(renderer),
      supported_(SDL_RenderTargetSupported(renderer)),
      step_(TextureStep(renderer)),
      blend_(PremultipliedBlend()) {}

SdlPictureCache::Picture SdlPictureCache::Prepare(uint64_t id, uint64_t version, int width,
                                                  int height) {
    if (!supported_) return {};
    Kept& kept = pictures_[id];
    kept.shown = true;
    if (kept.texture && kept.width == width && kept.height == height) {
        bool stale = kept.version != version;
        kept.version = version;
        return {kept.texture.get(), stale, kept.painted};
    }
    auto whole_steps = [this](int pixels) { return (pixels + step_ - 1) / step_ * step_; };
    int texture_width = 0, texture_height = 0;
    if (kept.texture)
        SDL_QueryTexture(kept.texture.get(), nullptr, nullptr, &texture_width, &texture_height);
    if (texture_width != whole_steps(width) || texture_height != whole_steps(height))
        kept.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, whole_steps(width),
                                             whole_steps(height)));
    if (!kept.texture) {
        pictures_.erase(id);
        return {};
    }
    kept.version = version;
    kept.width = width;
    kept.height = height;
    kept.painted = {};
    return {kept.texture.get(), true, {}};
}

void SdlPictureCache::SetPainted(uint64_t id, const Painted& painted) {
    auto it = pictures_.find(id);
    if (it == pictures_.end()) return;
    Kept& kept = it->second;
    kept.painted = painted;
    if (painted.solid == PixelBox{0, 0, kept.width, kept.height}) {
        SDL_SetTextureBlendMode(kept.texture.get(), SDL_BLENDMODE_NONE);
        return;
    }
    // Renderers without custom blending (the software one) get ordinary blending: exact
    // for opaque pixels, a little dark where a picture is see-through.
    if (SDL_SetTextureBlendMode(kept.texture.get(), blend_) != 0)
        SDL_SetTextureBlendMode(kept.texture.get(), SDL_BLENDMODE_BLEND);
}

void SdlPictureCache::EndFrame() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (!it->second.shown) {
            it = pictures_.erase(it);
            continue;
        }
        it->second.shown = false;
        ++it;
    }
}

}  // namespace bh
