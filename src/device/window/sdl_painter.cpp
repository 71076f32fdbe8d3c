#include "device/window/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "device/window/sdl_color.h"
#include "device/window/sdl_picture_cache.h"
#include "device/window/sdl_text_cache.h"
#include "device/window/software_triangles.h"
#include "device/window/turned_copy.h"
#include "platform/drawing/changed_areas.h"
#include "platform/ui/rich_text.h"

namespace bh {

namespace {

constexpr Color kFrameColor = Color::Hex(0x1E2846);
constexpr Rect kFrame{0, 0, kReferenceFrameSize.x, kReferenceFrameSize.y};
// Text larger than this many pixels is drawn at this size: a stray size tag must not ask
// the font for a texture bigger than the screen.
constexpr int kMaxPixelSize = 512;
// A frame that redraws only what changed does so in at most this many boxes.
constexpr size_t kMostRedrawnAreas = 8;
// How many times over an area is split around what covers it.
constexpr int kMostSplits = 2;

SDL_Rect PixelRect(const Letterbox& fit, const Rect& r) {
    Vec2 a = fit.ToWindow({r.x, r.y}), b = fit.ToWindow({r.x + r.w, r.y + r.h});
    int x0 = int(std::lround(a.x)), y0 = int(std::lround(a.y));
    return {x0, y0, int(std::lround(b.x)) - x0, int(std::lround(b.y)) - y0};
}

// A map without turning or scaling: its text can sit on whole pixels and stay sharp.
bool IsTranslation(const Affine& m) {
    return m.b == 0 && m.c == 0 && std::fabs(m.a - 1) < 1e-4f && std::fabs(m.d - 1) < 1e-4f;
}

// Whether a polygon is an axis-aligned rectangle over the whole reference frame.
bool CoversFrame(const Vec2* points, int count) {
    if (count != 4) return false;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    for (int i = 0; i < 4; ++i) {
        bool on_x = points[i].x == x0 || points[i].x == x1;
        bool on_y = points[i].y == y0 || points[i].y == y1;
        if (!on_x || !on_y) return false;
    }
    return x0 <= 0 && y0 <= 0 && x1 >= kFrame.w && y1 >= kFrame.h;
}

// The box around `points`, in window pixels.
SDL_FRect Around(const SDL_Vertex* points, size_t count) {
    float x0 = points[0].position.x, x1 = x0, y0 = points[0].position.y, y1 = y0;
    for (size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].position.x);
        x1 = std::max(x1, points[i].position.x);
        y0 = std::min(y0, points[i].position.y);
        y1 = std::max(y1, points[i].position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether the window-pixel box around `points` misses `clip`: such a shape shows nothing.
bool Misses(const SDL_Vertex* points, int count, const SDL_Rect& clip) {
    const SDL_FRect box = Around(points, size_t(count));
    return box.x + box.w <= float(clip.x) || box.y + box.h <= float(clip.y) ||
           box.x >= float(clip.x + clip.w) || box.y >= float(clip.y + clip.h);
}

// Indices of a convex polygon's triangles, zigzagging across it from the first vertex to
// the far end: each triangle spans the polygon's width on a short stretch, where a fan's
// are long slivers whose boxes overlap many times over, and a scanline renderer pays for
// every box. The triangles that step on from the first end all come before those that
// step on from the far end: SDL's software renderer takes two triangles in a row that
// share an edge for the upright rectangle their four corners would make, which the
// alternating order of a symmetric polygon is full of. A rectangle stays the two triangles
// in a row that renderer fills fastest.
void AddTriangles(int base, int count, std::vector<int>& indices) {
    if (count == 4) {
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        return;
    }
    for (bool low_steps : {true, false}) {
        int low = 0, high = count - 1;
        for (bool from_low = true; high - low > 1; from_low = !from_low) {
            int next = from_low ? low + 1 : high - 1;
            if (from_low == low_steps)
                indices.insert(indices.end(), {base + low, base + next, base + high});
            (from_low ? low : high) = next;
        }
    }
}

// Indices of a convex polygon's triangles, for a renderer that bins each triangle by the box
// around it (Mesa's rasteriser, on the processor, pays per box far more than per pixel): each
// ear is cut off where the cut is shortest, so that a long round-ended shape becomes a small
// fan at each end and a quad between, where a zigzag or a fan is all slivers its length.
// Triangles of one polygon cover its pixels once whichever way it is cut.
void AddCompactTriangles(int base, int count, const std::vector<SDL_Vertex>& vertices,
                         std::vector<int>& ring, std::vector<int>& indices) {
    if (count == 4) return AddTriangles(base, count, indices);
    ring.resize(size_t(count));
    for (int i = 0; i < count; ++i) ring[size_t(i)] = base + i;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        size_t ear = 0;
        float shortest = INFINITY;
        for (size_t i = 0; i < n; ++i) {
            const SDL_FPoint a = vertices[size_t(ring[(i + n - 1) % n])].position;
            const SDL_FPoint b = vertices[size_t(ring[(i + 1) % n])].position;
            const float cut = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
            if (cut < shortest) shortest = cut, ear = i;
        }
        indices.insert(indices.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + std::ptrdiff_t(ear));
    }
    indices.insert(indices.end(), ring.begin(), ring.end());
}

// Digests of what is drawn: FNV-1a over whole words, as a frame's pieces are hashed every
// frame where the screen keeps its last one, and their vertices are many.
class Digest {
public:
    void Words(const void* data, size_t bytes) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i + 4 <= bytes; i += 4) {
            uint32_t word;
            std::memcpy(&word, p + i, 4);
            Add(word);
        }
        for (size_t i = bytes - bytes % 4; i < bytes; ++i) Add(p[i]);
    }
    template <typename T>
    void Of(const T& value) {
        Words(&value, sizeof value);
    }
    uint64_t value() const { return hash_; }

private:
    void Add(uint64_t word) { hash_ = (hash_ ^ word) * 1099511628211ull; }
    uint64_t hash_ = 14695981039346656037ull;
};

