// Pointer input for the UI: finds the topmost element under a point and turns a press and
// a release on the same button into a click; a drag on a scroll view scrolls it instead.
#pragma once

#include "platform/input.h"
#include "platform/math.h"

namespace bh {

class Button;
class Node;
class Scene;
class ScrollView;

// The node of the topmost visible drawable that takes presses at `point`, or null.
Node* HitTest(const Scene& scene, Vec2 point);

class UiEvents {
public:
    // Handles this frame's pointer events and scrolling.
    void Dispatch(Scene& scene, const Input& input);
    void ForgetNode(const Node& node);

private:
    void Press(Scene& scene, Vec2 point);
    void Move(Vec2 point);
    void Release(Scene& scene, Vec2 point);

    Node* pressed_ = nullptr;
    ScrollView* dragging_ = nullptr;
    Vec2 pressPoint_;
    Vec2 lastPoint_;
    bool dragged_ = false;
};

}  // namespace bh
