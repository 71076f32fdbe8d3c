// The window's painter: draws the reference frame's shapes and rich text with an SDL
// renderer, fitted into the window with bars where its proportions differ.
#pragma once

#include <memory>
#include <string_view>

#include "device/font_faces.h"
#include "device/letterbox.h"
#include "platform/painter.h"

struct SDL_Point;
struct SDL_Renderer;
struct SDL_Texture;

namespace bh {

class Log;

// The bars beside or above the frame: the night sky, darker.
inline constexpr Color kBarColor = Color::Hex(0x121829);

class SdlPainter final : public Painter {
public:
    // Draws on `renderer`, which must outlive the painter; text in `fonts` (a font that
    // cannot be read is one log line, and its text is not drawn).
    SdlPainter(SDL_Renderer* renderer, Log& log, const FontFaces& fonts);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Starts a frame fitted to the renderer's present size: bars, then the frame's ground.
    void BeginFrame();
    // Hands everything drawn to the renderer and lets go of text that went unused.
    void EndFrame();
    // The fit of the last frame begun.
    const Letterbox& letterbox() const { return letterbox_; }

    void FillPolygon(const Vec2* points, int count, Color color) override;
    void FillTriangles(const Vec2* points, const Color* colors, int count) override;
    void DrawText(std::string_view rich_text, const Rect& box, const Affine& transform,
                  const TextStyle& style) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void DrawPicture(uint64_t id, uint64_t version, const Rect& area,
                     const std::function<void(Painter&)>& paint) override;
    // How many pictures are kept now.
    size_t pictureCount() const;

private:
    struct State;
    // Clears the frame, if that is still to be done, before anything is drawn on it.
    void Ground();
    void ApplyClip();
    // Paints `paint` into `texture`, whose top-left corner is `corner` in the window; false
    // when the renderer cannot draw into it.
    bool PaintInto(SDL_Texture* texture, SDL_Point corner,
                   const std::function<void(Painter&)>& paint);

    Letterbox letterbox_;
    std::unique_ptr<State> state_;
};

}  // namespace bh
