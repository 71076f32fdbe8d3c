/*
 * Paints the fortune wheel's disc, pointer and hub from plain shapes, holds the prize table and
 * turns angles into sectors. Each sprite pairs a paint function with the size of the drawing it
 * makes, and BoxFrame maps that drawing's coordinates onto the box asked for. Painting, table and
 * lookups share one rule: sector i covers i * 45 to (i + 1) * 45 degrees clockwise from the top. A
 * change to the order or the sector count must therefore reach all of them.
 */
#include "scene/wheel_art.h"

#include <cmath>

#include "scene/art.h"
#include "scene/art_shapes.h"
#include "scene/bonus_icons_art.h"

namespace bh {

namespace {

using namespace art;

// The two colours the sectors alternate in, and the rim's.
constexpr uint32_t kSectorColors[2] = {0x3B4F9A, 0xB8336A};

// Later shapes cover earlier ones, so the order runs from back to front. The discs of radius 50,
// 48 and 44 leave rings of 2 and 4 units, and the sectors stop at 43 to keep a thin dark line
// inside the rim.
void PaintDisc(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Vec2 centre{50, 50};
    FillEllipse(p, m, {50, 52}, {50, 50}, c(0x000000, 0.3f));
    FillEllipse(p, m, centre, {50, 50}, c(0x6B3E12));
    FillEllipse(p, m, centre, {48, 48}, c(0xE3A922));
    FillEllipse(p, m, centre, {44, 44}, c(0x7A4C00));
    for (int i = 0; i < kWheelSectors; ++i) {
        float from = float(i) * kWheelSectorDegrees;
        // Two alternating colours need an even sector count; with an odd one the last sector and
        // the first would match where they meet.
        Color face = c(kSectorColors[i % 2]);
        FillRingSector(p, m, centre, 0, 43, from, from + kWheelSectorDegrees, face);
        // A lighter band along the rim gives the sector some depth.
        FillRingSector(p, m, centre, 36, 43, from, from + kWheelSectorDegrees, Shade(face, 1.25f));
    }
    // Gold spokes on the borders, a stud on the rim at each.
    for (int i = 0; i < kWheelSectors; ++i) {
        float at = float(i) * kWheelSectorDegrees;
        // Each spoke is 1.6 degrees wide, centred on a border. A second loop draws them, since
        // within the first the next sector would paint over half of each.
        FillRingSector(p, m, centre, 8, 44, at - 0.8f, at + 0.8f, c(0xFFD340));
        // Radius 46 is the middle of the gold ring between 44 and 48.
        Vec2 stud = centre + DirFromUp(at) * 46;
        FillEllipse(p, m, stud, {2.2f, 2.2f}, c(0xFFF4C0));
    }
}

void PaintPointer(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box, {60, 80});
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Vec2 shadow[3] = {{8, 14}, {52, 14}, {30, 78}};
    FillPolygonLocal(p, m, shadow, 3, c(0x000000, 0.3f));
    const Vec2 tip[3] = {{6, 10}, {54, 10}, {30, 74}};
    OutlinedPolygon(p, m, tip, 3, c(0xFF3B3B), c(0x5A0E0E), 4);
    FillTriangle(p, m, {14, 14}, {28, 14}, {28, 56}, c(0xFF8A80));
    OutlinedEllipse(p, m, {30, 18}, {12, 12}, c(0xFFD340), c(0x5A0E0E), 3);
}

void PaintHub(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const Vec2 centre{50, 50};
    FillEllipse(p, m, {50, 54}, {48, 48}, c(0x000000, 0.3f));
    FillEllipse(p, m, centre, {48, 48}, c(0x6B3E12));
    for (int i = 0; i < kWheelSectors; ++i) {
        float from = float(i) * kWheelSectorDegrees;
        FillRingSector(p, m, centre, 0, 42, from, from + kWheelSectorDegrees,
                       c(i % 2 ? 0xFFD340 : 0xFFF4E0));
    }
    OutlinedEllipse(p, m, centre, {16, 16}, c(0xE3A922), c(0x6B3E12));
    FillEllipse(p, m, {45, 45}, {5, 5}, c(0xFFFFFF, 0.8f));
}

}  // namespace

const std::array<WheelPrizeArt, kWheelSectors>& WheelPrizes() {
    static const std::array<WheelPrizeArt, kWheelSectors> prizes{{
        {TypeReward::Coins, 10000, "10K"},
        {TypeReward::Diamonds, 5, "5"},
        {TypeReward::Spin, 2, "+2"},
        {TypeReward::Diamonds, 35, "35"},
        {TypeReward::Spin, 1, "+1"},
        {TypeReward::Diamonds, 5, "5"},
        {TypeReward::TimeTrevel, 0, "TIME"},
        {TypeReward::Diamonds, 10, "10"},
    }};
    return prizes;
}

// Any whole number of turns drops out: 400 becomes 40, sector 0, and -30 becomes 330, sector 7. An
// angle exactly on a border belongs to the sector that begins there, so 45 gives 1.
int WheelSectorAt(float degrees) {
    float turn = std::fmod(degrees, 360.0f);
    if (turn < 0) turn += 360;
    int sector = static_cast<int>(turn / kWheelSectorDegrees);
    // A tiny negative angle plus 360 can round to exactly 360, which would give sector 8, past the
    // end of the prize table.
    return sector < kWheelSectors ? sector : kWheelSectors - 1;
}

// Sector 0 gives 22.5 and sector 7 gives 337.5.
float WheelSectorMiddle(int sector) {
    return (float(sector) + 0.5f) * kWheelSectorDegrees;
}

const Sprite& WheelDiscSprite() {
    static const Sprite sprite{"wheel_disc", {100, 100}, PaintDisc};
    return sprite;
}

const Sprite& WheelPointerSprite() {
    static const Sprite sprite{"wheel_pointer", {60, 80}, PaintPointer};
    return sprite;
}

const Sprite& WheelHubSprite() {
    static const Sprite sprite{"wheel_hub", {100, 100}, PaintHub};
    return sprite;
}

const Sprite& PrizeIcon(TypeReward kind) {
    switch (kind) {
        case TypeReward::Coins:
            return CoinSprite();
        case TypeReward::Diamonds:
            return DiamondSprite();
        case TypeReward::Spin:
            return FortuneWheelIcon();
        case TypeReward::TimeTrevel:
            return TimeTravelIcon();
        case TypeReward::X2Speed:
            return SpeedIcon();
    }
    // Reached only by a value the switch doesn't list; a new reward kind shows a coin until it
    // gets its own case.
    return CoinSprite();
}

}  // namespace bh
