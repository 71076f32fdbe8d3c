// The nine pieces of headgear, a round each of speed, damage and gold: straw, leather and
// cloth; then a bandana, an iron helmet and a fortune hat; then the storm hood, the oni
// helmet and the dragon crown, with gold and a glow.
#include <algorithm>

#include "scene/gear_drawing.h"

namespace bh::gear {

namespace {

using namespace art;

constexpr Vec2 kHead{0, kHeadRadius};  // the head's centre in the crown's frame

// A cap's dome over the top of the head, coming down to `cut`.
void Cap(Painter& p, const Affine& m, float cut, Color fill, Color line, float grow = 3) {
    OutlinedDome(p, m, kHead, kHeadRadius + grow, cut, fill, line);
}

// The plates hanging from a helmet over the back of the neck, the lowest drawn first,
// alternating two colours, each trimmed along its lower edge when `trim` is given.
void NeckGuard(Painter& p, const Affine& m, int plates, float step, Color a, Color b, Color line,
               const Color* trim = nullptr) {
    for (int i = plates - 1; i >= 0; --i) {
        float y = 12 + float(i) * step, flare = float(i) * 4;
        const Vec2 plate[4] = {
            {-34 - flare, y}, {-4, y + 2}, {-4, y + step + 2}, {-36 - flare, y + step + 1}};
        OutlinedPolygon(p, m, plate, 4, i % 2 ? b : a, line, 2.5f);
        if (trim) FillCapsule(p, m, {-34 - flare, y + step}, {-6, y + step + 1}, 1.2f, *trim);
    }
}

// Straw hat: a wide woven cone with a knob on top and a chin cord.
void StrawHat(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x4A3418);
    FillCapsule(p, m, {-4, 12}, {8, 44}, 1.2f, c(0x7A5A2A));
    const Vec2 cone[5] = {{-60, 10}, {-4, -24}, {4, -24}, {60, 10}, {0, 14}};
    OutlinedPolygon(p, m, cone, 5, c(0xE6C47C), line);
    // Weave lines fanning from the top and a ring round the brim.
    for (float x : {-44.0f, -26.0f, -10.0f, 8.0f, 26.0f, 44.0f})
        FillTriangle(p, m, {-1, -20}, {1, -20}, {x, 10}, c(0xC7A052));
    FillCapsule(p, m, {-50, 5}, {50, 5}, 1.4f, c(0xC7A052));
    FillTriangle(p, m, {-4, -24}, {4, -24}, {-30, -4}, c(0xF4DCA0));
    OutlinedEllipse(p, m, {0, -24}, {4, 3}, c(0xB88A3E), line, 2);
}

// Leather cap: a stitched brown dome with a short peak.
void LeatherCap(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x2E1C10);
    Cap(p, m, 17, c(0x8E5A30), line);
    FillRingSector(p, m, kHead, 24, 29, -60, -20, c(0xB07A48));
    for (float x : {-14.0f, 2.0f, 16.0f})
        FillCapsule(p, m, {x * 0.3f, -2}, {x, 14}, 1, c(0x5E3A1C));
    const Vec2 peak[4] = {{12, 12}, {42, 14}, {40, 20}, {12, 20}};
    OutlinedPolygon(p, m, peak, 4, c(0x6E4424), line, 2.5f);
    OutlinedEllipse(p, m, {0, -3}, {4, 2.5f}, c(0x6E4424), line, 2);
}

// Merchant's cap: a soft blue cap with a gold band and a coin on the front.
void MerchantsCap(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x16213F);
    const Vec2 puff[6] = {{-32, 14}, {-34, -2}, {-22, -14}, {4, -16}, {28, -6}, {32, 14}};
    OutlinedPolygon(p, m, puff, 6, c(0x3054A0), line);
    FillTriangle(p, m, {-22, -12}, {4, -14}, {-16, 0}, c(0x4A70C0));
    OutlinedRoundRect(p, m, {-33, 8, 66, 9}, 3, c(0xFFD340), line, 2.5f);
    OutlinedEllipse(p, m, {18, 0}, {7, 7}, c(0xFFD340), line, 2.5f);
    FillEllipse(p, m, {18, 0}, {3.5f, 3.5f}, c(0xE3A922));
    FillEllipse(p, m, {16, -2}, {1.5f, 1.5f}, c(0xFFF4C0));
}

