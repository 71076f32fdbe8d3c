#include "device/window/turned_copy.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace bh {
namespace {

constexpr int kWidth = 96, kHeight = 80;
constexpr int kPictureWidth = 41, kPictureHeight = 33;

// A surface drawn on by SDL's software renderer, with a picture on a texture of its own.
struct Canvas {
    SdlSurfaceHandle surface{
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    SdlRendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    SdlTextureHandle picture{SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, kPictureWidth,
                                               kPictureHeight)};

    explicit Canvas(const std::vector<Uint32>& pixels) {
        SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), kPictureWidth * 4);
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    }
    void Begin(const SDL_Rect& clip) {
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_SetRenderDrawColor(renderer.get(), 30, 60, 90, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderSetClipRect(renderer.get(), &clip);
    }
    std::vector<Uint8> Pixels() {
        SDL_RenderFlush(renderer.get());
        const auto* p = static_cast<const Uint8*>(surface->pixels);
        return {p, p + surface->pitch * surface->h};
    }
};

TEST(TurnedCopy, APictureTurnsAsSdlTurnsIt) {
    // A picture with every kind of pixel: clear, see-through and opaque.
    std::mt19937 random(5);
    std::vector<Uint32> pixels(kPictureWidth * kPictureHeight);
    for (Uint32& p : pixels) p = random() & (random() % 3 ? 0xFFFFFFFFu : 0x7FFFFFFFu);
    for (int i = 0; i < kPictureWidth * 4; ++i) pixels[size_t(random() % pixels.size())] = 0;
    Canvas sdl(pixels), ours(pixels);
    ASSERT_TRUE(sdl.picture && ours.picture) << SDL_GetError();

    std::uniform_real_distribution<float> place(-20, 70), part(0, 1);
    std::uniform_real_distribution<double> angle(-720, 720);
    TurnedCopy turned;
    for (int n = 0; n < 400; ++n) {
        const SDL_FRect to{place(random), place(random), kPictureWidth, kPictureHeight};
        const SDL_FPoint about{kPictureWidth * part(random), kPictureHeight * part(random)};
        const double degrees = n % 7 == 0 ? double(int(angle(random))) : angle(random);
        const SDL_Rect clip =
            n % 3 ? SDL_Rect{0, 0, kWidth, kHeight} : SDL_Rect{int(place(random)) + 20, 10, 37, 41};
        const SDL_Rect from{0, 0, kPictureWidth, kPictureHeight};

        sdl.Begin(clip);
        SDL_RenderCopyExF(sdl.renderer.get(), sdl.picture.get(), &from, &to, degrees, &about,
                          SDL_FLIP_NONE);
        ours.Begin(clip);
        turned.Keep(ours.renderer.get(), ours.picture.get(), 1, kPictureWidth, kPictureHeight);
        if (!turned.Draw(ours.renderer.get(), ours.picture.get(), 1, to, degrees, about, clip))
            SDL_RenderCopyExF(ours.renderer.get(), ours.picture.get(), &from, &to, degrees, &about,
                              SDL_FLIP_NONE);
        ASSERT_EQ(sdl.Pixels(), ours.Pixels()) << "turn " << n << " by " << degrees;
        turned.EndFrame();
    }
    // Pixels kept for other content are not taken for this one's.
    EXPECT_FALSE(turned.Draw(ours.renderer.get(), ours.picture.get(), 2, {0, 0, 41, 33}, 30,
                             {20, 16}, {0, 0, kWidth, kHeight}));
}

}  // namespace
}  // namespace bh
