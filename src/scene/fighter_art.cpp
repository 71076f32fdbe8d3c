// The fighter on the fight screen: the figure, its shadow, and the nodes that follow its
// hands, feet and head for hit effects and worn equipment.
#include <algorithm>
#include <cmath>
#include <string>

#include "scene/art.h"
#include "scene/art_shapes.h"
#include "scene/fighter_figure.h"

namespace bh {

namespace {

// Draws the fighter in the pose of its animator.
class FighterFigure : public ComponentOf<FighterFigure, Drawable> {
public:
    Ref<const ClipPlayer> animator;
    void Draw(Painter& painter, const Affine& world) const override {
        if (!animator) return;
        DrawFighterFigure(painter, world,
                          SolveSkeleton(PoseFromAnimator(*animator), FighterBody()));
    }
};

// A soft shadow on the ground under the fighter, from the second animator's pose: it
// spans the feet and shrinks and fades as the fighter leaves the ground.
class FighterShadow : public ComponentOf<FighterShadow, Drawable> {
public:
    Ref<const ClipPlayer> animator;
    void Draw(Painter& painter, const Affine& world) const override {
        if (!animator) return;
        Pose pose = PoseFromAnimator(*animator);
        Skeleton s = SolveSkeleton(pose, FighterBody());
        float x0 = 1e9f, x1 = -1e9f;
        for (int side = 0; side < 2; ++side)
            for (Vec2 p : {s.heel[side], s.toe[side], s.hip}) {
                float x = s.At(p).x;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
            }
        float fade = 1 / (1 + std::max(0.0f, pose[kLift]) / 90);
        float half = std::clamp((x1 - x0) / 2 + 40, 80.0f, 170.0f) * (0.6f + 0.4f * fade);
        art::SoftShadow(painter, world, {(x0 + x1) / 2, 4}, {half, 16 * (0.6f + 0.4f * fade)},
                        0.55f * fade);
    }
};

// Moves the limb, head and hand nodes to where the pose puts them. Only hit effects and
// drawing read those places, so each frame notes the pose the animator has reached and the
// nodes are placed from it when one of them is read. A pose that has not changed costs
// only the check.
class LimbFollower : public ComponentOf<LimbFollower>, public PlaceSource {
public:
    Ref<const ClipPlayer> animator;
    Ref<Node> limbs[4];  // as StrikeLimb numbers them
    Ref<Node> hat;
    Ref<Node> weapon;

    void OnCreate() override {
        ForEachFollowed([this](Node& node) { node.FollowPlaceOf(this); });
    }
    // Whether it was ever created or not, nothing it followed asks it again.
    ~LimbFollower() override {
        ForEachFollowed([](Node& node) { node.FollowPlaceOf(nullptr); });
    }
    void OnAfterFrame() override { Follow(); }
    void Follow() {
        if (!animator) return;
        const std::string* state = &animator->StateName();
        float t = animator->normalizedTime();
        if (state == lastState_ && (looping_ || t == lastTime_)) return;
        if (state != lastState_) {
            clip_ = animator->controller()->Find(*state);
            looping_ = clip_ && clip_->loop;  // the idle loop only breathes
            ForEachFollowed([this](Node& node) { node.FollowPlaceOf(this); });
        }
        lastState_ = state;
        lastTime_ = t;
        unplaced_ = true;
    }
    void Settle() const override {
        if (!unplaced_) return;
        unplaced_ = false;
        Place(SolveSkeleton(PoseWhilePlaying(clip_, lastTime_), FighterBody()));
    }

private:
    template <class Fn>
    void ForEachFollowed(Fn&& fn) const {
        for (Node* node : {limbs[0].get(), limbs[1].get(), limbs[2].get(), limbs[3].get(),
                           hat.get(), weapon.get()})
            if (node) fn(*node);
    }
    static void Put(Node* node, Vec2 p) {
        if (!node) return;
        node->position.x = p.x;
        node->position.y = p.y;
    }
    void Place(const Skeleton& s) const {
        for (int limb = 0; limb < 4; ++limb) Put(limbs[limb], s.At(StrikePoint(s, limb)));
        float flip = s.turned ? -1.0f : 1.0f;
        float r = FighterBody().headRadius;
        Put(hat, s.At(s.head + art::DirFromUp(s.headAngle) * r));
        if (hat) {
            hat->eulerDegrees.z = s.headAngle * flip;
            hat->scale.x = flip;
        }
        Put(weapon, s.At(s.hand[0]));
        if (weapon) {
            // Pointing along the forearm, as a held blade would.
            weapon->eulerDegrees.z = (90 - s.foreArmAngle[0]) * flip;
            weapon->scale.x = flip;
        }
    }
    const std::string* lastState_ = nullptr;
    const Clip* clip_ = nullptr;
    float lastTime_ = -1;
    bool looping_ = false;
    mutable bool unplaced_ = false;  // the nodes stand where an earlier pose put them
};

}  // namespace

FighterRig BuildFighter(Node& parent, Vec2 feet) {
    auto controller = FighterAnimatorController();
    FighterRig rig;
    Node& root = parent.AddChild("Fighter");
    root.position = {feet.x, feet.y, 0};
    rig.root = &root;

    Node& shadow = root.AddChild("Shadow");
    rig.second = &shadow.Attach<ClipPlayer>(controller);
    rig.second->fireEvents = false;  // the figure's animator sends the strikes
    shadow.Attach<FighterShadow>().animator = rig.second;

    Node& body = root.AddChild("Body");
    rig.primary = &body.Attach<ClipPlayer>(controller);
    body.Attach<FighterFigure>().animator = rig.primary;
    for (ClipPlayer* a : {rig.primary, rig.second}) a->SetParameter("SpeedAttack", 1);

    rig.rightFoot = &body.AddChild("rightFoot");
    rig.leftFoot = &body.AddChild("leftFoot");
    rig.rightHand = &body.AddChild("rightHand");
    rig.leftHand = &body.AddChild("leftHand");
    rig.hat = &body.AddChild("hat");
    rig.weapon = &body.AddChild("weapon");
    // Added after the animator, so it runs after it each frame and sees this frame's pose.
    auto& follower = body.Attach<LimbFollower>();
    follower.animator = rig.primary;
    follower.limbs[0] = rig.rightFoot;
    follower.limbs[1] = rig.leftFoot;
    follower.limbs[2] = rig.rightHand;
    follower.limbs[3] = rig.leftHand;
    follower.hat = rig.hat;
    follower.weapon = rig.weapon;
    follower.Follow();
    return rig;
}

}  // namespace bh
