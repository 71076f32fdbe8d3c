// The icons of the shop's gear: the weapon kinds, the nine pieces of headgear, the shop's
// tabs and the boosters. Each is drawn into its box in a design square of 100 units and
// tinted by the image's colour; the gear itself is the model the fighter wears, recorded
// once and fitted into the square.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "scene/gear_art.h"
#include "scene/gear_drawing.h"
#include "scene/shape_recorder.h"

namespace bh {

namespace {

using namespace art;
using gear::Ink;

// A drawing recorded once and the map that fits it into a part of the design square.
struct Fitted {
    std::shared_ptr<const ShapeRecorder> shapes;
    Affine fit;
    void Show(Painter& p, const Affine& m, Color tint) const { shapes->Replay(p, m * fit, tint); }
};

Fitted Fit(const std::function<void(Painter&)>& draw, const Rect& into) {
    auto shapes = std::make_shared<ShapeRecorder>();
    draw(*shapes);
    Rect b = shapes->bounds();
    float s = std::min(into.w / std::max(b.w, 1.0f), into.h / std::max(b.h, 1.0f));
    Affine fit = Affine::Translate(into.Center()) * Affine::Scale(s, s) *
                 Affine::Translate({-b.x - b.w / 2, -b.y - b.h / 2});
    return {std::move(shapes), fit};
}

// The soft shadow every gear icon stands on.
void Ground(Painter& p, const Affine& m, Color tint) {
    SoftShadow(p, m, {50, 92}, {34, 6}, 0.9f, tint);
}

// The middle round of a weapon kind stands for the kind: katana, war hammer, yari.
constexpr int kKindModel[3] = {3, 4, 5};

// A weapon leaning up to the right, the way a shop shows it.
void LeaningWeapon(Painter& p, int index) {
    gear::DrawWeapon(p, Affine::Rotate(-45), index, Color::White());
}

// A green arrow pointing up, centred on `at`.
void UpArrow(Painter& p, const Affine& m, Vec2 at, float size, Ink c) {
    const Color fill = c(0x4CD964), line = c(0x14532A);
    const Rect shaft{at.x - size * 0.17f, at.y - size * 0.05f, size * 0.34f, size * 0.55f};
    FillRoundRect(p, m, {shaft.x - kOutline, shaft.y, shaft.w + 2 * kOutline, shaft.h + kOutline},
                  3, line);
    const Vec2 head[3] = {{at.x, at.y - size * 0.5f}, {at.x + size * 0.42f, at.y},
                          {at.x - size * 0.42f, at.y}};
    OutlinedPolygon(p, m, head, 3, fill, line);
    FillRoundRect(p, m, shaft, 2, fill);
    FillTriangle(p, m, head[0], {at.x - size * 0.08f, at.y - size * 0.1f},
                 {at.x - size * 0.3f, at.y - size * 0.04f}, c(0xA8F0B8));
}

Sprite WeaponIcon(std::string id, int kind, bool upgrade) {
    Fitted weapon = Fit([kind](Painter& p) { LeaningWeapon(p, kKindModel[kind]); },
                        upgrade ? Rect{4, 4, 80, 80} : Rect{6, 4, 88, 84});
    return {std::move(id), {100, 100},
            [weapon, upgrade](Painter& p, const Affine& world, const Rect& box, Color tint) {
                Affine m = BoxFrame(world, box);
                Ground(p, m, tint);
                weapon.Show(p, m, tint);
                if (upgrade) UpArrow(p, m, {78, 72}, 34, Ink{tint});
            }};
}

Sprite MakeEquipIcon(int index) {
    Fitted worn = Fit(
        [index](Painter& p) {
            // A plain head under the item, so a cap reads as worn.
            OutlinedEllipse(p, {}, {0, gear::kHeadRadius}, {gear::kHeadRadius, gear::kHeadRadius},
                            Color::Hex(0x8C9AC8), Color::Hex(0x232C4E));
            gear::DrawEquip(p, {}, index, Color::White());
        },
        {6, 4, 88, 86});
    return {"equip_" + std::to_string(index), {100, 100},
            [worn](Painter& p, const Affine& world, const Rect& box, Color tint) {
                Affine m = BoxFrame(world, box);
                Ground(p, m, tint);
                worn.Show(p, m, tint);
            }};
}

// A leg kicking out to the right, with the swish of the kick behind the foot.
void PaintKicksTab(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    Ink c{tint};
    const Color line = c(0x221E36), gi = c(0xF6F3EA);
    Ground(p, m, tint);
    for (float r : {34.0f, 42.0f})
        FillRingSector(p, m, {60, 56}, r, r + 4, 20, 80, c(0xFFD340, 0.8f));
    const Vec2 hip{16, 70}, knee{44, 46}, ankle{76, 34};
    FillCapsule(p, m, ankle, {92, 24}, 7 + kOutline, line);
    FillCapsule(p, m, hip, knee, 13 + kOutline, line);
    FillCapsule(p, m, knee, ankle, 10 + kOutline, line);
    FillCapsule(p, m, ankle, {92, 24}, 7, c(0xF0BC8C));
    FillCapsule(p, m, knee, ankle, 10, gi);
    FillCapsule(p, m, hip, knee, 13, gi);
    FillCapsule(p, m, {50, 46}, {70, 38}, 2, c(0xD9D3C4));
    OutlinedRoundRect(p, m, {4, 66, 26, 12}, 3, c(0x1C1B22), line, 2);
}

// A flask of green draught with an arrow up on it.
void PaintBoostersTab(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    Ink c{tint};
    const Color line = c(0x1E2846);
    Ground(p, m, tint);
    OutlinedRoundRect(p, m, {41, 16, 18, 22}, 4, c(0xD8ECF4), line);
    OutlinedRoundRect(p, m, {38, 8, 24, 12}, 4, c(0xA06A3A), line);
    OutlinedEllipse(p, m, {50, 62}, {30, 28}, c(0xD8ECF4), line);
    FillRingSector(p, m, {50, 62}, 0, 27, 100, 260, c(0x3CC060));
    FillEllipse(p, m, {50, 62}, {27, 8}, c(0x3CC060));
    FillEllipse(p, m, {50, 58}, {27, 6}, c(0x7FE89A));
    FillRingSector(p, m, {50, 62}, 20, 25, 290, 340, c(0xFFFFFF, 0.85f));
    UpArrow(p, m, {50, 72}, 26, Ink{tint});
}

// A stack of coins with a plus beside it.
void PaintMoreCoins(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    Ink c{tint};
    const Color line = c(0x7A4C00);
    Ground(p, m, tint);
    for (int i = 0; i < 4; ++i) {
        float y = 80 - float(i) * 13;
        FillEllipse(p, m, {42, y + 4}, {30 + kOutline, 11 + kOutline}, line);
        FillRect(p, m, {12 - kOutline, y - 2, 60 + 2 * kOutline, 6}, line);
        FillEllipse(p, m, {42, y - 2}, {30 + kOutline, 11 + kOutline}, line);
        FillEllipse(p, m, {42, y + 4}, {30, 11}, c(0xD99A16));
        FillRect(p, m, {12, y - 2, 60, 6}, c(0xD99A16));
        FillEllipse(p, m, {42, y - 2}, {30, 11}, c(0xFFD340));
        FillEllipse(p, m, {42, y - 2}, {20, 6.5f}, c(0xE3A922));
        FillEllipse(p, m, {42, y - 3}, {17, 5}, c(0xFFE37A));
    }
    OutlinedEllipse(p, m, {78, 26}, {16, 16}, c(0x4CD964), c(0x14532A));
    FillRoundRect(p, m, {75, 15, 6, 22}, 2, c(0xFFFFFF));
    FillRoundRect(p, m, {67, 23, 22, 6}, 2, c(0xFFFFFF));
}

Sprite CrossedBladesIcon() {
    Fitted blades = Fit(
        [](Painter& p) {
            gear::DrawWeapon(p, Affine::Rotate(-45), kKindModel[0], Color::White());
            gear::DrawWeapon(p, Affine::Scale(-1, 1) * Affine::Rotate(-45), kKindModel[0],
                             Color::White());
        },
        {4, 4, 92, 84});
    return {"tab_weapons", {100, 100},
            [blades](Painter& p, const Affine& world, const Rect& box, Color tint) {
                Affine m = BoxFrame(world, box);
                Ground(p, m, tint);
                blades.Show(p, m, tint);
            }};
}

Sprite HelmetIcon() {
    Fitted helmet = Fit([](Painter& p) { gear::DrawEquip(p, {}, 4, Color::White()); },
                        {6, 8, 88, 80});
    return {"tab_equipment", {100, 100},
            [helmet](Painter& p, const Affine& world, const Rect& box, Color tint) {
                Affine m = BoxFrame(world, box);
                Ground(p, m, tint);
                helmet.Show(p, m, tint);
            }};
}

}  // namespace

const Sprite& WeaponKindIcon(int kind) {
    static const std::array<Sprite, 3> icons = {WeaponIcon("weapon_sword", 0, false),
                                                WeaponIcon("weapon_hammer", 1, false),
                                                WeaponIcon("weapon_spear", 2, false)};
    return icons[size_t(std::clamp(kind, 0, 2))];
}

const Sprite& EquipIcon(int index) {
    static const std::array<Sprite, kEquipCount> icons = [] {
        std::array<Sprite, kEquipCount> all;
        for (int i = 0; i < kEquipCount; ++i) all[size_t(i)] = MakeEquipIcon(i);
        return all;
    }();
    return icons[size_t(std::clamp(index, 0, kEquipCount - 1))];
}

const Sprite& CategoryIcon(int category) {
    static const std::array<Sprite, 4> icons = {
        Sprite{"tab_kicks", {100, 100}, PaintKicksTab}, CrossedBladesIcon(), HelmetIcon(),
        Sprite{"tab_boosters", {100, 100}, PaintBoostersTab}};
    return icons[size_t(std::clamp(category, 0, 3))];
}

const Sprite& BoosterIcon(int type) {
    static const std::array<Sprite, 4> icons = {
        Sprite{"booster_coins", {100, 100}, PaintMoreCoins},
        WeaponIcon("booster_sword", 0, true), WeaponIcon("booster_hammer", 1, true),
        WeaponIcon("booster_spear", 2, true)};
    return icons[size_t(std::clamp(type, 0, 3))];
}

}  // namespace bh
