// Enemies on the fight screen: a figure of one kind facing the fighter, tinted by its
// material and dissolved by the material's "_DissolveAmount".
#include <algorithm>
#include <cmath>
#include <string>

#include "scene/art.h"
#include "scene/art_shapes.h"
#include "scene/dissolve.h"
#include "scene/enemy_figures.h"
#include "scene/shape_recorder.h"

namespace bh {

namespace {

// Values keyed as a sine over the clip, in `steps` pieces.
Curve Wave(float amplitude, float phase, int steps = 8) {
    Curve c;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / float(steps);
        c.keys.emplace_back(t, amplitude * std::sin((t + phase) * 2 * art::kPi));
    }
    return c;
}

using Keys = std::vector<std::pair<float, float>>;

// A channel of the enemy controller past the pose channels: how far the kind's own stance
// has let go of the joints (0 in the stance, 1 with the keyed angles alone), so a fall
// ends in the same pose for every kind.
constexpr int kLetGo = kPoseChannelCount;
constexpr int kEnemyChannelCount = kPoseChannelCount + 1;

// The pose channels a let-go stance gives up: the joint angles, not placement or facing.
bool LetsGo(int channel) {
    return channel == kLean || channel == kHead || channel >= kRThigh;
}

Pose EnemyPose(const Pose& stance, const ClipPlayer& animator) {
    float let_go = std::clamp(animator.Channel(kLetGo), 0.0f, 1.0f);
    Pose p = stance;
    for (int i = 0; i < kPoseChannelCount; ++i) {
        float hold = LetsGo(i) ? 1 - let_go : 1;
        p[size_t(i)] = stance[size_t(i)] * hold + animator.Channel(i);
    }
    return p;
}

Clip EnemyClip(std::string state, float duration, bool loop, std::string next) {
    Clip clip;
    clip.state = std::move(state);
    clip.duration = duration;
    clip.loop = loop;
    clip.next = std::move(next);
    clip.channels.resize(kEnemyChannelCount);
    return clip;
}

// The enemy clips key offsets from each kind's own stance, so one controller serves all.
std::shared_ptr<const ClipSet> MakeEnemyController() {
    auto c = std::make_shared<ClipSet>();
    for (int i = 0; i < kPoseChannelCount; ++i) c->channelNames.emplace_back(PoseChannelName(i));
    c->channelNames.emplace_back("letGo");

    Clip idle = EnemyClip("Idle", 2.0f, true, "");
    idle.channels[kLean] = Wave(3, 0);
    idle.channels[kHipX] = Wave(4, 0);
    idle.channels[kHead] = Wave(-2, 0.1f);
    idle.channels[kRUpper] = Wave(6, 0.15f);
    idle.channels[kLUpper] = Wave(-5, 0.15f);
    idle.channels[kRKnee] = Wave(3, 0.25f);
    idle.channels[kLKnee] = Wave(3, 0.25f);
    for (int i = 0; i <= 8; ++i) {
        float t = float(i) / 8;
        idle.channels[kBreath].keys.emplace_back(t, 0.5f - 0.5f * std::cos(t * 2 * art::kPi));
    }

    // Recoil: snapped back from the blow, then settling into the stance again.
    Clip hit = EnemyClip("TakeDamage", 0.4f, false, "Idle");
    auto key = [](Clip& clip, int ch, Keys keys) { clip.channels[ch].keys = std::move(keys); };
    key(hit, kLean, {{0, 0}, {0.2f, -20}, {0.55f, -8}, {1, 0}});
    key(hit, kHead, {{0, 0}, {0.18f, -24}, {0.55f, -6}, {1, 0}});
    key(hit, kHipX, {{0, 0}, {0.22f, -16}, {0.6f, -8}, {1, 0}});
    key(hit, kRUpper, {{0, 0}, {0.2f, -28}, {1, 0}});
    key(hit, kRElbow, {{0, 0}, {0.2f, 25}, {1, 0}});
    key(hit, kLUpper, {{0, 0}, {0.2f, -34}, {1, 0}});
    key(hit, kLElbow, {{0, 0}, {0.2f, 30}, {1, 0}});
    key(hit, kRKnee, {{0, 0}, {0.25f, 12}, {1, 0}});
    key(hit, kLKnee, {{0, 0}, {0.25f, 12}, {1, 0}});

    // Death: the knees give, then the stance lets go as the body drops back onto the
    // ground, lying flat with its legs out towards the fighter; a small bounce, and the
    // last pose holds. The figure always rests its lowest part on the ground, so laying
    // the torso back is the fall.
    Clip die = EnemyClip("Die", 0.8f, false, "");
    key(die, kLetGo, {{0, 0}, {0.22f, 0}, {0.7f, 1}, {1, 1}});
    key(die, kLean, {{0, 0}, {0.22f, -22}, {0.7f, -96}, {0.82f, -86}, {1, -90}});
    key(die, kHead, {{0, 0}, {0.22f, -30}, {0.7f, 10}, {1, 4}});
    key(die, kHipX, {{0, 0}, {0.22f, -14}, {1, -24}});
    key(die, kRThigh, {{0, 0}, {0.22f, 20}, {0.7f, 86}, {0.82f, 98}, {1, 92}});
    key(die, kLThigh, {{0, 0}, {0.22f, 10}, {0.7f, 70}, {0.82f, 84}, {1, 80}});
    key(die, kRKnee, {{0, 0}, {0.22f, 45}, {0.7f, 10}, {1, 0}});
    key(die, kLKnee, {{0, 0}, {0.22f, 50}, {0.7f, 40}, {1, 25}});
    key(die, kRAnkle, {{0, 0}, {0.22f, 0}, {1, -60}});
    key(die, kLAnkle, {{0, 0}, {0.22f, 0}, {1, -45}});
    // The arms fly up; one ends flung out past the head, the other along the body.
    key(die, kRUpper, {{0, 0}, {0.3f, -70}, {0.7f, -20}, {1, -4}});
    key(die, kLUpper, {{0, 0}, {0.3f, -90}, {0.7f, 150}, {1, 176}});
    key(die, kRElbow, {{0, 0}, {0.7f, 20}, {1, 10}});
    key(die, kLElbow, {{0, 0}, {0.7f, 20}, {1, 6}});

    c->clips = ClipList(std::move(idle), std::move(hit), std::move(die));
    return c;
}

// Draws its kind of enemy in its animator's pose, facing left. The figure is recorded
// first, so that the tint and the dissolve can be laid over every shape of it.
class EnemyFigure : public ComponentOf<EnemyFigure, Renderer> {
public:
    int kind = 0;
    Ref<const ClipPlayer> animator;

