// Pictures written as PNG files: screenshots of the window and the game's icons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace bh {

struct PixelRows {
    const uint8_t* pixels = nullptr;  // rows from the top, each `pitch` bytes apart
    int width = 0;
    int height = 0;
    std::ptrdiff_t pitch = 0;
    bool alpha = false;  // RGBA bytes when set, RGB otherwise
};

// Writes `image` to `file`; false with the reason, leaving no file behind, when it cannot.
bool WritePng(const std::filesystem::path& file, const PixelRows& image, std::string& error);

}  // namespace bh
