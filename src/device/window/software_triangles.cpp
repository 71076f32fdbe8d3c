#include "device/window/software_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bh {

namespace {

// SDL's triangle filler works in whole pixels doubled, in ints: corners this far out keep
// its edge products inside an int, where ours reproduce them exactly.
constexpr float kFarthest = 8000;

struct Corner {
    int64_t x, y;  // doubled, as SDL holds them
};

int64_t Cross(Corner a, Corner b, int64_t x, int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// SDL's rule for which edges own the pixels on them, so that triangles sharing an edge
// fill each of its pixels once.
bool IsTopLeft(Corner a, Corner b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
    return -FloorDiv(-a, b);
}

// One edge's test down the rows: k x + c >= 0 at pixel x, c growing by `step` a row.
class EdgeWalk {
public:
    EdgeWalk() = default;
    EdgeWalk(int64_t k, int64_t c, int64_t step) : k_(k), c_(c) {
        const int64_t m = k < 0 ? -k : k;
        if (m == 0) {
            step_ = step;
            return;
        }
        // k > 0: x_ is the first pixel that passes, k < 0 the last; rest_ is how far inside
        // the edge it is, in [0, |k|).
        x_ = k > 0 ? CeilDiv(-c, k) : FloorDiv(c, m);
        rest_ = k > 0 ? k * x_ + c : c - m * x_;
        dx_ = FloorDiv(step, m);
        step_ = step - dx_ * m;
    }
    // Cuts [first, last] to the pixels of this row that pass.
    void Narrow(int64_t& first, int64_t& last) const {
        if (k_ > 0)
            first = std::max(first, x_);
        else if (k_ < 0)
            last = std::min(last, x_);
        else if (c_ < 0)
            last = first - 1;
    }
    void Step() {
        if (k_ == 0) {
            c_ += step_;
            return;
        }
        const int64_t m = k_ < 0 ? -k_ : k_;
        rest_ += step_;
        const int64_t more = rest_ >= m ? 1 : 0;
        rest_ -= more * m;
        x_ = k_ > 0 ? x_ - dx_ - more : x_ + dx_ + more;
    }

private:
    int64_t k_ = 0, c_ = 0;
    int64_t x_ = 0, rest_ = 0, dx_ = 0, step_ = 0;
};

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{};
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool AppendTriangleRows(const SDL_FPoint (&corners)[3], const SDL_Rect& clip,
                        std::vector<SDL_Rect>& rows) {
    Corner d[3];
    for (int k = 0; k < 3; ++k) {
        const SDL_FPoint p = corners[k];
        if (!(std::fabs(p.x) <= kFarthest && std::fabs(p.y) <= kFarthest)) return false;
        // SDL cuts each corner to a whole pixel toward zero, then doubles it.
        d[k] = {int64_t(int(p.x)) * 2, int64_t(int(p.y)) * 2};
    }
    const int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return true;
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;

    const int64_t min_x = std::min({d[0].x, d[1].x, d[2].x}) / 2;
    const int64_t max_x = std::max({d[0].x, d[1].x, d[2].x}) / 2;
    const int64_t min_y = std::min({d[0].y, d[1].y, d[2].y}) / 2;
    const int64_t max_y = std::max({d[0].y, d[1].y, d[2].y}) / 2;
    const SDL_Rect box =
        Intersect({int(min_x), int(min_y), int(max_x - min_x), int(max_y - min_y)}, clip);
    if (box.w <= 0 || box.h <= 0) return true;

    // Each edge's test at pixel x of a row is k x + c >= 0 (its centre is at 2x + 1), c
    // growing by the same step each row: the first or last pixel that passes is walked
    // down the rows without a division.
    const Corner edges[3][2] = {{d[1], d[2]}, {d[2], d[0]}, {d[0], d[1]}};
    EdgeWalk walks[3];
    for (int e = 0; e < 3; ++e) {
        const auto& [a, b] = edges[e];
        const int64_t bias = IsTopLeft(a, b, clockwise) ? 0 : -1;
        walks[e] =
            EdgeWalk(-2 * sign * (b.y - a.y), sign * Cross(a, b, 1, 2 * int64_t(box.y) + 1) + bias,
                     2 * sign * (b.x - a.x));
    }
    for (int y = box.y; y < box.y + box.h; ++y) {
        int64_t first = box.x, last = int64_t(box.x) + box.w - 1;
        for (EdgeWalk& walk : walks) {
            walk.Narrow(first, last);
            walk.Step();
        }
        if (first <= last) rows.push_back({int(first), y, int(last - first + 1), 1});
    }
    return true;
}

bool TakenForRectangle(const SDL_Vertex* vertices, const int* first, const int* second) {
    // The two share exactly two corners.
    int shared = 0;
    for (int j = 0; j < 3; ++j)
        shared += first[j] == second[0] || first[j] == second[1] || first[j] == second[2];
    if (shared != 2) return false;

    auto at = [vertices](int k) { return vertices[k].position; };
    const int k0 = second[0], k1 = second[1], k2 = second[2];
    const SDL_FPoint p0 = at(k0), p1 = at(k1), p2 = at(k2);
    // The top-left and bottom-right corners of the second, and each triangle's third one,
    // found the way SDL finds them.
    const int top_left = (p0.x <= p1.x && p0.y <= p1.y)   ? (p0.x <= p2.x && p0.y <= p2.y ? k0 : k2)
                         : (p1.x <= p2.x && p1.y <= p2.y) ? k1
                                                          : k2;
    const int bottom_right = (p0.x >= p1.x && p0.y >= p1.y)
                                 ? (p0.x >= p2.x && p0.y >= p2.y ? k0 : k2)
                             : (p1.x >= p2.x && p1.y >= p2.y) ? k1
                                                              : k2;
    auto third = [&](const int* t) {
        for (int j = 0; j < 2; ++j)
            if (t[j] != top_left && t[j] != bottom_right) return t[j];
        return t[2];
    };
    const SDL_FPoint a = at(top_left), b = at(bottom_right);
    for (int c : {third(second), third(first)}) {
        const SDL_FPoint p = at(c);
        if (!((a.x == p.x && b.y == p.y) || (a.y == p.y && b.x == p.x))) return false;
        if (!SameColor(vertices[c].color, vertices[top_left].color)) return false;
    }
    return SameColor(vertices[top_left].color, vertices[bottom_right].color);
}

void SoftwareTriangles::Draw(SDL_Renderer* renderer, const SDL_Vertex* vertices, int vertex_count,
                             const int* indices, int index_count) {
    renderer_ = renderer;
    vertices_ = vertices;
    vertexCount_ = vertex_count;
    blend_ = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blend_);
    afterRectangle_ = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    clip_ = {0, 0, w, h};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer, &clip);
        clip_ = Intersect(clip_, clip);
    }

    // SDL's own walk: a triangle waits to see whether the next makes a rectangle with it.
    const int* waiting = nullptr;
    for (int i = 0; i + 3 <= index_count; i += 3) {
        const int* triangle = indices + i;
        if (!waiting) {
            waiting = triangle;
        } else if (TakenForRectangle(vertices, waiting, triangle)) {
            BySdl(waiting, 6);
            // SDL fills its rectangles blending, and blends every triangle after the first
            // one in the same call.
            afterRectangle_ = true;
            waiting = nullptr;
        } else {
            Single(waiting);
            waiting = triangle;
        }
    }
    if (waiting) Single(waiting);
    FlushRows();
    FlushSdl();
}

