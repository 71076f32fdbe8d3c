// Pointer input for the UI: finds the topmost element under a point and turns a press and
// a release on the same button into a click; a drag on a scroll view scrolls it instead.
#pragma once

#include <optional>

#include "platform/math.h"
#include "platform/scene/event.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/input.h"

namespace bh {

class Button;
class Node;
class Scene;
class ScrollView;

// The node of the topmost visible drawable that takes presses at `point`, or null.
Node* HitTest(const Scene& scene, Vec2 point);
// The same within `node`'s subtree alone, whatever lies over it or clips it from above.
const Node* HitTestIn(const Node& node, Vec2 point);

class UiEvents {
public:
    // Handles this frame's pointer events and scrolling.
    void Dispatch(Scene& scene, const Input& input);
    void ForgetNode(const Node& node);

    // The button held down now (not yet released, not dragged off into a scroll), and the
    // one under the mouse; null for none. They are drawn pressed and lit.
    const Node* heldButton() const { return held_; }
    const Node* hoveredButton() const { return hovered_; }
    // Where a press landed in this frame, in the reference frame; none when no finger came
    // down (an operation called from a script).
    std::optional<Vec2> pressThisFrame() const {
        return pressedThisFrame_ ? std::optional<Vec2>(pressPoint_) : std::nullopt;
    }
    // Raised at every click of a button that is not quiet.
    Event buttonClicked;
    // The keyboard's and the game controller's focus; a press of the pointer hides it.
    FocusRing& focus() { return focus_; }
    const FocusRing& focus() const { return focus_; }
    // Clicks `button` as a press and release on it would; one landing at `at` is this
    // frame's press there.
    void Click(Button& button, std::optional<Vec2> at = std::nullopt);

private:
    void Press(Scene& scene, Vec2 point);
    void Move(Vec2 point);
    void Release(Scene& scene, Vec2 point);

    FocusRing focus_;
    Node* held_ = nullptr;
    Node* hovered_ = nullptr;
    bool moved_ = false;
    bool pressedThisFrame_ = false;
    Node* pressed_ = nullptr;
    ScrollView* dragging_ = nullptr;
    Vec2 pressPoint_;
    Vec2 lastPoint_;
    bool dragged_ = false;
};

}  // namespace bh
