#include "scene/shape_recorder.h"

#include <algorithm>

#include "scene/art_shapes.h"

namespace bh {

namespace {
// The comparisons are strict: boxes that merely share an edge, such as x 0 to 10 and x 10 to 15,
// do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

void ShapeRecorder::Clear() {
    points_.clear();
    colors_.clear();
    shapes_.clear();
    bounds_ = {};
}

void ShapeRecorder::Add(const Vec2* points, int count, Color color, bool gradient) {
    // Fewer than three points enclose no area; dropping them also keeps points[0] below valid.
    if (count < 3) return;
    Shape s;
    s.first = int(points_.size());
    s.count = count;
    s.color = color;
    s.gradient = gradient;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (int i = 0; i < count; ++i) {
        points_.push_back(points[i]);
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    s.bounds = {x0, y0, x1 - x0, y1 - y0};
    // The first shape sets the box outright; merging with the zero box would pull the origin into
    // it.
    if (shapes_.empty()) {
        bounds_ = s.bounds;
    } else {
        // The far edges are taken before x and y move, since they are derived from the old corner.
        float bx1 = std::max(bounds_.x + bounds_.w, x1), by1 = std::max(bounds_.y + bounds_.h, y1);
        bounds_.x = std::min(bounds_.x, x0);
        bounds_.y = std::min(bounds_.y, y0);
        bounds_.w = bx1 - bounds_.x;
        bounds_.h = by1 - bounds_.y;
    }
    shapes_.push_back(s);
}

void ShapeRecorder::FillPolygon(const Vec2* points, int count, Color color) {
    Add(points, count, color, false);
}

void ShapeRecorder::FillTriangles(const Vec2* points, const Color* colors, int count) {
    if (count < 3) return;
    // After a four-point polygon colors_ grows to 4, so a triangle's colours land at 4 to 6, the
    // same indices as its points.
    colors_.resize(points_.size());  // keeps the two arrays aligned
    Add(points, count, colors[0], true);
    colors_.insert(colors_.end(), colors, colors + count);
}

void ShapeRecorder::Replay(Painter& out, const Affine& m, Color tint) const {
    for (const Shape& s : shapes_) {
        scratch_.resize(size_t(s.count));
        for (int i = 0; i < s.count; ++i)
            scratch_[size_t(i)] = m.Apply(points_[size_t(s.first + i)]);
        if (s.gradient) {
            scratchColors_.resize(size_t(s.count));
            for (int i = 0; i < s.count; ++i)
                scratchColors_[size_t(i)] = art::Tint(colors_[size_t(s.first + i)], tint);
            out.FillTriangles(scratch_.data(), scratchColors_.data(), s.count);
        } else {
            out.FillPolygon(scratch_.data(), s.count, art::Tint(s.color, tint));
        }
    }
}

void ShapeRecorder::ReplayArea(Painter& out, const Rect& area, Color tint,
                               const Color* flat) const {
    for (const Shape& s : shapes_) {
        // Gradient shapes are skipped here, even when their bounds meet the area.
        if (!Overlaps(s.bounds, area) || s.gradient) continue;
        // A flat colour replaces the hue, but the shape's own alpha and the tint's still count:
        // 0.5 for each of the three gives 0.125.
        Color c = flat ? Color{flat->r, flat->g, flat->b, flat->a * s.color.a * tint.a}
                       : art::Tint(s.color, tint);
        out.FillPolygon(points_.data() + s.first, s.count, c);
    }
}

}  // namespace bh
