// The kick icons: a round badge with the fighter's outline at the moment the kick lands,
// the striking limb picked out in gold.
#include <algorithm>
#include <array>
#include <string>

#include "scene/art.h"
#include "scene/art_shapes.h"
#include "scene/fighter_figure.h"

namespace bh {

namespace {

using namespace art;

constexpr const char* kNames[kKickCount] = {
    "Front Kick",  "Roundhouse", "Side Kick",     "Back Kick",   "Axe Kick",
    "Knee Strike", "Jab Cross",  "Spinning Hook", "Flying Kick", "Double Kick"};

struct Pictogram {
    Skeleton skeleton;
    int limb = 0;  // the limb that lands the damage
    Affine fit;    // figure space to the badge's 100-unit square
};

// The pose at the kick's damage and the limb whose strike shares (or last precedes) it.
Pictogram MakePictogram(int id) {
    const Clip* clip = FighterAnimatorController()->Find("Kick_" + std::to_string(id));
    Pictogram pic;
    float at = 0.5f;
    if (clip) {
        for (const auto& e : clip->events)
            if (e.function == "SetDamage") at = e.normalizedTime;
        float best = -1;
        for (const auto& e : clip->events) {
            int limb = StrikeLimb(e.function);
            if (limb >= 0 && e.normalizedTime <= at && e.normalizedTime > best) {
                best = e.normalizedTime;
                pic.limb = limb;
            }
        }
    }
    Pose pose = clip ? PoseFromClip(*clip, at) : FighterStance();
    pose[kBreath] = 0;
    pic.skeleton = SolveSkeleton(pose, FighterBody());
    const Skeleton& s = pic.skeleton;
    float r = FighterBody().headRadius;
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    auto grow = [&](Vec2 p, float pad) {
        Vec2 q = s.At(p);
        x0 = std::min(x0, q.x - pad);
        x1 = std::max(x1, q.x + pad);
        y0 = std::min(y0, q.y - pad);
        y1 = std::max(y1, q.y + pad);
    };
    grow(s.head, r);
    for (int i = 0; i < 2; ++i)
        for (Vec2 p : {s.knee[i], s.ankle[i], s.toe[i], s.heel[i], s.elbow[i], s.hand[i]})
            grow(p, 14);
    float scale = 66 / std::max(x1 - x0, y1 - y0);
    pic.fit = Affine::Translate({50, 50}) * Affine::Scale(scale, scale) *
              Affine::Translate({-(x0 + x1) / 2, -(y0 + y1) / 2}) * s.frame;
    return pic;
}

void DrawPictogram(Painter& p, const Affine& m, const Pictogram& pic, Color body, Color strike,
                   Color line) {
    const Skeleton& s = pic.skeleton;
    const float limb_r = 17, line_w = 9;
    struct Segment {
        Vec2 a, b;
        int limb;  // -1 for the trunk
    };
    const Segment segments[] = {
        {s.hip, s.knee[1], 1},       {s.knee[1], s.ankle[1], 1}, {s.ankle[1], s.toe[1], 1},
        {s.shoulder, s.elbow[1], 3}, {s.elbow[1], s.hand[1], 3}, {s.hip, s.shoulder, -1},
        {s.hip, s.knee[0], 0},       {s.knee[0], s.ankle[0], 0}, {s.ankle[0], s.toe[0], 0},
        {s.shoulder, s.elbow[0], 2}, {s.elbow[0], s.hand[0], 2}};
    float r = FighterBody().headRadius;
    for (const Segment& g : segments)
        FillCapsule(p, m, g.a, g.b, (g.limb < 0 ? limb_r * 1.5f : limb_r) + line_w, line);
    FillEllipse(p, m, s.head, {r + line_w, r + line_w}, line);
    for (const Segment& g : segments)
        FillCapsule(p, m, g.a, g.b, g.limb < 0 ? limb_r * 1.5f : limb_r,
                    g.limb == pic.limb ? strike : body);
    FillEllipse(p, m, s.head, {r, r}, body);
}

Sprite MakeKickIcon(int id) {
    Pictogram pic = MakePictogram(id);
    return Sprite{"kick_" + std::to_string(id),
                  {110, 110},
                  [pic](Painter& p, const Affine& world, const Rect& box, Color tint) {
                      Affine m = BoxFrame(world, box);
                      auto c = [tint](uint32_t hex, float a = 1) {
                          return Tint(Color::Hex(hex, a), tint);
                      };
                      FillEllipse(p, m, {50, 53}, {48, 48}, c(0x000000, 0.25f));
                      FillEllipse(p, m, {50, 50}, {48, 48}, c(0x151C33));
                      FillEllipse(p, m, {50, 50}, {45, 45}, c(0x4A5C99));
                      FillEllipse(p, m, {50, 50}, {40, 40}, c(0x2C3A66));
                      // A swish where the blow lands.
                      Vec2 hit = pic.fit.Apply(StrikePoint(pic.skeleton, pic.limb));
                      FillEllipse(p, m, hit, {11, 11}, c(0xFFD340, 0.35f));
                      DrawPictogram(p, m * pic.fit, pic, c(0xFFFFFF), c(0xFFD340), c(0x151C33));
                  }};
}

}  // namespace

// The first call builds the whole set; later calls just look it up. An id out of range gets the
// nearest icon, so -1 gives the first.
const Sprite& KickIcon(int id) {
    static const std::array<Sprite, kKickCount> icons = [] {
        std::array<Sprite, kKickCount> all;
        for (int i = 0; i < kKickCount; ++i) all[size_t(i)] = MakeKickIcon(i);
        return all;
    }();
    return icons[size_t(std::clamp(id, 0, kKickCount - 1))];
}

const char* KickName(int id) {
    return kNames[std::clamp(id, 0, kKickCount - 1)];
}

}  // namespace bh
