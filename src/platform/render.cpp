#include "platform/render.h"

#include "platform/scene.h"
#include "platform/visibility.h"

namespace bh {

void RenderScene(const Scene& scene, Painter& painter) {
    VisitVisible(
        scene.root(), Affine{},
        [&](const Node& node, const Affine& world) {
            if (node.GetComponent<RectMask>()) painter.PushClip(WorldBounds(node, world));
            for (size_t i = 0; i < node.ComponentCount(); ++i) {
                auto* drawable = dynamic_cast<const Drawable*>(&node.ComponentAt(i));
                if (drawable && drawable->enabled()) drawable->Draw(painter, world);
            }
        },
        [&](const Node& node) {
            if (node.GetComponent<RectMask>()) painter.PopClip();
        });
}

}  // namespace bh
