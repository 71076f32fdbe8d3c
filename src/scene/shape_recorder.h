// A painter that keeps what is drawn into it: flat polygons in the reference frame with
// their colours and bounds. Scenery records itself once and replays every frame; enemies
// record a frame's figure and replay it piecewise while they dissolve.
#pragma once

#include <vector>

#include "platform/drawing/painter.h"

namespace bh {

class ShapeRecorder final : public Painter {
public:
    void Clear();
    bool empty() const { return shapes_.empty(); }
    // The box around everything recorded (zero when empty).
    Rect bounds() const { return bounds_; }

    void FillPolygon(const Vec2* points, int count, Color color) override;
    // Gradients keep their first vertex colour per triangle; figures and scenery use them
    // only for skies, which Replay draws with their per-vertex colours intact.
    void FillTriangles(const Vec2* points, const Color* colors, int count) override;
    void DrawText(std::string_view, const Rect&, const Affine&, const TextStyle&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}

    // Draws what was recorded through `m`, every colour multiplied by `tint`.
    void Replay(Painter& out, const Affine& m, Color tint) const;
    // Draws, untransformed, the shapes whose bounds meet `area`: in their own colours
    // multiplied by `tint`, or all in `flat` when it is given.
    void ReplayArea(Painter& out, const Rect& area, Color tint, const Color* flat) const;

private:
    struct Shape {
        int first = 0;
        int count = 0;
        Color color;
        bool gradient = false;  // triangles with a colour per vertex
        Rect bounds;
    };
    void Add(const Vec2* points, int count, Color color, bool gradient);

    std::vector<Vec2> points_;
    std::vector<Color> colors_;  // per-vertex colours of gradients
    std::vector<Shape> shapes_;
    Rect bounds_;
    mutable std::vector<Vec2> scratch_;
    mutable std::vector<Color> scratchColors_;
};

}  // namespace bh