PixelBox ToBox(const SDL_Rect& r) {
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}
SDL_Rect ToRect(const PixelBox& b) {
    return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
}
SDL_FRect ToFloat(const SDL_Rect& r) {
    return {float(r.x), float(r.y), float(r.w), float(r.h)};
}

// The pixels triangles with these corners may touch: a pixel more on each side, so that
// however a renderer rounds their edges, and samples their textures, nothing is left out.
PixelBox PixelsUnder(const SDL_Vertex* points, size_t count) {
    const SDL_FRect box = Around(points, count);
    return {int(std::floor(box.x)) - 1, int(std::floor(box.y)) - 1,
            int(std::ceil(box.x + box.w)) + 1, int(std::ceil(box.y + box.h)) + 1};
}

// Whether `p` lies inside the convex polygon `points` (or on its edge), either way round.
bool Inside(const SDL_Vertex* points, size_t count, SDL_FPoint p) {
    bool left = false, right = false;
    for (size_t i = 0; i < count; ++i) {
        const SDL_FPoint a = points[i].position, b = points[(i + 1) % count].position;
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        left = left || cross > 1e-3f;
        right = right || cross < -1e-3f;
    }
    return !(left && right);
}

// Whole pixels a large convex polygon surely covers: the largest of a few upright boxes
// shrunk from its bounds whose corners are all inside it (a panel's, less its rounded
// corners). A renderer fills a pixel whose centre is inside; each of these pixels' centres
// is half a pixel inside the box.
PixelBox SolidInside(const SDL_Vertex* points, size_t count) {
    constexpr float kLargest = 96;  // smaller shapes hide too little to be worth it
    const SDL_FRect around = Around(points, count);
    const float x0 = around.x, y0 = around.y, x1 = x0 + around.w, y1 = y0 + around.h;
    const float w = around.w, h = around.h;
    PixelBox best;
    if (w < kLargest || h < kLargest) return best;
    for (float fx : {0.0f, 0.03f, 0.08f, 0.15f})
        for (float fy : {0.0f, 0.03f, 0.08f, 0.15f}) {
            const float ix0 = x0 + fx * w, ix1 = x1 - fx * w, iy0 = y0 + fy * h, iy1 = y1 - fy * h;
            bool inside = true;
            for (SDL_FPoint corner : {SDL_FPoint{ix0, iy0}, {ix1, iy0}, {ix1, iy1}, {ix0, iy1}})
                inside = inside && Inside(points, count, corner);
            const PixelBox box{int(std::ceil(ix0)), int(std::ceil(iy0)), int(std::floor(ix1)),
                               int(std::floor(iy1))};
            if (inside && box.area() > best.area()) best = box;
        }
    return best;
}

// A frame, or a kept picture, waits as pieces in drawing order until it is whole: then it
// reaches the renderer all at once, or only where it differs from the frame before.
struct Piece {
    enum class Kind : uint8_t { Ground, Shapes, Copy };
    Kind kind = Kind::Shapes;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // of shapes without a texture
    SDL_Texture* texture = nullptr;             // the shapes' (none: filled), the copied one
    SDL_Rect clip{};
    int first = 0, count = 0;              // the shapes' triangles, in `Drawing::indices`
    int firstVertex = 0, vertexCount = 0;  // and their corners, in `Drawing::vertices`
    uint64_t content = 0;  // names what is on the texture: a text run, a picture's version
    SDL_Color color{};     // the ground's, or a solid shape's
    SDL_FRect to{};        // where a copy goes, turned by `degrees` about `about`
    double degrees = 0;
    SDL_FPoint about{};
    // The pixels a shape of one colour, or an opaque picture, covers whatever lies under.
    // An upright rectangle drawn again in part is clipped there rather than cut to the part
    // as a rectangle of its own: SDL's own renderer fills the rectangle two triangles make
    // from its corners rounded down, and a cut one would end a pixel elsewhere.
    PixelBox solid;
};

