#include "platform/drawing/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace bh {

namespace {
constexpr float kPi = 3.14159265358979f;

// Segments for a round edge of this radius on screen: smooth but not wasteful.
int Segments(const Affine& m, float radius) {
    float scale = std::sqrt(std::fabs(m.Determinant()));
    return std::clamp(int(radius * scale / 3), 6, 48);
}

thread_local std::vector<Vec2> scratch;
}  // namespace

void FillPolygonLocal(Painter& p, const Affine& m, const Vec2* points, int count, Color color) {
    scratch.resize(size_t(count));
    for (int i = 0; i < count; ++i) scratch[size_t(i)] = m.Apply(points[i]);
    p.FillPolygon(scratch.data(), count, color);
}

void FillRect(Painter& p, const Affine& m, const Rect& r, Color color) {
    Vec2 pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    FillPolygonLocal(p, m, pts, 4, color);
}

void FillRoundRect(Painter& p, const Affine& m, const Rect& r, float radius, Color color) {
    radius = std::min({radius, r.w / 2, r.h / 2});
    if (radius <= 0.5f) return FillRect(p, m, r, color);
    int seg = Segments(m, radius) / 4 + 2;
    std::vector<Vec2> pts;
    pts.reserve(size_t(seg * 4 + 4));
    const Vec2 corners[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    for (int c = 0; c < 4; ++c) {
        float start = -kPi / 2 + c * kPi / 2;
        for (int i = 0; i <= seg; ++i) {
            float a = start + (kPi / 2) * float(i) / float(seg);
            pts.push_back(
                {corners[c].x + std::cos(a) * radius, corners[c].y + std::sin(a) * radius});
        }
    }
    FillPolygonLocal(p, m, pts.data(), int(pts.size()), color);
}

void FillEllipse(Painter& p, const Affine& m, Vec2 c, Vec2 radii, Color color) {
    int seg = Segments(m, std::max(radii.x, radii.y)) + 4;
    std::vector<Vec2> pts(static_cast<size_t>(seg));
    for (int i = 0; i < seg; ++i) {
        float a = 2 * kPi * float(i) / float(seg);
        pts[size_t(i)] = {c.x + std::cos(a) * radii.x, c.y + std::sin(a) * radii.y};
    }
    FillPolygonLocal(p, m, pts.data(), seg, color);
}

void FillCapsule(Painter& p, const Affine& m, Vec2 a, Vec2 b, float radius, Color color) {
    Vec2 d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    float base = len > 1e-4f ? std::atan2(d.y, d.x) : 0;
    int seg = Segments(m, radius) / 2 + 1;
    std::vector<Vec2> pts;
    pts.reserve(size_t(seg * 2 + 2));
    for (int i = 0; i <= seg; ++i) {  // the cap around b
        float ang = base - kPi / 2 + kPi * float(i) / float(seg);
        pts.push_back({b.x + std::cos(ang) * radius, b.y + std::sin(ang) * radius});
    }
    for (int i = 0; i <= seg; ++i) {  // the cap around a
        float ang = base + kPi / 2 + kPi * float(i) / float(seg);
        pts.push_back({a.x + std::cos(ang) * radius, a.y + std::sin(ang) * radius});
    }
    FillPolygonLocal(p, m, pts.data(), int(pts.size()), color);
}

void FillRingSector(Painter& p, const Affine& m, Vec2 c, float inner, float outer,
                    float from_degrees, float to_degrees, Color color) {
    float span = to_degrees - from_degrees;
    if (span <= 0) return;
    int seg = std::max(2, int(Segments(m, outer) * span / 360.0f) + 2);
    // Each step is its own quad, so the sector stays convex piece by piece.
    for (int i = 0; i < seg; ++i) {
        float a0 = (from_degrees + span * float(i) / float(seg) - 90) * kPi / 180;
        float a1 = (from_degrees + span * float(i + 1) / float(seg) - 90) * kPi / 180;
        Vec2 q[4] = {{c.x + std::cos(a0) * inner, c.y + std::sin(a0) * inner},
                     {c.x + std::cos(a0) * outer, c.y + std::sin(a0) * outer},
                     {c.x + std::cos(a1) * outer, c.y + std::sin(a1) * outer},
                     {c.x + std::cos(a1) * inner, c.y + std::sin(a1) * inner}};
        FillPolygonLocal(p, m, q, 4, color);
    }
}

PictureId::PictureId() {
    static uint64_t next = 0;
    value_ = ++next;
}

uint64_t PictureVersion(std::initializer_list<float> values) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a over the values' bits
    for (float v : values) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

}  // namespace bh
