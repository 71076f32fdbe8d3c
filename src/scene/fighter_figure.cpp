#include "scene/fighter_figure.h"

#include <cmath>
#include <string_view>

#include "scene/art_shapes.h"

namespace bh {

namespace {

using namespace art;

struct Cloth {
    Color gi, giFold, skin;
};

constexpr Color kLine = Color::Hex(0x221E36);
constexpr Cloth kNear{Color::Hex(0xF6F3EA), Color::Hex(0xD9D3C4), Color::Hex(0xF0BC8C)};
constexpr Cloth kFar{Color::Hex(0xD3CEC2), Color::Hex(0xB6B0A2), Color::Hex(0xD6A376)};
constexpr Color kBelt = Color::Hex(0x1C1B22);
constexpr Color kHeadband = Color::Hex(0xE2352C);
constexpr Color kHair = Color::Hex(0x2B211D);

void DrawLeg(Painter& p, const Affine& m, const Skeleton& s, int side, const Cloth& c) {
    const Proportions& b = FighterBody();
    float foot_r = b.legRadius * 0.6f;
    FillCapsule(p, m, s.heel[side], s.toe[side], foot_r + kOutline, kLine);
    FillCapsule(p, m, s.hip, s.knee[side], b.legRadius + 1 + kOutline, kLine);
    FillCapsule(p, m, s.knee[side], s.ankle[side], b.legRadius - 1 + kOutline, kLine);
    FillCapsule(p, m, s.heel[side], s.toe[side], foot_r, c.skin);
    FillCapsule(p, m, s.knee[side], s.ankle[side], b.legRadius - 1, c.gi);
    FillCapsule(p, m, s.hip, s.knee[side], b.legRadius + 1, c.gi);
    // A fold line down the trouser leg keeps the two segments readable when they overlap.
    FillCapsule(p, m, Lerp(s.knee[side], s.ankle[side], 0.15f),
                Lerp(s.knee[side], s.ankle[side], 0.8f), 2, c.giFold);
}

void DrawArm(Painter& p, const Affine& m, const Skeleton& s, int side, const Cloth& c) {
    const Proportions& b = FighterBody();
    float r = b.armRadius;
    FillCapsule(p, m, s.shoulder, s.elbow[side], r + 1.5f + kOutline, kLine);
    FillCapsule(p, m, s.elbow[side], s.wrist[side], r - 2 + kOutline, kLine);
    FillEllipse(p, m, s.hand[side], {r + kOutline, r + kOutline}, kLine);
    FillCapsule(p, m, s.elbow[side], s.wrist[side], r - 2, c.skin);
    FillEllipse(p, m, s.hand[side], {r, r}, c.skin);
    FillCapsule(p, m, s.shoulder, s.elbow[side], r + 1.5f, c.gi);
    // The sleeve ends half way down the forearm.
    FillCapsule(p, m, s.elbow[side], Lerp(s.elbow[side], s.wrist[side], 0.4f), r + 1, c.gi);
}

void DrawTorso(Painter& p, const Affine& m, const Skeleton& s) {
    const Proportions& b = FighterBody();
    Affine t = m * Affine::Translate(s.hip) * Affine::Rotate(s.torsoAngle);
    float top = -b.torso;
    // The neck goes in first so the collar sits over it.
    OutlinedCapsule(p, t, {4, top + 20}, {6, top - 4}, 10, kNear.skin, kLine);
    const Vec2 jacket[6] = {{-28, 18},     {30, 18},       {34, top * 0.62f},
                            {22, top + 6}, {-22, top + 4}, {-32, top * 0.62f}};
    OutlinedPolygon(p, t, jacket, 6, kNear.gi, kLine);
    // The open collar, a crossed lapel and the fold under the arm.
    FillTriangle(p, t, {6, top + 8}, {22, top + 8}, {14, top + 30}, kNear.skin);
    FillCapsule(p, t, {20, top + 8}, {4, top * 0.2f}, 2.5f, kNear.giFold);
    FillCapsule(p, t, {-10, top * 0.55f}, {-6, top * 0.2f}, 2, kNear.giFold);
    // The black belt and its knot with two hanging ends.
    const Vec2 belt[4] = {{-29, -2}, {31, -2}, {31, 10}, {-29, 10}};
    OutlinedPolygon(p, t, belt, 4, kBelt, kLine, 2);
    OutlinedCapsule(p, t, {26, 6}, {34, 30}, 3.5f, kBelt, kLine, 2);
    OutlinedCapsule(p, t, {24, 6}, {26, 32}, 3.5f, kBelt, kLine, 2);
    FillRoundRect(p, t, {20, -4, 12, 14}, 3, kBelt);
}

void DrawHead(Painter& p, const Affine& m, const Skeleton& s) {
    float r = FighterBody().headRadius;
    Affine h = m * Affine::Translate(s.head) * Affine::Rotate(s.headAngle);
    // The tails of the headband fly out behind, under the head.
    OutlinedCapsule(p, h, {-r + 2, -0.42f * r}, {-r - 26, -0.2f * r}, 4, kHeadband, kLine, 2);
    OutlinedCapsule(p, h, {-r + 2, -0.4f * r}, {-r - 20, 0.15f * r}, 4, kHeadband, kLine, 2);
    OutlinedEllipse(p, h, {0, 0}, {r, r}, kNear.skin, kLine);
    FillRingSector(p, h, {0, 0}, 0, r + 1, -150, 40, kHair);
    FillRingSector(p, h, {0, 0}, 0, r * 0.7f, -120, -40, Shade(kHair, 1.25f));
    // The band round the forehead: the head's circle cut between two heights.
    float y0 = -0.66f * r, y1 = -0.34f * r, ym = (y0 + y1) / 2, rb = r + 2;
    auto half = [rb](float y) { return std::sqrt(rb * rb - y * y); };
    const Vec2 band[6] = {{-half(y0), y0}, {half(y0), y0},  {half(ym), ym},
                          {half(y1), y1},  {-half(y1), y1}, {-half(ym), ym}};
    OutlinedPolygon(p, h, band, 6, kHeadband, kLine, 2);
    FillEllipse(p, h, {-r + 1, ym}, {6, 7}, Shade(kHeadband, 0.8f));
    // Face: ear, brow, eye, mouth.
    OutlinedEllipse(p, h, {-0.12f * r, 0.06f * r}, {5, 7}, Shade(kNear.skin, 0.88f), kLine, 2);
    FillCapsule(p, h, {0.3f * r, -0.2f * r}, {0.72f * r, -0.12f * r}, 2.2f, kLine);
    FillEllipse(p, h, {0.56f * r, 0.02f * r}, {2.8f, 3.8f}, kLine);
    FillCapsule(p, h, {0.56f * r, 0.52f * r}, {0.8f * r, 0.46f * r}, 1.6f, Shade(kLine, 1.3f));
}

}  // namespace

const Proportions& FighterBody() {
    static const Proportions body = [] {
        Proportions b;
        b.thigh = 92;
        b.shin = 90;
        b.foot = 34;
        b.torso = 118;
        b.neck = 10;
        b.headRadius = 28;
        b.upperArm = 66;
        b.foreArm = 60;
        b.legRadius = 15;
        b.armRadius = 11;
        b.bodyRadius = 28;
        return b;
    }();
    return body;
}

Pose FighterStance() {
    Pose p = NeutralPose();
    p[kLean] = 6;
    p[kHead] = -4;
    p[kRThigh] = -22;
    p[kRKnee] = 4;
    p[kRAnkle] = 12;
    p[kLThigh] = 28;
    p[kLKnee] = 20;
    p[kRUpper] = 10;
    p[kRElbow] = 148;
    p[kLUpper] = 42;
    p[kLElbow] = 100;
    return p;
}

void DrawFighterFigure(Painter& p, const Affine& world, const Skeleton& s) {
    Affine m = world * s.frame;
    int near = s.turned ? 1 : 0, far = 1 - near;
    DrawLeg(p, m, s, far, kFar);
    DrawArm(p, m, s, far, kFar);
    DrawTorso(p, m, s);
    DrawHead(p, m, s);
    DrawLeg(p, m, s, near, kNear);
    DrawArm(p, m, s, near, kNear);
}

int StrikeLimb(std::string_view event) {
    for (int i = 0; i < 4; ++i)
        if (event == kStrikeEvents[i]) return i;
    return -1;
}

Vec2 StrikePoint(const Skeleton& s, int limb) {
    if (limb >= 2) return s.hand[limb - 2];
    // A leg lands with its foot, unless the knee is driven out in front of the body past
    // the foot: then it is a knee strike. Standing, the knees stay by the hips.
    int side = limb;
    Vec2 foot = Lerp(s.ankle[side], s.toe[side], 0.5f);
    float knee = s.At(s.knee[side]).x;
    bool kneeStrike = knee > s.At(foot).x && knee > s.At(s.hip).x + 40;
    return kneeStrike ? s.knee[side] : foot;
}

}  // namespace bh
