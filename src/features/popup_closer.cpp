#include "features/popup_closer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/class_wide_state.h"
#include "platform/scene/engine.h"

namespace bh {

namespace {
std::vector<PopupCloser*> registered;
const ClassWideFields kClassWide{registered};

// The child positions from the top of the tree down to `node`: drawing order is the
// order of these paths.
std::vector<size_t> TreePosition(const Node& node) {
    std::vector<size_t> path;
    for (const Node* n = &node; n->parent(); n = n->parent()) {
        const Node& parent = *n->parent();
        for (size_t i = 0; i < parent.ChildCount(); ++i)
            if (&parent.Child(i) == n) path.push_back(i);
    }
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

bool PopupCloser::IsOpen() const {
    if (!IsLive()) return false;
    // At scale zero only a tween that has not moved yet may be opening it.
    const Tweens& tweens = engine().tweens();
    if (node().scale.x == 0 && !tweens.someUnmoved()) return false;
    std::optional<Vec3> heading = tweens.ScaleHeadingTo(node());
    return heading ? heading->x > 0 : node().scale.x > 0;
}

PopupCloser* PopupCloser::Topmost() {
    PopupCloser* top = nullptr;
    // Mostly one popup is open: its place in the tree is taken only when another is too.
    std::optional<std::vector<size_t>> topPosition;
    for (PopupCloser* popup : registered) {
        if (!popup->IsOpen()) continue;
        if (!top) {
            top = popup;
            continue;
        }
        if (!topPosition) topPosition = TreePosition(top->node());
        std::vector<size_t> position = TreePosition(popup->node());
        if (position > *topPosition) {
            top = popup;
            topPosition = std::move(position);
        }
    }
    return top;
}

bool PopupCloser::AnyOpen() {
    return std::any_of(registered.begin(), registered.end(),
                       [](const PopupCloser* popup) { return popup->IsOpen(); });
}

bool PopupCloser::CloseTopmost() {
    PopupCloser* top = Topmost();
    if (!top) return false;
    top->close();
    return true;
}

void PopupCloser::OnCreate() {
    registered.push_back(this);
}

void PopupCloser::OnDestroyed() {
    std::erase(registered, this);
}

void PopupCloser::OnAfterFrame() {
    // At scale zero nothing of it takes a press anyway.
    if (node().scale.x != 0) node().touchesPass = !IsOpen();
}

}  // namespace bh
