// What a frame need not draw: a shape wholly under an opaque panel drawn after it is never
// seen. The scene's large opaque flat images are found first, in drawing order; the painter
// between the scene and the screen then drops what one of them will cover, and draws of a
// rectangle, such as a dim, only the part left uncovered.
#pragma once

#include <vector>

#include "platform/drawing/painter.h"

namespace bh {

class Node;

struct Occluder {
    int order = 0;  // the node's place in drawing order
    Rect area;      // what it covers for certain, in the reference frame
};

// The covering part of `node`'s own drawing, when it has one: an opaque flat image, upright
// and large, less its round corners; `clip` is the clip it is drawn in.
bool FindOccluder(const Node& node, const Affine& world, const Rect& clip, Rect& area);

class OcclusionPainter final : public Painter {
public:
    OcclusionPainter(Painter& out, std::vector<Occluder> occluders)
        : out_(out), occluders_(std::move(occluders)) {}
    // What is drawn from now on is drawn by the node at `order`.
    void SetOrder(int order) { order_ = order; }

    void FillPolygon(const Vec2* points, int count, Color color) override;
    void FillTriangles(const Vec2* points, const Color* colors, int count) override;
    void DrawText(std::string_view rich_text, const Rect& box, const Affine& transform,
                  const TextStyle& style) override;
    void PushClip(const Rect& rect) override { out_.PushClip(rect); }
    void PopClip() override { out_.PopClip(); }
    using Painter::DrawPicture;
    void DrawPicture(uint64_t id, uint64_t version, const Rect& area, const PictureTurn& turn,
                     const std::function<void(Painter&, const Affine&)>& paint) override;

private:
    // Whether a panel drawn later covers all of `box`.
    bool Hidden(const Rect& box) const;
    // Fills a see-through upright rectangle less what later panels cover; false when it is
    // not one.
    bool FillUncovered(const Vec2* points, int count, Color color);

    Painter& out_;
    std::vector<Occluder> occluders_;
    int order_ = 0;
};

}  // namespace bh
