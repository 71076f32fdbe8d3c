// Where a window sits on the desktop and how large it is, in the desktop's units: its
// inside, without the frame the desktop draws around it.
#pragma once

namespace bh {

struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Contains(const WindowPlace& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
    bool operator==(const WindowPlace&) const = default;
};

}  // namespace bh
