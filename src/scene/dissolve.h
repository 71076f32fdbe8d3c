// The dissolve of a figure: the figure, recorded, is drawn only where a fixed noise field
// stays above the amount, with a glowing front where it is about to go.
#pragma once

#include "platform/drawing/painter.h"
#include "scene/shape_recorder.h"

namespace bh {

// The noise field's value of a cell (8 reference pixels square), in [0, 1).
float DissolveNoise(int cell_x, int cell_y);

// Draws `figure` dissolved by `amount` (0 whole, 1 gone), tinted by `tint`. The cells
// are counted from `origin`, so the pattern stays with the figure as it moves.
void DrawDissolved(Painter& painter, const ShapeRecorder& figure, float amount, Color tint,
                   Vec2 origin);

}  // namespace bh
