// The base of every behaviour in the scene: a component lives on one node and is called by
// the engine at creation, start, each frame, each fixed step and on application events.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/scene/bound_call.h"
#include "platform/scene/offers.h"
#include "platform/scene/published.h"
#include "platform/scene/ref.h"

namespace bh {

class Engine;
class Node;
class Routine;

class Component;

// The per-frame calls a component takes part in, each made straight to its class's own
// override. The engine only walks the components that override them, so a component with
// nothing to do each frame costs nothing, and its walk reads no table of virtual functions.
using FrameCall = void (*)(Component&);
struct FrameCalls {
    FrameCall frame = nullptr;
    FrameCall fixedStep = nullptr;
    FrameCall afterFrame = nullptr;
};

// Kinds of component that drawing and pointer input look for on every node they pass; a
// node notes those it holds as they are attached, so asking one that holds none costs a
// bit test. A class of such a kind names it in a static `kKind`.
enum ComponentKind : unsigned {
    kKindDrawable = 1u << 0,
    kKindCanvas = 1u << 1,
    kKindClip = 1u << 2,
};

class Component {
public:
    Component() = default;
    // A copy (for templates) takes the settings, never the lifecycle state.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& node() const { return *node_; }
    // The engine of the scene its node is in; read often every frame, so kept at hand.
    Engine& engine() const { return *engine_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on a node that is active in the scene, and not being destroyed.
    inline bool IsLive() const;  // defined in node.h
    bool IsDestroyed() const { return destroyed_; }

    // Lifecycle, in the order the engine calls them.
    virtual void OnCreate() {}  // creation
    virtual void OnActivated() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    // After every per-frame call of the frame; animators advance here.
    virtual void OnAfterFrame() {}
    virtual void OnDeactivated() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroyed() {}

    // A copy of this component, for template copies (its Refs re-point themselves); what
    // its class offers by name (platform/offers.h), null when it offers nothing.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual const ClassOffers* Offers() const { return nullptr; }
    virtual FrameCalls Calls() const = 0;
    virtual unsigned Kinds() const { return 0; }
    // The size of the whole object, whose members (its references) lie within it.
    virtual size_t ObjectSize() const { return sizeof(Component); }

    // Runs a routine owned by this component; it ends at the latest when the component
    // is destroyed. The routine runs at once up to its first wait.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Runs `operation` after `seconds` of game time, under `name` for CancelCall.
    void CallAfter(std::string name, float seconds, std::function<void()> operation);
    void CancelCall(std::string_view name);
    bool IsCallPending(std::string_view name) const;

    // Liveness, for whatever calls back into this component later: a token that reads
    // alive until it is destroyed, and `operation` bound to it, run only while it exists.
    LifeToken Token() const;
    BoundCall Bound(std::function<void()> operation) const { return {*this, std::move(operation)}; }

protected:
    // Puts the component in its class's Instance at creation (true) and takes it out when
    // it is destroyed (false), for a class that publishes one (platform/published.h).
    virtual void Publish(bool /*on*/) {}

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    Engine* engine_ = nullptr;  // null while its node is in no scene
    bool enabled_ = true;
    bool nodeActive_ = false;  // its node is active in the scene, as the node says
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    mutable std::shared_ptr<const bool> life_;  // made on first use, dropped when destroyed
};

// The one base a game component derives from: it supplies the copy, the class's offers
// and tells the engine which per-frame calls the class overrides.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;

    static const ClassOffers* DeclaredOffers() { return OffersOfClass<Derived, Base>(); }
    const ClassOffers* Offers() const override { return DeclaredOffers(); }

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    size_t ObjectSize() const override { return sizeof(Derived); }
    // Derived is the whole object's class (as the copy above takes it to be), so its own
    // overrides are the ones a virtual call would reach.
    FrameCalls Calls() const override {
        FrameCalls calls;
        if constexpr (!std::is_same_v<decltype(&Derived::OnFrame), decltype(&Component::OnFrame)>)
            calls.frame = [](Component& c) { static_cast<Derived&>(c).Derived::OnFrame(); };
        if constexpr (!std::is_same_v<decltype(&Derived::OnFixedStep),
                                      decltype(&Component::OnFixedStep)>)
            calls.fixedStep = [](Component& c) { static_cast<Derived&>(c).Derived::OnFixedStep(); };
        if constexpr (!std::is_same_v<decltype(&Derived::OnAfterFrame),
                                      decltype(&Component::OnAfterFrame)>)
            calls.afterFrame = [](Component& c) {
                static_cast<Derived&>(c).Derived::OnAfterFrame();
            };
        return calls;
    }
    unsigned Kinds() const override {
        if constexpr (requires { Derived::kKind; })
            return Derived::kKind;
        else
            return 0;
    }

protected:
    void Publish(bool on) override {
        if constexpr (requires {
                          { Derived::Instance } -> std::same_as<Published<Derived>&>;
                      }) {
            auto* self = static_cast<Derived*>(this);
            on ? Derived::Instance.Publish(self) : Derived::Instance.Withdraw(self);
        } else {
            Base::Publish(on);
        }
    }
};

}  // namespace bh
