// Where one frame differs from the frame before it, from what each drew: a renderer whose
// screen still holds the last frame redraws only there.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace bh {

// A box of whole pixels: columns x0 to x1 and rows y0 to y1, the far ends left out.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
    bool Overlaps(const PixelBox& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    // Whether every pixel of `o`, which has some, is one of this box's.
    bool Contains(const PixelBox& o) const {
        return !o.empty() && o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1;
    }
    PixelBox Union(const PixelBox& o) const;
    PixelBox Intersection(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// One thing a frame drew: the pixels it may have touched, and a digest of everything that
// decides the colours it left there (its shape, colours, texture and what is on it, clip).
struct DrawnPiece {
    PixelBox box;
    uint64_t digest = 0;
};

class ChangedAreas {
public:
    // At most `most` boxes, in no particular order, that cover every pixel where the frame
    // drawn as `now` may differ from the one drawn as `before`: the pixels of each piece
    // drawn in only one of them, or drawn in both but in another order relative to the
    // pieces drawn in both. Boxes near each other are joined: redrawing a little more in
    // one box costs less than drawing everything over them twice.
    const std::vector<PixelBox>& Find(std::span<const DrawnPiece> before,
                                      std::span<const DrawnPiece> now, size_t most);

private:
    void Add(const PixelBox& box);
    void JoinDownTo(size_t most);

    std::vector<std::pair<uint64_t, int>> earlier_;  // the pieces of `before` by digest
    std::vector<int> next_;                          // per digest: its next candidate
    std::vector<bool> kept_;                         // pieces of `before` found in `now`
    std::vector<PixelBox> areas_;
};

}  // namespace bh
