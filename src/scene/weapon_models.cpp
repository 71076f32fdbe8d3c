// The nine weapons, three rounds of sword, hammer or axe, and spear: bamboo and stone, then
// iron and steel, then the legendary three with gold and a glow.
#include <algorithm>

#include "scene/gear_drawing.h"

namespace bh::gear {

namespace {

using namespace art;

constexpr int kSteps = 9;

// A blade or shaft along +x from x0 to x1, bowed towards -y by `bow` at x1; its half width
// runs from w0 to w1 and, over the last `point` share, narrows to a point (0 for none).
struct Span {
    float x0, x1, w0, w1 = -1, bow = 0, point = 0;

    void Build(Vec2* spine, float* half, float grow_width = 0) const {
        float end_w = w1 < 0 ? w0 : w1;
        for (int i = 0; i < kSteps; ++i) {
            float u = float(i) / (kSteps - 1);
            spine[i] = {x0 + (x1 - x0) * u, -bow * u * u};
            float w = w0 + (end_w - w0) * u;
            if (point > 0 && u > 1 - point) w *= (1 - u) / point;
            half[i] = std::max(0.0f, w + grow_width);
        }
    }
    void Draw(Painter& p, const Affine& m, Color fill, Color line) const {
        Vec2 spine[kSteps];
        float half[kSteps];
        Build(spine, half);
        OutlinedStrip(p, m, spine, half, kSteps, fill, line);
    }
    // A stripe along it, shifted across by `offset` and `width` wide.
    void Stripe(Painter& p, const Affine& m, float offset, float width, Color color) const {
        Vec2 spine[kSteps];
        float half[kSteps];
        Build(spine, half);
        for (int i = 0; i < kSteps; ++i) {
            spine[i].y += offset * std::min(1.0f, half[i] / std::max(w0, 0.01f));
            half[i] = std::min(half[i], width / 2);
        }
        FillStrip(p, m, spine, half, kSteps, color);
    }
    // The spine's height at x.
    float Bow(float x) const {
        float u = std::clamp((x - x0) / (x1 - x0), 0.0f, 1.0f);
        return -bow * u * u;
    }
};

// Rings across a shaft: bamboo nodes, bindings, bands.
void Rings(Painter& p, const Affine& m, const Span& s, float from, float step, float to, float half,
           Color color) {
    for (float x = from; x <= to; x += step) {
        float y = s.Bow(x);
        FillCapsule(p, m, {x, y - half}, {x, y + half}, 1.6f, color);
    }
}

// A wrapped grip: the handle and the crossing cord over it.
void Grip(Painter& p, const Affine& m, float x0, float x1, float half, Color handle, Color cord,
          Color line) {
    OutlinedCapsule(p, m, {x0, 0}, {x1, 0}, half, handle, line);
    for (float x = x0 + 2; x + 5 <= x1; x += 7) {
        FillTriangle(p, m, {x, -half + 1}, {x + 5, 0}, {x, half - 1}, cord);
    }
}

// Bamboo sword: a practice blade of split bamboo, cord round the grip, a leather tip.
void BambooSword(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x3A2A14);
    Span blade{14, 128, 5.5f, 4.5f};
    blade.Draw(p, m, c(0xD8C27A), line);
    blade.Stripe(p, m, -2, 2, c(0xF0E0A4));
    Rings(p, m, blade, 42, 30, 118, 4.5f, c(0x9C8340));
    OutlinedCapsule(p, m, {124, 0}, {132, 0}, 5, c(0x8A4E2A), line, 2.5f);
    Grip(p, m, -22, 12, 5, c(0xF1EBDC), c(0xB9A77E), line);
    OutlinedEllipse(p, m, {14, 0}, {3.5f, 10}, c(0x6B3F22), line, 2.5f);
}

// Iron katana: a curved steel blade with a pale edge, a round iron guard, a brass collar
// and a diamond-wrapped grip.
void IronKatana(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x262B3A);
    Span blade{18, 144, 5.5f, 4.5f, 10, 0.14f};
    blade.Draw(p, m, c(0xC3CCDC), line);
    blade.Stripe(p, m, 3, 3, c(0xF2F6FC));
    blade.Stripe(p, m, -2.5f, 1.5f, c(0x8D97AD));
    Grip(p, m, -26, 12, 5, c(0x1F2538), c(0xE9E2CF), line);
    OutlinedCapsule(p, m, {-28, 0}, {-26, 0}, 5, c(0xB8923A), line, 2);
    OutlinedRoundRect(p, m, {19, -6, 8, 12}, 2, c(0xD9A93A), line, 2);
    OutlinedEllipse(p, m, {15, 0}, {4, 13}, c(0x3B3F4D), line, 2.5f);
    FillEllipse(p, m, {15, -8}, {1.5f, 2}, c(0x6C7183));
}

