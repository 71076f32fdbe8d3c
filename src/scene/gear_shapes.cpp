/*
 * Draws the flat building blocks of gear art in local coordinates: strips that follow a spine,
 * domes cut off flat, and soft glows. Both strip functions feed Band, which turns spine points and
 * half widths into quads. The outlined shapes are painted twice, a larger copy in the line colour
 * and then the fill on top, so swapping the two passes would hide the fill. Nothing is kept
 * between calls.
 */
#include <algorithm>
#include <cmath>

#include "scene/gear_drawing.h"

namespace bh::gear {

namespace {

constexpr int kMaxSpine = 16;

Vec2 Unit(Vec2 v) {
    float len = std::hypot(v.x, v.y);
    // Points that coincide give no direction, so the x axis stands in and the division by zero is
    // avoided.
    return len > 1e-4f ? v * (1 / len) : Vec2{1, 0};
}

// Quads between the two edges of the band, one per spine segment, each convex while the
// spine bends gently.
void Band(Painter& p, const Affine& m, const Vec2* spine, const float* half, int count, float grow,
          Color color) {
    count = std::min(count, kMaxSpine);
    if (count < 2) return;
    Vec2 left[kMaxSpine], right[kMaxSpine];
    for (int i = 0; i < count; ++i) {
        // The direction at a point comes from its neighbours on both sides, which mitres the
        // bends. The ends use themselves for the missing neighbour: of three points, the first
        // looks from 0 to 1, the middle from 0 to 2.
        Vec2 along = Unit(spine[std::min(i + 1, count - 1)] - spine[std::max(i - 1, 0)]);
        Vec2 normal{-along.y, along.x};
        Vec2 at = spine[i];
        // The tips move out by the same amount as the sides, so the outline also closes round the
        // ends.
        if (i == 0) at = at - along * grow;
        if (i == count - 1) at = at + along * grow;
        left[i] = at + normal * (half[i] + grow);
        right[i] = at - normal * (half[i] + grow);
    }
    for (int i = 0; i + 1 < count; ++i) {
        const Vec2 quad[4] = {left[i], left[i + 1], right[i + 1], right[i]};
        FillPolygonLocal(p, m, quad, 4, color);
    }
}

}  // namespace

void FillStrip(Painter& p, const Affine& m, const Vec2* spine, const float* half, int count,
               Color color) {
    Band(p, m, spine, half, count, 0, color);
}

void OutlinedStrip(Painter& p, const Affine& m, const Vec2* spine, const float* half, int count,
                   Color fill, Color line, float width) {
    Band(p, m, spine, half, count, width, line);
    Band(p, m, spine, half, count, 0, fill);
}

void OutlinedDome(Painter& p, const Affine& m, Vec2 center, float radius, float cut, Color fill,
                  Color line, float width) {
    auto dome = [&](float r, float y_cut, Color color) {
        constexpr int kSteps = 14;
        // The cosine of the half angle. A cut through the centre gives 0 and a half circle; with
        // radius 10 and a cut 5 below the centre it is -0.5, or 120 degrees to either side. The
        // clamp keeps acos defined when the cut misses the circle.
        float h = std::clamp((center.y - y_cut) / r, -1.0f, 1.0f);
        float reach = std::acos(h);  // from straight up to where the cut meets the circle
        Vec2 pts[kSteps + 1];
        for (int i = 0; i <= kSteps; ++i) {
            float a = -reach + 2 * reach * float(i) / kSteps;
            pts[i] = {center.x + r * std::sin(a), center.y - r * std::cos(a)};
        }
        FillPolygonLocal(p, m, pts, kSteps + 1, color);
    };
    // The cut drops by the line width too, so the line shows under the flat edge.
    dome(radius + width, cut + width, line);
    dome(radius, cut, fill);
}

void Glow(Painter& p, const Affine& m, Vec2 center, Vec2 radii, Color color) {
    for (float s : {1.0f, 0.75f, 0.5f})
        FillEllipse(p, m, center, radii * s, color.WithAlpha(color.a * 0.35f));
}

}  // namespace bh::gear
