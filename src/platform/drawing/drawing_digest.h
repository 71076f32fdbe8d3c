// A painter that draws nothing and sums up what it was asked to draw: a digest that changes
// whenever any shape, colour, text or clip does, and the box around the shapes and text.
// A kept picture whose drawing has the same digest as when it was painted is still right.
#pragma once

#include <cstdint>

#include "platform/drawing/painter.h"

namespace bh {

class DrawingDigest final : public Painter {
public:
    uint64_t value() const { return hash_; }
    bool empty() const { return empty_; }
    // The box, in the reference frame, around all shapes and text boxes.
    Rect bounds() const { return {x0_, y0_, x1_ - x0_, y1_ - y0_}; }

    void FillPolygon(const Vec2* points, int count, Color color) override;
    void FillTriangles(const Vec2* points, const Color* colors, int count) override;
    void DrawText(std::string_view rich_text, const Rect& box, const Affine& transform,
                  const TextStyle& style) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

private:
    void Add(const void* bytes, size_t size);
    void AddFloats(std::initializer_list<float> values);
    void Cover(Vec2 p);

    uint64_t hash_ = 14695981039346656037ull;  // FNV-1a
    bool empty_ = true;
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

}  // namespace bh