// Dragon blade: a broad crimson-backed blade with a glowing golden edge, a winged gold guard
// and a red grip under gold.
void DragonBlade(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x3A1416);
    Span blade{18, 152, 8, 6, 12, 0.2f};
    Glow(p, m, {88, -6}, {80, 22}, c(0xFF9A3C, 0.6f));
    blade.Draw(p, m, c(0xF4D9A0), line);
    blade.Stripe(p, m, -4, 6, c(0xB3242E));
    blade.Stripe(p, m, 5, 3, c(0xFFF6D0));
    // Scales down the back of the blade.
    for (float x = 34; x < 122; x += 16)
        FillEllipse(p, m, {x, blade.Bow(x) - 4}, {3, 2}, c(0xFFD340));
    Grip(p, m, -26, 12, 5.5f, c(0x9E1C24), c(0xFFD340), line);
    // The dragon's head on the pommel and its wings as the guard.
    const Vec2 pommel[5] = {{-27, -7}, {-36, -4}, {-40, 0}, {-36, 5}, {-27, 7}};
    OutlinedPolygon(p, m, pommel, 5, c(0xFFD340), line, 2.5f);
    FillEllipse(p, m, {-34, -1}, {1.6f, 1.6f}, c(0xE2352C));
    const Vec2 wing_a[4] = {{12, -4}, {22, -6}, {26, -22}, {14, -16}};
    const Vec2 wing_b[4] = {{12, 4}, {14, 16}, {26, 22}, {22, 6}};
    OutlinedPolygon(p, m, wing_a, 4, c(0xFFD340), line, 2.5f);
    OutlinedPolygon(p, m, wing_b, 4, c(0xFFD340), line, 2.5f);
    OutlinedEllipse(p, m, {17, 0}, {5, 7}, c(0xE2A81C), line, 2);
    OutlinedEllipse(p, m, {17, 0}, {2.5f, 2.5f}, c(0xFF3B3B), c(0x7A1010), 1);
}

// Stone axe: a flaked stone head lashed to a bent branch.
void StoneAxe(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x35261A);
    Span haft{-16, 116, 4.5f, 5, -4};
    haft.Draw(p, m, c(0x9B6A3C), line);
    haft.Stripe(p, m, -1.5f, 2, c(0xB98A58));
    const Vec2 head[6] = {{86, -10}, {108, -10}, {114, 4}, {118, 30}, {96, 34}, {84, 8}};
    OutlinedPolygon(p, m, head, 6, c(0x8F8B86), c(0x2E2C2C));
    FillTriangle(p, m, {92, 12}, {112, 8}, {114, 28}, c(0xA9A6A1));
    FillTriangle(p, m, {100, 28}, {116, 28}, {114, 20}, c(0xC8C5C0));
    // The lashing crosses over the haft.
    for (float x : {94.0f, 102.0f}) FillCapsule(p, m, {x - 4, -8}, {x + 4, 8}, 2, c(0xD4B47A));
    FillCapsule(p, m, {90, 0}, {108, 0}, 1.6f, c(0xB8955C));
}