struct Drawing {
    std::vector<Piece> pieces;
    std::vector<DrawnPiece> drawn;  // each piece's pixels, and its digest once reckoned
    std::vector<size_t> covering;   // the pieces with a solid part, in order
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        pieces.clear();
        drawn.clear();
        covering.clear();
        vertices.clear();
        indices.clear();
    }
};

// A digest of all that decides the colours piece `p` of `d` leaves: one drawn the same way
// in the frame before left the same.
uint64_t DigestOf(const Drawing& d, const Piece& p) {
    Digest digest;
    digest.Of(p.kind);
    digest.Of(p.blend);
    digest.Of(p.texture);
    digest.Of(p.clip);
    digest.Of(p.content);
    digest.Of(p.color);
    digest.Of(p.to);
    digest.Of(p.degrees);
    digest.Of(p.about);
    digest.Words(d.vertices.data() + p.firstVertex, size_t(p.vertexCount) * sizeof(SDL_Vertex));
    return digest.value();
}

}  // namespace

struct SdlPainter::State {
    State(SDL_Renderer* r, Log& log, const FontFaces& fonts)
        : renderer(r), software(IsSoftwareRenderer(r)), text(r, log, fonts), pictures(r) {}

    // Keeps the shape whose vertices were added last, from `first` on, when it can show in
    // the clip, its triangles made by `triangulate` from the index of its first vertex.
    template <typename Triangulate>
    void KeepShape(size_t first, SDL_Texture* texture, SDL_BlendMode blend, uint64_t content,
                   Triangulate triangulate, bool convex = false) {
        const size_t count = drawing.vertices.size() - first;
        if (Misses(&drawing.vertices[first], int(count), clip)) {
            drawing.vertices.resize(first);
            return;
        }
        Piece piece;
        piece.kind = Piece::Kind::Shapes;
        piece.texture = texture;
        piece.blend = blend;
        piece.clip = clip;
        piece.first = int(drawing.indices.size());
        triangulate(int(first));
        piece.count = int(drawing.indices.size()) - piece.first;
        piece.firstVertex = int(first);
        piece.vertexCount = int(count);
        piece.content = content;
        if (convex && !texture && blend == SDL_BLENDMODE_NONE) {
            piece.solid = SolidInside(&drawing.vertices[first], count);
            piece.color = drawing.vertices[first].color;
        }
        Keep(piece, PixelsUnder(&drawing.vertices[first], count));
    }
    void Keep(Piece piece, const PixelBox& pixels) {
        const PixelBox clip_box = ToBox(piece.clip);
        piece.solid = piece.solid.Intersection(clip_box);
        if (!piece.solid.empty()) drawing.covering.push_back(drawing.pieces.size());
        drawing.pieces.push_back(piece);
        drawing.drawn.push_back({pixels.Intersection(clip_box)});
    }
    // A textured quad of `texture`, corners in window pixels, clockwise from top-left;
    // `content` names what is on the texture there.
    void Quad(SDL_Texture* texture, const Vec2 (&corners)[4], SDL_Color color,
              const SDL_FPoint (&uv)[4], uint64_t content) {
        const size_t base = drawing.vertices.size();
        for (int k = 0; k < 4; ++k)
            drawing.vertices.push_back({{corners[k].x, corners[k].y}, color, uv[k]});
        KeepShape(base, texture, SDL_BLENDMODE_BLEND, content, [this](int first) {
            for (int k : {0, 1, 2, 0, 2, 3}) drawing.indices.push_back(first + k);
        });
    }

    // Draws `area` of the screen's drawing `d`, where the topmost piece that covers much
    // of it opaquely leaves out what lies under it: the area is split into its part under
    // that piece, drawn from the piece on, and the parts beside, drawn likewise again.
    void ReplayArea(const Drawing& d, const SDL_Rect& area, int splits) {
        const PixelBox box = ToBox(area);
        for (auto k = d.covering.rbegin(); splits > 0 && k != d.covering.rend(); ++k) {
            const PixelBox under = d.pieces[*k].solid.Intersection(box);
            if (under.area() * 4 < box.area()) continue;
            const SDL_Rect covered = ToRect(under);
            Replay(d, &covered, *k);
            const PixelBox beside[4] = {{box.x0, box.y0, box.x1, under.y0},
                                        {box.x0, under.y1, box.x1, box.y1},
                                        {box.x0, under.y0, under.x0, under.y1},
                                        {under.x1, under.y0, box.x1, under.y1}};
            for (const PixelBox& part : beside)
                if (!part.empty()) ReplayArea(d, ToRect(part), splits - 1);
            return;
        }
        Replay(d, &area, 0);
    }

