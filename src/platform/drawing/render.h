// Draws the visible scene through a painter, in tree order, with masks applied.
#pragma once

#include "platform/drawing/painter.h"

namespace bh {

class Scene;

void RenderScene(const Scene& scene, Painter& painter);

}  // namespace bh
