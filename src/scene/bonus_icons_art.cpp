// The bonus icons, bold and few-coloured so that they read on a 48 px menu button.
#include "scene/bonus_icons_art.h"

#include "scene/art_shapes.h"

namespace bh {

namespace {

using namespace art;

// A small fortune wheel: alternating sectors, a gold rim with studs, and a pointer on top.
void PaintWheel(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Vec2 centre{50, 54};
    FillEllipse(p, m, {50, 58}, {44, 44}, c(0x000000, 0.25f));
    FillEllipse(p, m, centre, {44, 44}, c(0x5A3410));
    FillEllipse(p, m, centre, {40, 40}, c(0xFFD340));
    for (int i = 0; i < 8; ++i) {
        float from = float(i) * 45;
        FillRingSector(p, m, centre, 0, 35, from, from + 45, c(i % 2 ? 0xB8336A : 0x3B4F9A));
    }
    for (int i = 0; i < 8; ++i) {
        FillEllipse(p, m, centre + DirFromUp(float(i) * 45 + 22.5f) * 38, {2.5f, 2.5f},
                    c(0xFFF4C0));
    }
    OutlinedEllipse(p, m, centre, {9, 9}, c(0xFFD340), c(0x5A3410));
    const Vec2 pointer[3] = {{40, 2}, {60, 2}, {50, 24}};
    OutlinedPolygon(p, m, pointer, 3, c(0xFF3B3B), c(0x5A0E0E));
}

// "x2" leaning forward, with speed lines trailing behind it.
void PaintSpeed(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Color line = c(0x14305A), fill = c(0x4FD8FF);
    for (int i = 0; i < 3; ++i) {
        float y = 34 + float(i) * 16, x0 = 4 + float(i % 2) * 6;
        OutlinedCapsule(p, m, {x0, y}, {x0 + 18, y}, 3, c(0xFFFFFF), line, 2.5f);
    }
    // The "x": two crossing bars.
    OutlinedCapsule(p, m, {32, 36}, {50, 70}, 6, fill, line);
    OutlinedCapsule(p, m, {52, 36}, {30, 70}, 6, fill, line);
    FillCapsule(p, m, {32, 36}, {50, 70}, 6, fill);
    // The "2": a hook, a diagonal and a base.
    const Color two = c(0xFFD340);
    for (int pass = 0; pass < 2; ++pass) {
        float r = pass == 0 ? 6 + kOutline : 6;
        Color ink = pass == 0 ? line : two;
        FillRingSector(p, m, {76, 38}, pass == 0 ? 6 - kOutline : 6, 6 + 2 * r - 6, -80, 120, ink);
        FillCapsule(p, m, {86, 46}, {64, 72}, r, ink);
        FillCapsule(p, m, {64, 72}, {92, 72}, r, ink);
    }
}

// An hourglass with a curved arrow turning back round it.
void PaintTimeTravel(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Color line = c(0x2E1C12), wood = c(0xB06A32), glass = c(0xDDF4FF), sand = c(0xFFD340);
    // The arrow round the back, anticlockwise: back in time.
    FillRingSector(p, m, {50, 50}, 34, 46, 200, 500, line);
    FillRingSector(p, m, {50, 50}, 37, 43, 204, 496, c(0x4CD964));
    const Vec2 head[3] = {{10, 60}, {32, 60}, {21, 78}};
    OutlinedPolygon(p, m, head, 3, c(0x4CD964), line);
    // The glass: two bulbs meeting at the waist, sand above and below.
    const Vec2 top[4] = {{30, 22}, {70, 22}, {54, 50}, {46, 50}};
    const Vec2 bottom[4] = {{46, 50}, {54, 50}, {70, 78}, {30, 78}};
    OutlinedPolygon(p, m, top, 4, glass, line);
    OutlinedPolygon(p, m, bottom, 4, glass, line);
    FillTriangle(p, m, {38, 34}, {62, 34}, {50, 48}, sand);
    FillTriangle(p, m, {50, 60}, {64, 76}, {36, 76}, sand);
    FillRect(p, m, {49, 48, 2, 16}, sand);
    OutlinedRoundRect(p, m, {24, 14, 52, 9}, 3, wood, line);
    OutlinedRoundRect(p, m, {24, 77, 52, 9}, 3, wood, line);
}

// A gold star resting on a green laurel.
void PaintPrestige(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Color line = c(0x173A1C), leaf = c(0x6BBF59);
    // The wreath cups the star from below: leaves up each side, pointing up and out.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            Vec2 out = DirFromUp(float(side) * (105 + float(i) * 22));
            Vec2 at = Vec2{50, 50} + out * 38;
            Vec2 tip = at + out * 5 + Vec2{float(side) * 2, -12};
            OutlinedCapsule(p, m, at, tip, 6, leaf, line, 2.5f);
        }
    }
    FillCapsule(p, m, {40, 88}, {60, 88}, 3, c(0xE8413A));
    Vec2 star[10];
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 ? 14 : 32;
        star[i] = Vec2{50, 48} + DirFromUp(float(i) * 36) * r;
    }
    // The star is concave: drawn as its inner pentagon and five points.
    const Color gold = c(0xFFD340), edge = c(0x7A4C00);
    for (int i = 0; i < 10; i += 2) {
        Vec2 a = star[(i + 9) % 10], b = star[i], d = star[(i + 1) % 10];
        Vec2 point[3] = {a, b, d};
        OutlinedPolygon(p, m, point, 3, gold, edge, 2.5f);
    }
    Vec2 inner[5];
    for (int i = 0; i < 5; ++i) inner[i] = star[i * 2 + 1];
    FillPolygonLocal(p, m, inner, 5, gold);
    FillTriangle(p, m, star[0], star[1], {50, 48}, c(0xFFF0A0));
}

