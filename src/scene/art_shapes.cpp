#include "scene/art_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bh::art {

Color Shade(Color c, float factor) {
    if (factor <= 1) return {c.r * factor, c.g * factor, c.b * factor, c.a};
    float t = std::min(factor - 1, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// Alpha is blended too, and t is not clamped, so values outside 0 to 1 extrapolate past a or b.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Y grows downwards here, so 0 degrees gives (0, 1) and 90 gives (1, 0).
Vec2 DirFromDown(float degrees) {
    float r = degrees * kPi / 180;
    return {std::sin(r), std::cos(r)};
}

Vec2 DirFromUp(float degrees) {
    float r = degrees * kPi / 180;
    return {std::sin(r), -std::cos(r)};
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

void OutlinedCapsule(Painter& p, const Affine& m, Vec2 a, Vec2 b, float radius, Color fill,
                     Color line, float width) {
    FillCapsule(p, m, a, b, radius + width, line);
    FillCapsule(p, m, a, b, radius, fill);
}

void OutlinedEllipse(Painter& p, const Affine& m, Vec2 center, Vec2 radii, Color fill, Color line,
                     float width) {
    FillEllipse(p, m, center, {radii.x + width, radii.y + width}, line);
    FillEllipse(p, m, center, radii, fill);
}

void OutlinedRoundRect(Painter& p, const Affine& m, const Rect& r, float radius, Color fill,
                       Color line, float width) {
    FillRoundRect(p, m, {r.x - width, r.y - width, r.w + 2 * width, r.h + 2 * width},
                  radius + width, line);
    FillRoundRect(p, m, r, radius, fill);
}

void OutlinedPolygon(Painter& p, const Affine& m, const Vec2* points, int count, Color fill,
                     Color line, float width) {
    constexpr int kMax = 16;
    // The grown array holds 16 points; further ones are dropped from outline and fill alike.
    count = std::min(count, kMax);
    Vec2 c{0, 0};
    for (int i = 0; i < count; ++i) c = c + points[i];
    // This is the average of the corners, not the centre of area.
    c = c * (1.0f / float(count));
    Vec2 grown[kMax];
    for (int i = 0; i < count; ++i) {
        Vec2 d = points[i] - c;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Each corner moves `width` along its own ray from the centre, so edges move less: a
        // square's corner at (10, 10) from the centre, with width 3, goes to about (12.1, 12.1),
        // leaving a 2.1 border along the sides. A corner on the centre has no direction and stays
        // put, which avoids dividing by zero.
        grown[i] = len > 1e-3f ? points[i] + d * (width / len) : points[i];
    }
    FillPolygonLocal(p, m, grown, count, line);
    FillPolygonLocal(p, m, points, count, fill);
}

void FillQuad(Painter& p, const Affine& m, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
    Vec2 pts[4] = {a, b, c, d};
    FillPolygonLocal(p, m, pts, 4, color);
}

void FillTriangle(Painter& p, const Affine& m, Vec2 a, Vec2 b, Vec2 c, Color color) {
    Vec2 pts[3] = {a, b, c};
    FillPolygonLocal(p, m, pts, 3, color);
}

void SoftShadow(Painter& p, const Affine& m, Vec2 center, Vec2 radii, float alpha, Color tint) {
    // Three layers, widest faintest, read as one shadow with a soft edge.
    Color shade = Tint(Color{0.05f, 0.04f, 0.1f, alpha * 0.4f}, tint);
    // Each layer has 0.4 of the requested alpha. At alpha 0.5 that is 0.2 a layer, and ordinary
    // over-blending brings the middle, where all three overlap, to about 0.49.
    for (float s : {1.0f, 0.8f, 0.6f}) FillEllipse(p, m, center, radii * s, shade);
}

// The casts to unsigned make negative cells wrap in a defined way. Only the low 24 bits are kept,
// which a float holds exactly, so the quotient can't round up to 1.
float CellHash(int x, int y, unsigned seed) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ (seed * 0xcb1ab31fu);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h & 0xFFFFFF) / float(0x1000000);
}

float ValueNoise(float x, float y, unsigned seed) {
    // Floor, not truncation, keeps the fraction in range for negative input: -0.3 falls in cell -1
    // with fraction 0.7.
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - float(ix), fy = y - float(iy);
    // The smoothstep curve is flat at 0 and 1, so neighbouring cells join without a crease; 0.25
    // becomes about 0.156.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = CellHash(ix, iy, seed), b = CellHash(ix + 1, iy, seed);
    float c = CellHash(ix, iy + 1, seed), d = CellHash(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Read right to left: scale the design units, move to the box's corner, then apply world. With a
// box at x 10 and 80 wide, design x 50 lands at 10 + 50 * 0.8 = 50. A box that isn't square
// stretches the art, outlines included.
Affine BoxFrame(const Affine& world, const Rect& box, float design) {
    return world * Affine::Translate({box.x, box.y}) *
           Affine::Scale(box.w / design, box.h / design);
}

Affine BoxFrame(const Affine& world, const Rect& box, Vec2 design) {
    return world * Affine::Translate({box.x, box.y}) *
           Affine::Scale(box.w / design.x, box.h / design.y);
}

}  // namespace bh::art
