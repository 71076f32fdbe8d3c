// Untextured triangles on SDL's own software renderer, drawn for less and left the same.
// Its triangle filler visits every pixel of each triangle's box and tests it; an opaque
// triangle of one colour handed over instead as the rows of pixels that filler would fill
// costs a fraction of that and leaves the very same pixels.
#pragma once

#include <SDL.h>

#include <vector>

namespace bh {

// Whether `renderer` is SDL's own, drawing on the processor into a surface.
bool IsSoftwareRenderer(SDL_Renderer* renderer);

// Appends to `rows` the spans, one pixel high, that SDL's software renderer (2.26) fills for
// the triangle with `corners` inside `clip`. False, and nothing appended, for a triangle
// too far out for its arithmetic, which SDL is then left to draw.
bool AppendTriangleRows(const SDL_FPoint (&corners)[3], const SDL_Rect& clip,
                        std::vector<SDL_Rect>& rows);

// Whether SDL's software renderer, given the triangle `second` right after `first` (three
// indices of `vertices` each), takes the two for one rectangle.
bool TakenForRectangle(const SDL_Vertex* vertices, const int* first, const int* second);

class SoftwareTriangles {
public:
    // Draws the untextured triangles `indices` (threes of `vertices`) as SDL_RenderGeometry
    // would on `renderer`, SDL's software renderer, with its draw blend mode and clip: the
    // opaque ones of one colour as rows, every other one and each pair SDL takes for a
    // rectangle through SDL, in the same order.
    void Draw(SDL_Renderer* renderer, const SDL_Vertex* vertices, int vertex_count,
              const int* indices, int index_count);

private:
    void Single(const int* triangle);
    void BySdl(const int* triangle, int count);
    void FlushRows();
    void FlushSdl();

    SDL_Renderer* renderer_ = nullptr;
    const SDL_Vertex* vertices_ = nullptr;
    int vertexCount_ = 0;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;  // the renderer's
    bool afterRectangle_ = false;               // SDL has taken a pair for a rectangle in this call
    bool sdlBlends_ = false;                    // the triangles waiting for SDL come after one
    SDL_Rect clip_{};
    std::vector<SDL_Rect> rows_;  // of one colour
    SDL_Color rowsColor_{};
    std::vector<int> sdl_;  // triangles left to SDL, one after the other as they came
};

}  // namespace bh
