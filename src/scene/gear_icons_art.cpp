// The icons of the shop's gear: the weapon kinds, the nine pieces of headgear, the shop's
// tabs and the boosters. Each is drawn into its box in a design square of 100 units and
// tinted by the image's colour; the gear itself is the model the fighter wears, recorded
// when first drawn and fitted into the square.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "scene/gear_art.h"
#include "scene/gear_drawing.h"
#include "scene/shape_recorder.h"

namespace bh {

namespace {

using namespace art;
using gear::Ink;

// A drawing fitted into a part of the design square, recorded when first shown, so that a
// run that never draws records none.
class Fitted {
public:
    Fitted(std::function<void(Painter&)> draw, const Rect& into)
        : draw_(std::move(draw)), into_(into) {}

    void Show(Painter& p, const Affine& m, Color tint) const {
        if (!shapes_) Record();
        shapes_->Replay(p, m * fit_, tint);
    }

private:
    void Record() const {
        ShapeRecorder& shapes = shapes_.emplace();
        draw_(shapes);
        Rect b = shapes.bounds();
        float s = std::min(into_.w / std::max(b.w, 1.0f), into_.h / std::max(b.h, 1.0f));
        fit_ = Affine::Translate(into_.Center()) * Affine::Scale(s, s) *
               Affine::Translate({-b.x - b.w / 2, -b.y - b.h / 2});
    }

    std::function<void(Painter&)> draw_;
    Rect into_;
    mutable std::optional<ShapeRecorder> shapes_;
    mutable Affine fit_;
};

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
    const Vec2 head[3] = {
        {at.x, at.y - size * 0.5f}, {at.x + size * 0.42f, at.y}, {at.x - size * 0.42f, at.y}};
    OutlinedPolygon(p, m, head, 3, fill, line);
    FillRoundRect(p, m, shaft, 2, fill);
    FillTriangle(p, m, head[0], {at.x - size * 0.08f, at.y - size * 0.1f},
                 {at.x - size * 0.3f, at.y - size * 0.04f}, c(0xA8F0B8));
}

// An icon of a drawing recorded once and fitted into `into`, standing on its shadow, with
// `over` drawn on top in the design square.
using Overlay = void (*)(Painter&, const Affine&, Ink);
Sprite FittedIcon(std::string id, std::function<void(Painter&)> draw, const Rect& into,
                  Overlay over = nullptr) {
    auto picture = std::make_shared<const Fitted>(std::move(draw), into);
    return {std::move(id),
            {100, 100},
            [picture, over](Painter& p, const Affine& world, const Rect& box, Color tint) {
                Affine m = BoxFrame(world, box);
                Ground(p, m, tint);
                picture->Show(p, m, tint);
                if (over) over(p, m, Ink{tint});
            }};
}

void UpgradeArrow(Painter& p, const Affine& m, Ink c) {
    UpArrow(p, m, {78, 72}, 34, c);
}

Sprite WeaponIcon(std::string id, int kind, bool upgrade) {
    return FittedIcon(
        std::move(id), [kind](Painter& p) { LeaningWeapon(p, kKindModel[kind]); },
        upgrade ? Rect{4, 4, 80, 80} : Rect{6, 4, 88, 84}, upgrade ? UpgradeArrow : nullptr);
}

Sprite MakeEquipIcon(int index) {
    return FittedIcon("equip_" + std::to_string(index),
                      [index](Painter& p) {
                          // A plain head under the item, so a cap reads as worn.
                          OutlinedEllipse(p, {}, {0, gear::kHeadRadius},
                                          {gear::kHeadRadius, gear::kHeadRadius},
                                          Color::Hex(0x3E4C82), Color::Hex(0x151C33));
                          gear::DrawEquip(p, {}, index, Color::White());
                      },
                      {6, 4, 88, 86});
}

// A leg kicking out to the right, the swish of the kick behind it and a burst at the foot.
void PaintKicksTab(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = BoxFrame(world, box);
    Ink c{tint};
    const Color line = c(0x221E36), gi = c(0xF6F3EA), gold = c(0xFFD340);
    Ground(p, m, tint);
    for (float y : {58.0f, 70.0f, 82.0f})
        FillCapsule(p, m, {6, y}, {30 - (y - 58) * 0.6f, y - 6}, 2.5f, gold);
    for (int i = 0; i < 8; ++i) {
        Vec2 d = DirFromUp(float(i) * 45 + 22);
        FillTriangle(p, m, Vec2{84, 24} + d * 18, Vec2{84, 24} + DirFromUp(float(i) * 45) * 6,
                     Vec2{84, 24} + DirFromUp(float(i) * 45 + 45) * 6, gold);
    }
    // A side kick: the shin level, the foot turned up to strike with the heel.
    const Vec2 hip{16, 84}, knee{42, 58}, ankle{72, 46}, heel{80, 52}, toe{84, 24};
    FillCapsule(p, m, heel, toe, 7 + kOutline, line);
    FillCapsule(p, m, hip, knee, 14 + kOutline, line);
    FillCapsule(p, m, knee, ankle, 11 + kOutline, line);
    FillCapsule(p, m, heel, toe, 7, c(0xF0BC8C));
    FillEllipse(p, m, {84, 24}, {4, 3}, c(0xF7D2AE));
    FillCapsule(p, m, knee, ankle, 11, gi);
    FillCapsule(p, m, hip, knee, 14, gi);
    FillCapsule(p, m, {64, 38}, {72, 58}, 3, c(0xD9D3C4));
    FillCapsule(p, m, {36, 52}, {46, 66}, 2, c(0xD9D3C4));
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
    return FittedIcon("tab_weapons",
                      [](Painter& p) {
                          for (Affine turn : {Affine{}, Affine::Scale(-1, 1)})
                              gear::DrawWeapon(p, turn * Affine::Rotate(-45), kKindModel[0],
                                               Color::White());
                      },
                      {4, 4, 92, 84});
}

Sprite HelmetIcon() {
    return FittedIcon("tab_equipment",
                      [](Painter& p) { gear::DrawEquip(p, {}, 4, Color::White()); },
                      {6, 8, 88, 80});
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
        Sprite{"booster_coins", {100, 100}, PaintMoreCoins}, WeaponIcon("booster_sword", 0, true),
        WeaponIcon("booster_hammer", 1, true), WeaponIcon("booster_spear", 2, true)};
    return icons[size_t(std::clamp(type, 0, 3))];
}

}  // namespace bh
