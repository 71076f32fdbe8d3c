// The window's painter: draws the reference frame's shapes and rich text with an SDL
// renderer, fitted into the window with bars where its proportions differ.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "device/window/font_faces.h"
#include "device/window/letterbox.h"
#include "device/window/sdl_picture_cache.h"
#include "platform/drawing/painter.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace bh {

class Log;

// The bars beside or above the frame carry on the scene's sky, a shade darker, so that a
// window of other proportions shows the surroundings there rather than black.
inline constexpr float kBarShade = 0.75f;
inline Color BarColor(Color sky) {
    return {sky.r * kBarShade, sky.g * kBarShade, sky.b * kBarShade, 1};
}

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
    // Whether the renderer's target still holds the last frame drawn on it when the next
    // one begins (a window whose presenting copies rather than swaps): then a frame is
    // drawn again only where it changed. Off until told.
    void SetScreenKeepsLastFrame(bool keeps);
    // The screen no longer shows the last frame drawn (a new size, an expose): the frame
    // under way is drawn whole.
    void ForgetScreen();
    // How many pixels the last frame drew: all of the output, or where it changed.
    int64_t redrawnPixels() const;
    // The fit of the last frame begun.
    const Letterbox& letterbox() const { return letterbox_; }

    void FillPolygon(const Vec2* points, int count, Color color) override;
    void FillTriangles(const Vec2* points, const Color* colors, int count) override;
    void DrawText(std::string_view rich_text, const Rect& box, const Affine& transform,
                  const TextStyle& style) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    using Painter::DrawPicture;
    void DrawPicture(uint64_t id, uint64_t version, const Rect& area, const PictureTurn& turn,
                     const std::function<void(Painter&, const Affine&)>& paint) override;
    // How many pictures are kept now.
    size_t pictureCount() const;

private:
    struct State;
    // Lays the frame's ground, if that is still to be done, before anything is drawn on it.
    void Ground();
    void ApplyClip();
    // Paints `paint` into `texture`, which is shown at `place` in the window, and notes in
    // `painted` what that left on it; false when the renderer cannot draw into it.
    bool PaintInto(SDL_Texture* texture, SDL_Rect place,
                   const std::function<void(Painter&, const Affine&)>& paint,
                   SdlPictureCache::Painted& painted);

    Letterbox letterbox_;
    std::unique_ptr<State> state_;
};

}  // namespace bh
