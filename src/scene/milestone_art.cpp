// Medals in a design square of 100 units: two ribbon tails, a disk with a rim whose colour
// climbs with the goal's rank, the rank again as studs on the rim, and the kind's symbol.
#include "scene/milestone_art.h"

#include <vector>

#include "features/milestones.h"
#include "scene/art.h"
#include "scene/art_shapes.h"
#include "scene/bonus_icons_art.h"
#include "scene/gear_art.h"

namespace bh {

namespace {

using namespace art;
using Kind = Milestones::Kind;

static_assert(Milestones::kKickGoals == kKickCount - 1, "every kick but the first is a goal");

// Bronze, silver, gold, then the gem colours of the long goals.
constexpr uint32_t kRankRims[] = {0xCD7F32, 0xC9D2E3, 0xFFD340, 0x7FE8FF, 0xFF5A7A, 0x6BE07A};

void PaintSkull(Painter& p, const Affine& m, Color ink, Color bone) {
    OutlinedEllipse(p, m, {50, 46}, {17, 15}, bone, ink, 2.5f);
    OutlinedRoundRect(p, m, {40, 54, 20, 12}, 4, bone, ink, 2.5f);
    FillEllipse(p, m, {43, 46}, {5, 5}, ink);
    FillEllipse(p, m, {57, 46}, {5, 5}, ink);
    for (float x : {45.f, 50.f, 55.f}) FillRect(p, m, {x - 1, 58, 2, 8}, ink);
}

void PaintPeak(Painter& p, const Affine& m, Color ink, Color fill) {
    const Vec2 mountain[3] = {{28, 66}, {50, 32}, {72, 66}};
    OutlinedPolygon(p, m, mountain, 3, fill, ink, 2.5f);
    const Vec2 snow[3] = {{44, 41}, {50, 32}, {56, 41}};
    FillPolygonLocal(p, m, snow, 3, Color::Hex(0xFFFFFF));
    FillRect(p, m, {49, 20, 2.5f, 14}, ink);
    const Vec2 flag[3] = {{51, 20}, {63, 24}, {51, 28}};
    FillPolygonLocal(p, m, flag, 3, Color::Hex(0xFF3B3B));
}

void PaintBolt(Painter& p, const Affine& m, Color ink, Color fill) {
    const Vec2 upper[4] = {{54, 26}, {38, 52}, {50, 52}, {60, 30}};
    const Vec2 lower[4] = {{50, 48}, {62, 48}, {46, 76}, {46, 60}};
    OutlinedPolygon(p, m, upper, 4, fill, ink, 2.5f);
    OutlinedPolygon(p, m, lower, 4, fill, ink, 2.5f);
}

void PaintCalendar(Painter& p, const Affine& m, Color ink, int rank) {
    OutlinedRoundRect(p, m, {32, 30, 36, 36}, 5, Color::Hex(0xFFFFFF), ink, 2.5f);
    FillRoundRect(p, m, {32, 30, 36, 10}, 4, Color::Hex(0xFF3B3B));
    // Days marked: two for the first goal, seven for the week.
    const int marks = rank == 0 ? 2 : 7;
    for (int i = 0; i < marks; ++i) {
        const float x = 37 + float(i % 4) * 7.5f, y = 45 + float(i / 4) * 9;
        FillRect(p, m, {x, y, 5, 5}, ink);
    }
}

void PaintCoins(Painter& p, const Affine& world, const Rect& box, Color tint) {
    for (int i = 0; i < 3; ++i) {
        const float dx = float(i - 1) * 0.16f * box.w, dy = float(i % 2) * 0.08f * box.h;
        CoinSprite().paint(
            p, world,
            {box.x + box.w * 0.28f + dx, box.y + box.h * 0.3f - dy, box.w * 0.44f, box.h * 0.44f},
            tint);
    }
}

// The kind's symbol inside the disk.
void PaintSymbol(Painter& p, const Affine& world, const Rect& box, Color tint,
                 const Milestones::Goal& goal) {
    const Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex) { return Tint(Color::Hex(hex), tint); };
    const Color ink = c(0x1E2846);
    const Rect inner{box.x + box.w * 0.27f, box.y + box.h * 0.22f, box.w * 0.46f, box.h * 0.46f};
    switch (goal.kind) {
        case Kind::EnemyLevel:
            return PaintPeak(p, m, ink, c(0x6F7FB0));
        case Kind::Kills:
            return PaintSkull(p, m, ink, c(0xF4EEDC));
        case Kind::Kick:
            return KickIcon(goal.rank).paint(p, world, inner, tint);
        case Kind::Weapon:
            return WeaponKindIcon(0).paint(p, world, inner, tint);
        case Kind::Item:
            return EquipIcon(0).paint(p, world, inner, tint);
        case Kind::Booster:
            return PaintBolt(p, m, ink, c(goal.rank == 0 ? 0xFFD340 : 0x4FD8FF));
        case Kind::Prestiges:
            return PrestigeIcon().paint(p, world, inner, tint);
        case Kind::WheelSpins:
            return FortuneWheelIcon().paint(p, world, inner, tint);
        case Kind::DaysPlayed:
            return PaintCalendar(p, m, ink, goal.rank);
        case Kind::CoinsEarned:
            return PaintCoins(p, world, box, tint);
    }
}

void PaintMedal(Painter& p, const Affine& world, const Rect& box, Color tint,
                const Milestones::Goal& goal) {
    const Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex, float a = 1) { return Tint(Color::Hex(hex, a), tint); };
    const int ranks = int(std::size(kRankRims));
    const int rank = goal.rank % ranks;
    // The ribbon's tails hang below the disk; their colour tells the kinds apart.
    constexpr uint32_t kRibbons[] = {0x3B4F9A, 0xB8336A, 0x2E8B57, 0x8A4FD8, 0xD86A2E,
                                     0x2E8BB8, 0xC9A227, 0x5A6B8C, 0x4CD964, 0xE8413A};
    const Color ribbon = c(kRibbons[int(goal.kind)]), ribbon_edge = c(0x141B33);
    const Vec2 left[4] = {{30, 62}, {44, 66}, {38, 96}, {26, 88}};
    const Vec2 right[4] = {{56, 66}, {70, 62}, {74, 88}, {62, 96}};
    OutlinedPolygon(p, m, left, 4, ribbon, ribbon_edge, 2.5f);
    OutlinedPolygon(p, m, right, 4, ribbon, ribbon_edge, 2.5f);
    const Color rim = c(kRankRims[rank]);
    FillEllipse(p, m, {50, 49}, {38, 38}, c(0x000000, 0.3f));
    OutlinedEllipse(p, m, {50, 45}, {37, 37}, rim, Shade(rim, 0.55f));
    FillEllipse(p, m, {50, 45}, {29, 29}, Shade(rim, 1.45f));
    // One stud per rank along the top of the rim.
    for (int i = 0; i <= rank; ++i) {
        const float degrees = (float(i) - float(rank) / 2) * 22;
        FillEllipse(p, m, Vec2{50, 45} + DirFromUp(degrees) * 33, {3, 3}, c(0xFFFFFF));
    }
    const Rect disk{box.x + box.w * 0.13f, box.y + box.h * 0.08f, box.w * 0.74f, box.h * 0.74f};
    PaintSymbol(p, world, disk, tint, goal);
}

