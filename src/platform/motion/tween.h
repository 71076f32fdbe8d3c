// Tweens: a property of a node moves from its value when the tween starts to an end value
// over a duration of game time, along an easing curve, then a completion step runs. A tween
// dies with its node; its completion step is bound to the component it acts on and is
// skipped once that component is gone.
//
// One tween per property: a new tween of a node's scale (plain or punch), its position
// (local or world), its rotation, or of a colour target takes the property over, and the
// one running there ends where it is, without its completion step. So a popup closed while
// it still opens shrinks from where it got to, and its dim fades out for good.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/motion/easing.h"
#include "platform/scene/bound_call.h"

namespace bh {

class Node;

// A component whose colour can be tweened: an image, a label, a figure's material.
class ColorTarget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~ColorTarget() = default;
};

using TweenId = uint32_t;

struct TweenSettings {
    TweenSettings(float seconds, Ease curve = Ease::OutQuad, BoundCall then = {})
        : duration(seconds), ease(curve), onComplete(std::move(then)) {}
    float duration;
    Ease ease;
    BoundCall onComplete;
};

class Tweens {
public:
    TweenId Scale(Node& node, Vec3 to, TweenSettings settings);
    TweenId Move(Node& node, Vec3 to, TweenSettings settings);  // local position
    TweenId MoveWorld(Node& node, Vec2 to, TweenSettings settings);
    TweenId Rotate(Node& node, Vec3 to_euler, TweenSettings settings);
    // The tween dies with the node of the component whose colour it is.
    TweenId Colour(ColorTarget& target, Color to, TweenSettings settings);
    // An oscillation of the scale about its start that dies away at the end: `vibrato`
    // swings, each swing back past the start `elasticity` times as far as the one out.
    TweenId BounceScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity,
                        BoundCall on_complete = {});

    void Kill(TweenId id);
    void KillNode(const Node& node);
    bool IsRunning(TweenId id) const;
    // Where a running scale tween of `node` takes it (a punch ends where it started); none
    // while nothing tweens its scale.
    std::optional<Vec3> ScaleHeadingTo(const Node& node) const;
    // Whether some tween has not moved its property yet: a tween first moves at the step
    // after the one that follows its making.
    bool someUnmoved() const { return someUnmoved_; }
    size_t count() const { return tweens_.size(); }

    // One frame's step on game time. Tweens made during this frame start moving next frame.
    void Step(float game_delta);

private:
    enum class Property { Scale, Position, WorldPosition, Rotation, Colour, Punch };
    struct Tween {
        TweenId id = 0;
        Node* node = nullptr;
        Property property = Property::Scale;
        float from[4]{};
        float to[4]{};
        float elapsed = 0;
        float duration = 0;
        Ease ease = Ease::OutQuad;
        ColorTarget* colour = nullptr;
        int vibrato = 0;
        float elasticity = 0;
        BoundCall onComplete;
        bool fresh = true;
        bool dead = false;
    };
    template <class V>
    TweenId Add(Node& node, Property property, V from, V to, float duration, Ease ease,
                BoundCall on_complete, ColorTarget* colour = nullptr);
    // The property a tween of `property` writes: a punch writes the scale, a world move
    // the position.
    static Property Written(Property property);
    // Ends, without completion, the running tweens of what a new tween would move.
    void EndTweensOf(const Node& node, Property property, const ColorTarget* colour);
    void Apply(const Tween& tween, float progress);
    void MoveToWorld(Node& node, Vec2 world);

    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
    bool someUnmoved_ = false;
    // The nodes of the tweens in the list that write a scale, living or not, in list order:
    // the popups ask every frame where their scale heads, and mostly nothing tweens one.
    std::vector<const Node*> scaled_;
    // The numbers that rise under one layer move in world space while the layer mostly
    // stays put: the inverse of its world matrix is kept from step to step for as long as
    // everything that matrix is made of, up the tree, is as it was.
    struct ChainLink {
        const Node* node;
        float parts[12];
    };
    std::vector<ChainLink> parentChain_;
    Affine parentInverse_;
    bool parentInvertible_ = false;
};

}  // namespace bh
