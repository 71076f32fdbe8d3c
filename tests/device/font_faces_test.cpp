#include "device/window/font_faces.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scoped_env.h"
#include "support/system_fonts.h"
#include "support/temp_dir.h"

namespace bh {
namespace {

namespace fs = std::filesystem;

TEST(FontFaces, TheSystemGivesAReadableRegularAndBoldFace) {
    std::string error;
    std::optional<FontFaces> faces = FindFontFaces(error);
    ASSERT_TRUE(faces) << error;
    EXPECT_TRUE(fs::is_regular_file(faces->regular)) << faces->regular;
    EXPECT_TRUE(fs::is_regular_file(faces->bold)) << faces->bold;
    EXPECT_NE(faces->regular, faces->bold);
}

TEST(FontFaces, AFamilyNotInstalledFallsBackToTheSystemsSansSerif) {
    std::string error;
    std::optional<FontFaces> faces = FindFontFaces(error, "No Such Family Anywhere");
    ASSERT_TRUE(faces) << error;
    EXPECT_TRUE(fs::is_regular_file(faces->regular)) << faces->regular;
}

TEST(FontFaces, ASystemWithoutALatinFaceIsAReasonNotAPath) {
    test::TempDir dir;
    for (const fs::path& config : test::ConfigsWithoutAUsableFace(dir.path())) {
        test::ScopedEnv fonts("FONTCONFIG_FILE", config.c_str());
        std::string error;
        EXPECT_FALSE(FindFontFaces(error)) << config;
        EXPECT_NE(error.find("Latin letters"), std::string::npos) << error;
        EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace bh
