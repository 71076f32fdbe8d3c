// The floor of a window's frame: an SDL window of the given size that clears and presents
// and nothing else, its renderer made (SDL's own straight into the window on X) and its
// frames paced as the game's are, measured and printed as the game's --bench measures its
// screens. With --picture it also shows one
// picture over the whole window a frame: the least that a program showing anything pays,
// as a driver such as Mesa's compiles its first shaders only when something is drawn.
//   brukhold_empty_window WIDTHxHEIGHT FRAMES [--picture]
#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "device/frame_stats.h"
#include "device/window/display_wait.h"
#include "device/window/renderer_hints.h"

int main(int argc, char** argv) {
    int width = 0, height = 0, frames = 0;
    const bool picture = argc == 4 && std::string(argv[3]) == "--picture";
    if ((argc != 3 && !picture) || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 ||
        std::sscanf(argv[2], "%d", &frames) != 1 || width < 1 || height < 1 || frames < 1) {
        std::fprintf(stderr, "usage: brukhold_empty_window WIDTHxHEIGHT FRAMES [--picture]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "brukhold_empty_window: %s\n", SDL_GetError());
        return 1;
    }
    bh::SetRendererHints(width, height);
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "brukhold_empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* shown = nullptr;
    if (picture) {
        shown = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  width, height);
        std::vector<Uint32> pixels(size_t(width) * size_t(height), 0xFF1E2846u);
        if (!shown || SDL_UpdateTexture(shown, nullptr, pixels.data(), width * 4) != 0) {
            std::fprintf(stderr, "brukhold_empty_window: %s\n", SDL_GetError());
            return 1;
        }
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bh::DisplayWait wait(window, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);

    // As the game: a second of frames first, then the measured ones.
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    std::optional<bh::FrameStats> stats;
    for (int frame = -60; frame <= frames; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (shown) SDL_RenderCopy(renderer, shown, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        wait.Presented();
        if (frame == 0)
            stats.emplace();
        else if (frame > 0)
            stats->FrameEnded();
        if (!wait.waits()) {
            const double rest =
                1.0 / 60 - double(SDL_GetPerformanceCounter() - start) / double(frequency);
            if (rest > 0.001) SDL_Delay(Uint32(rest * 1000));
        }
    }
    const std::string first = std::string("\"screen\": \"") + (picture ? "picture" : "empty") +
                              "\", \"drivers\": \"" + SDL_GetCurrentVideoDriver() + ", renderer " +
                              info.name + "\", ";
    std::printf("%s\n", stats->Json(first).c_str());
    if (shown) SDL_DestroyTexture(shown);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
