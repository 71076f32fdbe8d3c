#include "scene/figure_pose.h"

#include <algorithm>
#include <cmath>

#include "scene/art_shapes.h"

namespace bh {

namespace {
constexpr const char* kNames[kPoseChannelCount] = {
    "hipX",   "lift",   "lean",  "head",   "facing", "breath", "tilt",   "rThigh", "rKnee",
    "rAnkle", "lThigh", "lKnee", "lAnkle", "rUpper", "rElbow", "lUpper", "lElbow"};

// The rightmost transform applies first: the pivot moves to the origin, m acts, and the pivot
// moves back unchanged.
Affine About(Vec2 pivot, const Affine& m) {
    return Affine::Translate(pivot) * m * Affine::Translate({-pivot.x, -pivot.y});
}
}  // namespace

const char* PoseChannelName(int channel) {
    return channel >= 0 && channel < kPoseChannelCount ? kNames[channel] : "";
}

Pose NeutralPose() {
    Pose p{};
    // Facing is the one channel whose rest value is not 0; at 0 the figure would be drawn squashed
    // to 0.22 of its width.
    p[kFacing] = 1;
    return p;
}

// The figures' controllers list the channels in PoseChannel order, so channel indices are
// pose indices.
Pose PoseFromAnimator(const ClipPlayer& animator) {
    Pose p;
    for (int i = 0; i < kPoseChannelCount; ++i) p[size_t(i)] = animator.Channel(i);
    return p;
}

Pose PoseWhilePlaying(const Clip* clip, float normalized) {
    Pose p{};
    if (clip)
        for (int i = 0; i < kPoseChannelCount; ++i) p[size_t(i)] = ChannelAt(*clip, normalized, i);
    return p;
}

Pose PoseFromClip(const Clip& clip, float normalized) {
    // Zeroed first because a clip with fewer channels leaves the rest of the pose untouched.
    Pose p{};
    for (size_t i = 0; i < p.size() && i < clip.channels.size(); ++i)
        p[i] = clip.channels[i].Evaluate(normalized);
    return p;
}

Skeleton SolveSkeleton(const Pose& pose, const Proportions& body) {
    using art::DirFromDown;
    using art::DirFromUp;
    Skeleton s;
    s.hip = {pose[kHipX], 0};
    s.torsoAngle = pose[kLean];
    s.headAngle = pose[kLean] + pose[kHead];
    s.neck = s.hip + DirFromUp(s.torsoAngle) * body.torso;
    s.shoulder = s.hip + DirFromUp(s.torsoAngle) * (body.torso - body.bodyRadius * 0.45f);
    s.head = s.neck + DirFromUp(s.headAngle) * (body.neck + body.headRadius);

    for (int side = 0; side < 2; ++side) {
        int o = side * (kLThigh - kRThigh);
        float thigh = pose[size_t(kRThigh + o)];
        float shin = thigh - pose[size_t(kRKnee + o)];
        float foot = 90 - pose[size_t(kRAnkle + o)];
        s.knee[side] = s.hip + DirFromDown(thigh) * body.thigh;
        s.ankle[side] = s.knee[side] + DirFromDown(shin) * body.shin;
        s.toe[side] = s.ankle[side] + DirFromDown(foot) * body.foot;
        s.heel[side] = s.ankle[side] - DirFromDown(foot) * (body.foot * 0.22f);

        int a = side * (kLUpper - kRUpper);
        float upper = pose[size_t(kRUpper + a)] + s.torsoAngle;
        float fore = upper + pose[size_t(kRElbow + a)];
        s.elbow[side] = s.shoulder + DirFromDown(upper) * body.upperArm;
        s.wrist[side] = s.elbow[side] + DirFromDown(fore) * body.foreArm;
        s.hand[side] = s.wrist[side] + DirFromDown(fore) * (body.armRadius * 0.6f);
        s.foreArmAngle[side] = fore;
    }

    // Turn about the hips, squashed while mid-turn but never to a sliver; then tilt.
    float facing = pose[kFacing];
    float squash = (facing < 0 ? -1.0f : 1.0f) * std::max(std::fabs(facing), 0.22f);
    s.turned = facing < 0;
    Affine pre =
        About(s.hip, Affine::Rotate(-pose[kTilt])) * About(s.hip, Affine::Scale(squash, 1));

    // Stand on the ground: the lowest part of the body touches y = 0, unless lifted. Hands
    // do not count: an arm flung out may reach over the ground in front.
    struct Contact {
        Vec2 point;
        float radius;
    };
    const float foot_r = body.legRadius * 0.6f;
    const Contact contacts[] = {{s.toe[0], foot_r},          {s.toe[1], foot_r},
                                {s.heel[0], foot_r},         {s.heel[1], foot_r},
                                {s.knee[0], body.legRadius}, {s.knee[1], body.legRadius},
                                {s.hip, body.bodyRadius},    {s.shoulder, body.bodyRadius},
                                {s.head, body.headRadius}};
    float lowest = -1e9f;
    for (const Contact& c : contacts) lowest = std::max(lowest, pre.Apply(c.point).y + c.radius);
    Affine ground = Affine::Translate({0, -lowest - pose[kLift]});

    // Breathing swells the figure upwards from its feet.
    float swell = pose[kBreath] * 0.02f;
    s.frame = Affine::Scale(1 + swell * 0.5f, 1 + swell) * ground * pre;
    return s;
}

}  // namespace bh
