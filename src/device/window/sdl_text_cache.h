// Rendered text for the window's painter: each font face opened once and set to the pixel
// size being drawn, and each run of text rendered once, in white, while it keeps being
// drawn. Runs live side by side on shared atlas pages, so a whole frame of text goes to the
// renderer in a few batches. A run unused for a few seconds gives its place back. Colour is
// applied when drawing: recolouring costs nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "device/window/font_faces.h"
#include "device/window/mapped_file.h"
#include "device/window/sdl_handles.h"

namespace bh {

class Log;

class SdlTextCache {
public:
    struct FaceMetrics {
        int ascent = 0;    // pixels above the baseline
        int lineSkip = 0;  // pixels from one baseline to the next
    };
    struct RenderedText {
        SDL_Texture* texture = nullptr;  // null for text that shows nothing, such as spaces
        SDL_FRect uv{};                  // where it is on the texture, in texture units
        int width = 0;                   // pixels
        int height = 0;
        // Bookkeeping of the cache.
        SdlTextureHandle own;  // text too large for a page has a texture of its own
        int page = -1, shelf = -1;
        double usedAt = 0;
        uint64_t usedInFrame = 0;
    };
    // Text on `renderer`, which must outlive the cache, in `faces`.
    SdlTextCache(SDL_Renderer* renderer, Log& log, FontFaces faces);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The face's metrics; null when neither font file can be read.
    const FaceMetrics* Metrics(int pixel_size, bool bold);
    // `text` rendered in white; null when it cannot be drawn at all.
    const RenderedText* Get(std::string_view text, int pixel_size, bool bold);
    // Closes a frame that ended at `now` seconds, letting go of what went unused.
    void EndFrame(double now);

    size_t textCount() const { return texts_.size(); }
    size_t pageCount() const { return pages_.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
    };
    struct KeyView {
        std::string_view text;
        int pixelSize;
        bool bold;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const {
            return std::hash<std::string_view>{}(k.text) ^ (size_t(k.pixelSize) << 1 | k.bold);
        }
        size_t operator()(const Key& k) const {
            return (*this)(KeyView{k.text, k.pixelSize, k.bold});
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView View(const KeyView& k) { return k; }
        static KeyView View(const Key& k) { return {k.text, k.pixelSize, k.bold}; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            KeyView x = View(a), y = View(b);
            return x.pixelSize == y.pixelSize && x.bold == y.bold && x.text == y.text;
        }
    };
    struct FontFile {
        bool tried = false;
        MappedFile bytes;  // empty when the file cannot be read
    };
    // One open face per file, set to the size of the text being made: each face opened at
    // a size of its own would keep its own copy of the font's tables and glyphs.
    struct Face {
        TtfFontHandle font;
        int pixelSize = 0;
    };
    struct SizeInUse {
        FaceMetrics metrics;
        double usedAt = 0;
    };
    // A row of a page holding runs of up to its height, filled left to right.
    struct Shelf {
        int y = 0, height = 0, used = 0, live = 0;
    };
    struct Page {
        SdlTextureHandle texture;
        std::vector<Shelf> shelves;
        int bottom = 0;  // the first row below every shelf
    };

    TTF_Font* Font(int pixel_size, bool bold);
    const FontFile& File(bool bold);
    bool AddPage();
    bool Place(RenderedText& text, const SDL_Surface& surface);
    bool PlaceOnPage(int page, int width, int height, SDL_Rect& where, int& shelf);
    void Release(const RenderedText& text);
    void Sweep(bool keep_only_this_frame);

    SDL_Renderer* renderer_;
    Log& log_;
    FontFaces fonts_;
    TtfLibrary ttf_;
    // Font files are declared before the faces opened on their bytes, which go first.
    FontFile files_[2];
    Face faces_[2];
    std::map<std::pair<int, bool>, SizeInUse> sizes_;
    std::vector<Page> pages_;
    bool pagesFailed_ = false;
    std::unordered_map<Key, RenderedText, KeyHash, KeyEqual> texts_;
    std::vector<uint32_t> upload_;
    double now_ = 0;
    double lastSweep_ = 0;
    uint64_t frame_ = 1;
    bool warnedNoFont_ = false;
};

}  // namespace bh
