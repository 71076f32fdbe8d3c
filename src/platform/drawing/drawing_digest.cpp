#include "platform/drawing/drawing_digest.h"

#include <algorithm>

namespace bh {

void DrawingDigest::Add(const void* bytes, size_t size) {
    const auto* b = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) {
        hash_ ^= b[i];
        hash_ *= 1099511628211ull;
    }
}

void DrawingDigest::AddFloats(std::initializer_list<float> values) {
    Add(values.begin(), values.size() * sizeof(float));
}

void DrawingDigest::Cover(Vec2 p) {
    if (empty_) {
        x0_ = x1_ = p.x;
        y0_ = y1_ = p.y;
        empty_ = false;
        return;
    }
    x0_ = std::min(x0_, p.x);
    x1_ = std::max(x1_, p.x);
    y0_ = std::min(y0_, p.y);
    y1_ = std::max(y1_, p.y);
}

void DrawingDigest::FillPolygon(const Vec2* points, int count, Color color) {
    if (count < 3 || color.a <= 0) return;
    AddFloats({1, color.r, color.g, color.b, color.a});
    Add(points, size_t(count) * sizeof(Vec2));
    for (int i = 0; i < count; ++i) Cover(points[i]);
}

void DrawingDigest::FillTriangles(const Vec2* points, const Color* colors, int count) {
    AddFloats({2});
    Add(points, size_t(count) * sizeof(Vec2));
    Add(colors, size_t(count) * sizeof(Color));
    for (int i = 0; i < count; ++i) Cover(points[i]);
}

void DrawingDigest::DrawText(std::string_view rich_text, const Rect& box, const Affine& m,
                             const TextStyle& style) {
    if (rich_text.empty()) return;
    AddFloats({3, box.x, box.y, box.w, box.h, m.a, m.b, m.c, m.d, m.tx, m.ty, style.size,
               style.color.r, style.color.g, style.color.b, style.color.a, float(style.bold),
               float(style.align), float(style.shrinkToFit)});
    Add(rich_text.data(), rich_text.size());
    const Rect r = ApplyBounds(m, box);
    Cover({r.x, r.y});
    Cover({r.x + r.w, r.y + r.h});
}

void DrawingDigest::PushClip(const Rect& rect) {
    AddFloats({4, rect.x, rect.y, rect.w, rect.h});
}

void DrawingDigest::PopClip() {
    AddFloats({5});
}

}  // namespace bh
