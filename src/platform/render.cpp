#include "platform/render.h"

#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/visibility.h"

namespace bh {

void RenderScene(const Scene& scene, Painter& painter) {
    // The first camera's colour fills the frame behind everything.
    if (const Camera* camera = scene.root().FindComponentBelow<Camera>())
        FillRect(painter, Affine{}, {0, 0, 720, 1280}, camera->backgroundColor);
    VisitScene(
        scene.root(),
        [&](const Node& node, const Affine& world) {
            if (node.FindComponent<RectMask>()) painter.PushClip(WorldBounds(node, world));
            for (size_t i = 0; i < node.ComponentCount(); ++i) {
                auto* drawable = dynamic_cast<const Drawable*>(&node.ComponentAt(i));
                if (drawable && drawable->enabled()) drawable->Draw(painter, world);
            }
        },
        [&](const Node& node) {
            if (node.FindComponent<RectMask>()) painter.PopClip();
        });
}

}  // namespace bh
