// Whether a component still exists, and operations bound to the component they act on.
//
// Everything the engine calls back later (a tween's completion, a delayed call, a routine,
// a clip event, a button's click) holds the token of the component it acts on and runs
// only while that component exists, so a captured `this` never dangles:
//
//     tweens.Scale(node(), Vec3::One(), {0.4f, Ease::OutQuad, Bound([this] { Fly(); })});
//     player.BindEvent("SetDamage", BoundCall(game, &GameController::SetDamage));
#pragma once

#include <functional>
#include <memory>

namespace bh {

class Component;
class Node;

// Reads alive until its component (or node) is destroyed, that is at the end of the frame
// that destroys it, after its destroyed notification.
class LifeToken {
public:
    LifeToken() = default;  // of nothing: never alive
    bool alive() const { return !life_.expired(); }

private:
    friend class Component;
    friend class Node;
    explicit LifeToken(const std::shared_ptr<const bool>& life) : life_(life) {}
    std::weak_ptr<const bool> life_;
};

// An operation on one component; calling it does nothing once that component is gone.
class BoundCall {
public:
    BoundCall() = default;
    BoundCall(const Component& target, std::function<void()> operation);
    template <class T>
    BoundCall(T& target, void (T::*operation)())
        : BoundCall(target, [&target, operation] { (target.*operation)(); }) {}

    explicit operator bool() const { return bool(operation_); }
    bool alive() const { return operation_ && target_.alive(); }
    void operator()() const {
        if (alive()) operation_();
    }

private:
    LifeToken target_;
    std::function<void()> operation_;
};

}  // namespace bh
