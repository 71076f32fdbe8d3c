#include "device/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "device/sdl_color.h"
#include "device/sdl_picture_cache.h"
#include "device/sdl_text_cache.h"
#include "platform/rich_text.h"

namespace bh {

namespace {

constexpr Color kFrameColor = Color::Hex(0x1E2846);
constexpr Rect kFrame{0, 0, kReferenceFrameSize.x, kReferenceFrameSize.y};
// Text larger than this many pixels is drawn at this size: a stray size tag must not ask
// the font for a texture bigger than the screen.
constexpr int kMaxPixelSize = 512;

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

// Whether the window-pixel box around `points` misses `clip`: such a shape shows nothing.
bool Misses(const SDL_Vertex* points, int count, const SDL_Rect& clip) {
    float x0 = points[0].position.x, x1 = x0, y0 = points[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].position.x);
        x1 = std::max(x1, points[i].position.x);
        y0 = std::min(y0, points[i].position.y);
        y1 = std::max(y1, points[i].position.y);
    }
    return x1 <= float(clip.x) || y1 <= float(clip.y) || x0 >= float(clip.x + clip.w) ||
           y0 >= float(clip.y + clip.h);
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

}  // namespace

struct SdlPainter::State {
    State(SDL_Renderer* r, Log& log, const FontFaces& fonts)
        : renderer(r), text(r, log, fonts), pictures(r) {}

