// Which nodes a player can see: active, not shrunk to nothing, not under a hidden canvas.
// Drawing and hit testing walk the scene the same way through VisitVisible.
#pragma once

#include "platform/node.h"
#include "platform/ui.h"

namespace bh {

// True when the node's own settings hide it and everything under it.
inline bool HidesSubtree(const Node& node) {
    if (!node.activeSelf() || node.markedForDestroy()) return true;
    if (node.localScale.x == 0 || node.localScale.y == 0) return true;
    const Canvas* canvas = node.GetComponent<Canvas>();
    return canvas && !canvas->enabled();
}

// Whether the node and all its ancestors show.
inline bool IsVisible(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        if (HidesSubtree(*n)) return false;
    return true;
}

// Walks the visible part of the subtree in drawing order. `visit(node, world)` is called
// on entering a node; `leave(node)` on leaving it.
template <class Visit, class Leave>
void VisitVisible(const Node& node, const Affine& parent_world, Visit&& visit, Leave&& leave) {
    if (HidesSubtree(node)) return;
    Affine world = parent_world * node.LocalMatrix();
    visit(node, world);
    for (size_t i = 0; i < node.ChildCount(); ++i) VisitVisible(node.Child(i), world, visit, leave);
    leave(node);
}

// The reference-frame box around a node's rectangle (axis-aligned).
Rect WorldBounds(const Node& node, const Affine& world);

}  // namespace bh
