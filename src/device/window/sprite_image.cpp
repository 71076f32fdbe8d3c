#include "device/window/sprite_image.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "device/window/sdl_color.h"

namespace bh {

namespace {

// Edges are smoothed by painting this many times larger and averaging down.
constexpr int kSamples = 4;

// Flat shapes straight onto a software renderer, in its pixels. Sprites are shapes only:
// text and clips have no part in them.
class ShapePainter final : public Painter {
public:
    explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void FillPolygon(const Vec2* points, int count, Color color) override {
        vertices_.clear();
        indices_.clear();
        for (int i = 0; i < count; ++i)
            vertices_.push_back({{points[i].x, points[i].y}, ToSdl(color), {0, 0}});
        for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
        Draw();
    }
    void FillTriangles(const Vec2* points, const Color* colors, int count) override {
        vertices_.clear();
        indices_.clear();
        for (int i = 0; i < count - count % 3; ++i)
            vertices_.push_back({{points[i].x, points[i].y}, ToSdl(colors[i]), {0, 0}});
        Draw();
    }
    void DrawText(std::string_view, const Rect&, const Affine&, const TextStyle&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}

private:
    void Draw() {
        if (vertices_.empty()) return;
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()),
                           indices_.empty() ? nullptr : indices_.data(), int(indices_.size()));
    }

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Each block of kSamples × kSamples pixels of `large` becomes one pixel of `small`,
// weighted by coverage so that the transparent surroundings do not darken the edges.
void AverageDown(const SDL_Surface& large, SDL_Surface& small) {
    const auto* in = static_cast<const Uint8*>(large.pixels);
    auto* out = static_cast<Uint8*>(small.pixels);
    for (int y = 0; y < small.h; ++y)
        for (int x = 0; x < small.w; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kSamples; ++dy)
                for (int dx = 0; dx < kSamples; ++dx) {
                    const Uint8* p =
                        in + (y * kSamples + dy) * large.pitch + (x * kSamples + dx) * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += unsigned(p[c]) * p[3];
                    sum[3] += p[3];
                }
            Uint8* q = out + y * small.pitch + x * 4;
            for (int c = 0; c < 3; ++c) q[c] = sum[3] ? Uint8((sum[c] + sum[3] / 2) / sum[3]) : 0;
            q[3] = Uint8((sum[3] + kSamples * kSamples / 2) / (kSamples * kSamples));
        }
}

}  // namespace

SdlSurfaceHandle PaintSpriteImage(const Sprite& sprite, int size) {
    const int large_size = size * kSamples;
    SdlSurfaceHandle large(
        SDL_CreateRGBSurfaceWithFormat(0, large_size, large_size, 32, SDL_PIXELFORMAT_RGBA32));
    SdlSurfaceHandle small(
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!large || !small) return nullptr;
    {
        SdlRendererHandle renderer(SDL_CreateSoftwareRenderer(large.get()));
        if (!renderer) return nullptr;
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
        SDL_RenderClear(renderer.get());
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        ShapePainter painter(renderer.get());
        const float scale = float(large_size) / std::max(sprite.nativeSize.x, sprite.nativeSize.y);
        sprite.paint(painter, Affine::Scale(scale, scale),
                     {0, 0, sprite.nativeSize.x, sprite.nativeSize.y}, Color::White());
        SDL_RenderFlush(renderer.get());
    }
    AverageDown(*large, *small);
    return small;
}

}  // namespace bh