    // Draws the pieces of `d` from `from` on, on the renderer's target: all of them, or
    // only what touches `area`, over the ground there.
    void Replay(const Drawing& d, const SDL_Rect* area, size_t from = 0) {
        clipApplied = false;
        batch.clear();
        for (size_t i = from; i < d.pieces.size(); ++i) {
            const Piece& p = d.pieces[i];
            SDL_Rect clip_there = p.clip;
            if (area && (!d.drawn[i].box.Overlaps(ToBox(*area)) ||
                         !SDL_IntersectRect(&p.clip, area, &clip_there)))
                continue;
            switch (p.kind) {
                case Piece::Kind::Ground:
                    Flush(d);
                    if (area && !SDL_RectEquals(area, &screen)) {
                        Fill(*area, SDL_BLENDMODE_NONE, p.color, ToFloat(*area));
                    } else {
                        SDL_RenderSetClipRect(renderer, nullptr);
                        clipApplied = false;
                        SDL_SetRenderDrawColor(renderer, p.color.r, p.color.g, p.color.b, 255);
                        SDL_RenderClear(renderer);
                    }
                    break;
                case Piece::Kind::Shapes:
                    if (area && p.solid.Contains(ToBox(clip_there))) {
                        // All of the part drawn again is inside: it is filled, as the ground is.
                        Flush(d);
                        Fill(clip_there, SDL_BLENDMODE_NONE, p.color, ToFloat(clip_there));
                        break;
                    }
                    if (!batch.empty() &&
                        (p.texture != batchTexture || !SDL_RectEquals(&clip_there, &appliedClip) ||
                         (!p.texture && p.blend != solidBlend)))
                        Flush(d);
                    if (batch.empty()) {
                        SetClip(clip_there);
                        if (!p.texture) SetBlend(p.blend);
                        batchTexture = p.texture;
                    }
                    batch.insert(batch.end(), d.indices.begin() + p.first,
                                 d.indices.begin() + p.first + p.count);
                    break;
                case Piece::Kind::Copy:
                    Flush(d);
                    SetClip(clip_there);
                    if (p.degrees == 0 && area && !ToBox(clip_there).Contains(d.drawn[i].box)) {
                        // A picture is shown pixel for pixel: the part drawn again is the same
                        // part of it.
                        SDL_Rect to{int(p.to.x), int(p.to.y), int(p.to.w), int(p.to.h)}, cut{};
                        if (!SDL_IntersectRect(&to, &clip_there, &cut)) break;
                        const SDL_Rect from{cut.x - to.x, cut.y - to.y, cut.w, cut.h};
                        SDL_RenderCopy(renderer, p.texture, &from, &cut);
                    } else {
                        // The picture is the texture's top-left corner: textures come in a
                        // few sizes, each larger than most pictures in it.
                        const SDL_Rect from{0, 0, int(p.to.w), int(p.to.h)};
                        if (p.degrees == 0)
                            SDL_RenderCopyF(renderer, p.texture, &from, &p.to);
                        else if (!software || !turned.Draw(renderer, p.texture, p.content, p.to,
                                                           p.degrees, p.about, clip_there))
                            SDL_RenderCopyExF(renderer, p.texture, &from, &p.to, p.degrees,
                                              &p.about, SDL_FLIP_NONE);
                    }
                    break;
            }
        }
        Flush(d);
    }
    // The shapes waiting, a batch for each run of one texture (none for shapes), one way of
    // blending and one clip.
    void Flush(const Drawing& d) {
        if (batch.empty()) return;
        if (software && !batchTexture)
            softwareTriangles.Draw(renderer, d.vertices.data(), int(d.vertices.size()),
                                   batch.data(), int(batch.size()));
        else
            SDL_RenderGeometry(renderer, batchTexture, d.vertices.data(), int(d.vertices.size()),
                               batch.data(), int(batch.size()));
        batch.clear();
    }
    // `r` filled with `color` in the clip `clip`.
    void Fill(const SDL_Rect& clip, SDL_BlendMode blend, SDL_Color color, const SDL_FRect& r) {
        SetClip(clip);
        SetBlend(blend);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b,
                               blend == SDL_BLENDMODE_NONE ? 255 : color.a);
        SDL_RenderFillRectF(renderer, &r);
    }
    void SetClip(const SDL_Rect& r) {
        if (clipApplied && SDL_RectEquals(&r, &appliedClip)) return;
        SDL_RenderSetClipRect(renderer, &r);
        appliedClip = r;
        clipApplied = true;
    }
    // Shapes go without a texture: a renderer on the CPU (SDL's own, or a driver's such as
    // Mesa's) fills untextured triangles several times faster than it samples a texture,
    // and opaque ones faster still without blending, which SDL's software renderer does
    // through a scratch surface for every triangle.
    void SetBlend(SDL_BlendMode mode) {
        if (mode == solidBlend) return;
        SDL_SetRenderDrawBlendMode(renderer, mode);
        solidBlend = mode;
    }

    SDL_Renderer* renderer;
    const bool software;  // SDL's own renderer, on the processor
    SoftwareTriangles softwareTriangles;
    TurnedCopy turned;  // pictures shown turned, on SDL's own renderer
    SdlTextCache text;
    SdlPictureCache pictures;
    std::vector<int> ring;       // the corners of a polygon still to cut, off SDL's own renderer
    Drawing drawing;             // what is being drawn: the frame, or a picture being painted
    std::vector<Drawing> spare;  // drawings of pictures, kept for their buffers

    // What the screen shows: the pieces of the last frame drawn on it, on the output
    // `screen`, when it still holds that frame as the next begins.
    bool screenKeepsLastFrame = false;
    std::vector<DrawnPiece> shown;
    ChangedAreas changes;
    int64_t redrawn = 0;

    SDL_Rect screen{};  // the whole of the screen's output, as the last frame reached it

    // The renderer's state while a drawing reaches it.
    std::vector<int> batch;
    SDL_Texture* batchTexture = nullptr;
    SDL_BlendMode solidBlend = SDL_BLENDMODE_BLEND;
    SDL_Rect appliedClip{};
    bool clipApplied = false;

    std::vector<Rect> clips;  // each already intersected with those below it
    bool clipEmpty = false;
    SDL_Rect clip{};  // the innermost clip in pixels of the target drawn on
    // The frame's ground is laid when the first thing is drawn on it: a first shape that
    // covers the whole frame opaquely becomes the ground's colour instead of a second fill.
    bool clearPending = false;
    Color ground;

    struct PlacedRun {
        const SdlTextCache::RenderedText* text;
        Rect box;  // in the label's local space
        Color color;
        uint64_t content;  // names the run's text, size and weight
    };
    std::vector<PlacedRun> placed;
};

