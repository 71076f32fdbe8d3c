#include "device/window/png_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/png_image.h"
#include "support/temp_dir.h"

namespace bh {
namespace {

namespace fs = std::filesystem;

TEST(PngFile, WritesWhatReadsBackPixelForPixel) {
    struct Case {
        bool alpha;
        int channels;
    };
    for (Case c : {Case{false, 3}, Case{true, 4}}) {
        test::TempDir dir;
        const int width = 3, height = 2;
        // 12 bytes a row for three channels and 15 for four. The padding keeps the 0xEE filler,
        // which would show up in the picture if the writer took rows as tightly packed.
        const std::ptrdiff_t pitch = width * c.channels + 3;  // rows padded, as SDL's may be
        std::vector<uint8_t> pixels(size_t(pitch * height), 0xEE);
        // Each byte gets a value of its own, at most 40 + 20 + 3 = 63, so swapped rows, columns or
        // channels cannot go unnoticed.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int k = 0; k < c.channels; ++k)
                    pixels[size_t(y * pitch + x * c.channels + k)] = uint8_t(40 * y + 10 * x + k);
        std::string error;
        const fs::path file = dir.path() / "shot.png";
        ASSERT_TRUE(WritePng(file, {pixels.data(), width, height, pitch, c.alpha}, error)) << error;

        test::PngImage image = test::ReadPng(file);
        ASSERT_EQ(image.error, "");
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                for (int k = 0; k < c.channels; ++k)
                    EXPECT_EQ(image.At(x, y)[k], 40 * y + 10 * x + k) << x << "," << y;
                // A picture without alpha reads back fully opaque.
                if (!c.alpha) EXPECT_EQ(image.At(x, y)[3], 255);
            }
        EXPECT_FALSE(fs::exists(dir.path() / "shot.png.part"));
    }
}

TEST(PngFile, AFailedWriteSaysWhereAndLeavesNothingBehind) {
    test::TempDir dir;
    const uint8_t pixel[3] = {1, 2, 3};
    std::string error;
    EXPECT_FALSE(WritePng("/no/such/folder/shot.png", {pixel, 1, 1, 3, false}, error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;

    // A folder in the way: the picture is written, but cannot take the folder's place.
    const fs::path folder = dir.path() / "taken";
    fs::create_directory(folder);
    // Cleared so that the message checked below can only come from the second call.
    error.clear();
    EXPECT_FALSE(WritePng(folder, {pixel, 1, 1, 3, false}, error));
    EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(dir.path() / "taken.part"));
}

}  // namespace
}  // namespace bh
