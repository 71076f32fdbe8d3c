// A line chart of a few dozen values over the node's rectangle: the values from left to
// right, the lowest at the bottom edge at zero, the highest near the top, with the area
// under the line washed in the line's colour and faint guides at the quarters.
#pragma once

#include <vector>

#include "platform/ui/ui.h"

namespace bh {

class LineChart : public ComponentOf<LineChart, Drawable> {
public:
    std::vector<float> values;
    Color lineColor = Color::White();
    Color guideColor = Color{1, 1, 1, 0.15f};
    float lineWidth = 4;

    // The value the top guide stands for: the highest value, rounded up a little so that
    // the line never touches the top.
    float Top() const;
    void Draw(Painter& painter, const Affine& world) const override;
};

}  // namespace bh
