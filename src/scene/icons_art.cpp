// The game's icons: coin, diamond, shop, gear and padlock, each drawn into its box in a design
// square of 100 units and tinted by the image's colour.
#include <array>

#include "scene/art.h"
#include "scene/art_shapes.h"

namespace bh {

namespace {

using namespace art;

void PaintCoin(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    FillEllipse(p, m, {50, 53}, {48, 46}, c(0x000000, 0.25f));
    FillEllipse(p, m, {50, 50}, {48, 48}, c(0x7A4C00));
    FillEllipse(p, m, {50, 50}, {45, 45}, c(0xD99A16));
    FillEllipse(p, m, {50, 48}, {38, 38}, c(0xFFD340));
    FillRingSector(p, m, {50, 48}, 31, 34, 0, 360, c(0xE3A922));
    // A raised four-pointed star, lit from the top left.
    const Vec2 star[][3] = {{{50, 24}, {57, 48}, {43, 48}},
                            {{74, 48}, {50, 55}, {50, 41}},
                            {{50, 72}, {43, 48}, {57, 48}},
                            {{26, 48}, {50, 41}, {50, 55}}};
    const uint32_t shades[4] = {0xFFF0A0, 0xE3A922, 0xD0921A, 0xFFE37A};
    for (int i = 0; i < 4; ++i)
        FillTriangle(p, m, star[i][0], star[i][1], star[i][2], c(shades[i]));
    FillRingSector(p, m, {50, 48}, 34, 38, 290, 350, c(0xFFFFFF, 0.85f));
    FillEllipse(p, m, {27, 30}, {5, 5}, c(0xFFFFFF, 0.9f));
}

// The outlined silhouette goes down first, then nine facets over it: five above the line y = 38
// and four below. The facets stop about 2 units short of the outline's corners, so the base colour
// stays visible as a thin edge.
void PaintDiamond(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Vec2 outline[5] = {{30, 14}, {70, 14}, {94, 38}, {50, 92}, {6, 38}};
    Vec2 shadow[5];
    for (int i = 0; i < 5; ++i) shadow[i] = outline[i] + Vec2{0, 4};
    FillPolygonLocal(p, m, shadow, 5, c(0x000000, 0.25f));
    OutlinedPolygon(p, m, outline, 5, c(0x4FD8FF), c(0x125A7A), 4);
    // Five points 21 units apart along the widest line. The facets share these points with t0, t2
    // and bottom, so moving one point moves all the facets that meet there and opens no gap.
    const Vec2 g[5] = {{8, 38}, {29, 38}, {50, 38}, {71, 38}, {92, 38}};
    const Vec2 t0{31, 16}, t2{69, 16}, bottom{50, 89};
    FillTriangle(p, m, g[0], t0, g[1], c(0x8EE8FF));
    FillTriangle(p, m, t0, g[2], g[1], c(0xBDF3FF));
    FillTriangle(p, m, t0, t2, g[2], c(0xE2FAFF));
    FillTriangle(p, m, t2, g[3], g[2], c(0x8EE8FF));
    FillTriangle(p, m, t2, g[4], g[3], c(0x4FD8FF));
    FillTriangle(p, m, g[0], g[1], bottom, c(0x4FD8FF));
    FillTriangle(p, m, g[1], g[2], bottom, c(0x7FE3FF));
    FillTriangle(p, m, g[2], g[3], bottom, c(0x2FB4E0));
    FillTriangle(p, m, g[3], g[4], bottom, c(0x1B86B3));
    // A glint on the table.
    FillTriangle(p, m, {40, 12}, {43, 22}, {37, 22}, c(0xFFFFFF));
    FillTriangle(p, m, {33, 20}, {43, 18}, {43, 24}, c(0xFFFFFF));
    FillTriangle(p, m, {53, 20}, {43, 18}, {43, 24}, c(0xFFFFFF));
    FillTriangle(p, m, {40, 30}, {43, 18}, {46, 22}, c(0xFFFFFF));
}

// Painted back to front: posts, counter, goods, awning. The posts start at 34, below the awning's
// body, which ends at 32; the scallops reach down to 39 and hide the post tops, so the awning has
// to come last.
void PaintShop(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Color line = c(0x2E1C12);
    // Posts and the counter with goods on it.
    OutlinedRoundRect(p, m, {16, 34, 7, 50}, 2, c(0x8A5A33), line);
    OutlinedRoundRect(p, m, {77, 34, 7, 50}, 2, c(0x8A5A33), line);
    FillRoundRect(p, m, {8, 64, 84, 30}, 6, c(0x000000, 0.25f));
    OutlinedRoundRect(p, m, {8, 60, 84, 30}, 6, c(0xC07F45), line);
    FillRect(p, m, {8, 66, 84, 4}, c(0xE09A5A));
    OutlinedEllipse(p, m, {36, 52}, {9, 9}, c(0xFFD340), line, 2.5f);
    OutlinedEllipse(p, m, {61, 50}, {8, 10}, c(0x6BBF59), line, 2.5f);
    FillRect(p, m, {58, 38, 6, 4}, line);
    // The striped awning with a scalloped edge.
    OutlinedRoundRect(p, m, {6, 8, 88, 24}, 6, c(0xFFF4E0), line);
    for (int i = 0; i < 5; ++i) {
        // Five stripes of 17.6 units fill the awning's 88.
        float x = 6 + float(i) * 17.6f;
        Color stripe = i % 2 ? c(0xFFF4E0) : c(0xE8413A);
        // The line ellipse is larger by the outline width on both axes, so a rim is left round the
        // coloured one.
        FillEllipse(p, m, {x + 8.8f, 32}, {8.8f + kOutline, 7 + kOutline}, line);
        FillEllipse(p, m, {x + 8.8f, 32}, {8.8f, 7}, stripe);
        // Odd stripes need no rectangle, since the cream awning already shows there.
        if (i % 2 == 0) FillRect(p, m, {x + 0.5f, 8, 17, 24}, stripe);
    }
    // The stripes have painted over the awning's top line, so it is drawn again.
    FillRect(p, m, {6, 8, 88, 3}, line);
}

void PaintGear(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Color line = c(0x2B2E3F), body = c(0xC9D1E6);
    const Vec2 centre{50, 50};
    // Eight teeth, each a quad standing out of the wheel: outlined, then filled.
    for (int pass = 0; pass < 2; ++pass) {
        // All the outlines are laid down before any body colour, so a tooth's outline can't cut
        // into a neighbour already filled.
        float grow = pass == 0 ? kOutline : 0;
        for (int i = 0; i < 8; ++i) {
            Vec2 out = DirFromUp(float(i) * 45), side = DirFromUp(float(i) * 45 + 90);
            float half = 8 + grow;
            // The teeth begin at 28, inside the wheel's radius of 32, so the wheel drawn
            // afterwards covers their roots. The tips stand at 44, plus the outline in the first
            // pass.
            Vec2 a = centre + out * 28, b = centre + out * (44 + grow);
            FillQuad(p, m, a - side * half, b - side * half, b + side * half, a + side * half,
                     pass == 0 ? line : body);
        }
    }
    OutlinedEllipse(p, m, centre, {32, 32}, body, line);
    FillRingSector(p, m, centre, 22, 26, 300, 360, c(0xFFFFFF, 0.7f));
    OutlinedEllipse(p, m, centre, {12, 12}, c(0x2C3A66), line);
}

void PaintPadlock(Painter& p, const Affine& world, const Rect& box, Color tint) {
    // Drawn on the 100-unit square, of which the padlock uses the middle 80 across.
    Affine m = BoxFrame(world, box, {80, 100}) * Affine::Translate({-10, 0});
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Color line = c(0x2B2233);
    // The shackle: an arch with its two legs.
    FillRingSector(p, m, {50, 40}, 14, 28, -90, 90, line);
    // The legs start at 39, a unit above the ends of the arch, to leave no seam. Their lower ends
    // lie behind the body, which begins at 48 and is drawn later.
    FillRect(p, m, {22, 39, 14, 14}, line);
    FillRect(p, m, {64, 39, 14, 14}, line);
    // The metal is 3 units narrower than the dark shape on either side, which leaves the outline.
    FillRingSector(p, m, {50, 40}, 17, 25, -90, 90, c(0xB8C0D2));
    FillRect(p, m, {25, 39, 8, 12}, c(0xB8C0D2));
    FillRect(p, m, {67, 39, 8, 12}, c(0xB8C0D2));
    FillRoundRect(p, m, {16, 52, 68, 46}, 10, c(0x000000, 0.25f));
    OutlinedRoundRect(p, m, {16, 48, 68, 46}, 10, c(0xFFC83A), line, 4);
    FillRoundRect(p, m, {22, 53, 8, 34}, 4, c(0xFFE9A0));
    FillEllipse(p, m, {50, 66}, {7, 7}, line);
    FillTriangle(p, m, {45, 68}, {55, 68}, {50, 83}, line);
}

}  // namespace

const Sprite& CoinSprite() {
    return PaintedSprite<PaintCoin>("coin", {96, 96});
}

const Sprite& DiamondSprite() {
    return PaintedSprite<PaintDiamond>("diamond", {96, 96});
}

const Sprite& ShopIconSprite() {
    return PaintedSprite<PaintShop>("shop");
}

const Sprite& GearSprite() {
    return PaintedSprite<PaintGear>("gear");
}

const Sprite& PadlockSprite() {
    return PaintedSprite<PaintPadlock>("padlock", {80, 100});
}

}  // namespace bh