void SoftwareTriangles::Single(const int* triangle) {
    const SDL_Vertex &a = vertices_[triangle[0]], &b = vertices_[triangle[1]],
                     &c = vertices_[triangle[2]];
    const bool replaces = afterRectangle_ ? a.color.a == 255 : blend_ == SDL_BLENDMODE_NONE;
    if (!replaces || !SameColor(a.color, b.color) || !SameColor(a.color, c.color))
        return BySdl(triangle, 3);
    if (!rows_.empty() && !SameColor(a.color, rowsColor_)) FlushRows();
    FlushSdl();
    if (!AppendTriangleRows({a.position, b.position, c.position}, clip_, rows_))
        return BySdl(triangle, 3);
    rowsColor_ = a.color;
}

void SoftwareTriangles::BySdl(const int* triangle, int count) {
    FlushRows();
    if (sdl_.empty()) sdlBlends_ = afterRectangle_;
    sdl_.insert(sdl_.end(), triangle, triangle + count);
}

void SoftwareTriangles::FlushRows() {
    if (rows_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, rowsColor_.r, rowsColor_.g, rowsColor_.b, rowsColor_.a);
    SDL_RenderFillRects(renderer_, rows_.data(), int(rows_.size()));
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
    rows_.clear();
}

void SoftwareTriangles::FlushSdl() {
    if (sdl_.empty()) return;
    if (sdlBlends_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_, vertexCount_, sdl_.data(), int(sdl_.size()));
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
    sdl_.clear();
}

}  // namespace bh
