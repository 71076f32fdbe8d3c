#include "device/window/turned_copy.h"

#include <algorithm>
#include <cmath>

namespace bh {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kHalf = 1 << 15;  // half a pixel, in SDL's 16.16 steps
constexpr int kBandRows = 64;   // rows turned before they are blended on

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{};
}

// Where SDL puts a `width` x `height` picture turned by `degrees` about `about`: the box
// round its corner pixels' centres turned, from the picture's corner.
SDL_Rect TurnedBox(int width, int height, double sine, double cosine, SDL_FPoint about) {
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (double sx : {0.5, width - 0.5})
        for (double sy : {0.5, height - 0.5}) {
            const double dx = sx - about.x, dy = sy - about.y;
            const double x = cosine * dx - sine * dy + about.x;
            const double y = sine * dx + cosine * dy + about.y;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    const int left = int(std::floor(x0)), top = int(std::floor(y0));
    return {left, top, int(std::ceil(x1)) - left, int(std::ceil(y1)) - top};
}

// Cuts [first, last] to the x for which start + x step lies in [0, end).
void InsideRun(int64_t start, int64_t step, int64_t end, int64_t& first, int64_t& last) {
    auto floor_div = [](int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    if (step == 0) {
        if (start < 0 || start >= end) last = first - 1;
    } else if (step > 0) {
        first = std::max(first, -floor_div(start, step));         // start + x step >= 0
        last = std::min(last, floor_div(end - 1 - start, step));  // start + x step < end
    } else {
        first = std::max(first, -floor_div(end - 1 - start, -step));  // < end
        last = std::min(last, floor_div(start, -step));               // >= 0
    }
}

}  // namespace

void TurnedCopy::Keep(SDL_Renderer* renderer, SDL_Texture* texture, uint64_t content, int width,
                      int height) {
    Source& source = sources_[texture];
    source.kept = true;
    if (!source.pixels.empty() && source.content == content && source.width == width &&
        source.height == height)
        return;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    source.pixels.resize(size_t(width) * size_t(height));
    const SDL_Rect whole{0, 0, width, height};
    const bool read = SDL_SetRenderTarget(renderer, texture) == 0 &&
                      SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_ARGB8888,
                                           source.pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer, target);
    if (!read) {
        sources_.erase(texture);
        return;
    }
    source.content = content;
    source.width = width;
    source.height = height;
}

bool TurnedCopy::Draw(SDL_Renderer* renderer, SDL_Texture* texture, uint64_t content,
                      const SDL_FRect& to, double degrees, SDL_FPoint about, const SDL_Rect& clip) {
    const auto found = sources_.find(texture);
    if (found == sources_.end() || found->second.content != content) return false;
    const Source& source = found->second;
    // SDL turns the picture as it is only where it fills its texture, is copied whole to a
    // place its size and is blended plainly; at quarter turns it moves rows and columns.
    const SDL_Rect place{int(to.x), int(to.y), int(to.w), int(to.h)};
    int texture_width = 0, texture_height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texture_width, &texture_height);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 alpha = 0, red = 0, green = 0, blue = 0;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureAlphaMod(texture, &alpha);
    SDL_GetTextureColorMod(texture, &red, &green, &blue);
    if (place.w != source.width || place.h != source.height || texture_width != place.w ||
        texture_height != place.h || blend != SDL_BLENDMODE_BLEND ||
        (alpha & red & green & blue) != 255 || int(degrees / 90) == degrees / 90)
        return false;

    const double radians = degrees * (kPi / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    const SDL_Rect turned = TurnedBox(place.w, place.h, sine, cosine, about);
    const SDL_Rect box{place.x + turned.x, place.y + turned.y, turned.w, turned.h};
    int output_width = 0, output_height = 0;
    SDL_GetRendererOutputSize(renderer, &output_width, &output_height);
    const SDL_Rect shown = Intersect(Intersect(box, clip), {0, 0, output_width, output_height});
    if (shown.w <= 0 || shown.h <= 0) return true;

    if (!scratch_ || scratchWidth_ < shown.w) {
        scratchWidth_ = std::max(scratchWidth_, shown.w);
        scratch_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, scratchWidth_, kBandRows));
        if (!scratch_) {
            scratchWidth_ = 0;
            return false;
        }
        SDL_SetTextureBlendMode(scratch_.get(), SDL_BLENDMODE_BLEND);
    }

    // Each pixel of the turned box takes the picture's pixel its centre falls on, walked in
    // SDL's 16.16 steps from the same start on each row; outside the picture, nothing. The
    // rows go through a band of a few at a time.
    const int step_sin = int(-sine * 65536.0), step_cos = int(cosine * 65536.0);
    const int centre_x = int(about.x * 65536.0), centre_y = int(about.y * 65536.0);
    const int skipped = shown.x - box.x;
    for (int band = 0; band < shown.h; band += kBandRows) {
        const int rows = std::min(kBandRows, shown.h - band);
        const SDL_Rect part{0, 0, shown.w, rows};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(scratch_.get(), &part, &pixels, &pitch) != 0) return band > 0;
        for (int y = 0; y < rows; ++y) {
            const double from_x = turned.x + 0 + 0.5 - about.x;
            const double from_y = turned.y + (shown.y - box.y + band + y) + 0.5 - about.y;
            int sx = int((step_cos * from_x - step_sin * from_y) + centre_x - kHalf);
            int sy = int((step_sin * from_x + step_cos * from_y) + centre_y - kHalf);
            sx += skipped * step_cos;
            sy += skipped * step_sin;
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + ptrdiff_t(y) * pitch);
            // The pixels whose steps fall inside the picture are one run along the row.
            int64_t first = 0, last = shown.w - 1;
            InsideRun(sx, step_cos, int64_t(source.width) << 16, first, last);
            InsideRun(sy, step_sin, int64_t(source.height) << 16, first, last);
            if (first > last) {
                std::fill(row, row + shown.w, 0u);
                continue;
            }
            std::fill(row, row + first, 0u);
            const Uint32* picture = source.pixels.data();
            int at_x = int(sx + first * step_cos), at_y = int(sy + first * step_sin);
            for (int64_t x = first; x <= last; ++x, at_x += step_cos, at_y += step_sin)
                row[x] = picture[(at_y >> 16) * source.width + (at_x >> 16)];
            std::fill(row + last + 1, row + shown.w, 0u);
        }
        SDL_UnlockTexture(scratch_.get());
        const SDL_Rect to_band{shown.x, shown.y + band, shown.w, rows};
        SDL_RenderCopy(renderer, scratch_.get(), &part, &to_band);
    }
    return true;
}

void TurnedCopy::EndFrame() {
    if (sources_.empty()) {
        scratch_.reset();
        scratchWidth_ = 0;
    }
    for (auto it = sources_.begin(); it != sources_.end();) {
        if (!it->second.kept) {
            it = sources_.erase(it);
            continue;
        }
        it->second.kept = false;
        ++it;
    }
}

}  // namespace bh
