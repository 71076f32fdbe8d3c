// The game's colours as SDL takes them: bytes, rounded, clamped to their range.
#pragma once

#include <SDL.h>

#include <algorithm>

#include "platform/math.h"

namespace bh {

inline Uint8 ColorByte(float v) {
    return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline SDL_Color ToSdl(Color c) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

}  // namespace bh
