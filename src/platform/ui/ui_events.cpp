#include "platform/ui/ui_events.h"

#include <cmath>

#include "platform/drawing/visibility.h"
#include "platform/scene/scene.h"

namespace bh {

namespace {
constexpr float kDragThreshold = 12;  // reference pixels before a press becomes a drag

bool InsideRect(const Node& node, const Affine& world, Vec2 point) {
    Affine inverse;
    if (!world.Invert(inverse)) return false;
    return node.LocalRect().Contains(inverse.Apply(point));
}

template <class T>
T* FindUp(Node* node) {
    for (; node; node = node->parent())
        if (auto* c = node->FindComponent<T>(); c && c->enabled()) return c;
    return nullptr;
}
}  // namespace

namespace {

// Whether a press at `point` can reach anything in the subtree of `node`: it shows, lets
// no presses through and its mask, if any, holds the point. Sets the node's world.
bool Reachable(const Node& node, const Affine& parent_world, Vec2 point, Affine& world) {
    if (HidesSubtree(node) || node.touchesPass) return false;
    world = parent_world * node.LocalMatrix();
    return !node.FindComponent<ClipToRect>() || InsideRect(node, world, point);
}

// Whether the node itself takes a press at `point`.
bool TakesPress(const Node& node, const Affine& world, Vec2 point) {
    if (!node.hasRect || !node.Holds(kKindDrawable)) return false;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        const Drawable* d = AsDrawable(node.ComponentAt(i));
        if (d && d->enabled() && d->takesTouches) return InsideRect(node, world, point);
    }
    return false;
}

// The topmost taker in the subtree of `node`, searched from the top of the drawing order
// down, so the search ends at the first one.
const Node* TopmostIn(const Node& node, const Affine& parent_world, Vec2 point) {
    Affine world;
    if (!Reachable(node, parent_world, point, world)) return nullptr;
    for (size_t i = node.ChildCount(); i-- > 0;)
        if (const Node* hit = TopmostIn(node.Child(i), world, point)) return hit;
    return TakesPress(node, world, point) ? &node : nullptr;
}

}  // namespace

// The drawing order of VisitScene, walked backwards: the screen canvases over the world.
Node* HitTest(const Scene& scene, Vec2 point) {
    const Node& root = scene.root();
    Affine world;
    if (!Reachable(root, Affine{}, point, world)) return nullptr;
    for (bool overlays : {true, false})
        for (size_t i = root.ChildCount(); i-- > 0;) {
            const Node& child = root.Child(i);
            if ((child.FindComponent<Canvas>() != nullptr) != overlays) continue;
            if (const Node* hit = TopmostIn(child, world, point)) return const_cast<Node*>(hit);
        }
    return TakesPress(root, world, point) ? const_cast<Node*>(&root) : nullptr;
}

const Node* HitTestIn(const Node& node, Vec2 point) {
    return TopmostIn(node, node.parent() ? node.parent()->WorldMatrix() : Affine{}, point);
}

void UiEvents::Dispatch(Scene& scene, const Input& input) {
    moved_ = pressedThisFrame_ = false;
    for (const PointerEvent& e : input.pointerEvents()) {
        switch (e.kind) {
            case PointerEvent::Kind::Press:
                Press(scene, e.position);
                break;
            case PointerEvent::Kind::Move:
                Move(e.position);
                break;
            case PointerEvent::Kind::Release:
                Release(scene, e.position);
                break;
        }
    }
    // What lies under the pointer is looked up once a frame, however far it moved.
    if (moved_) {
        Button* under = FindUp<Button>(HitTest(scene, lastPoint_));
        hovered_ = under ? &under->node() : nullptr;
    }
    if (input.scrollDelta() != 0) {
        if (ScrollView* scroll = FindUp<ScrollView>(HitTest(scene, lastPoint_)))
            scroll->ScrollBy(input.scrollDelta());
    }
}

void UiEvents::Press(Scene& scene, Vec2 point) {
    focus_.Hide();
    pressed_ = HitTest(scene, point);
    dragging_ = FindUp<ScrollView>(pressed_);
    pressPoint_ = lastPoint_ = point;
    pressedThisFrame_ = true;
    dragged_ = false;
    Button* button = FindUp<Button>(pressed_);
    held_ = hovered_ = button ? &button->node() : nullptr;
    if (button && button->clickOnPress) {
        pressed_ = nullptr;  // done with: the release does nothing more
        Click(*button);
    }
}

void UiEvents::Click(Button& button, std::optional<Vec2> at) {
    if (at) {
        pressPoint_ = *at;
        pressedThisFrame_ = true;
    }
    button.Click();
    if (!button.quiet && button.pressable) buttonClicked.Raise();
}

void UiEvents::Move(Vec2 point) {
    if (dragging_) {
        Vec2 d = point - pressPoint_;
        if (!dragged_ && std::hypot(d.x, d.y) > kDragThreshold) dragged_ = true;
        if (dragged_) {
            dragging_->ScrollBy(point.y - lastPoint_.y);
            held_ = nullptr;  // the finger scrolls the list, it presses nothing
        }
    }
    lastPoint_ = point;
    moved_ = true;
}

void UiEvents::Release(Scene& scene, Vec2 point) {
    Node* pressed = pressed_;
    bool dragged = dragged_;
    pressed_ = nullptr;
    dragging_ = nullptr;
    held_ = nullptr;
    lastPoint_ = point;
    if (!pressed || dragged) return;
    Node* released = HitTest(scene, point);
    Button* button = FindUp<Button>(released);
    if (button && button == FindUp<Button>(pressed)) Click(*button);
}

void UiEvents::ForgetNode(const Node& node) {
    focus_.ForgetNode(node);
    if (held_ == &node) held_ = nullptr;
    if (hovered_ == &node) hovered_ = nullptr;
    if (pressed_ == &node) pressed_ = nullptr;
    if (dragging_ && &dragging_->node() == &node) dragging_ = nullptr;
}

}  // namespace bh
