// The fonts the window would find on this system, for tests that draw text.
#pragma once

#include <string>

#include "device/window/font_faces.h"

namespace bh::test {

// Empty paths when the system has none: text then fails to draw, and the test says so.
inline const FontFaces& SystemFonts() {
    static const FontFaces faces = [] {
        std::string error;
        return FindFontFaces(error).value_or(FontFaces{});
    }();
    return faces;
}

}  // namespace bh::test
