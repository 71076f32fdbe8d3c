// What a renderer offers the scene's drawables: filled convex polygons and text, in the
// reference frame. The window implements it with SDL; the headless run draws nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/math.h"

namespace bh {

enum class TextAlign { Left, Center, Right };

// No text is drawn smaller than this, in reference-frame units, whatever its size tag or
// however tight its box: 10 pixels on a 360 x 640 screen.
inline constexpr float kSmallestTextSize = 20;

struct TextStyle {
    float size = 28;  // reference-frame units; <size=N> tags override per run
    Color color = Color::White();
    bool bold = true;
    TextAlign align = TextAlign::Center;
    // A line wider than the box draws the whole text smaller, so that it fits.
    bool shrinkToFit = false;
};

// A turn about a point of the reference frame, in degrees clockwise.
struct PictureTurn {
    float degrees = 0;
    Vec2 centre;
    Affine Map() const {
        return Affine::Translate(centre) * Affine::Rotate(degrees) *
               Affine::Translate({-centre.x, -centre.y});
    }
};

class Painter {
public:
    virtual ~Painter() = default;
    // A convex polygon, points in the reference frame.
    virtual void FillPolygon(const Vec2* points, int count, Color color) = 0;
    // Triangles with a colour per vertex (three per triangle), for gradients.
    virtual void FillTriangles(const Vec2* points, const Color* colors, int count) = 0;
    // Rich text inside `box` (local space of `transform`), vertically centred.
    virtual void DrawText(std::string_view rich_text, const Rect& box, const Affine& transform,
                          const TextStyle& style) = 0;
    // Clipping to an axis-aligned rectangle of the reference frame; nested clips intersect.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    // Draws what `paint` draws inside `area` of the reference frame, turned by `turn`. A
    // painter that can keep pictures keeps this one under `id`, painted unturned, and
    // shows it again, turned as asked, without painting for as long as `version` stays the
    // same; the plain form paints every time. `paint` draws through the map it is handed
    // after its own.
    virtual void DrawPicture(uint64_t id, uint64_t version, const Rect& area,
                             const PictureTurn& turn,
                             const std::function<void(Painter&, const Affine&)>& paint) {
        (void)id, (void)version, (void)area;
        paint(*this, turn.Map());
    }
    // An unturned picture.
    void DrawPicture(uint64_t id, uint64_t version, const Rect& area,
                     const std::function<void(Painter&)>& paint) {
        DrawPicture(id, version, area, {}, [&](Painter& p, const Affine&) { paint(p); });
    }
};

// The name of one kept picture: every object, copies included, gets its own, never reused,
// so that a picture cannot be shown for an object that merely took a gone one's place.
class PictureId {
public:
    PictureId();
    PictureId(const PictureId&) : PictureId() {}
    PictureId& operator=(const PictureId&) { return *this; }
    uint64_t value() const { return value_; }

private:
    uint64_t value_;
};

// A version that changes whenever any of `values` does (compared bit for bit).
uint64_t PictureVersion(std::initializer_list<float> values);

// Shapes built on FillPolygon, in the local space of `m`.
void FillRect(Painter& p, const Affine& m, const Rect& r, Color color);
void FillRoundRect(Painter& p, const Affine& m, const Rect& r, float radius, Color color);
void FillEllipse(Painter& p, const Affine& m, Vec2 center, Vec2 radii, Color color);
// A stadium between two points: limbs of figures.
void FillCapsule(Painter& p, const Affine& m, Vec2 a, Vec2 b, float radius, Color color);
// A sector of a ring between two angles (degrees, clockwise from the top).
void FillRingSector(Painter& p, const Affine& m, Vec2 center, float inner, float outer,
                    float from_degrees, float to_degrees, Color color);
void FillPolygonLocal(Painter& p, const Affine& m, const Vec2* points, int count, Color color);

}  // namespace bh
