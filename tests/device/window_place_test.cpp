// Where the window opens: the largest portrait size the screen holds, on a laptop's screen
// and a large one, and the place the player left it at, while a screen still shows it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "device/store/settings_file.h"
#include "device/window/window_fit.h"
#include "platform/log.h"
#include "support/game_process.h"
#include "support/own_display.h"
#include "support/png_image.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;

TEST(WindowFit, TheLargestPortraitSizeTheUsableAreaHoldsWithItsFrame) {
    struct Case {
        WindowPlace usable;
        float dpi;
        WindowPlace opens;
    };
    const Case cases[] = {
        {{0, 0, 1366, 768}, 0, {480, 44, 405, 720}},         // a laptop: 960 would not fit
        {{0, 0, 1280, 1024}, 96, {370, 52, 540, 960}},       // room for the usual size
        {{0, 0, 3840, 2160}, 96, {1650, 620, 540, 960}},     // large, but no denser
        {{0, 0, 3840, 2160}, 120, {1650, 620, 540, 960}},    // a little denser is plain
        {{0, 0, 3840, 2160}, 192, {1380, 140, 1080, 1920}},  // twice as dense: twice as big
        {{0, 0, 3840, 2160}, 384, {1326, 44, 1188, 2112}},   // denser still: as big as fits
        {{0, 32, 1920, 1048}, 96, {690, 96, 540, 960}},      // below a panel at the top
        {{1920, 0, 1080, 1920}, 96, {2190, 500, 540, 960}},  // a second screen, turned
        {{0, 0, 200, 300}, 96, {10, 10, 180, 320}},          // tiny: the smallest size
    };
    for (const Case& c : cases) {
        const WindowPlace opens = OpeningPlace(c.usable, c.dpi);
        EXPECT_EQ(opens, c.opens) << c.usable.width << "x" << c.usable.height << " at " << c.dpi
                                  << " dpi: " << opens.width << "x" << opens.height << " at ("
                                  << opens.x << ", " << opens.y << ")";
        EXPECT_EQ(opens.width * 16, opens.height * 9);
    }
}

TEST(WindowFit, ARememberedPlaceCountsWhileAScreenShowsItWhole) {
    const std::vector<WindowPlace> screens{{0, 0, 1366, 768}, {1366, 0, 1920, 1080}};
    struct Case {
        WindowPlace remembered;
        bool kept;
    };
    const Case cases[] = {
        {{480, 44, 405, 720}, true},     // where it opened
        {{1500, 100, 540, 960}, true},   // on the second screen
        {{1200, 100, 405, 720}, false},  // across both
        {{480, 5, 405, 720}, false},     // its title bar above the screen
        {{3400, 100, 540, 960}, false},  // on a screen no longer there
        {{0, 0, 1366, 768}, false},      // larger than the screen with its frame
    };
    for (const Case& c : cases)
        EXPECT_EQ(StillOnAScreen(c.remembered, screens).has_value(), c.kept)
            << c.remembered.x << ", " << c.remembered.y;
}

// The place the game's log says its window opened at, as "405 x 720 at (480, 44), ...".
std::string OpenedAt(const fs::path& log) {
    for (const std::string& line : Lines(log))
        if (size_t at = line.find("Window: "); at != std::string::npos) return line.substr(at + 8);
    return "";
}

struct Screenshot {
    int status = -1;
    PngImage image;
    std::string window;  // what the log says of the window
};

Screenshot TakeScreenshot(const fs::path& data, const fs::path& folder) {
    const fs::path shot = folder / "shot.png", err = folder / "stderr.txt";
    Screenshot taken;
    pid_t pid =
        StartGame({"--data", data.string(), "--screenshot", shot.string(), "--after", "0"}, err);
    if (pid <= 0) return taken;
    const int status = Wait(pid);
    taken.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    taken.image = ReadPng(shot);
    taken.window = OpenedAt(data / "brukhold.log");
    return taken;
}

TEST(WindowPlace, OpensAtTheLargestPortraitSizeTheScreenHolds) {
    struct Case {
        const char* screen;
        std::vector<std::string> options;
        int width, height;
        const char* window;
    };
    // Xvfb gives its outputs no physical size: without RandR, SDL reads the screen's.
    ScopedEnv noRandr("SDL_VIDEO_X11_XRANDR", "0");
    const Case cases[] = {
        {"1366x768", {}, 405, 720, "405 x 720 at (480, 44), 405 x 720 pixels"},
        {"3840x2160", {}, 540, 960, "540 x 960 at (1650, 620), 540 x 960 pixels"},
        {"3840x2160",
         {"-dpi", "192"},
         1080,
         1920,
         "1080 x 1920 at (1380, 140), 1080 x 1920 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen + (c.options.empty() ? "" : " " + c.options.back() + " dpi"));
        OwnDisplay display(c.screen, c.options);
        ASSERT_TRUE(display.ready()) << "no display of its own (Xvfb): " << display.tried();
        TempDir dir;
        const fs::path data = dir.path() / "data";
        const Screenshot taken = TakeScreenshot(data, dir.path());
        ASSERT_EQ(taken.status, 0) << ::testing::PrintToString(Lines(dir.path() / "stderr.txt"));
        EXPECT_EQ(taken.image.width, c.width);
        EXPECT_EQ(taken.image.height, c.height);
        EXPECT_EQ(taken.window, c.window);
        // A screenshot is no player's game: where it opened is not kept.
        Log log;
        EXPECT_FALSE(SettingsFile(data, log).LoadWindowPlace());
    }
}

TEST(WindowPlace, TheNextGameOpensWhereThePlayerLeftTheWindowWhileTheScreenShowsIt) {
    OwnDisplay display("1366x768");
    ASSERT_TRUE(display.ready()) << "no display of its own (Xvfb): " << display.tried();
    TempDir dir;
    const fs::path data = dir.path() / "data";
    // A player's game, ended as a logout ends it, keeps where its window was.
    pid_t pid = StartGame({"--data", data.string()}, dir.path() / "stderr.txt");
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitFor([&] { return !OpenedAt(data / "brukhold.log").empty(); }));
    kill(pid, SIGTERM);
    Wait(pid);
    Log log;
    EXPECT_EQ(SettingsFile(data, log).LoadWindowPlace(), (WindowPlace{480, 44, 405, 720}));

    struct Case {
        WindowPlace left;
        const char* opens;
    };
    const Case cases[] = {
        {{100, 60, 300, 500}, "300 x 500 at (100, 60), 300 x 500 pixels"},
        {{2000, 60, 300, 500}, "405 x 720 at (480, 44), 405 x 720 pixels"},  // off the screen
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SettingsFile(data, log).SaveWindowPlace(c.left));
        fs::remove(data / "brukhold.log");
        const Screenshot taken = TakeScreenshot(data, dir.path());
        ASSERT_EQ(taken.status, 0);
        EXPECT_EQ(taken.window, c.opens);
    }
}

}  // namespace
}  // namespace bh::test