// War hammer: an iron head banded with steel and a back spike, on a wrapped oak haft.
void WarHammer(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x22252F);
    Span haft{-16, 114, 4.5f};
    haft.Draw(p, m, c(0x6E4A2C), line);
    haft.Stripe(p, m, -1.5f, 2, c(0x8E663E));
    OutlinedCapsule(p, m, {-14, 0}, {14, 0}, 5.5f, c(0x3B2A22), line, 2);
    Rings(p, m, haft, -10, 6, 12, 5, c(0x5A4234));
    const Vec2 spike[3] = {{96, -18}, {112, -18}, {104, -40}};
    OutlinedPolygon(p, m, spike, 3, c(0x9AA3B6), line);
    OutlinedRoundRect(p, m, {90, -22, 32, 44}, 5, c(0x7D8699), line);
    FillRect(p, m, {90, 8, 32, 5}, c(0xB9C1D1));
    FillRect(p, m, {90, -13, 32, 5}, c(0xB9C1D1));
    OutlinedRoundRect(p, m, {87, 16, 38, 14}, 3, c(0x9AA3B6), line);
    for (float x : {96.0f, 116.0f}) FillEllipse(p, m, {x, -1}, {2, 2}, c(0x2E3340));
    OutlinedCapsule(p, m, {116, 0}, {124, 0}, 3, c(0x9AA3B6), line, 2);
}

// Thunder maul: a great dark head edged in gold with a lightning bolt that glows, on a
// steel haft ringed with gold.
void ThunderMaul(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x161A2C);
    Glow(p, m, {108, 0}, {40, 46}, c(0x4FD8FF, 0.7f));
    Span haft{-18, 110, 5};
    haft.Draw(p, m, c(0x3E4561), line);
    haft.Stripe(p, m, -2, 2, c(0x68719A));
    Rings(p, m, haft, -12, 10, 12, 5, c(0xFFD340));
    Rings(p, m, haft, 60, 14, 80, 5, c(0xFFD340));
    OutlinedRoundRect(p, m, {86, -30, 46, 60}, 8, c(0x414A6E), line);
    OutlinedRoundRect(p, m, {82, -34, 10, 68}, 3, c(0xFFD340), line, 2.5f);
    OutlinedRoundRect(p, m, {126, -34, 10, 68}, 3, c(0xFFD340), line, 2.5f);
    const Vec2 bolt_a[4] = {{114, -24}, {100, 2}, {108, 2}, {118, -24}};
    const Vec2 bolt_b[4] = {{112, -2}, {104, 24}, {118, -6}, {110, -6}};
    FillPolygonLocal(p, m, bolt_a, 4, c(0x4FD8FF));
    FillPolygonLocal(p, m, bolt_b, 4, c(0x4FD8FF));
    FillRect(p, m, {104, -2, 12, 4}, c(0x4FD8FF));
    FillCapsule(p, m, {110, -18}, {106, -4}, 1, c(0xE8FBFF));
    // Sparks off the corners.
    for (Vec2 s : {Vec2{142, -36}, Vec2{140, 38}, Vec2{76, -40}}) {
        FillCapsule(p, m, s + Vec2{-4, 0}, s + Vec2{4, 0}, 1.5f, c(0xCFF6FF));
        FillCapsule(p, m, s + Vec2{0, -4}, s + Vec2{0, 4}, 1.5f, c(0xCFF6FF));
    }
}

// Bamboo spear: a long cane cut to a sharp slant at the end.
void BambooSpear(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x3A2A14);
    Span shaft{-72, 132, 4.5f};
    shaft.Draw(p, m, c(0x9DBA5A), line);
    shaft.Stripe(p, m, -2, 2, c(0xC4DA86));
    Rings(p, m, shaft, -60, 32, 130, 4.5f, c(0x6E8A36));
    const Vec2 tip[4] = {{130, -4.5f}, {134, -4.5f}, {170, -1}, {130, 4.5f}};
    OutlinedPolygon(p, m, tip, 4, c(0xD8E0A0), line);
    FillTriangle(p, m, {134, -2}, {166, -1}, {136, 2}, c(0xF0F2CC));
    FillCapsule(p, m, {120, -6}, {124, 6}, 1.8f, c(0xC8A46A));
}

