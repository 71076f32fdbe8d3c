// The jointed figure behind the fighter and the enemies: a pose of keyed values (the
// animator's channels), body proportions, and the joint positions they give.
#pragma once

#include <array>

#include "platform/math.h"
#include "platform/motion/clip_player.h"

namespace bh {

// Pose channels, in the order of the figures' animator channels. Angles are degrees.
// Index 0 of a limb pair is the right side, which faces the camera while the figure
// faces forward.
enum PoseChannel : int {
    kHipX,    // forward shift of the hips, px
    kLift,    // height of the lowest point above the ground (jumps), px
    kLean,    // torso from upright, + forward
    kHead,    // head from the torso's line, + nodding forward
    kFacing,  // 1 forward, -1 turned round; in between the figure is mid-turn
    kBreath,  // 0..1 of the idle breathing swell
    kTilt,    // whole body about the hips, + falling backward
    kRThigh,  // from straight down, + forward
    kRKnee,   // bend, + folds the shin back
    kRAnkle,  // foot from flat, + toes down
    kLThigh,
    kLKnee,
    kLAnkle,
    kRUpper,  // upper arm from the torso's line down, + forward
    kRElbow,  // bend, + folds the forearm forward and up
    kLUpper,
    kLElbow,
    kPoseChannelCount
};
using Pose = std::array<float, kPoseChannelCount>;

// The channel names, for animator controllers.
const char* PoseChannelName(int channel);
// Every channel at rest: standing straight, facing forward.
Pose NeutralPose();
// The animator's current values, as a full pose.
Pose PoseFromAnimator(const ClipPlayer& animator);
// The animator's values while it plays `clip` (none: every channel 0) at `normalized`.
Pose PoseWhilePlaying(const Clip* clip, float normalized);
// A clip's values at a normalised time.
Pose PoseFromClip(const Clip& clip, float normalized);

struct Proportions {
    float thigh = 86, shin = 84, foot = 32;
    float torso = 110, neck = 10, headRadius = 26;
    float upperArm = 62, foreArm = 58;
    float legRadius = 14, armRadius = 11, bodyRadius = 26;
};

// Joint positions in figure space: +x forward, y down, the hips at (hipX, 0). `frame`
// carries them to the node's space: turning, tilt, standing on the ground at y = 0, and
// breathing.
struct Skeleton {
    Vec2 hip, shoulder, neck, head;
    float torsoAngle = 0, headAngle = 0;  // from upright, + forward
    Vec2 knee[2], ankle[2], heel[2], toe[2];
    Vec2 elbow[2], wrist[2], hand[2];
    float foreArmAngle[2] = {0, 0};  // from straight down, + forward
    Affine frame;
    bool turned = false;  // facing away: the right side is the far one
    Vec2 At(Vec2 figure_point) const { return frame.Apply(figure_point); }
};

Skeleton SolveSkeleton(const Pose& pose, const Proportions& body);

}  // namespace bh
