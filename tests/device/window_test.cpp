// The game's window, run as the player runs it: the real binary under the current display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "device/data_lock.h"
#include "device/sdl_handles.h"
#include "support/sim_process.h"
#include "support/temp_dir.h"

extern char** environ;

namespace bh {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Starts the game with `args`, its standard error going to `err`, without the variables
// named in `drop`, through the program `wrapper` names if any; -1 when it cannot be started.
pid_t StartGame(const std::vector<std::string>& args, const fs::path& err,
                const std::vector<std::string>& drop = {},
                const std::vector<std::string>& wrapper = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (std::find(drop.begin(), drop.end(), name) == drop.end()) env.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const auto& w : wrapper) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(const_cast<char*>(BRUKHOLD_BINARY));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

TEST(Window, ScreenshotShowsTheScene) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    TempDir dir;
    fs::path shot = dir.path() / "shot.png", err = dir.path() / "stderr.txt";
    // After the start-up screen has faded away.
    pid_t pid = StartGame(
        {"--screenshot", shot.string(), "--after", "2.5", "--data", (dir.path() / "data").string()},
        err);
    ASSERT_GT(pid, 0);
    int status = Wait(pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << ", stderr: " << ::testing::PrintToString(Lines(err));

    SdlSurfaceHandle image(IMG_Load(shot.c_str()));
    ASSERT_TRUE(image) << IMG_GetError();
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    SdlSurfaceHandle rgba(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
    size_t count = size_t(rgba->pitch / 4) * size_t(rgba->h), differing = 0;
    for (size_t i = 0; i < count; ++i) differing += pixels[i] != pixels[0];
    EXPECT_GT(differing, count / 100) << "the screenshot is one flat colour";
    // The debug log went to its file in the data folder; the terminal stayed quiet.
    EXPECT_FALSE(Lines(dir.path() / "data" / "brukhold.log").empty());
    EXPECT_EQ(Lines(err), std::vector<std::string>{});
}

// Waits up to 20 s for `done` to hold; whether it did.
bool WaitFor(const std::function<bool()>& done) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return done();
}

// Waits until the game has opened its store, which it does once its window is up.
bool WaitForStore(const fs::path& data) {
    return WaitFor([&] { return fs::exists(data / "prefs.sqlite3"); });
}

// Ends the window of `pid` from outside through the display, as the helper does.
void EndThroughDisplay(const char* how, pid_t pid) {
    auto r = test::RunProcess({BRUKHOLD_WINDOW_ENDER, how, std::to_string(pid)});
    ASSERT_EQ(r.status, 0) << r.err;
}

struct Ending {
    const char* name;
    std::function<void(pid_t)> end;
    int status;
    const char* line;  // what the terminal shows, if anything
};

TEST(Window, EveryEndingButAKillIsAQuit) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    const Ending endings[] = {
        {"SIGTERM", [](pid_t pid) { kill(pid, SIGTERM); }, 0, nullptr},
        {"SIGINT", [](pid_t pid) { kill(pid, SIGINT); }, 0, nullptr},
        {"SIGHUP (a logout)", [](pid_t pid) { kill(pid, SIGHUP); }, 0, nullptr},
        {"SIGQUIT", [](pid_t pid) { kill(pid, SIGQUIT); }, 0, nullptr},
        {"display connection closed", [](pid_t pid) { EndThroughDisplay("kill", pid); }, 1,
         "brukhold: lost the connection to the display; the game quit as on closing its window"},
        {"window destroyed by the window manager",
         [](pid_t pid) { EndThroughDisplay("destroy", pid); }, 0, nullptr},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        TempDir dir;
        fs::path data = dir.path() / "data", err = dir.path() / "stderr.txt";
        pid_t pid = StartGame({"--data", data.string()}, err);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(WaitForStore(data));
        ending.end(pid);
        int status = Wait(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == ending.status)
            << "status " << status;
        const std::vector<std::string> terminal = Lines(err);
        EXPECT_EQ(terminal,
                  ending.line ? std::vector<std::string>{ending.line} : std::vector<std::string>{});
        // The quit ran: the owners saved their state on the way out.
        auto saved = test::RunSim("saved\n", {"--data", data.string()});
        EXPECT_NE(saved.out.find("\"curMoney\""), std::string::npos) << saved.out << saved.err;
    }
}

TEST(Window, ASecondCopyOnOneFolderSaysSoAndLeaves) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    TempDir dir;
    fs::path data = dir.path() / "data", err = dir.path() / "stderr.txt";
    DataFolderLock first;
    ASSERT_TRUE(first.Take(data));
    pid_t pid = StartGame({"--data", data.string()}, err);
    ASSERT_GT(pid, 0);
    int status = Wait(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_EQ(Lines(err), std::vector<std::string>{"brukhold: the game is already running on " +
                                                   data.string()});
    EXPECT_FALSE(fs::exists(data / "prefs.sqlite3"));
}

TEST(Window, AReadOnlyFolderPlaysFromTheStoreAndTheTerminalSaysProgressIsNotKept) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    TempDir dir;
    fs::path data = dir.path() / "data", err = dir.path() / "stderr.txt";
    test::RunSim("key down 2\nframes 1\nquit\n", {"--data", data.string()});
    fs::permissions(dir.path(), fs::perms(0777));
    fs::permissions(data, fs::perms(0555));
    pid_t pid = StartGame({"--data", data.string()}, err, {}, test::AsOrdinaryUser());
    ASSERT_GT(pid, 0);
    // Its one line comes once it has opened the store it cannot save to.
    EXPECT_TRUE(WaitFor([&] { return !Lines(err).empty(); }));
    kill(pid, SIGTERM);
    int status = Wait(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const std::vector<std::string> terminal = Lines(err);
    ASSERT_EQ(terminal.size(), 1u) << ::testing::PrintToString(terminal);
    EXPECT_NE(terminal[0].find("progress will not be kept"), std::string::npos) << terminal[0];
    fs::permissions(data, fs::perms(0755));
    auto saved = test::JsonLines(test::RunSim("saved\n", {"--data", data.string()}).out);
    EXPECT_EQ(saved.at(0)["saved"]["CurCountDiamond"], 10);
}

TEST(Window, WithoutDisplayPointsToTheHeadlessGame) {
    TempDir dir;
    fs::path err = dir.path() / "stderr.txt";
    pid_t pid = StartGame({"--data", (dir.path() / "data").string()}, err,
                          {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_GT(pid, 0);
    int status = Wait(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    std::vector<std::string> lines = Lines(err);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("brukhold sim"), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(dir.path() / "data")) << "nothing is written without a window";
}

}  // namespace
}  // namespace bh
