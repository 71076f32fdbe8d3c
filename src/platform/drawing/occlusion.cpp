#include "platform/drawing/occlusion.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/ui/ui.h"

namespace bh {

namespace {

// Panels smaller than this on a side hide too little to be worth looking for.
constexpr float kSmallestOccluder = 120;

Rect BoxOf(const Vec2* points, int count) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const Rect& box, const Rect& area) {
    return box.x >= area.x && box.y >= area.y && box.x + box.w <= area.x + area.w &&
           box.y + box.h <= area.y + area.h;
}

}  // namespace

bool FindOccluder(const Node& node, const Affine& world, const Rect& clip, Rect& area) {
    if (world.b != 0 || world.c != 0) return false;
    const Image* image = node.FindComponent<Image>();
    if (!image || !image->enabled() || image->sprite || image->color.a < 1) return false;
    if (image->fillShape != FillShape::None && image->fillAmount < 1) return false;
    Rect box = ApplyBounds(world, node.LocalRect());
    const float inset = image->cornerRadius * std::max(std::fabs(world.a), std::fabs(world.d));
    box = {box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset};
    area = box.Intersection(clip);
    return area.w >= kSmallestOccluder && area.h >= kSmallestOccluder;
}

bool OcclusionPainter::Hidden(const Rect& box) const {
    for (const Occluder& o : occluders_)
        if (o.order > order_ && Inside(box, o.area)) return true;
    return false;
}

bool OcclusionPainter::FillUncovered(const Vec2* points, int count, Color color) {
    // Opaque rectangles are left whole: the one over the whole frame becomes its clear.
    if (count != 4 || color.a >= 1) return false;
    const Rect box = BoxOf(points, count);
    for (int i = 0; i < 4; ++i) {
        const bool on_x = points[i].x == box.x || points[i].x == box.x + box.w;
        const bool on_y = points[i].y == box.y || points[i].y == box.y + box.h;
        if (!on_x || !on_y) return false;
    }
    // The first later panel over part of it cuts it into the bands around that part.
    for (const Occluder& o : occluders_) {
        if (o.order <= order_) continue;
        const Rect hole = box.Intersection(o.area);
        if (hole.w <= 0 || hole.h <= 0) continue;
        const Rect bands[4] = {{box.x, box.y, box.w, hole.y - box.y},
                               {box.x, hole.y + hole.h, box.w, box.y + box.h - hole.y - hole.h},
                               {box.x, hole.y, hole.x - box.x, hole.h},
                               {hole.x + hole.w, hole.y, box.x + box.w - hole.x - hole.w, hole.h}};
        for (const Rect& band : bands)
            if (band.w > 0 && band.h > 0) FillRect(*this, Affine{}, band, color);
        return true;
    }
    out_.FillPolygon(points, count, color);
    return true;
}

void OcclusionPainter::FillPolygon(const Vec2* points, int count, Color color) {
    if (count < 3 || Hidden(BoxOf(points, count))) return;
    if (!FillUncovered(points, count, color)) out_.FillPolygon(points, count, color);
}

void OcclusionPainter::FillTriangles(const Vec2* points, const Color* colors, int count) {
    if (count >= 3 && Hidden(BoxOf(points, count))) return;
    out_.FillTriangles(points, colors, count);
}

void OcclusionPainter::DrawText(std::string_view rich_text, const Rect& box,
                                const Affine& transform, const TextStyle& style) {
    // A line may run past its box's ends: by up to the box's height, taken as sure.
    const Rect wide{box.x - box.h, box.y, box.w + 2 * box.h, box.h};
    if (Hidden(ApplyBounds(transform, wide))) return;
    out_.DrawText(rich_text, box, transform, style);
}

void OcclusionPainter::DrawPicture(uint64_t id, uint64_t version, const Rect& area,
                                   const PictureTurn& turn,
                                   const std::function<void(Painter&, const Affine&)>& paint) {
    if (turn.degrees == 0 && Hidden(area)) return;
    out_.DrawPicture(id, version, area, turn, paint);
}

}  // namespace bh
