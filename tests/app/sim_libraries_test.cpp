// The headless runner maps none of the libraries only a window needs: it runs where there is
// no display, sound or font, and starts without their cost.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/running_sim.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

// Display, sound, font and picture libraries, by the start of their file names.
constexpr std::array kWindowOnly{
    "libSDL2",       "libX11",      "libxcb",      "libwayland", "libGL",
    "libEGL",        "libdrm",      "libgbm",      "libasound",  "libpulse",
    "libfontconfig", "libfreetype", "libharfbuzz", "libpng",     "libdbus",
};

TEST(SimLibraries, ARunningSimOnAStoreMapsNoDisplaySoundFontOrPictureLibrary) {
    // The sanitizer runs preload the display's software driver into every process.
    const ScopedEnv noPreload("LD_PRELOAD", nullptr);
    const TempDir data;
    RunningSim sim({"--data", data.path().string()});
    ASSERT_TRUE(sim.StartedWith("wait 1\nstate\n"));

    std::ifstream maps("/proc/" + std::to_string(sim.pid()) + "/maps");
    bool sawLibc = false;
    std::vector<std::string> windowOnly;
    for (std::string line; std::getline(maps, line);) {
        const std::string_view file = std::string_view(line).substr(line.rfind('/') + 1);
        sawLibc = sawLibc || file.starts_with("libc.so");
        for (std::string_view name : kWindowOnly)
            if (file.starts_with(name)) windowOnly.push_back(line);
    }
    EXPECT_TRUE(sawLibc) << "the run's memory map was not read";
    EXPECT_EQ(windowOnly, std::vector<std::string>{});
}

}  // namespace
}  // namespace bh::test
