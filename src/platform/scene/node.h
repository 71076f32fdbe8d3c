// A node of the scene tree: a name, a parent and ordered children, an active flag, a local
// transform and, for UI nodes, a rectangle. Components hang on nodes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace bh {

class Scene;

// What places a node only when its place is read: work that only a reader needs (a
// figure's limbs following its pose) waits until someone reads it.
class PlaceSource {
public:
    // Brings the places of the nodes it follows up to date.
    virtual void Settle() const = 0;

protected:
    ~PlaceSource() = default;
};

class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Liveness, for references that must know when this node is gone.
    LifeToken Token() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Node* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    // The path of names from the top of the scene, separated by '/'.
    std::string Path() const;
    // Whether the path ends with `path` at a name boundary ("Shop/Close" ends "Ui/Shop/Close").
    bool PathEndsWith(std::string_view path) const;

    // Children, in order; the last drawn on top.
    size_t ChildCount() const { return children_.size(); }
    Node& Child(size_t i) const { return *children_[i]; }
    Node& AddChild(std::string name);
    Node& AddChild(std::unique_ptr<Node> child);
    // Moves this node under `parent`, keeping its local transform; refused when `parent` is
    // this node or one of its descendants.
    void SetParent(Node& parent);
    // The first descendant (depth first, this node excluded) with the name, or null.
    Node* FindDescendant(std::string_view name) const;

    // A node is active in the scene only when it and all its ancestors are active.
    bool activeFlag() const { return activeFlag_; }
    bool activeInScene() const { return activeInScene_; }
    void SetActiveFlag(bool active);

    // Transform. Positions are in the 720 x 1280 reference frame, y down; rotation is in
    // Euler degrees with z used for the 2D turn.
    Vec3 position;
    Vec3 eulerDegrees;
    Vec3 scale = Vec3::One();

    // The rectangle of a UI node: its size, the pivot inside it (0..1) and the point of the
    // parent's rectangle its position is measured from.
    bool hasRect = false;
    // Presses go through this node and everything under it to what lies behind, as
    // through a popup that is closing.
    bool touchesPass = false;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchor{0.5f, 0.5f};
    Node& SetRect(Vec2 at, Vec2 rect_size, Vec2 anchor_point = {0.5f, 0.5f},
                  Vec2 pivot_point = {0.5f, 0.5f});

    // Has `source` settle this node's place before the place is read through the matrices
    // below; null for none.
    void FollowPlaceOf(const PlaceSource* source) { placeSource_ = source; }
    // Whether reading this node's place first has something settle it.
    bool followsPlace() const { return placeSource_ != nullptr; }

    // Local space to the parent's space, and to the reference frame.
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    // The same, given the inverse of the parent's world matrix, for a caller that places
    // many nodes under one parent that does not move meanwhile.
    void SetWorldPositionUnder(const Affine& parent_inverse, Vec2 world);
    // The node's own rectangle in its local space.
    Rect LocalRect() const;

    // Components.
    template <class T, class... Args>
    T& Attach(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    T* FindComponent() const {
        if constexpr (requires { T::kKind; })
            if (!(kinds_ & T::kKind)) return nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* FindComponentBelow() const {
        if (auto* t = FindComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->FindComponentBelow<T>()) return t;
        return nullptr;
    }
    // Whether a component of this ComponentKind is attached.
    bool Holds(unsigned kind) const { return (kinds_ & kind) != 0; }
    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t i) const { return *components_[i]; }

    bool markedForDestroy() const { return markedForDestroy_; }

private:
    friend class Scene;
    void RefreshActive(bool parent_active);
    Vec2 AnchorOffset() const;
    void PlaceUnder(const Affine& parent_inverse, Vec2 world);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    unsigned kinds_ = 0;  // ComponentKind bits of the components
    const PlaceSource* placeSource_ = nullptr;
    bool activeFlag_ = true;
    bool activeInScene_ = true;
    bool markedForDestroy_ = false;
    mutable std::shared_ptr<const bool> life_;  // made on first use, gone with the node
};

bool Component::IsLive() const {
    return enabled_ && !destroyed_ && nodeActive_;
}

}  // namespace bh
