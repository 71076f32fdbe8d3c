// The gear's pictures, shared by the models on the fighter and the shop's icons, and the
// shapes they are built from.
#pragma once

#include <cstdint>

#include "platform/drawing/painter.h"
#include "scene/art_shapes.h"

namespace bh::gear {

// A weapon of a shop position in its holding frame: the grip in the hand at the origin,
// the weapon pointing along +x, its edge or face towards +y.
void DrawWeapon(Painter& p, const Affine& m, int index, Color tint);
// How far it reaches from the grip along +x, px.
float WeaponReach(int index);

// Worn equipment of a shop position in the frame of the top of the head: the origin on the
// crown, +x the way the face looks, y down, the head a circle of kHeadRadius below.
void DrawEquip(Painter& p, const Affine& m, int index, Color tint);
inline constexpr float kHeadRadius = 28;
// The head's band runs between these heights of that frame; a hat comes down over it.
inline constexpr float kBandTop = 9.5f, kBandBottom = 18.5f;

// The gear's colours under the tint of whoever draws them.
struct Ink {
    Color tint;
    Color operator()(uint32_t hex, float alpha = 1) const {
        return art::Tint(Color::Hex(hex, alpha), tint);
    }
};

// A band of varying half width along a bent spine of `count` points (at most 16): blades,
// shafts, horns and flying cloth. The ends may narrow to points.
void FillStrip(Painter& p, const Affine& m, const Vec2* spine, const float* half, int count,
               Color color);
// The same with an outline `width` wider all round.
void OutlinedStrip(Painter& p, const Affine& m, const Vec2* spine, const float* half, int count,
                   Color fill, Color line, float width = art::kOutline);
// The part of a circle above the height `cut` (y down), outlined: domes of caps and helmets.
void OutlinedDome(Painter& p, const Affine& m, Vec2 center, float radius, float cut, Color fill,
                  Color line, float width = art::kOutline);
// A glow: stacked translucent ellipses, brightest in the middle.
void Glow(Painter& p, const Affine& m, Vec2 center, Vec2 radii, Color color);

}  // namespace bh::gear