// Wind bandana: a teal cloth tied over the head, the knot behind and two long tails
// streaming back.
void WindBandana(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x114240), cloth = c(0x35B5A8);
    const Vec2 tail_a[5] = {{-28, 16}, {-44, 10}, {-58, 16}, {-74, 8}, {-88, 12}};
    const Vec2 tail_b[5] = {{-28, 18}, {-40, 26}, {-54, 24}, {-68, 34}, {-80, 32}};
    const float half[5] = {4, 5, 5, 4, 0};
    OutlinedStrip(p, m, tail_a, half, 5, cloth, line, 2.5f);
    OutlinedStrip(p, m, tail_b, half, 5, c(0x2A978C), line, 2.5f);
    Cap(p, m, 19, cloth, line, 2);
    // Waves printed on the cloth.
    for (float x : {-14.0f, 4.0f}) FillRingSector(p, m, {x, 8}, 3, 5.5f, -90, 90, c(0xE4FFFA));
    FillRingSector(p, m, kHead, 24, 28, -50, -15, c(0x7FE0D4));
    OutlinedEllipse(p, m, {-28, 17}, {6, 6}, cloth, line, 2.5f);
}

// Iron kabuto: a riveted iron bowl with a peak, a silver crest and neck plates behind.
void IronKabuto(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x1E222C), iron = c(0x636C80);
    NeckGuard(p, m, 3, 8, c(0x6E788E), c(0x535B6E), line);
    Cap(p, m, 15, iron, line, 4);
    FillRingSector(p, m, kHead, 25, 30, -55, -15, c(0x8C96AC));
    for (float a : {-60.0f, -25.0f, 10.0f, 45.0f}) {
        Vec2 d = DirFromUp(a);
        FillCapsule(p, m, kHead + d * 12, kHead + d * 31, 1.2f, c(0x474E60));
    }
    const Vec2 peak[4] = {{10, 11}, {44, 15}, {42, 21}, {10, 19}};
    OutlinedPolygon(p, m, peak, 4, c(0x525A6C), line, 2.5f);
    // The crest: a crescent standing up from the brow.
    const Vec2 crest[5] = {{16, 8}, {20, -14}, {30, -24}, {26, -8}, {22, 8}};
    OutlinedPolygon(p, m, crest, 5, c(0xD7DEEA), line, 2.5f);
    for (float a : {-30.0f, 30.0f}) FillEllipse(p, m, kHead + DirFromUp(a) * 26, {2, 2}, line);
}

// Fortune hat: a tall red hat with a gold band, a coin on the side and a flat brim.
void FortuneHat(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x3A1010);
    const Vec2 crown[6] = {{-22, 10}, {-24, -30}, {-16, -40}, {16, -40}, {24, -30}, {22, 10}};
    OutlinedPolygon(p, m, crown, 6, c(0xC8302C), line);
    FillRect(p, m, {-19, -36, 8, 40}, c(0xE05A48));
    OutlinedRoundRect(p, m, {-23, -4, 46, 10}, 3, c(0xFFD340), line, 2.5f);
    OutlinedCapsule(p, m, {-34, 11}, {34, 11}, 4, c(0x9E2220), line);
    OutlinedEllipse(p, m, {2, -20}, {10, 10}, c(0xFFD340), line, 2.5f);
    FillEllipse(p, m, {2, -20}, {6, 6}, c(0xE3A922));
    FillRect(p, m, {0, -24, 4, 8}, c(0xFFD340));
    FillEllipse(p, m, {-1, -23}, {2, 2}, c(0xFFF4C0));
}

// Storm hood: a dark hood over the head and neck, hemmed in glowing blue, a lightning mark
// on the side and its point flying back.
void StormHood(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x14122A), cloth = c(0x3E3A70);
    Glow(p, m, {-22, 14}, {30, 38}, c(0x4FD8FF, 0.5f));
    const Vec2 tip[4] = {{-24, 4}, {-40, 0}, {-58, -8}, {-66, -4}};
    const float tip_half[4] = {10, 7, 4, 0};
    OutlinedStrip(p, m, tip, tip_half, 4, cloth, line);
    const Vec2 back[5] = {{-6, 20}, {-30, 10}, {-36, 40}, {-22, 62}, {-4, 60}};
    OutlinedPolygon(p, m, back, 5, c(0x322E5E), line);
    Cap(p, m, 20, cloth, line, 5);
    FillRingSector(p, m, kHead, 30, 33, -80, 80, c(0x4FD8FF));
    const Vec2 bolt_a[4] = {{-2, -2}, {-10, 10}, {-5, 10}, {2, -2}};
    const Vec2 bolt_b[4] = {{-4, 8}, {-10, 20}, {1, 6}, {-5, 6}};
    FillPolygonLocal(p, m, bolt_a, 4, c(0x4FD8FF));
    FillPolygonLocal(p, m, bolt_b, 4, c(0x4FD8FF));
}

