// Kept pictures shown turned on SDL's software renderer, turned as SDL turns them but only
// where they show. SDL turns the whole picture into a new surface for every copy, also for
// each small part of the screen drawn again, and tests every pixel of the turned box.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "device/window/sdl_handles.h"

namespace bh {

class TurnedCopy {
public:
    // Keeps the pixels of `texture`, a picture whose top-left `width` x `height` pixels
    // are `content`, to be turned: they are read back once for each content.
    void Keep(SDL_Renderer* renderer, SDL_Texture* texture, uint64_t content, int width,
              int height);
    // Draws the kept `texture` holding `content` into `to`, turned by `degrees` about
    // `about` (from `to`'s corner), inside `clip`, as SDL_RenderCopyExF would. False where
    // it is left to SDL: a picture not kept, a quarter turn, blending other than SDL's own.
    bool Draw(SDL_Renderer* renderer, SDL_Texture* texture, uint64_t content, const SDL_FRect& to,
              double degrees, SDL_FPoint about, const SDL_Rect& clip);
    // Lets go of the pixels of pictures not kept again since the last call, and of the band
    // once nothing is turned.
    void EndFrame();

private:
    struct Source {
        uint64_t content = 0;
        int width = 0, height = 0;
        std::vector<Uint32> pixels;
        bool kept = false;
    };
    std::unordered_map<SDL_Texture*, Source> sources_;
    SdlTextureHandle scratch_;  // a band of the turned part, before it is blended on
    int scratchWidth_ = 0;
};

}  // namespace bh
