#include "platform/render.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/visibility.h"

namespace bh {

namespace {

constexpr Color kHeldShade{0, 0, 0, 0.28f};
constexpr Color kHoverLight{1, 1, 1, 0.14f};

// A held button darkens and a button under the mouse lights up, in the shape of its face:
// drawn over the face and under its caption.
void DrawButtonState(Painter& painter, const Node& node, const Affine& world, Color shade) {
    const Image* face = node.FindComponent<Image>();
    if (!face || !face->enabled() || face->color.a <= 0) return;  // an invisible tap zone
    const Rect box = node.LocalRect();
    const float radius = face->sprite ? std::min(box.w, box.h) / 2 : face->cornerRadius;
    FillRoundRect(painter, world, box, radius, shade);
}

}  // namespace

void RenderScene(const Scene& scene, Painter& painter) {
    // The first camera's colour fills the frame behind everything.
    if (const Camera* camera = scene.root().FindComponentBelow<Camera>())
        FillRect(painter, Affine{}, {0, 0, 720, 1280}, camera->backgroundColor);
    const UiEvents& ui = scene.engine().ui();
    const Node* held = ui.heldButton();
    const Node* hovered = ui.hoveredButton();
    VisitScene(
        scene.root(),
        [&](const Node& node, const Affine& world) {
            if (node.FindComponent<RectMask>()) painter.PushClip(WorldBounds(node, world));
            for (size_t i = 0; i < node.ComponentCount(); ++i) {
                auto* drawable = dynamic_cast<const Drawable*>(&node.ComponentAt(i));
                if (drawable && drawable->enabled()) drawable->Draw(painter, world);
            }
            if (&node == held)
                DrawButtonState(painter, node, world, kHeldShade);
            else if (&node == hovered)
                DrawButtonState(painter, node, world, kHoverLight);
        },
        [&](const Node& node) {
            if (node.FindComponent<RectMask>()) painter.PopClip();
        });
}

}  // namespace bh