SdlPainter::SdlPainter(SDL_Renderer* renderer, Log& log, const FontFaces& fonts)
    : state_(std::make_unique<State>(renderer, log, fonts)) {}

SdlPainter::~SdlPainter() = default;

void SdlPainter::BeginFrame() {
    State& s = *state_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    letterbox_ = Letterbox::Fit(float(w), float(h));
    s.drawing.Clear();
    s.clips.clear();
    ApplyClip();
    s.clearPending = true;
    s.ground = kFrameColor;
}

void SdlPainter::EndFrame() {
    State& s = *state_;
    Ground();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    const PixelBox output{0, 0, w, h};
    const bool same_size = s.screen.w == w && s.screen.h == h;
    s.screen = {0, 0, w, h};
    // Where the screen still holds the last frame, only what changed is drawn again, unless
    // that is most of it: then once over everything costs less than in several pieces.
    const std::vector<PixelBox>* areas = nullptr;
    if (s.screenKeepsLastFrame) {
        for (size_t i = 0; i < s.drawing.pieces.size(); ++i)
            s.drawing.drawn[i].digest = DigestOf(s.drawing, s.drawing.pieces[i]);
    }
    if (s.screenKeepsLastFrame && !s.shown.empty() && same_size) {
        areas = &s.changes.Find(s.shown, s.drawing.drawn, kMostRedrawnAreas);
        s.redrawn = 0;
        for (const PixelBox& area : *areas) s.redrawn += area.Intersection(output).area();
        if (s.redrawn > output.area() / 2) areas = nullptr;
    }
    if (areas) {
        for (const PixelBox& area : *areas) {
            const SDL_Rect r = ToRect(area.Intersection(output));
            if (r.w > 0 && r.h > 0) s.ReplayArea(s.drawing, r, kMostSplits);
        }
    } else {
        s.ReplayArea(s.drawing, ToRect(output), kMostSplits);
        s.redrawn = output.area();
    }
    SDL_RenderSetClipRect(s.renderer, nullptr);
    // Without their digests the pieces could not tell the next frame what changed.
    if (s.screenKeepsLastFrame)
        s.shown.swap(s.drawing.drawn);
    else
        s.shown.clear();
    s.text.EndFrame(double(SDL_GetTicks64()) / 1000.0);
    s.pictures.EndFrame();
    s.turned.EndFrame();
}

void SdlPainter::SetScreenKeepsLastFrame(bool keeps) {
    state_->screenKeepsLastFrame = keeps;
}

void SdlPainter::ForgetScreen() {
    state_->shown.clear();
}

int64_t SdlPainter::redrawnPixels() const {
    return state_->redrawn;
}

