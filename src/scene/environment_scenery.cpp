#include "scene/environment_scenery.h"

#include <cmath>

#include "scene/art.h"
#include "scene/art_shapes.h"

namespace bh {

namespace {

using namespace art;

const Affine kId{};
// These repeat kFightZone from the header, whose top of 250 and height of 680 give the bottom of
// 930; nothing links the two, so change them together. The floor begins at 790, above kGroundY at
// 860, so figures stand 70 inside the ground rather than on its far edge.
constexpr float kTop = 250, kBottom = 930, kWidth = 720;
constexpr float kFloorTop = 790;  // where the back scenery meets the ground

void Box(Painter& p, float x, float y, float w, float h, Color c) {
    FillRect(p, kId, {x, y, w, h}, c);
}

// A sky from `top` down to `bottom`, the only gradient the scenery uses.
void Sky(Painter& p, Color top, Color bottom, float y0 = kTop, float y1 = kFloorTop) {
    // Two triangles that share the diagonal from top left to bottom right. Points and colours pair
    // up by index: each point at y0 takes the top colour and each at y1 the bottom one, so
    // reordering one array means reordering the other.
    const Vec2 pts[6] = {{0, y0}, {kWidth, y0}, {kWidth, y1}, {0, y0}, {kWidth, y1}, {0, y1}};
    const Color cols[6] = {top, top, bottom, top, bottom, bottom};
    p.FillTriangles(pts, cols, 6);
}

void Tri(Painter& p, Vec2 a, Vec2 b, Vec2 c, Color col) {
    FillTriangle(p, kId, a, b, c, col);
}

// ---- Dojo: paper walls in a wooden frame, red lanterns, a polished plank floor.

void PaintDojo(SceneryLayers& l) {
    const Color wood = Color::Hex(0x5B3A24), dark = Color::Hex(0x3A2417);
    Painter& f = l.far;
    Box(f, 0, kTop, kWidth, kFloorTop - kTop, Color::Hex(0xF0DDB4));
    // Paper panels: a few glow warmer, as if the evening sun were behind them.
    for (int i = 0; i < 4; ++i) {
        float x = 12 + float(i) * 176;
        if (i == 1 || i == 2) Box(f, x + 6, 300, 164, 480, Color::Hex(0xF8E8C4));
        for (int k = 1; k < 4; ++k)
            Box(f, x + float(k) * 44 - 1.5f, 300, 3, 480, Color::Hex(0x9C7450));
        for (float y = 360; y < 780; y += 70) Box(f, x, y - 1.5f, 176, 3, Color::Hex(0x9C7450));
    }
    for (int i = 0; i <= 4; ++i) Box(f, float(i) * 176, kTop, 14, kFloorTop - kTop, wood);
    Box(f, 0, kTop, kWidth, 50, dark);
    Box(f, 0, 296, kWidth, 8, wood);
    Box(f, 0, 560, kWidth, 10, wood);
    // A hanging scroll with a brushed sign.
    FillRoundRect(f, kId, {330, 320, 60, 210}, 4, Color::Hex(0xFBF6E8));
    Box(f, 324, 316, 72, 8, dark);
    Box(f, 324, 526, 72, 8, dark);
    FillCapsule(f, kId, {348, 350}, {372, 370}, 4, Color::Hex(0x1C1B22));
    FillCapsule(f, kId, {360, 360}, {356, 440}, 4, Color::Hex(0x1C1B22));
    FillCapsule(f, kId, {342, 410}, {376, 400}, 3.5f, Color::Hex(0x1C1B22));
    FillCapsule(f, kId, {350, 450}, {372, 500}, 4, Color::Hex(0x1C1B22));
    FillEllipse(f, kId, {372, 505}, {7, 7}, Color::Hex(0xC8322B));
    Box(f, 0, kFloorTop - 12, kWidth, 14, dark);

    // Pillars and lanterns in front of the wall.
    Painter& m = l.mid;
    for (float x : {-10.0f, 690.0f}) {
        Box(m, x, kTop, 40, kFloorTop - kTop + 10, Color::Hex(0x4A2E1C));
        Box(m, x + 6, kTop, 6, kFloorTop - kTop + 10, Color::Hex(0x6E4A30));
    }
    for (float x : {110.0f, 610.0f}) {
        Box(m, x - 1.5f, kTop, 3, 60, dark);
        FillEllipse(m, kId, {x, 360}, {62, 70}, Color::Hex(0xFFD98A, 0.18f));
        FillEllipse(m, kId, {x, 360}, {40, 46}, Color::Hex(0xFFD98A, 0.25f));
        FillRoundRect(m, kId, {x - 16, 304, 32, 12}, 3, Color::Hex(0x1C1B22));
        OutlinedEllipse(m, kId, {x, 360}, {30, 44}, Color::Hex(0xD9412F), Color::Hex(0x5A1A14));
        for (float dx : {-18.0f, 0.0f, 18.0f})
            FillEllipse(m, kId, {x + dx * 0.7f, 360}, {1.5f + std::fabs(dx) * 0.02f, 40},
                        Color::Hex(0xA32C20));
        FillEllipse(m, kId, {x - 8, 346}, {8, 16}, Color::Hex(0xF27A55));
        FillRoundRect(m, kId, {x - 14, 402, 28, 12}, 3, Color::Hex(0x1C1B22));
        FillCapsule(m, kId, {x, 414}, {x, 436}, 2, Color::Hex(0xE0B44A));
    }

    // The floor: planks narrowing into the distance, with a sheen.
    Painter& n = l.near;
    Box(n, 0, kFloorTop, kWidth, kBottom - kFloorTop, Color::Hex(0xB57D4A));
    float ys[] = {kFloorTop, 804, 822, 846, 876, 912, kBottom};
    for (int i = 0; i + 1 < 7; ++i) {
        Color plank = i % 2 ? Color::Hex(0xA8703F) : Color::Hex(0xBC8550);
        Box(n, 0, ys[i], kWidth, ys[i + 1] - ys[i], plank);
        Box(n, 0, ys[i + 1] - 2, kWidth, 2, Color::Hex(0x7C4E2B));
        float step = 120 + float(i) * 40;
        for (float x = float(i % 3) * 53; x < kWidth; x += step)
            Box(n, x, ys[i], 2, ys[i + 1] - ys[i], Color::Hex(0x8A5A33));
    }
    FillEllipse(n, kId, {360, 850}, {300, 18}, Color::Hex(0xFFE2B0, 0.18f));
}

// ---- Bamboo forest: misty stalks behind, green ones close by, a dirt path.

void Stalk(Painter& p, float x, float w, float y0, float y1, Color c, Color ring, float lean) {
    // Segments between nodes, each a slightly tilted quad, so the stalk can bend a little.
    float seg = 70 + w;
    // The segment length grows with the width, so a 12-wide stalk has a node every 82 and a
    // 40-wide one every 110. The last segment is cut at y1, and a y0 at or below y1 on the screen
    // draws nothing.
    for (float y = y0; y < y1; y += seg) {
        float ye = std::fmin(y + seg, y1);
        // The lean is the sideways shift per 100 of height above the foot, which stays at x. With
        // a lean of -4 and a height of 560 the top lands 22.4 to the left. One segment's xb is the
        // next one's xa, so the quads meet without a step.
        float xa = x + lean * (y1 - y) / 100, xb = x + lean * (y1 - ye) / 100;
        FillQuad(p, kId, {xa - w / 2, y}, {xa + w / 2, y}, {xb + w / 2, ye}, {xb - w / 2, ye}, c);
        FillRoundRect(p, kId, {xb - w / 2 - 2, ye - 4, w + 4, 6}, 2, ring);
    }
}

// Fans three leaves out from one point. The side must be 1 or -1, as it also scales the spread: 1
// gives the angles 38, 60 and 82, and -1 the same with the sign turned.
void Leaves(Painter& p, Vec2 at, float size, Color c, float side) {
    for (int i = 0; i < 3; ++i) {
        float a = (side > 0 ? 60.0f : -60.0f) + float(i - 1) * 22 * side;
        Vec2 d = DirFromDown(a) * size;
        // This is the leaf's direction turned by a right angle and cut to 0.14 of its length, so
        // each leaf's base is 28% as wide as the leaf is long, whatever the size.
        Vec2 across{-d.y * 0.14f, d.x * 0.14f};
        Tri(p, at + across, at - across, at + d, c);
    }
}

void PaintBamboo(SceneryLayers& l) {
    Painter& f = l.far;
    Sky(f, Color::Hex(0x8DB89A), Color::Hex(0xDCEBD2));
    const float far_x[] = {30, 95, 170, 255, 300, 390, 470, 545, 600, 660, 705};
    for (int i = 0; i < 11; ++i) {
        float x = far_x[i];
        Stalk(f, x, 12 + float(i % 3) * 3, kTop, kFloorTop, Color::Hex(0xA9C7A2),
              Color::Hex(0x93B28D), float(i % 2 ? 2 : -2));
        Leaves(f, {x, 300 + float(i % 4) * 60}, 40, Color::Hex(0x9BBE95), i % 2 ? 1.0f : -1.0f);
    }
    Box(f, 0, kFloorTop - 30, kWidth, 30, Color::Hex(0xB7CFA9));

    Painter& m = l.mid;
    const float mid_x[] = {60, 145, 420, 590, 655};
    for (int i = 0; i < 5; ++i) {
        float x = mid_x[i];
        Stalk(m, x, 22 + float(i % 2) * 6, kTop, kFloorTop + 20, Color::Hex(0x5F934E),
              Color::Hex(0x3F6E36), float(i % 2 ? -4 : 3));
        for (int k = 0; k < 3; ++k)
            Leaves(m, {x + (k % 2 ? 10.0f : -10.0f), 300 + float(k) * 110 + float(i) * 14}, 56,
                   Color::Hex(0x4E8442), k % 2 ? 1.0f : -1.0f);
    }

    Painter& n = l.near;
    Box(n, 0, kFloorTop, kWidth, kBottom - kFloorTop, Color::Hex(0x6F8C45));
    const Vec2 path[4] = {{150, kFloorTop}, {560, kFloorTop}, {700, kBottom}, {30, kBottom}};
    FillPolygonLocal(n, kId, path, 4, Color::Hex(0xA88E62));
    Box(n, 0, kFloorTop, kWidth, 6, Color::Hex(0x56733A));
    for (float x = 8; x < kWidth; x += 38) {
        float h = 14 + std::fmod(x * 7.3f, 12.0f);
        Tri(n, {x, kFloorTop + 4}, {x + 10, kFloorTop + 4}, {x + 3, kFloorTop - h},
            Color::Hex(0x4C7234));
    }
    for (Vec2 stone : {Vec2{110, 905}, Vec2{620, 890}, Vec2{360, 915}})
        OutlinedEllipse(n, kId, stone, {22, 10}, Color::Hex(0x8E8A7E), Color::Hex(0x5E5A50), 2);
    for (float x : {-6.0f, 712.0f})
        Stalk(n, x, 40, kTop, kBottom, Color::Hex(0x2F5E2C), Color::Hex(0x1F431E), 0);
    Leaves(n, {20, 330}, 80, Color::Hex(0x2F6A2A), 1);
    Leaves(n, {700, 420}, 80, Color::Hex(0x2F6A2A), -1);
}

// ---- Snowy mountain pass: white peaks, snowy pines, deep snow and flakes.

void Mountain(Painter& p, float x, float w, float peak, float base, Color rock, Color snow) {
    Tri(p, {x - w / 2, base}, {x + w / 2, base}, {x, peak}, rock);
    float cap = (base - peak) * 0.28f, half = w / 2 * 0.28f;
    Tri(p, {x - half, peak + cap}, {x + half, peak + cap}, {x, peak}, snow);
    Tri(p, {x - half, peak + cap - 1}, {x - half * 0.3f, peak + cap + 12}, {x, peak + cap - 1},
        snow);
    Tri(p, {x + half * 0.2f, peak + cap - 1}, {x + half * 0.7f, peak + cap + 9},
        {x + half, peak + cap - 1}, snow);
}

void Pine(Painter& p, float x, float base, float h, Color needles, Color snow) {
    Box(p, x - 6, base - h * 0.15f, 12, h * 0.15f, Color::Hex(0x4A3428));
    for (int i = 0; i < 4; ++i) {
        float top = base - h + float(i) * h * 0.2f, bottom = top + h * 0.32f;
        float w = h * (0.18f + 0.1f * float(i));
        Tri(p, {x - w, bottom}, {x + w, bottom}, {x, top}, needles);
        Tri(p, {x - w * 0.55f, top + (bottom - top) * 0.45f},
            {x + w * 0.4f, top + (bottom - top) * 0.4f}, {x, top}, snow);
    }
}

void PaintSnow(SceneryLayers& l) {
    Painter& f = l.far;
    Sky(f, Color::Hex(0x7D9CC4), Color::Hex(0xDCE7F3));
    Mountain(f, 120, 420, 360, kFloorTop, Color::Hex(0xA3B4CE), Color::White());
    Mountain(f, 560, 520, 320, kFloorTop, Color::Hex(0x9AACC8), Color::White());
    // The darker middle mountain comes last so that it stands in front of the two paler ones.
    Mountain(f, 330, 460, 430, kFloorTop, Color::Hex(0x8498B8), Color::Hex(0xF4F8FC));
    FillEllipse(f, kId, {600, 300}, {26, 26}, Color::Hex(0xFFFBEA, 0.8f));

    Painter& m = l.mid;
    Mountain(m, 700, 380, 520, kFloorTop + 10, Color::Hex(0x6F84A6), Color::Hex(0xEEF3FA));
    Box(m, 0, 740, kWidth, 60, Color::Hex(0xC9D7EA));
    for (float x : {40.0f, 110.0f, 620.0f, 690.0f}) {
        // The outer pines, at 40 and 690, are 250 high and the inner ones 200, which frames the
        // fight and keeps the middle open.
        float h = x < 100 || x > 650 ? 250.0f : 200.0f;
        Pine(m, x, kFloorTop + 6, h, Color::Hex(0x2C4E57), Color::Hex(0xF2F6FB));
    }

    Painter& n = l.near;
    Box(n, 0, kFloorTop, kWidth, kBottom - kFloorTop, Color::Hex(0xEEF3FA));
    // Drifts 190 wide are set 150 apart, so they overlap into one wavy edge. They rise 12 above
    // the floor line and start and end outside the frame, leaving no bare corner.
    for (float x = -40; x < kWidth + 40; x += 150)
        FillEllipse(n, kId, {x, kFloorTop + 6}, {95, 18}, Color::Hex(0xF7FAFD));
    FillEllipse(n, kId, {360, 900}, {340, 22}, Color::Hex(0xD6E1EF));
    for (Vec2 rock : {Vec2{70, 880}, Vec2{655, 905}}) {
        OutlinedEllipse(n, kId, rock, {30, 16}, Color::Hex(0x6C7486), Color::Hex(0x474E5E), 2);
        FillEllipse(n, kId, rock - Vec2{0, 10}, {26, 8}, Color::White());
    }
    // Flakes, still: the wind is elsewhere.
    for (int i = 0; i < 46; ++i) {
        // Place and size come from three hashes of the flake's number that differ in the second
        // argument, so they don't move together. A hash of 0.5 gives x 360, y 520 and a radius of
        // 3.25.
        float x = CellHash(i, 1, 3) * kWidth, y = kTop + CellHash(i, 2, 3) * (kFloorTop - kTop);
        float r = 2 + CellHash(i, 3, 3) * 2.5f;
        FillEllipse(n, kId, {x, y}, {r, r}, Color{1, 1, 1, 0.8f});
    }
}

// ---- Volcano: a glowing cone and smoke, black rock spires, cracked basalt.

// A stream of lava down a slope: a glowing band with a bright core.
void LavaStream(Painter& p, const Vec2* points, int count) {
    // All the wide bands go down before any core. In a single loop, each new band would cover the
    // end of the core before it and cut the bright line at every bend. Fewer than two points draw
    // nothing.
    for (int i = 0; i + 1 < count; ++i)
        FillCapsule(p, kId, points[i], points[i + 1], 7, Color::Hex(0xE0451C));
    for (int i = 0; i + 1 < count; ++i)
        FillCapsule(p, kId, points[i], points[i + 1], 2.5f, Color::Hex(0xFFC94A));
}

void PaintVolcano(SceneryLayers& l) {
    Painter& f = l.far;
    Sky(f, Color::Hex(0x2A1024), Color::Hex(0xE0703A));
    // Far ridges, then the cone with its glowing crater and smoke drifting off.
    Tri(f, {-80, kFloorTop}, {200, kFloorTop}, {60, 600}, Color::Hex(0x6A3034));
    Tri(f, {520, kFloorTop}, {820, kFloorTop}, {690, 580}, Color::Hex(0x6A3034));
    const Vec2 cone[4] = {{70, kFloorTop}, {300, 440}, {420, 440}, {650, kFloorTop}};
    FillPolygonLocal(f, kId, cone, 4, Color::Hex(0x4B2A30));
    const Vec2 lit[4] = {{360, 440}, {420, 440}, {650, kFloorTop}, {470, kFloorTop}};
    FillPolygonLocal(f, kId, lit, 4, Color::Hex(0x5A3238));
    FillEllipse(f, kId, {360, 436}, {110, 40}, Color::Hex(0xFF8A2A, 0.25f));
    FillEllipse(f, kId, {360, 442}, {62, 10}, Color::Hex(0xFFB13B));
    FillEllipse(f, kId, {360, 440}, {40, 5}, Color::Hex(0xFFF0A0));
    const Vec2 left[5] = {{320, 446}, {296, 520}, {306, 580}, {262, 670}, {238, kFloorTop}};
    const Vec2 right[4] = {{398, 446}, {430, 530}, {418, 610}, {478, 720}};
    LavaStream(f, left, 5);
    LavaStream(f, right, 4);
    for (int i = 0; i < 6; ++i) {
        float k = float(i);
        FillEllipse(f, kId, {372 + k * 34, 404 - k * 30}, {26 + k * 9, 20 + k * 6},
                    Color::Hex(0x3A2A30, 0.7f - k * 0.07f));
    }

    Painter& m = l.mid;
    Box(m, 0, 760, kWidth, 34, Color::Hex(0xFF8A2A));
    Box(m, 0, 770, kWidth, 8, Color::Hex(0xFFD36A));
    const float spires[][3] = {{30, 90, 440}, {100, 70, 560}, {640, 100, 420}, {705, 70, 520}};
    for (const auto& s : spires) {
        Tri(m, {s[0] - s[1] / 2, kFloorTop + 10}, {s[0] + s[1] / 2, kFloorTop + 10}, {s[0], s[2]},
            Color::Hex(0x22171A));
        Tri(m, {s[0], s[2]}, {s[0] + s[1] / 2, kFloorTop + 10},
            {s[0] + s[1] * 0.15f, kFloorTop + 10}, Color::Hex(0x35242A));
    }

    Painter& n = l.near;
    Box(n, 0, kFloorTop, kWidth, kBottom - kFloorTop, Color::Hex(0x2C2226));
    Box(n, 0, kFloorTop, kWidth, 8, Color::Hex(0x4A3034));
    const Vec2 cracks[][3] = {{{40, 830}, {110, 850}, {150, 900}},
                              {{300, 900}, {380, 885}, {430, 925}},
                              {{560, 820}, {600, 860}, {690, 870}}};
    for (const auto& c : cracks) {
        FillCapsule(n, kId, c[0], c[1], 6, Color::Hex(0xFF6A22, 0.35f));
        FillCapsule(n, kId, c[1], c[2], 6, Color::Hex(0xFF6A22, 0.35f));
        FillCapsule(n, kId, c[0], c[1], 2.5f, Color::Hex(0xFFB13B));
        FillCapsule(n, kId, c[1], c[2], 2.5f, Color::Hex(0xFFB13B));
    }
    for (int i = 0; i < 24; ++i) {
        float x = CellHash(i, 1, 9) * kWidth, y = kTop + 40 + CellHash(i, 2, 9) * 480;
        float r = 1.5f + CellHash(i, 3, 9) * 2.5f;
        FillEllipse(n, kId, {x, y}, {r, r}, Color::Hex(0xFFB13B, 0.85f));
    }
}

}  // namespace

const EnvironmentLook& EnvironmentLookAt(int index) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The row order is the environment's number.
    static const EnvironmentLook looks[kEnvironmentCount] = {
        {"Dojo", Color::Hex(0xC47A48), 0.01f, PaintDojo},
        {"BambooForest", Color::Hex(0x9EC49C), 0.04f, PaintBamboo},
        {"SnowyPass", Color::Hex(0xA4BEDC), 0.03f, PaintSnow},
        {"Volcano", Color::Hex(0x6E2C28), 0.05f, PaintVolcano},
    };
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With four environments, -1 becomes 3 and 5 becomes 1.
    int i = ((index % kEnvironmentCount) + kEnvironmentCount) % kEnvironmentCount;
    return looks[i];
}

}  // namespace bh
