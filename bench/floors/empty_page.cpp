// The floor of the browser's frame: a page with an SDL window on its canvas, built as the
// game's page is, that clears and presents a frame of the game's ground colour each time
// the browser asks and nothing else. The bench (bench/web_bench.py) measures it beside
// the game. It counts its frames in Module.brukholdFrames, as the game's page does.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace {

SDL_Renderer* renderer = nullptr;
int frames = 0;

void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0x1E, 0x28, 0x46, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    EM_ASM(Module.brukholdFrames = $0, ++frames);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty page: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                      : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "empty page: %s\n", SDL_GetError());
        return 1;
    }
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
