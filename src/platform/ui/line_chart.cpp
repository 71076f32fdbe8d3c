#include "platform/ui/line_chart.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"

namespace bh {

float LineChart::Top() const {
    float highest = 0;
    for (float v : values)
        if (std::isfinite(v)) highest = std::max(highest, v);
    return highest > 0 ? highest * 1.15f : 1;
}

void LineChart::Draw(Painter& painter, const Affine& world) const {
    const Rect box = node().LocalRect();
    for (int quarter = 1; quarter <= 4; ++quarter) {
        const float y = box.y + box.h * (1 - float(quarter) / 4);
        FillRect(painter, world, {box.x, y - 1, box.w, 2}, guideColor);
    }
    if (values.size() < 2) return;
    const float top = Top();
    const float step = box.w / float(values.size() - 1);
    auto point = [&](size_t i) {
        const float v = std::isfinite(values[i]) ? std::clamp(values[i], 0.0f, top) : 0;
        return Vec2{box.x + step * float(i), box.y + box.h * (1 - v / top)};
    };
    const float bottom = box.y + box.h;
    const Color wash = lineColor.WithAlpha(lineColor.a * 0.25f);
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        const Vec2 a = point(i), b = point(i + 1);
        const Vec2 area[4] = {{a.x, bottom}, a, b, {b.x, bottom}};
        FillPolygonLocal(painter, world, area, 4, wash);
    }
    // The line as capsules: round joins whatever the turn.
    for (size_t i = 0; i + 1 < values.size(); ++i)
        FillCapsule(painter, world, point(i), point(i + 1), lineWidth / 2, lineColor);
}

}  // namespace bh
