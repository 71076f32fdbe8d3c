#include "app/scene_query.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/visibility.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"

namespace bh {

namespace {

// The last name of a path.
std::string_view OwnName(std::string_view name) {
    size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// Whether the node is the last name's object, under ancestors with the earlier names.
bool Names(const Node& node, std::string_view name) {
    size_t slash = name.rfind('/');
    if (node.name() != OwnName(name)) return false;
    if (slash == std::string_view::npos) return true;
    std::string_view rest = name.substr(0, slash);
    // The scene's root is no part of a path.
    for (const Node* up = node.parent(); up && up->parent(); up = up->parent())
        if (Names(*up, rest)) return true;
    return false;
}

// Every node below `node` that `name` names, or only those not hidden with all above them;
// `own` is its last name, which most nodes fail at once.
void Collect(Node& node, std::string_view name, std::string_view own, bool visible,
             std::vector<Node*>& out) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (visible && HidesSubtree(child)) continue;
        if (child.name() == own && Names(child, name)) out.push_back(&child);
        Collect(child, name, own, visible, out);
    }
}

std::vector<Node*> Find(const Scene& scene, std::string_view name, bool visible) {
    std::vector<Node*> found;
    Node& root = const_cast<Node&>(scene.root());
    if (!name.empty() && !(visible && HidesSubtree(root)))
        Collect(root, name, OwnName(name), visible, found);
    return found;
}

}  // namespace

std::vector<Node*> FindAll(const Scene& scene, std::string_view name) {
    return Find(scene, name, false);
}

std::vector<Node*> FindAllVisible(const Scene& scene, std::string_view name) {
    return Find(scene, name, true);
}

std::string KindOf(const Node& node) {
    if (node.FindComponent<Button>()) return "button";
    if (node.FindComponent<Label>()) return "label";
    if (node.FindComponent<Image>()) return "image";
    if (node.FindComponent<ScrollView>()) return "scrollview";
    if (node.FindComponent<Scrollbar>()) return "scrollbar";
    if (node.FindComponent<Canvas>()) return "canvas";
    if (node.FindComponent<Drawable>()) return "drawable";
    return "node";
}

const Node* ClippingScrollView(const Node& node, Vec2 point) {
    for (const Node* up = node.parent(); up; up = up->parent()) {
        if (!up->FindComponent<ScrollView>()) continue;
        const Rect area = up->LocalRect();
        const Vec2 a = up->WorldMatrix().Apply({area.x, area.y});
        const Vec2 b = up->WorldMatrix().Apply({area.x + area.w, area.y + area.h});
        const Rect visible{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                           std::abs(b.y - a.y)};
        if (!visible.Contains(point)) return up;
    }
    return nullptr;
}

}  // namespace bh
