#include "device/window/software_triangles.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "device/window/sdl_handles.h"

namespace bh {
namespace {

constexpr int kWidth = 72, kHeight = 56;

// A surface drawn on by SDL's software renderer, no display needed.
struct Canvas {
    SdlSurfaceHandle surface{
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    SdlRendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};

    // On a ground opaque or, as a picture's is, clear.
    void Begin(const SDL_Rect* clip, SDL_BlendMode blend, bool clear = false) {
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), 10, 20, 30, clear ? 0 : 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderSetClipRect(renderer.get(), clip);
        SDL_SetRenderDrawBlendMode(renderer.get(), blend);
    }
    std::vector<Uint8> Pixels() {
        SDL_RenderFlush(renderer.get());
        const auto* p = static_cast<const Uint8*>(surface->pixels);
        return {p, p + surface->pitch * surface->h};
    }
};

// Corners on whole pixels, on halves and anywhere, a little past the canvas on every side.
float Coordinate(std::mt19937& random, int extent) {
    std::uniform_int_distribution<int> pixel(-12, extent + 12), kind(0, 2);
    std::uniform_real_distribution<float> fraction(0, 1);
    const float at = float(pixel(random));
    const int k = kind(random);
    return k == 0 ? at : k == 1 ? at + 0.5f : at + fraction(random);
}

SDL_FPoint Corner(std::mt19937& random) {
    return {Coordinate(random, kWidth), Coordinate(random, kHeight)};
}

TEST(SoftwareTriangles, TheRowsOfATriangleAreThePixelsSdlFillsForIt) {
    Canvas sdl, rows;
    ASSERT_TRUE(sdl.renderer && rows.renderer) << SDL_GetError();
    std::mt19937 random(7);
    const SDL_Rect clip{5, 3, 60, 47};
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Rect> spans;
    for (int n = 0; n < 3000; ++n) {
        SDL_FPoint c[3] = {Corner(random), Corner(random), Corner(random)};
        if (n % 5 == 0) c[2] = {c[1].x, c[0].y};  // a right angle, edges along the axes
        if (n % 17 == 0) c[2] = c[1];             // no area
        const SDL_Rect* clipped = n % 2 ? &clip : nullptr;
        sdl.Begin(clipped, SDL_BLENDMODE_NONE);
        const SDL_Vertex v[3] = {{c[0], white, {}}, {c[1], white, {}}, {c[2], white, {}}};
        SDL_RenderGeometry(sdl.renderer.get(), nullptr, v, 3, nullptr, 0);

        rows.Begin(clipped, SDL_BLENDMODE_NONE);
        spans.clear();
        ASSERT_TRUE(AppendTriangleRows(c, clipped ? clip : SDL_Rect{0, 0, kWidth, kHeight}, spans));
        SDL_SetRenderDrawColor(rows.renderer.get(), 255, 255, 255, 255);
        if (!spans.empty())
            SDL_RenderFillRects(rows.renderer.get(), spans.data(), int(spans.size()));
        ASSERT_EQ(sdl.Pixels(), rows.Pixels())
            << "triangle " << n << ": (" << c[0].x << ", " << c[0].y << ") (" << c[1].x << ", "
            << c[1].y << ") (" << c[2].x << ", " << c[2].y << ")";
    }
    // Too far out to work out as SDL does: left to SDL.
    spans.clear();
    EXPECT_FALSE(AppendTriangleRows({{0, 0}, {9000, 10}, {5, 40}}, clip, spans));
    EXPECT_FALSE(AppendTriangleRows({{0, 0}, {NAN, 10}, {5, 40}}, clip, spans));
    EXPECT_TRUE(spans.empty());
}

// Batches as a painter makes them: upright rectangles as two triangles, polygons in strips,
// shapes shaded from corner to corner, colours from a few, so that runs of one colour,
// pairs taken for rectangles and triangles that overlap all meet.
TEST(SoftwareTriangles, ABatchLeavesThePixelsSdlLeavesForIt) {
    Canvas sdl, ours;
    ASSERT_TRUE(sdl.renderer && ours.renderer) << SDL_GetError();
    std::mt19937 random(11);
    const SDL_Color palette[] = {
        {200, 40, 40, 255}, {40, 200, 40, 255}, {40, 40, 200, 120}, {250, 250, 250, 255}};
    std::uniform_int_distribution<int> pick(0, 3), shapes(1, 12), shape_kind(0, 3);
    const SDL_Rect clip{4, 6, 61, 44};
    SoftwareTriangles triangles;
    for (int n = 0; n < 600; ++n) {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        for (int s = shapes(random); s > 0; --s) {
            const int base = int(vertices.size());
            const SDL_Color color = palette[pick(random)];
            switch (shape_kind(random)) {
                case 0: {  // an upright rectangle
                    const SDL_FPoint a = Corner(random), b = Corner(random);
                    for (SDL_FPoint p : {a, SDL_FPoint{b.x, a.y}, b, SDL_FPoint{a.x, b.y}})
                        vertices.push_back({p, color, {}});
                    indices.insert(indices.end(),
                                   {base, base + 1, base + 2, base, base + 2, base + 3});
                    break;
                }
                case 1:  // a strip of triangles, each on the last two corners
                    for (int k = 0; k < 6; ++k) vertices.push_back({Corner(random), color, {}});
                    for (int k = 0; k + 2 < 6; ++k)
                        indices.insert(indices.end(), {base + k, base + k + 1, base + k + 2});
                    break;
                case 2:  // shaded from corner to corner
                    for (int k = 0; k < 3; ++k)
                        vertices.push_back({Corner(random), palette[pick(random)], {}});
                    indices.insert(indices.end(), {base, base + 1, base + 2});
                    break;
                default:  // a triangle, and one on two of its corners
                    for (int k = 0; k < 4; ++k) vertices.push_back({Corner(random), color, {}});
                    indices.insert(indices.end(),
                                   {base, base + 1, base + 2, base, base + 2, base + 3});
                    break;
            }
        }
        const SDL_BlendMode blend = n % 3 == 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        const SDL_Rect* clipped = n % 2 ? &clip : nullptr;
        const bool clear = n % 4 < 2;
        sdl.Begin(clipped, blend, clear);
        SDL_RenderGeometry(sdl.renderer.get(), nullptr, vertices.data(), int(vertices.size()),
                           indices.data(), int(indices.size()));
        ours.Begin(clipped, blend, clear);
        triangles.Draw(ours.renderer.get(), vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
        ASSERT_EQ(sdl.Pixels(), ours.Pixels()) << "batch " << n;
    }
}

}  // namespace
}  // namespace bh
