#include "device/window/sprite_image.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "scene/art.h"

namespace bh {
namespace {

// The pitch is the length of a row in bytes and may exceed width times 4, so rows are stepped by
// it. Coordinates are not checked against the surface.
const Uint8* Pixel(const SDL_Surface& s, int x, int y) {
    return static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
}

TEST(SpriteImage, EdgesAreSmoothAndKeepTheirColour) {
    // White over the left three eighths: the second of four pixels is half covered.
    const Sprite half{
        "half", {100, 100}, [](Painter& p, const Affine& world, const Rect& box, Color) {
            FillRect(p, world, {box.x, box.y, box.w * 0.375f, box.h}, Color::White());
        }};
    SdlSurfaceHandle image = PaintSpriteImage(half, 4);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->w, 4);
    ASSERT_EQ(image->format->format, SDL_PIXELFORMAT_RGBA32);
    const Uint8 whole[4] = {255, 255, 255, 255};
    EXPECT_EQ(std::vector<Uint8>(Pixel(*image, 0, 1), Pixel(*image, 0, 1) + 4),
              std::vector<Uint8>(whole, whole + 4));
    const Uint8* edge = Pixel(*image, 1, 1);
    EXPECT_EQ(edge[0], 255) << "the transparent surroundings darkened the edge";
    EXPECT_NEAR(edge[3], 128, 1);
    EXPECT_EQ(Pixel(*image, 2, 1)[3], 0);
}

TEST(SpriteImage, TheGamesIconIsOpaqueInsideAndClearAtItsCorners) {
    for (int size : {64, 128, 256}) {
        SdlSurfaceHandle icon = PaintSpriteImage(AppIconSprite(), size);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->w, size);
        EXPECT_EQ(icon->h, size);
        EXPECT_EQ(Pixel(*icon, 0, 0)[3], 0) << size;
        EXPECT_EQ(Pixel(*icon, size - 1, 0)[3], 0) << size;
        EXPECT_EQ(Pixel(*icon, size / 2, size / 2)[3], 255) << size;
    }
}

}  // namespace
}  // namespace bh
