// A painter for tests that keeps the colours a drawing asks for and counts its clips.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/drawing/painter.h"

namespace bh::test {

class CountingPainter final : public Painter {
public:
    std::vector<Color> colors;
    int clips = 0, unclips = 0;
    void FillPolygon(const Vec2*, int, Color color) override { colors.push_back(color); }
    void FillTriangles(const Vec2*, const Color* c, int count) override {
        colors.insert(colors.end(), c, c + count);
    }
    void DrawText(std::string_view, const Rect&, const Affine&, const TextStyle&) override {}
    void PushClip(const Rect&) override { ++clips; }
    void PopClip() override { ++unclips; }
    bool Drew(Color c) const { return std::find(colors.begin(), colors.end(), c) != colors.end(); }
};

}  // namespace bh::test
