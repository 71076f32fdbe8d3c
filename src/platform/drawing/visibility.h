// Which nodes a player can see: active, not shrunk to nothing, not under a hidden canvas.
// Drawing and hit testing walk the scene the same way through VisitVisible.
#pragma once

#include <type_traits>

#include "platform/scene/node.h"
#include "platform/ui/ui.h"

namespace bh {

// True when the node's own settings hide it and everything under it.
inline bool HidesSubtree(const Node& node) {
    if (!node.activeFlag() || node.markedForDestroy()) return true;
    if (node.scale.x == 0 || node.scale.y == 0) return true;
    const Canvas* canvas = node.FindComponent<Canvas>();
    return canvas && !canvas->enabled();
}

// Whether the node and all its ancestors show.
inline bool IsVisible(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        if (HidesSubtree(*n)) return false;
    return true;
}

// Walks the visible part of the subtree in drawing order. `visit(node, world)` is called
// on entering a node; `leave(node)` on leaving it. A `visit` that answers false has taken
// care of the node's subtree itself: the walk neither enters its children nor leaves it.
template <class Visit, class Leave>
void VisitVisible(const Node& node, const Affine& parent_world, Visit&& visit, Leave&& leave) {
    if (HidesSubtree(node)) return;
    Affine world = parent_world * node.LocalMatrix();
    if constexpr (std::is_same_v<std::invoke_result_t<Visit&, const Node&, const Affine&>, bool>) {
        if (!visit(node, world)) return;
    } else {
        visit(node, world);
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) VisitVisible(node.Child(i), world, visit, leave);
    leave(node);
}

// Walks the whole scene in drawing order: the world first, then the screen canvases (the
// root's children that carry a Canvas), which lie over the world wherever they stand among
// the root's children, so that objects added at the top level later stay behind the UI.
template <class Visit, class Leave>
void VisitScene(const Node& root, Visit&& visit, Leave&& leave) {
    if (HidesSubtree(root)) return;
    Affine world = root.LocalMatrix();
    visit(root, world);
    for (bool overlays : {false, true})
        for (size_t i = 0; i < root.ChildCount(); ++i)
            if ((root.Child(i).FindComponent<Canvas>() != nullptr) == overlays)
                VisitVisible(root.Child(i), world, visit, leave);
    leave(root);
}

// The reference-frame box around a node's rectangle (axis-aligned).
Rect WorldBounds(const Node& node, const Affine& world);

}  // namespace bh
