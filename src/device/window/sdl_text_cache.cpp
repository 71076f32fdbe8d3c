#include "device/window/sdl_text_cache.h"

#include <algorithm>
#include <cstring>

#include "platform/log.h"

namespace bh {

namespace {

// Long enough that a label flickering between two texts keeps both; short enough that a
// counter ticking every frame does not fill the pages.
constexpr double kKeepSeconds = 3;
// Pages are small, so that a screen of text holds little more texture than it shows (a
// driver may clear a page's whole memory when it is made), and many, for screens of more.
constexpr int kPageSize = 512;
constexpr size_t kMaxPages = 16;
// Transparent pixels around each run, so that a turned or scaled run samples none of its
// neighbours.
constexpr int kPad = 1;
// Pixels of upload buffer kept between runs: enough for any ordinary line of text.
constexpr size_t kKeptUploadPixels = 256 * 1024;

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, Log& log, FontFaces faces)
    : renderer_(renderer), log_(log), fonts_(std::move(faces)) {
    if (!ttf_.ok()) log_.Warning(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() = default;

const SdlTextCache::FontFile& SdlTextCache::File(bool bold) {
    FontFile& file = files_[bold];
    if (!file.tried) {
        file.tried = true;
        // Mapped, not read: a face reads little of its file beyond the glyphs it draws.
        file.bytes = MappedFile(bold ? fonts_.bold : fonts_.regular);
    }
    return file;
}

TTF_Font* SdlTextCache::Font(int pixel_size, bool bold) {
    if (!ttf_.ok()) return nullptr;
    Face& face = faces_[bold];
    if (!face.font) {
        // A missing face borrows the other one's file; with neither there is no text.
        const FontFile* file = &File(bold);
        if (file->bytes.empty()) {
            const FontFile& other = File(!bold);
            if (!warnedNoFont_) {
                warnedNoFont_ = true;
                const std::filesystem::path& missing = bold ? fonts_.bold : fonts_.regular;
                log_.Warning(other.bytes.empty()
                                 ? "text: cannot read the font " + missing.string() +
                                       " or its other face, text is not drawn"
                                 : "text: cannot read the font " + missing.string() +
                                       ", drawing its text in the other face");
            }
            if (other.bytes.empty()) return nullptr;
            file = &other;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(file->bytes.data(), int(file->bytes.size()));
        face.font.reset(rw ? TTF_OpenFontRW(rw, 1, pixel_size) : nullptr);
        if (!face.font) return nullptr;
        face.pixelSize = pixel_size;
    } else if (face.pixelSize != pixel_size) {
        if (TTF_SetFontSize(face.font.get(), pixel_size) != 0) return nullptr;
        face.pixelSize = pixel_size;
    }
    auto [size, first] = sizes_.try_emplace({pixel_size, bold});
    if (first)
        size->second.metrics = {TTF_FontAscent(face.font.get()), TTF_FontLineSkip(face.font.get())};
    size->second.usedAt = now_;
    return face.font.get();
}

const SdlTextCache::FaceMetrics* SdlTextCache::Metrics(int pixel_size, bool bold) {
    auto found = sizes_.find({pixel_size, bold});
    if (found != sizes_.end()) {
        found->second.usedAt = now_;
        return &found->second.metrics;
    }
    if (!Font(pixel_size, bold)) return nullptr;
    return &sizes_.find({pixel_size, bold})->second.metrics;
}

const SdlTextCache::RenderedText* SdlTextCache::Get(std::string_view text, int pixel_size,
                                                    bool bold) {
    auto found = texts_.find(KeyView{text, pixel_size, bold});
    if (found == texts_.end()) {
        TTF_Font* font = Font(pixel_size, bold);
        if (!font) return nullptr;
        Key key{std::string(text), pixel_size, bold};
        RenderedText rendered;
        SdlSurfaceHandle surface(
            TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (surface) {
            rendered.width = surface->w;
            rendered.height = surface->h;
            Place(rendered, *surface);
        } else {
            TTF_SizeUTF8(font, key.text.c_str(), &rendered.width, &rendered.height);
        }
        found = texts_.emplace(std::move(key), std::move(rendered)).first;
    }
    found->second.usedAt = now_;
    found->second.usedInFrame = frame_;
    return &found->second;
}

bool SdlTextCache::AddPage() {
    if (pagesFailed_ || pages_.size() >= kMaxPages) return false;
    Page page;
    page.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    if (!page.texture) {
        // Each run then gets a texture of its own.
        pagesFailed_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
    // The page is not cleared: only the runs are ever sampled, each with the transparent
    // border it is uploaded with, and a page left as it comes costs no memory where
    // nothing has been placed yet.
    pages_.push_back(std::move(page));
    return true;
}

bool SdlTextCache::PlaceOnPage(int page_index, int width, int height, SDL_Rect& where,
                               int& shelf_index) {
    Page& page = pages_[size_t(page_index)];
    int best = -1;
    for (size_t i = 0; i < page.shelves.size(); ++i) {
        const Shelf& shelf = page.shelves[i];
        if (shelf.height < height || kPageSize - shelf.used < width) continue;
        // A shelf much taller than the run would waste its height, unless it is idle anyway.
        if (shelf.live > 0 && shelf.height > height + height / 2) continue;
        if (best < 0 || shelf.height < page.shelves[size_t(best)].height) best = int(i);
    }
    if (best < 0) {
        if (page.bottom + height > kPageSize) return false;
        page.shelves.push_back({page.bottom, height, 0, 0});
        page.bottom += height;
        best = int(page.shelves.size()) - 1;
    }
    Shelf& shelf = page.shelves[size_t(best)];
    where = {shelf.used, shelf.y, width, height};
    shelf.used += width;
    ++shelf.live;
    shelf_index = best;
    return true;
}

bool SdlTextCache::Place(RenderedText& text, const SDL_Surface& surface) {
    const int w = surface.w + 2 * kPad, h = surface.h + 2 * kPad;
    SDL_Rect where{};
    int page = -1, shelf = -1;
    if (w <= kPageSize && h <= kPageSize) {
        // Room on a page; else a new page; else whatever this frame has not drawn goes.
        for (int attempt = 0; attempt < 3 && page < 0; ++attempt) {
            for (size_t p = 0; p < pages_.size() && page < 0; ++p)
                if (PlaceOnPage(int(p), w, h, where, shelf)) page = int(p);
            if (page >= 0) break;
            if (attempt == 0 && !AddPage()) continue;
            if (attempt == 1) Sweep(true);
        }
    }
    if (page < 0) {
        text.own.reset(SDL_CreateTextureFromSurface(renderer_, const_cast<SDL_Surface*>(&surface)));
        if (!text.own) return false;
        SDL_SetTextureBlendMode(text.own.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(text.own.get(), SDL_ScaleModeLinear);
        text.texture = text.own.get();
        text.uv = {0, 0, 1, 1};
        return true;
    }
    // The run with a transparent border, so that a reused place keeps nothing of the past.
    upload_.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(&upload_[size_t(y + kPad) * size_t(w) + kPad],
                    static_cast<const char*>(surface.pixels) + y * surface.pitch,
                    size_t(surface.w) * 4);
    SDL_UpdateTexture(pages_[size_t(page)].texture.get(), &where, upload_.data(), w * 4);
    // A large run must not leave its buffer's size behind for the rest of the game.
    if (upload_.capacity() > kKeptUploadPixels) std::vector<uint32_t>().swap(upload_);
    text.texture = pages_[size_t(page)].texture.get();
    text.page = page;
    text.shelf = shelf;
    const float unit = 1.0f / float(kPageSize);
    text.uv = {float(where.x + kPad) * unit, float(where.y + kPad) * unit, float(surface.w) * unit,
               float(surface.h) * unit};
    return true;
}

void SdlTextCache::Release(const RenderedText& text) {
    if (text.page < 0) return;
    Page& page = pages_[size_t(text.page)];
    Shelf& shelf = page.shelves[size_t(text.shelf)];
    if (--shelf.live == 0) shelf.used = 0;
    // Idle shelves at the bottom give their height back too.
    while (page.shelves.size() > 1 && page.shelves.back().live == 0) {
        page.bottom = page.shelves.back().y;
        page.shelves.pop_back();
    }
}

void SdlTextCache::EndFrame(double now) {
    now_ = now;
    if (now - lastSweep_ >= 1) Sweep(false);
    ++frame_;
}

void SdlTextCache::Sweep(bool keep_only_this_frame) {
    if (!keep_only_this_frame) lastSweep_ = now_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        bool unused = keep_only_this_frame ? it->second.usedInFrame != frame_
                                           : now_ - it->second.usedAt > kKeepSeconds;
        if (unused) {
            Release(it->second);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    if (keep_only_this_frame) return;
    bool faceInUse[2] = {false, false};
    for (auto it = sizes_.begin(); it != sizes_.end();) {
        if (now_ - it->second.usedAt > kKeepSeconds) {
            it = sizes_.erase(it);
            continue;
        }
        faceInUse[it->first.second] = true;
        ++it;
    }
    for (bool bold : {false, true})
        if (!faceInUse[bold]) faces_[bold].font.reset();
}

}  // namespace bh
