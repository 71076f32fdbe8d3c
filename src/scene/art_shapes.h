// Helpers shared by the game's procedural art: colour arithmetic, outlined shapes, a fixed
// noise, and the map from an icon's design square into the box it is drawn in.
#pragma once

#include "platform/drawing/painter.h"
#include "platform/ui/ui.h"

namespace bh::art {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kOutline = 3;  // figures and icons carry 3 px outlines

// Component-wise product: a tint applied to a colour.
constexpr Color Tint(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}
// Darker below 1, towards white above 1.
Color Shade(Color c, float factor);
Color Mix(Color a, Color b, float t);

// The sprite `id`, `size` units large and painted by `Paint`: made on first use, the same
// one ever after.
template <void (*Paint)(Painter&, const Affine&, const Rect&, Color)>
const Sprite& PaintedSprite(const char* id, Vec2 size = {100, 100}) {
    static const Sprite sprite{id, size, Paint};
    return sprite;
}

// A unit direction at `degrees` from straight down, positive turning forward (+x).
Vec2 DirFromDown(float degrees);
// A unit direction at `degrees` from straight up, positive leaning forward (+x).
Vec2 DirFromUp(float degrees);
Vec2 Lerp(Vec2 a, Vec2 b, float t);

// A capsule with an outline: the outline colour drawn `width` larger first.
void OutlinedCapsule(Painter& p, const Affine& m, Vec2 a, Vec2 b, float radius, Color fill,
                     Color line, float width = kOutline);
void OutlinedEllipse(Painter& p, const Affine& m, Vec2 center, Vec2 radii, Color fill, Color line,
                     float width = kOutline);
void OutlinedRoundRect(Painter& p, const Affine& m, const Rect& r, float radius, Color fill,
                       Color line, float width = kOutline);
// A convex polygon and its outline, the outline pushed out from the centroid by `width`.
void OutlinedPolygon(Painter& p, const Affine& m, const Vec2* points, int count, Color fill,
                     Color line, float width = kOutline);
// A quad between two segments, as a torso between waist and chest.
void FillQuad(Painter& p, const Affine& m, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);
// A triangle.
void FillTriangle(Painter& p, const Affine& m, Vec2 a, Vec2 b, Vec2 c, Color color);

// Soft shadow on the ground: a few stacked translucent ellipses, tinted with the figure.
void SoftShadow(Painter& p, const Affine& m, Vec2 center, Vec2 radii, float alpha,
                Color tint = Color::White());

// A fixed value in [0, 1) for an integer cell, the same on every run.
float CellHash(int x, int y, unsigned seed = 0);
// Smooth value noise in [0, 1) with a lattice of one unit.
float ValueNoise(float x, float y, unsigned seed = 0);

// The map from a square design space of `design` units into `box` of `world`.
Affine BoxFrame(const Affine& world, const Rect& box, float design = 100);
// The same for a design rectangle of `design` units.
Affine BoxFrame(const Affine& world, const Rect& box, Vec2 design);

}  // namespace bh::art
