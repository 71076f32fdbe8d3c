// A PNG file read back as RGBA pixels, to look at what the game wrote.
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bh::test {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from the top, four bytes a pixel
    std::string error;          // why it could not be read; empty when it was

    const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + x) * 4]; }
};

inline PngImage ReadPng(const std::filesystem::path& file) {
    PngImage image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        image.rgba.resize(PNG_IMAGE_SIZE(png));
        if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
            image.width = int(png.width);
            image.height = int(png.height);
            return image;
        }
    }
    image.error = png.message;
    image.rgba.clear();
    png_image_free(&png);
    return image;
}

}  // namespace bh::test