// Steel yari: a straight ridged blade on a red lacquered shaft with a steel collar and a
// black butt cap.
void SteelYari(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x262B3A);
    Span shaft{-76, 130, 4.5f};
    shaft.Draw(p, m, c(0xA0302A), line);
    shaft.Stripe(p, m, -2, 2, c(0xC9564A));
    OutlinedCapsule(p, m, {-80, 0}, {-66, 0}, 5.5f, c(0x22252F), line, 2);
    Span blade{136, 184, 6.5f, 5, 0, 0.45f};
    blade.Draw(p, m, c(0xC3CCDC), line);
    blade.Stripe(p, m, 0, 1.5f, c(0x7C869C));
    blade.Stripe(p, m, 3, 2, c(0xF2F6FC));
    OutlinedRoundRect(p, m, {124, -6.5f, 14, 13}, 3, c(0x9AA3B6), line, 2.5f);
    FillRect(p, m, {128, -6.5f, 3, 13}, c(0xD9E0EC));
}

// Phoenix glaive: a flame-curved blade of fire on a gold shaft, a tuft of feathers at the
// collar, and a glow.
void PhoenixGlaive(Painter& p, const Affine& m, Ink c) {
    const Color line = c(0x3A1A10);
    Glow(p, m, {160, 4}, {52, 34}, c(0xFF7A20, 0.7f));
    // Feathers fan back from the collar.
    for (int i = 0; i < 3; ++i) {
        float spread = float(i - 1) * 9;
        const Vec2 spine[4] = {
            {128, 0}, {114, 6 + spread}, {100, 12 + spread * 1.6f}, {90, 16 + spread * 2}};
        const float half[4] = {2, 4, 3.5f, 0};
        OutlinedStrip(p, m, spine, half, 4, c(i == 1 ? 0xFFD340 : 0xFF6A2A), line, 2);
    }
    Span shaft{-78, 132, 4.5f};
    shaft.Draw(p, m, c(0xF2C94C), line);
    shaft.Stripe(p, m, -2, 2, c(0xFFF0A8));
    Rings(p, m, shaft, -70, 46, 120, 4.5f, c(0xC0392B));
    Span blade{136, 200, 8, 9, -16, 0.35f};
    blade.Draw(p, m, c(0xFF8A2A), line);
    blade.Stripe(p, m, 2, 7, c(0xFFC23A));
    blade.Stripe(p, m, 3, 3, c(0xFFF3B0));
    // Flame tongues off the back of the blade.
    for (float x : {150.0f, 166.0f, 180.0f}) {
        float y = blade.Bow(x) - 6;
        FillTriangle(p, m, {x - 7, y + 2}, {x + 7, y + 2}, {x - 6, y - 10}, c(0xFF5A1A));
    }
    OutlinedRoundRect(p, m, {126, -7, 12, 14}, 3, c(0xFFD340), line, 2.5f);
    OutlinedEllipse(p, m, {132, 0}, {3, 3}, c(0xFF3B3B), line, 1.5f);
}

using WeaponPainter = void (*)(Painter&, const Affine&, Ink);
constexpr WeaponPainter kWeapons[9] = {BambooSword, StoneAxe,    BambooSpear,
                                       IronKatana,  WarHammer,   SteelYari,
                                       DragonBlade, ThunderMaul, PhoenixGlaive};
constexpr float kReach[9] = {132, 120, 170, 144, 126, 184, 152, 138, 200};

}  // namespace

void DrawWeapon(Painter& p, const Affine& m, int index, Color tint) {
    kWeapons[std::clamp(index, 0, 8)](p, m, Ink{tint});
}

float WeaponReach(int index) {
    return kReach[std::clamp(index, 0, 8)];
}

}  // namespace bh::gear