// A crescent moon with a coin beside it: what the fighter earns while you sleep.
void PaintOffline(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Color line = c(0x1E2846);
    OutlinedEllipse(p, m, {40, 44}, {34, 34}, c(0xFFF1B0), line);
    // The dark bite that makes it a crescent, in the button's own colour.
    FillEllipse(p, m, {56, 34}, {28, 28}, c(0x4A5C99));
    FillEllipse(p, m, {26, 36}, {3, 3}, c(0xE8D88A));
    FillEllipse(p, m, {32, 58}, {4, 4}, c(0xE8D88A));
    FillEllipse(p, m, {84, 16}, {3, 3}, c(0xFFFFFF));
    FillEllipse(p, m, {70, 8}, {2, 2}, c(0xFFFFFF));
    // The coin.
    OutlinedEllipse(p, m, {70, 72}, {22, 22}, c(0xFFD340), c(0x7A4C00));
    FillRingSector(p, m, {70, 72}, 14, 17, 0, 360, c(0xE3A922));
    FillRect(p, m, {67, 62, 6, 20}, c(0xB8801A));
}

// A screen with a play triangle on it.
void PaintVideo(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Color line = c(0x14532A);
    OutlinedRoundRect(p, m, {8, 16, 84, 60}, 10, c(0xFFFFFF), line, 4);
    FillRoundRect(p, m, {15, 23, 70, 46}, 6, c(0x1E2846));
    const Vec2 play[3] = {{40, 30}, {66, 46}, {40, 62}};
    FillPolygonLocal(p, m, play, 3, c(0x4CD964));
    OutlinedRoundRect(p, m, {36, 78, 28, 8}, 3, c(0xFFFFFF), line, 3);
}

}  // namespace

const Sprite& FortuneWheelIcon() {
    return PaintedSprite<PaintWheel>("wheel");
}
const Sprite& SpeedIcon() {
    return PaintedSprite<PaintSpeed>("speed");
}
const Sprite& TimeTravelIcon() {
    return PaintedSprite<PaintTimeTravel>("time");
}
const Sprite& PrestigeIcon() {
    return PaintedSprite<PaintPrestige>("prestige");
}
const Sprite& OfflineIcon() {
    return PaintedSprite<PaintOffline>("offline");
}
const Sprite& VideoIcon() {
    return PaintedSprite<PaintVideo>("video");
}

}  // namespace bh