// Three bars rising and a line over them: the statistics.
void PaintStatistics(Painter& p, const Affine& world, const Rect& box, Color tint) {
    const Affine m = BoxFrame(world, box);
    auto c = [tint](uint32_t hex) { return Tint(Color::Hex(hex), tint); };
    const Color ink = c(0x14305A);
    const float heights[3] = {28, 46, 64};
    for (int i = 0; i < 3; ++i) {
        const float x = 16 + float(i) * 24;
        OutlinedRoundRect(p, m, {x, 86 - heights[i], 18, heights[i]}, 4,
                          c(i == 2 ? 0xFFD340 : 0x4FD8FF), ink, 2.5f);
    }
    FillCapsule(p, m, {12, 56}, {36, 40}, 3.5f, c(0xFFFFFF));
    FillCapsule(p, m, {36, 40}, {58, 46}, 3.5f, c(0xFFFFFF));
    FillCapsule(p, m, {58, 46}, {88, 14}, 3.5f, c(0xFFFFFF));
    FillEllipse(p, m, {88, 14}, {6, 6}, c(0xFF3B3B));
}

}  // namespace

const Sprite& StatisticsIcon() {
    static const Sprite sprite{"statistics", {100, 100}, PaintStatistics};
    return sprite;
}

const Sprite& MilestoneIcon(size_t goal) {
    static const std::vector<Sprite> medals = [] {
        std::vector<Sprite> made;
        const auto& goals = Milestones::Goals();
        for (size_t i = 0; i < goals.size(); ++i)
            made.push_back({"milestone_" + goals[i].id,
                            {100, 100},
                            [i](Painter& p, const Affine& world, const Rect& box, Color tint) {
                                PaintMedal(p, world, box, tint, Milestones::Goals()[i]);
                            }});
        return made;
    }();
    return medals[goal];
}

}  // namespace bh