    void Draw(Painter& painter, const Affine& world) const override {
        if (!animator) return;
        float amount = material.Property("_DissolveAmount", 0);
        if (amount >= 1) return;
        const EnemyKind& k = EnemyKindAt(kind);
        Skeleton s = SolveSkeleton(EnemyPose(k.stance, *animator), k.body);
        figure_.Clear();
        k.draw(figure_, world * Affine::Scale(-1, 1) * s.frame, s);

        // The shadow spans the figure, standing or lying, and goes as the figure goes.
        Rect b = figure_.bounds();
        float whole = 1 - std::clamp(amount, 0.0f, 1.0f);
        float scale = std::sqrt(std::fabs(world.Determinant()));
        art::SoftShadow(painter, Affine{}, {b.x + b.w / 2, world.Apply({0, 4}).y},
                        {std::max(b.w * 0.42f, 80 * scale), 16 * scale}, 0.5f * whole,
                        material.color);
        if (amount <= 0)
            figure_.Replay(painter, Affine{}, material.color);
        else
            DrawDissolved(painter, figure_, amount, material.color, world.Apply({0, 0}));
    }

private:
    mutable ShapeRecorder figure_;  // reused from frame to frame
};

}  // namespace

std::shared_ptr<const ClipSet> EnemyAnimatorController() {
    static const std::shared_ptr<const ClipSet> controller = MakeEnemyController();
    return controller;
}

EnemyRig BuildEnemy(Node& parent, int kind, Vec2 feet) {
    const EnemyKind& k = EnemyKindAt(kind);
    EnemyRig rig;
    Node& root = parent.AddChild(k.name);
    root.position = {feet.x, feet.y, 0};
    rig.root = &root;
    rig.animator = &root.Attach<ClipPlayer>(EnemyAnimatorController());
    auto& figure = root.Attach<EnemyFigure>();
    figure.kind = kind;
    figure.animator = rig.animator;
    rig.renderer = &figure;
    return rig;
}

}  // namespace bh
