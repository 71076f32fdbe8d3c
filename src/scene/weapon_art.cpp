// The weapon rig in the fighter's right hand: the swing node that the animator turns and
// pushes, one model per shop position on it, and the trail a strike leaves behind.
#include <algorithm>
#include <cmath>

#include "scene/gear_art.h"
#include "scene/gear_drawing.h"
#include "scene/weapon_rig.h"

namespace bh {

namespace {

using namespace art;

constexpr const char* kWeaponNames[kWeaponCount] = {
    "Bamboo Sword", "Stone Axe",    "Bamboo Spear", "Iron Katana",   "War Hammer",
    "Steel Yari",   "Dragon Blade", "Thunder Maul", "Phoenix Glaive"};

// One weapon, with the fingers closed round its grip over the fighter's own hand.
class WeaponModel : public ComponentOf<WeaponModel, Drawable> {
public:
    int index = 0;
    void Draw(Painter& p, const Affine& world) const override {
        gear::DrawWeapon(p, world, index, Color::White());
        const Color skin = Color::Hex(0xF0BC8C), line = Color::Hex(0x221E36);
        OutlinedEllipse(p, world, {0, 0}, {9, 10}, skin, line);
        for (float y : {-4.0f, 1.0f, 6.0f}) FillCapsule(p, world, {-2, y}, {6, y}, 1, line);
    }
};

// Sets the swing node from the animator's channels; attached after the animator on the
// same node, so it runs after it has advanced each frame. Only drawing and hit effects read
// the swing's place, so each frame notes where the animator's clip has got to and the node
// is placed from that when its place is read.
class WeaponSwing : public ComponentOf<WeaponSwing>, public PlaceSource {
public:
    Ref<const ClipPlayer> animator;
    void OnCreate() override { node().FollowPlaceOf(this); }
    void OnDestroyed() override { node().FollowPlaceOf(nullptr); }
    void OnAfterFrame() override { Note(); }
    // Notes the animator's pose and places the node from it at once.
    void Apply() {
        Note();
        Settle();
    }
    void Settle() const override {
        if (!unplaced_) return;
        unplaced_ = false;
        float swing = clip_ ? ChannelAt(*clip_, time_, kSwing) : 0;
        float thrust = clip_ ? ChannelAt(*clip_, time_, kThrust) : 0;
        Node& n = node();
        n.eulerDegrees.z = swing;
        float r = swing * kPi / 180;
        n.position.x = std::cos(r) * thrust;
        n.position.y = std::sin(r) * thrust;
    }

private:
    void Note() {
        if (!animator) return;
        clip_ = animator->clip();
        time_ = animator->normalizedTime();
        unplaced_ = true;
    }
    const Clip* clip_ = nullptr;
    float time_ = 0;
    mutable bool unplaced_ = false;
};

// The trail of a strike, behind the weapon: a fading arc swept by a cut or a smash, streaks
// along a thrust. It reads the clip a little back in time to know where the weapon was.
class StrikeTrail : public ComponentOf<StrikeTrail, Drawable> {
public:
    Ref<const ClipPlayer> animator;
    Ref<Node> models[kWeaponCount];

    void Draw(Painter& p, const Affine& world) const override {
        if (!animator) return;
        const Clip* clip = animator->controller()->Find(animator->StateName());
        float strength = animator->Channel(kTrail);
        int index = ShownModel();
        if (!clip || clip->loop || strength <= 0 || index < 0) return;
        float t = animator->normalizedTime(), reach = gear::WeaponReach(index);
        auto swing_at = [clip](float at) {
            return clip->channels[kSwing].Evaluate(std::clamp(at, 0.0f, 1.0f));
        };
        Color color = TrailColor(index).WithAlpha(0.8f * strength);
        if (WeaponKindAt(index) == 2) {
            float a = swing_at(t) * kPi / 180, thrust = animator->Channel(kThrust);
            Vec2 along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
            for (float side : {-14.0f, 0.0f, 14.0f}) {
                float start = thrust + reach * (side == 0 ? 0.1f : 0.35f);
                FillCapsule(p, world, along * start + across * side,
                            along * (thrust + reach * 0.8f) + across * side, 2.5f, color);
            }
            return;
        }
        // Angles clockwise from the top; the weapon at swing 0 points a quarter turn round.
        float now = 90 + swing_at(t), before = 90 + swing_at(t - 0.12f);
        float from = std::min(now, before), to = std::max(now, before);
        if (to - from < 2) return;
        float outer = reach + animator->Channel(kThrust);
        FillRingSector(p, world, {0, 0}, outer * 0.45f, outer, from, to,
                       color.WithAlpha(color.a * 0.5f));
        FillRingSector(p, world, {0, 0}, outer * 0.7f, outer - 4, from, to, color);
    }

private:
    int ShownModel() const {
        for (int i = 0; i < kWeaponCount; ++i)
            if (models[i] && models[i]->activeInScene()) return i;
        return -1;
    }
    static Color TrailColor(int index) {
        constexpr uint32_t kLegendary[3] = {0xFFD340, 0x4FD8FF, 0xFF8A2A};
        return index >= 6 ? Color::Hex(kLegendary[index - 6]) : Color::Hex(0xCFEAFF);
    }
};

}  // namespace

WeaponRig BuildWeaponRig(Node& weapon_anchor) {
    WeaponRig rig;
    // The trail goes in first, so that the weapon is drawn over it.
    auto& trail = weapon_anchor.AddChild("trail").Attach<StrikeTrail>();
    Node& swing = weapon_anchor.AddChild("swing");
    rig.animator = &swing.Attach<ClipPlayer>(WeaponAnimatorController());
    auto& mover = swing.Attach<WeaponSwing>();
    mover.animator = rig.animator;
    mover.Apply();
    trail.animator = rig.animator;
    for (int i = 0; i < kWeaponCount; ++i) {
        Node& model = swing.AddChild(kWeaponNames[i]);
        model.Attach<WeaponModel>().index = i;
        model.SetActiveFlag(false);
        rig.models.push_back(&model);
        trail.models[i] = &model;
    }
    return rig;
}

const char* WeaponName(int index) {
    return kWeaponNames[std::clamp(index, 0, kWeaponCount - 1)];
}

}  // namespace bh
