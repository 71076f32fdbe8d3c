#include "platform/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace bh {

namespace {
void Store(float out[4], Vec3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    out[3] = 0;
}
void Store(float out[4], Color c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

float PunchShape(float p, int vibrato, float elasticity) {
    float swing = std::sin(p * float(vibrato) * 2 * 3.14159265358979f);
    if (swing < 0) swing *= elasticity;
    return swing * (1 - p);
}
}  // namespace

void Tweens::MoveToWorld(Node& node, Vec2 world) {
    const Node* parent = node.parent();
    if (!parent || node.followsPlace()) return node.SetWorldPosition(world);
    size_t depth = 0;
    bool same = true;
    for (const Node* n = parent; n; n = n->parent(), ++depth) {
        // Reading a place that something settles may itself move nodes.
        if (n->followsPlace()) {
            parentChain_.clear();
            return node.SetWorldPosition(world);
        }
        const ChainLink link{n,
                             {n->position.x, n->position.y, n->eulerDegrees.z, n->scale.x,
                              n->scale.y, n->hasRect ? 1.0f : 0.0f, n->size.x, n->size.y,
                              n->pivot.x, n->pivot.y, n->anchor.x, n->anchor.y}};
        if (same && depth < parentChain_.size() &&
            std::memcmp(&parentChain_[depth], &link, sizeof link) == 0)
            continue;
        if (same) parentChain_.resize(depth);
        same = false;
        parentChain_.push_back(link);
    }
    if (!same || depth != parentChain_.size()) {
        parentChain_.resize(depth);
        parentInvertible_ = parent->WorldMatrix().Invert(parentInverse_);
    }
    // Under a zero scale every place is the same.
    if (parentInvertible_) node.SetWorldPositionUnder(parentInverse_, world);
}

template <class V>
TweenId Tweens::Add(Node& node, Property property, V from, V to, float duration, Ease ease,
                    BoundCall on_complete, ColorTarget* colour) {
    EndTweensOf(node, property, colour);
    someUnmoved_ = true;
    Tween t;
    t.id = nextId_++;
    t.node = &node;
    t.property = property;
    Store(t.from, from);
    Store(t.to, to);
    t.duration = duration;
    t.ease = ease;
    t.colour = colour;
    t.onComplete = std::move(on_complete);
    if (Written(property) == Property::Scale) scaled_.push_back(&node);
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

TweenId Tweens::Scale(Node& node, Vec3 to, TweenSettings s) {
    return Add(node, Property::Scale, node.scale, to, s.duration, s.ease, std::move(s.onComplete));
}

TweenId Tweens::Move(Node& node, Vec3 to, TweenSettings s) {
    return Add(node, Property::Position, node.position, to, s.duration, s.ease,
               std::move(s.onComplete));
}

TweenId Tweens::MoveWorld(Node& node, Vec2 to, TweenSettings s) {
    Vec2 from = node.WorldPosition();
    return Add(node, Property::WorldPosition, Vec3{from.x, from.y, 0}, Vec3{to.x, to.y, 0},
               s.duration, s.ease, std::move(s.onComplete));
}

TweenId Tweens::Rotate(Node& node, Vec3 to, TweenSettings s) {
    return Add(node, Property::Rotation, node.eulerDegrees, to, s.duration, s.ease,
               std::move(s.onComplete));
}

TweenId Tweens::Colour(ColorTarget& target, Color to, TweenSettings s) {
    auto* component = dynamic_cast<Component*>(&target);
    if (!component) {
        std::fprintf(stderr, "wiring: a colour tween of a %s, which is no component\n",
                     typeid(target).name());
        std::abort();
    }
    return Add(component->node(), Property::Colour, target.GetColor(), to, s.duration, s.ease,
               std::move(s.onComplete), &target);
}

TweenId Tweens::BounceScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity,
                            BoundCall on_complete) {
    TweenId id = Add(node, Property::Punch, node.scale, punch, duration, Ease::Linear,
                     std::move(on_complete));
    tweens_.back().vibrato = vibrato;
    tweens_.back().elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return id;
}

Tweens::Property Tweens::Written(Property property) {
    switch (property) {
        case Property::Punch:
            return Property::Scale;
        case Property::WorldPosition:
            return Property::Position;
        default:
            return property;
    }
}

void Tweens::EndTweensOf(const Node& node, Property property, const ColorTarget* colour) {
    for (auto& t : tweens_) {
        bool same = colour ? t.colour == colour
                           : t.node == &node && Written(t.property) == Written(property);
        if (same) t.dead = true;
    }
}

void Tweens::Kill(TweenId id) {
    for (auto& t : tweens_)
        if (t.id == id) t.dead = true;
}

void Tweens::KillNode(const Node& node) {
    for (auto& t : tweens_)
        if (t.node == &node) t.dead = true;
}

bool Tweens::IsRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const Tween& t) { return t.id == id && !t.dead; });
}

std::optional<Vec3> Tweens::ScaleHeadingTo(const Node& node) const {
    if (std::find(scaled_.begin(), scaled_.end(), &node) == scaled_.end()) return std::nullopt;
    for (const Tween& t : tweens_) {
        if (t.dead || t.node != &node || Written(t.property) != Property::Scale) continue;
        const float* end = t.property == Property::Punch ? t.from : t.to;
        return Vec3{end[0], end[1], end[2]};
    }
    return std::nullopt;
}

void Tweens::Apply(const Tween& t, float progress) {
    if (t.property == Property::Punch) {
        float k = PunchShape(progress, t.vibrato, t.elasticity);
        t.node->scale = {t.from[0] + t.to[0] * k, t.from[1] + t.to[1] * k, t.from[2] + t.to[2] * k};
        return;
    }
    float e = Evaluate(t.ease, progress);
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = Lerp(t.from[i], t.to[i], e);
    switch (t.property) {
        case Property::Scale:
            t.node->scale = {v[0], v[1], v[2]};
            break;
        case Property::Position:
            t.node->position = {v[0], v[1], v[2]};
            break;
        case Property::WorldPosition:
            MoveToWorld(*t.node, {v[0], v[1]});
            break;
        case Property::Rotation:
            t.node->eulerDegrees = {v[0], v[1], v[2]};
            break;
        case Property::Colour:
            t.colour->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case Property::Punch:
            break;
    }
}

void Tweens::Step(float game_delta) {
    bool unmoved = false;  // tweens that first move at the next step
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = tweens_[i];
        if (t.dead) continue;
        if (t.fresh) {
            t.fresh = false;
            unmoved = true;
            continue;
        }
        t.elapsed += game_delta;
        bool done = t.duration <= 0 || t.elapsed >= t.duration;
        Apply(t, done ? 1.0f : t.elapsed / t.duration);
        if (!done) continue;
        t.dead = true;
        // Move out first: the step may start tweens, which may grow the list.
        if (BoundCall complete = std::move(tweens_[i].onComplete)) complete();
    }
    for (size_t i = n; i < tweens_.size(); ++i) {
        tweens_[i].fresh = false;
        unmoved = true;
    }
    bool scaledGone = false;
    std::erase_if(tweens_, [&scaledGone](const Tween& t) {
        if (t.dead && Written(t.property) == Property::Scale) scaledGone = true;
        return t.dead;
    });
    if (scaledGone) {
        scaled_.clear();
        for (const Tween& t : tweens_)
            if (Written(t.property) == Property::Scale) scaled_.push_back(t.node);
    }
    someUnmoved_ = unmoved;
}

}  // namespace bh