void SdlPainter::Ground() {
    State& s = *state_;
    if (!s.clearPending) return;
    s.clearPending = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    Piece ground;
    ground.kind = Piece::Kind::Ground;
    ground.color = ToSdl(s.ground);
    ground.clip = {0, 0, w, h};
    s.Keep(ground, ToBox(ground.clip));
    // The bars: whatever of the window lies outside the frame.
    SDL_Rect f = PixelRect(letterbox_, kFrame);
    const SDL_Rect bars[4] = {{0, 0, w, f.y},
                              {0, f.y + f.h, w, h - f.y - f.h},
                              {0, f.y, f.x, f.h},
                              {f.x + f.w, f.y, w - f.x - f.w, f.h}};
    const SDL_Color bar = ToSdl(BarColor(s.ground));
    s.clip = ground.clip;
    for (const SDL_Rect& r : bars) {
        if (r.w <= 0 || r.h <= 0) continue;
        const size_t base = s.drawing.vertices.size();
        const float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.w), y1 = float(r.y + r.h);
        for (SDL_FPoint p : {SDL_FPoint{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
            s.drawing.vertices.push_back({p, bar, {0, 0}});
        s.KeepShape(base, nullptr, SDL_BLENDMODE_NONE, 0,
                    [&s](int first) { AddTriangles(first, 4, s.drawing.indices); });
    }
    ApplyClip();
}

void SdlPainter::FillPolygon(const Vec2* points, int count, Color color) {
    State& s = *state_;
    if (count < 3 || color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    if (s.clearPending && c.a == 255 && CoversFrame(points, count)) {
        s.ground = color;
        return;
    }
    Ground();
    if (s.clipEmpty) return;
    std::vector<SDL_Vertex>& vertices = s.drawing.vertices;
    const size_t base = vertices.size();
    // A corner given twice (a ring sector's two inner corners at its hub) is one corner:
    // SDL's software renderer would take such a quad's triangles for a rectangle.
    for (int i = 0; i < count; ++i) {
        const Vec2 p = letterbox_.ToWindow(points[i]);
        const bool repeated = vertices.size() > base && vertices.back().position.x == p.x &&
                              vertices.back().position.y == p.y;
        if (!repeated) vertices.push_back({{p.x, p.y}, c, {0, 0}});
    }
    const SDL_FPoint first = vertices[base].position, last = vertices.back().position;
    if (first.x == last.x && first.y == last.y) vertices.pop_back();
    count = int(vertices.size() - base);
    if (count < 3) {
        vertices.resize(base);
        return;
    }
    s.KeepShape(
        base, nullptr, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, 0,
        [&s, count](int at) {
            if (!s.software)
                AddCompactTriangles(at, count, s.drawing.vertices, s.ring, s.drawing.indices);
            else
                AddTriangles(at, count, s.drawing.indices);
        },
        true);
}

void SdlPainter::FillTriangles(const Vec2* points, const Color* colors, int count) {
    State& s = *state_;
    Ground();
    if (s.clipEmpty) return;
    count -= count % 3;
    const bool opaque =
        std::all_of(colors, colors + count, [](Color c) { return ToSdl(c).a == 255; });
    std::vector<SDL_Vertex>& vertices = s.drawing.vertices;
    const size_t base = vertices.size();
    for (int i = 0; i < count; i += 3) {
        for (int k = i; k < i + 3; ++k) {
            Vec2 p = letterbox_.ToWindow(points[k]);
            vertices.push_back({{p.x, p.y}, ToSdl(colors[k]), {0, 0}});
        }
        if (Misses(&vertices[vertices.size() - 3], 3, s.clip)) vertices.resize(vertices.size() - 3);
    }
    if (vertices.size() == base) return;
    s.KeepShape(base, nullptr, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, 0, [&s](int at) {
        for (int k = at; k < int(s.drawing.vertices.size()); ++k) s.drawing.indices.push_back(k);
    });
}

void SdlPainter::DrawText(std::string_view rich_text, const Rect& box, const Affine& m,
                          const TextStyle& style) {
    State& s = *state_;
    Ground();
    if (rich_text.empty() || s.clipEmpty || std::fabs(m.Determinant()) < 1e-8f) return;
    const float scale = letterbox_.scale;
    auto pixels = [scale](float size) {
        size = std::max(size, kSmallestTextSize);
        return std::clamp(int(std::lround(size * scale)), 1, kMaxPixelSize);
    };

    // Lay the lines out in the label's space: each line's runs on one baseline, the block
    // centred in the box's height and each line placed by the alignment.
    s.placed.clear();
    std::vector<TextLine> lines = ParseRichText(rich_text, style);
    struct LineBox {
        size_t first, end;
        float width, ascent, height;
    };
    std::vector<LineBox> boxes;
    boxes.reserve(lines.size());
    float total = 0;
    for (const TextLine& line : lines) {
        LineBox lb{s.placed.size(), 0, 0, 0, 0};
        if (line.runs.empty()) {
            const auto* face = s.text.Metrics(pixels(line.size), style.bold);
            if (!face) return;  // no font: the one log line has been written
            lb.ascent = float(face->ascent) / scale;
            lb.height = float(face->lineSkip) / scale;
        }
        for (const TextRun& run : line.runs) {
            int px = pixels(run.size);
            const auto* face = s.text.Metrics(px, run.bold);
            const auto* rendered = face ? s.text.Get(run.text, px, run.bold) : nullptr;
            if (!rendered) return;
            Digest content;
            content.Words(run.text.data(), run.text.size());
            content.Of(px);
            content.Of(run.bold);
            float ascent = float(face->ascent) / scale;
            Rect r{lb.width, -ascent, float(rendered->width) / scale,
                   float(rendered->height) / scale};
            s.placed.push_back({rendered, r, run.color, content.value()});
            lb.width += r.w;
            lb.ascent = std::max(lb.ascent, ascent);
            lb.height = std::max(lb.height, float(face->lineSkip) / scale);
        }
        lb.end = s.placed.size();
        boxes.push_back(lb);
        total += lb.height;
    }

    float widest = 0;
    for (const LineBox& lb : boxes) widest = std::max(widest, lb.width);
    if (style.shrinkToFit && widest > box.w && box.w > 0 && style.size > kSmallestTextSize) {
        // Glyphs do not scale exactly with the pixel size: shrink by at least a pixel a
        // step until the text fits, or reaches the smallest size.
        TextStyle smaller = style;
        smaller.size = std::max(kSmallestTextSize,
                                std::min(style.size * box.w / widest, style.size - 1 / scale));
        DrawText(rich_text, box, m, smaller);
        return;
    }

    float top = box.y + (box.h - total) / 2;
    for (const LineBox& lb : boxes) {
        float x = box.x;
        if (style.align == TextAlign::Center) x += (box.w - lb.width) / 2;
        if (style.align == TextAlign::Right) x += box.w - lb.width;
        float baseline = top + lb.ascent;
        for (size_t i = lb.first; i < lb.end; ++i) {
            s.placed[i].box.x += x;
            s.placed[i].box.y += baseline;
        }
        top += lb.height;
    }

    // Each run is its patch of a text page on a quad whose corners follow the transform.
    const bool sharp = IsTranslation(m);
    for (const State::PlacedRun& run : s.placed) {
        const SdlTextCache::RenderedText& t = *run.text;
        if (!t.texture || run.color.a <= 0) continue;
        SDL_Color c = ToSdl(run.color);
        const Rect& r = run.box;
        Vec2 corners[4];
        if (sharp) {
            Vec2 p = letterbox_.ToWindow(m.Apply({r.x, r.y}));
            float x = std::round(p.x), y = std::round(p.y);
            float w = float(t.width), h = float(t.height);
            corners[0] = {x, y};
            corners[1] = {x + w, y};
            corners[2] = {x + w, y + h};
            corners[3] = {x, y + h};
        } else {
            const Vec2 local[4] = {
                {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
            for (int k = 0; k < 4; ++k) corners[k] = letterbox_.ToWindow(m.Apply(local[k]));
        }
        const float u0 = t.uv.x, v0 = t.uv.y, u1 = t.uv.x + t.uv.w, v1 = t.uv.y + t.uv.h;
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        s.Quad(t.texture, corners, c, uv, run.content);
    }
}

void SdlPainter::PushClip(const Rect& rect) {
    Ground();
    State& s = *state_;
    s.clips.push_back((s.clips.empty() ? kFrame : s.clips.back()).Intersection(rect));
    ApplyClip();
}

void SdlPainter::PopClip() {
    Ground();
    if (state_->clips.empty()) return;
    state_->clips.pop_back();
    ApplyClip();
}

void SdlPainter::ApplyClip() {
    State& s = *state_;
    s.clip = PixelRect(letterbox_, s.clips.empty() ? kFrame : s.clips.back());
    // Nothing shows through an empty clip: skip the drawing rather than hand the renderer a
    // rectangle without area.
    s.clipEmpty = s.clip.w <= 0 || s.clip.h <= 0;
}

void SdlPainter::DrawPicture(uint64_t id, uint64_t version, const Rect& area,
                             const PictureTurn& turn,
                             const std::function<void(Painter&, const Affine&)>& paint) {
    State& s = *state_;
    Ground();
    if (s.clipEmpty) return;
    SDL_Rect place = PixelRect(letterbox_, area);
    if (place.w <= 0 || place.h <= 0) return;
    const bool turned = turn.degrees != 0;
    if (!turned && !SDL_HasIntersection(&place, &s.clip)) return;
    SdlPictureCache::Picture picture = s.pictures.Prepare(id, version, place.w, place.h);
    if (!picture.texture) return paint(*this, turn.Map());
    if (picture.stale) {
        if (!PaintInto(picture.texture, place, paint, picture.painted)) {
            s.pictures.Forget(id);  // the renderer would not draw into it: paint as usual
            return paint(*this, turn.Map());
        }
        s.pictures.SetPainted(id, picture.painted);
    }

    // The kept picture, pixel for pixel, or turned about its centre: copied rather than
    // sampled as triangles, which a renderer without a graphics card does many times
    // faster.
    Piece copy;
    copy.kind = Piece::Kind::Copy;
    copy.texture = picture.texture;
    copy.clip = s.clip;
    copy.to = {float(place.x), float(place.y), float(place.w), float(place.h)};
    PixelBox pixels = ToBox(place);
    // A picture opaque all over is copied without blending, and hides what lies under
    // it; one opaque in part still blends there, with its edges' rounding.
    if (!turned && picture.painted.solid == PixelBox{0, 0, place.w, place.h}) copy.solid = pixels;
    if (turned) {
        const Vec2 centre = letterbox_.ToWindow(turn.centre);
        copy.degrees = double(turn.degrees);
        copy.about = {centre.x - copy.to.x, centre.y - copy.to.y};
        // Turned, what was painted stays inside the circle about the turn's centre through
        // the farthest of it: a round picture's corners are empty.
        const float middle_x = copy.to.x + copy.to.w / 2, middle_y = copy.to.y + copy.to.h / 2;
        const float reach =
            std::min(std::hypot(centre.x - middle_x, centre.y - middle_y) + picture.painted.reach,
                     std::hypot(std::max(centre.x - copy.to.x, copy.to.x + copy.to.w - centre.x),
                                std::max(centre.y - copy.to.y, copy.to.y + copy.to.h - centre.y)));
        pixels = {int(std::floor(centre.x - reach)) - 1, int(std::floor(centre.y - reach)) - 1,
                  int(std::ceil(centre.x + reach)) + 1, int(std::ceil(centre.y + reach)) + 1};
    }
    Digest content;
    content.Of(id);
    content.Of(version);
    copy.content = content.value();
    if (turned && s.software)
        s.turned.Keep(s.renderer, picture.texture, copy.content, place.w, place.h);
    s.Keep(copy, pixels);
}

bool SdlPainter::PaintInto(SDL_Texture* texture, SDL_Rect place,
                           const std::function<void(Painter&, const Affine&)>& paint,
                           SdlPictureCache::Painted& painted) {
    State& s = *state_;
    // The picture is a drawing of its own, painted with the same fit moved so that its
    // corner is the texture's origin; the screen's drawing and clips wait meanwhile.
    Drawing picture;
    if (!s.spare.empty()) {
        picture = std::move(s.spare.back());
        s.spare.pop_back();
    }
    std::swap(s.drawing, picture);
    const Letterbox screen_fit = letterbox_;
    letterbox_.offset = letterbox_.offset - Vec2{float(place.x), float(place.y)};
    std::vector<Rect> screen_clips = std::move(s.clips);
    s.clips.clear();
    ApplyClip();
    paint(*this, Affine{});
    std::swap(s.drawing, picture);
    letterbox_ = screen_fit;
    s.clips = std::move(screen_clips);
    ApplyClip();

    const float middle_x = float(place.w) / 2, middle_y = float(place.h) / 2;
    auto farther = [&](float x, float y) {
        painted.reach = std::max(painted.reach, std::hypot(x - middle_x, y - middle_y));
    };
    painted = {};
    for (const SDL_Vertex& v : picture.vertices) farther(v.position.x, v.position.y);
    for (const Piece& p : picture.pieces)
        if (p.kind == Piece::Kind::Copy)
            for (float x : {p.to.x, p.to.x + p.to.w})
                for (float y : {p.to.y, p.to.y + p.to.h}) farther(x, y);
    for (size_t k : picture.covering)
        if (picture.pieces[k].solid.area() > painted.solid.area())
            painted.solid = picture.pieces[k].solid;
    painted.solid = painted.solid.Intersection({0, 0, place.w, place.h});

    SDL_Texture* screen = SDL_GetRenderTarget(s.renderer);
    const bool drawable = SDL_SetRenderTarget(s.renderer, texture) == 0;
    if (drawable) {
        SDL_RenderSetClipRect(s.renderer, nullptr);
        s.SetBlend(SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 0);
        SDL_RenderClear(s.renderer);
        s.Replay(picture, nullptr);
        SDL_SetRenderTarget(s.renderer, screen);
    }
    picture.Clear();
    s.spare.push_back(std::move(picture));
    return drawable;
}

size_t SdlPainter::pictureCount() const {
    return state_->pictures.size();
}

}  // namespace bh