// Oni helmet: a red lacquered bowl with gold horns, a gold brow with angry teeth, and neck
// plates trimmed in gold.
void OniHelmet(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x2A0C0E), gold = c(0xFFD340);
    NeckGuard(p, m, 2, 10, c(0x8E1E22), c(0x8E1E22), line, &gold);
    // Horns curving up and forward, the far one behind the bowl.
    const Vec2 far_horn[5] = {{-10, 0}, {-16, -14}, {-14, -28}, {-6, -38}, {2, -42}};
    const Vec2 near_horn[5] = {{12, 0}, {10, -16}, {16, -30}, {26, -40}, {36, -44}};
    const float horn_half[5] = {6, 5, 4, 2.5f, 0};
    OutlinedStrip(p, m, far_horn, horn_half, 5, c(0xD9A93A), line);
    Cap(p, m, 16, c(0xA8262A), line, 4);
    FillRingSector(p, m, kHead, 25, 30, -55, -15, c(0xD24A44));
    OutlinedStrip(p, m, near_horn, horn_half, 5, gold, line);
    const Vec2 brow[4] = {{8, 10}, {40, 14}, {38, 21}, {8, 19}};
    OutlinedPolygon(p, m, brow, 4, gold, line, 2.5f);
    for (float x : {16.0f, 26.0f, 34.0f})
        FillTriangle(p, m, {x - 3, 19}, {x + 3, 19}, {x, 25}, c(0xFFFFFF));
}

// Dragon crown: a gold band set with gems, five points and two dragon horns sweeping back,
// glinting.
void DragonCrown(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x5A3A08), gold = c(0xFFD340);
    const Vec2 horn[5] = {{-18, 2}, {-34, -6}, {-46, -18}, {-52, -32}, {-50, -44}};
    const float horn_half[5] = {5, 4.5f, 3.5f, 2, 0};
    OutlinedStrip(p, m, horn, horn_half, 5, c(0xE3B23C), line);
    for (int i = 0; i < 5; ++i) {
        float x = -22 + float(i) * 11, h = i == 2 ? 30 : (i % 2 ? 20 : 24);
        const Vec2 point[3] = {{x - 6, 0}, {x + 6, 0}, {x, -h}};
        OutlinedPolygon(p, m, point, 3, gold, line, 2.5f);
        FillEllipse(p, m, {x, -h + 3}, {2.2f, 2.2f}, c(0xFFF4C0));
    }
    OutlinedRoundRect(p, m, {-28, -4, 56, 16}, 4, gold, line);
    FillRect(p, m, {-28, -2, 56, 3}, c(0xFFF0A0));
    const uint32_t gems[3] = {0xE2352C, 0x4FD8FF, 0x4CD964};
    for (int i = 0; i < 3; ++i)
        OutlinedEllipse(p, m, {-14 + float(i) * 14, 4}, {3.5f, 3.5f}, c(gems[i]), line, 1.5f);
    for (Vec2 s : {Vec2{-30, -22}, Vec2{26, -30}, Vec2{34, -8}}) {
        FillQuad(p, m, s + Vec2{0, -6}, s + Vec2{1.5f, 0}, s + Vec2{0, 6}, s + Vec2{-1.5f, 0},
                 c(0xFFF6C8));
        FillQuad(p, m, s + Vec2{-6, 0}, s + Vec2{0, -1.5f}, s + Vec2{6, 0}, s + Vec2{0, 1.5f},
                 c(0xFFF6C8));
    }
}

using EquipPainter = void (*)(Painter&, const Affine&, Ink);
constexpr EquipPainter kEquips[9] = {StrawHat,   LeatherCap, MerchantsCap, WindBandana, IronKabuto,
                                     FortuneHat, StormHood,  OniHelmet,    DragonCrown};

}  // namespace

void DrawEquip(Painter& p, const Affine& m, int index, Color tint) {
    kEquips[std::clamp(index, 0, 8)](p, m, Ink{tint});
}

}  // namespace bh::gear
