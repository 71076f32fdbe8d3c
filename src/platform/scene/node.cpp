#include "platform/scene/node.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace bh {

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

LifeToken Node::Token() const {
    if (!life_) life_ = std::make_shared<const bool>(true);
    return LifeToken(life_);
}

LifeToken LifeTokenOf(const Node& node) {
    return node.Token();
}

std::string Node::Path() const {
    if (!parent_ || !parent_->parent_) return name_;
    return parent_->Path() + "/" + name_;
}

bool Node::PathEndsWith(std::string_view path) const {
    std::string full = Path();
    if (full.size() < path.size()) return false;
    if (full.compare(full.size() - path.size(), path.size(), path) != 0) return false;
    return full.size() == path.size() || full[full.size() - path.size() - 1] == '/';
}

Node& Node::AddChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    bool was_active = ref.activeInScene_;
    ref.RefreshActive(activeInScene_);
    if (scene_ != ref.scene_) {
        ref.SetSceneRecursive(scene_);
        if (scene_) scene_->OnNodeEntered(ref);
    } else if (scene_ && was_active != ref.activeInScene_) {
        scene_->OnActiveChanged(ref, ref.activeInScene_);
    }
    return ref;
}

void Node::SetParent(Node& parent) {
    if (parent_ == &parent || !parent_) return;
    // Under itself or its own descendant the subtree would hang from nothing: refused.
    for (const Node* n = &parent; n; n = n->parent_)
        if (n == this) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent.AddChild(std::move(self));
}

Node* Node::FindDescendant(std::string_view name) const {
    for (auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Node::SetActiveFlag(bool active) {
    if (activeFlag_ == active) return;
    activeFlag_ = active;
    bool was = activeInScene_;
    RefreshActive(parent_ ? parent_->activeInScene_ : true);
    if (scene_ && was != activeInScene_) scene_->OnActiveChanged(*this, activeInScene_);
}

void Node::RefreshActive(bool parent_active) {
    bool now = parent_active && activeFlag_;
    if (now == activeInScene_) return;
    activeInScene_ = now;
    for (auto& c : components_) c->nodeActive_ = now;
    for (auto& child : children_) child->RefreshActive(now);
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    Engine* engine = scene ? &scene->engine() : nullptr;
    for (auto& c : components_) c->engine_ = engine;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

Node& Node::SetRect(Vec2 at, Vec2 rect_size, Vec2 anchor_point, Vec2 pivot_point) {
    hasRect = true;
    position = {at.x, at.y, position.z};
    size = rect_size;
    anchor = anchor_point;
    pivot = pivot_point;
    return *this;
}

Vec2 Node::AnchorOffset() const {
    if (!hasRect || !parent_ || !parent_->hasRect) return {};
    return {(anchor.x - parent_->pivot.x) * parent_->size.x,
            (anchor.y - parent_->pivot.y) * parent_->size.y};
}

Affine Node::LocalMatrix() const {
    if (placeSource_) placeSource_->Settle();
    Vec2 offset = AnchorOffset();
    Affine m = Affine::Translate({offset.x + position.x, offset.y + position.y});
    if (eulerDegrees.z != 0) m = m * Affine::Rotate(eulerDegrees.z);
    if (scale.x != 1 || scale.y != 1) m = m * Affine::Scale(scale.x, scale.y);
    return m;
}

Affine Node::WorldMatrix() const {
    Affine local = LocalMatrix();
    return parent_ ? parent_->WorldMatrix() * local : local;
}

Vec2 Node::WorldPosition() const {
    return WorldMatrix().Apply({0, 0});
}

void Node::SetWorldPosition(Vec2 world) {
    if (placeSource_) placeSource_->Settle();  // a place set now holds until the next change
    Affine parent_world = parent_ ? parent_->WorldMatrix() : Affine{};
    Affine inverse;
    if (!parent_world.Invert(inverse)) return;  // under a zero scale every place is the same
    PlaceUnder(inverse, world);
}

void Node::SetWorldPositionUnder(const Affine& parent_inverse, Vec2 world) {
    if (placeSource_) placeSource_->Settle();
    PlaceUnder(parent_inverse, world);
}

void Node::PlaceUnder(const Affine& parent_inverse, Vec2 world) {
    Vec2 local = parent_inverse.Apply(world) - AnchorOffset();
    position.x = local.x;
    position.y = local.y;
}

Rect Node::LocalRect() const {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    component->engine_ = scene_ ? &scene_->engine() : nullptr;
    component->nodeActive_ = activeInScene_;
    kinds_ |= component->Kinds();
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (scene_) scene_->OnComponentAdded(ref);
    return ref;
}

}  // namespace bh
