#include "device/window/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace bh {

bool WritePng(const std::filesystem::path& file, const PixelRows& image, std::string& error) {
    // Written beside the file and put in its place when whole: a failed write leaves what
    // was there before.
    std::filesystem::path part = file;
    part += ".part";
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = image.alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    errno = 0;
    if (png_image_write_to_file(&png, part.c_str(), 0, image.pixels, png_int_32(image.pitch),
                                nullptr) &&
        std::rename(part.c_str(), file.c_str()) == 0)
        return true;
    // A fault of the file shows in errno; libpng names its own.
    error = "cannot write '" + file.string() +
            "': " + (errno ? std::strerror(errno) : std::string(png.message));
    png_image_free(&png);
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return false;
}

}  // namespace bh