    // Shapes and text wait here and reach the renderer in drawing order, a batch for each
    // run of one texture (none for shapes) and one way of blending.
    void Use(SDL_Texture* texture) {
        if (!indices.empty() && texture != batchTexture) Flush();
        batchTexture = texture;
    }
    void Flush() {
        if (indices.empty()) return;
        SDL_RenderGeometry(renderer, batchTexture, vertices.data(), int(vertices.size()),
                           indices.data(), int(indices.size()));
        vertices.clear();
        indices.clear();
    }
    // A textured quad of `texture`, corners in window pixels, clockwise from top-left.
    void Quad(SDL_Texture* texture, const Vec2 (&corners)[4], SDL_Color color,
              const SDL_FPoint (&uv)[4]) {
        SDL_Vertex quad[4];
        for (int k = 0; k < 4; ++k) quad[k] = {{corners[k].x, corners[k].y}, color, uv[k]};
        if (Misses(quad, 4, clip)) return;
        Use(texture);
        Clip();
        int base = int(vertices.size());
        vertices.insert(vertices.end(), quad, quad + 4);
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    // Keeps the shape whose vertices were added last, from `first` on, only when it can
    // show in the clip: where its first vertex now is, or -1 when it is dropped.
    int KeepShape(size_t first) {
        const int count = int(vertices.size() - first);
        if (Misses(&vertices[first], count, clip)) {
            vertices.resize(first);
            return -1;
        }
        if (clipApplied && SDL_RectEquals(&clip, &appliedClip)) return int(first);
        // What came before is drawn in the clip before, the shape in the new one.
        shape.assign(vertices.begin() + std::ptrdiff_t(first), vertices.end());
        vertices.resize(first);
        Clip();
        const int base = int(vertices.size());
        vertices.insert(vertices.end(), shape.begin(), shape.end());
        return base;
    }
    // Hands the renderer the clip that what comes next is drawn in, if it has another:
    // clips around nothing drawn never reach it.
    void Clip() {
        if (clipApplied && SDL_RectEquals(&clip, &appliedClip)) return;
        Flush();
        SDL_RenderSetClipRect(renderer, &clip);
        appliedClip = clip;
        clipApplied = true;
    }
    // Starts a shape, which goes without a texture: a renderer on the CPU (SDL's own, or
    // a driver's such as Mesa's) fills untextured triangles several times faster than it
    // samples a texture, and opaque ones faster still without blending, which SDL's
    // software renderer does through a scratch surface for every triangle.
    void Solid(bool opaque) {
        Use(nullptr);
        const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (mode == solidBlend) return;
        Flush();
        SDL_SetRenderDrawBlendMode(renderer, mode);
        solidBlend = mode;
    }

    SDL_Renderer* renderer;
    SdlTextCache text;
    SdlPictureCache pictures;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<SDL_Vertex> shape;
    SDL_Texture* batchTexture = nullptr;
    SDL_BlendMode solidBlend = SDL_BLENDMODE_BLEND;  // the renderer's, for shapes
    std::vector<Rect> clips;  // each already intersected with those below it
    bool clipEmpty = false;
    SDL_Rect clip{};         // the innermost clip in pixels of the target drawn on
    SDL_Rect appliedClip{};  // the one the renderer has, when `clipApplied`
    bool clipApplied = false;
    // The frame is cleared when the first thing is drawn on it: a first shape that covers
    // the whole frame opaquely becomes the clear colour instead of a second full fill.
    bool clearPending = false;
    Color ground;

    struct PlacedRun {
        const SdlTextCache::RenderedText* text;
        Rect box;  // in the label's local space
        Color color;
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
    s.vertices.clear();
    s.indices.clear();
    s.clips.clear();
    s.clearPending = true;
    s.ground = kFrameColor;
}

void SdlPainter::EndFrame() {
    Ground();
    state_->Flush();
    SDL_RenderSetClipRect(state_->renderer, nullptr);
    state_->clipApplied = false;
    state_->text.EndFrame(double(SDL_GetTicks64()) / 1000.0);
    state_->pictures.EndFrame();
}

void SdlPainter::Ground() {
    State& s = *state_;
    if (!s.clearPending) return;
    s.clearPending = false;
    SDL_RenderSetClipRect(s.renderer, nullptr);
    s.clipApplied = false;
    SDL_Color ground = ToSdl(s.ground), bar = ToSdl(BarColor(s.ground));
    SDL_SetRenderDrawColor(s.renderer, ground.r, ground.g, ground.b, 255);
    SDL_RenderClear(s.renderer);
    // The bars: whatever of the window lies outside the frame.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    SDL_Rect f = PixelRect(letterbox_, kFrame);
    const SDL_Rect bars[4] = {{0, 0, w, f.y},
                              {0, f.y + f.h, w, h - f.y - f.h},
                              {0, f.y, f.x, f.h},
                              {f.x + f.w, f.y, w - f.x - f.w, f.h}};
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.renderer, bar.r, bar.g, bar.b, 255);
    for (const SDL_Rect& r : bars)
        if (r.w > 0 && r.h > 0) SDL_RenderFillRect(s.renderer, &r);
    // Shapes blend until an opaque one sets blending aside.
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    s.solidBlend = SDL_BLENDMODE_BLEND;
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
    s.Solid(c.a == 255);
    int base = int(s.vertices.size());
    // A corner given twice (a ring sector's two inner corners at its hub) is one corner:
    // SDL's software renderer would take such a quad's triangles for a rectangle.
    for (int i = 0; i < count; ++i) {
        const Vec2 p = letterbox_.ToWindow(points[i]);
        const bool repeated = int(s.vertices.size()) > base &&
                              s.vertices.back().position.x == p.x &&
                              s.vertices.back().position.y == p.y;
        if (!repeated) s.vertices.push_back({{p.x, p.y}, c, {0, 0}});
    }
    const SDL_FPoint first = s.vertices[size_t(base)].position, last = s.vertices.back().position;
    if (first.x == last.x && first.y == last.y) s.vertices.pop_back();
    count = int(s.vertices.size()) - base;
    if (count < 3) {
        s.vertices.resize(size_t(base));
        return;
    }
    base = s.KeepShape(size_t(base));
    if (base < 0) return;
    AddTriangles(base, count, s.indices);
}

void SdlPainter::FillTriangles(const Vec2* points, const Color* colors, int count) {
    State& s = *state_;
    Ground();
    if (s.clipEmpty) return;
    count -= count % 3;
    s.Solid(std::all_of(colors, colors + count, [](Color c) { return ToSdl(c).a == 255; }));
    for (int i = 0; i < count; i += 3) {
        size_t base = s.vertices.size();
        for (int k = i; k < i + 3; ++k) {
            Vec2 p = letterbox_.ToWindow(points[k]);
            s.vertices.push_back({{p.x, p.y}, ToSdl(colors[k]), {0, 0}});
        }
        const int kept = s.KeepShape(base);
        if (kept < 0) continue;
        for (int k = 0; k < 3; ++k) s.indices.push_back(kept + k);
    }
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
            float ascent = float(face->ascent) / scale;
            Rect r{lb.width, -ascent, float(rendered->width) / scale,
                   float(rendered->height) / scale};
            s.placed.push_back({rendered, r, run.color});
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
            const Vec2 local[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h},
                                   {r.x, r.y + r.h}};
            for (int k = 0; k < 4; ++k) corners[k] = letterbox_.ToWindow(m.Apply(local[k]));
        }
        const float u0 = t.uv.x, v0 = t.uv.y, u1 = t.uv.x + t.uv.w, v1 = t.uv.y + t.uv.h;
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        s.Quad(t.texture, corners, c, uv);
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
    if (picture.stale && !PaintInto(picture.texture, {place.x, place.y}, paint)) {
        s.pictures.Forget(id);  // the renderer would not draw into it: paint as usual
        return paint(*this, turn.Map());
    }

    // The kept picture, pixel for pixel, or turned about its centre: copied rather than
    // sampled as triangles, which a renderer without a graphics card does many times
    // faster.
    s.Clip();
    s.Flush();
    if (!turned) {
        SDL_RenderCopy(s.renderer, picture.texture, nullptr, &place);
        return;
    }
    const Vec2 centre = letterbox_.ToWindow(turn.centre);
    const SDL_FRect to{float(place.x), float(place.y), float(place.w), float(place.h)};
    const SDL_FPoint about{centre.x - to.x, centre.y - to.y};
    SDL_RenderCopyExF(s.renderer, picture.texture, nullptr, &to, double(turn.degrees), &about,
                      SDL_FLIP_NONE);
}

bool SdlPainter::PaintInto(SDL_Texture* texture, SDL_Point corner,
                           const std::function<void(Painter&, const Affine&)>& paint) {
    State& s = *state_;
    s.Flush();
    SDL_Texture* screen = SDL_GetRenderTarget(s.renderer);
    if (SDL_SetRenderTarget(s.renderer, texture) != 0) return false;
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 0);
    SDL_RenderClear(s.renderer);
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    s.solidBlend = SDL_BLENDMODE_BLEND;

    // The same fit, moved so that the picture's corner is the texture's origin; the clips
    // of the screen wait until the picture is painted.
    Letterbox screen_fit = letterbox_;
    letterbox_.offset = letterbox_.offset - Vec2{float(corner.x), float(corner.y)};
    std::vector<Rect> screen_clips = std::move(s.clips);
    s.clips.clear();
    s.clipApplied = false;
    ApplyClip();
    paint(*this, Affine{});
    s.Flush();

    SDL_SetRenderTarget(s.renderer, screen);
    letterbox_ = screen_fit;
    s.clips = std::move(screen_clips);
    s.clipApplied = false;
    ApplyClip();
    return true;
}

size_t SdlPainter::pictureCount() const { return state_->pictures.size(); }

}  // namespace bh
