// The game's window, run as the player runs it: the real binary under the current display.
#include <fcntl.h>
#include <gtest/gtest.h>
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
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "device/store/data_lock.h"
#include "support/ending_signals.h"
#include "support/game_process.h"
#include "support/png_image.h"
#include "support/scoped_env.h"
#include "support/sim_process.h"
#include "support/system_fonts.h"
#include "support/temp_dir.h"

namespace bh {
namespace {

namespace fs = std::filesystem;

// Where the log turns over, as the README promises it.
constexpr size_t kAboutOneMegabyte = 1 << 20;
using test::HasDisplay;
using test::Lines;
using test::StartGame;
using test::TempDir;
using test::Wait;
using test::WaitFor;

// The exit status of `pid`, which is killed if it is still running after `patience`.
int WaitOrKill(pid_t pid, std::chrono::seconds patience) {
    auto give_up = std::chrono::steady_clock::now() + patience;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the process still runs. Any other result ends the loop,
    // and by then an ended process has been reaped.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > give_up) {
            kill(pid, SIGKILL);
            // The killed process still has to be reaped. Its status says it was ended by a signal,
            // so a caller's check of WIFEXITED fails for a game that hung.
            return Wait(pid);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status;
}

TEST(Window, ScreenshotShowsTheScene) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    TempDir dir;
    fs::path shot = dir.path() / "shot.png", err = dir.path() / "stderr.txt";
    // The save where the desktop keeps data, the log where it keeps state.
    test::ScopedEnv data("XDG_DATA_HOME", (dir.path() / "data").c_str());
    test::ScopedEnv state("XDG_STATE_HOME", (dir.path() / "state").c_str());
    // After the start-up screen has faded away.
    pid_t pid = StartGame({"--screenshot", shot.string(), "--after", "2.5"}, err);
    ASSERT_GT(pid, 0);
    int status = Wait(pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << ", stderr: " << ::testing::PrintToString(Lines(err));

    test::PngImage image = test::ReadPng(shot);
    ASSERT_EQ(image.error, "");
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    const auto* pixels = reinterpret_cast<const uint32_t*>(image.rgba.data());
    size_t count = image.rgba.size() / 4, differing = 0;
    for (size_t i = 0; i < count; ++i) differing += pixels[i] != pixels[0];
    EXPECT_GT(differing, count / 100) << "the screenshot is one flat colour";
    // The debug log went to its file in the state folder, each line with its time, the first
    // naming the version and the drivers; the terminal stayed quiet.
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "brukhold" / "prefs.sqlite3"));
    std::vector<std::string> log = Lines(dir.path() / "state" / "brukhold" / "brukhold.log");
    ASSERT_FALSE(log.empty());
    const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [+-]\d{4} .*)");
    for (const std::string& line : log) EXPECT_TRUE(std::regex_match(line, stamped)) << line;
    EXPECT_TRUE(std::regex_search(
        log[0], std::regex(" brukhold " BRUKHOLD_VERSION ", video \\w+, renderer \\w+")))
        << log[0];
    // The font files it writes in are named, for a player whose text looks wrong.
    const std::string fonts = "Fonts: " + test::SystemFonts().regular.string() + " and ";
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
        return line.find(fonts) != std::string::npos;
    })) << ::testing::PrintToString(log);
    EXPECT_EQ(Lines(err), std::vector<std::string>{});
    // The folders it made are the player's alone, the base folders as well as its own.
    for (const char* folder : {"data", "data/brukhold", "state", "state/brukhold"})
        EXPECT_EQ(fs::status(dir.path() / folder).permissions(), fs::perms::owner_all) << folder;
}

// A state folder that takes no log sends it to the data folder, and the terminal says so once.
TEST(Window, AStateFolderThatTakesNoLogSendsItToTheDataFolder) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    TempDir dir;
    const fs::path err = dir.path() / "stderr.txt", blocked = dir.path() / "a-file";
    std::ofstream(blocked) << "not a folder\n";
    test::ScopedEnv data("XDG_DATA_HOME", (dir.path() / "data").c_str());
    test::ScopedEnv state("XDG_STATE_HOME", blocked.c_str());
    pid_t pid =
        StartGame({"--screenshot", (dir.path() / "shot.png").string(), "--after", "0"}, err);
    ASSERT_GT(pid, 0);
    int status = Wait(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const fs::path log = dir.path() / "data" / "brukhold" / "brukhold.log";
    EXPECT_EQ(Lines(err), std::vector<std::string>{"brukhold: cannot write the log in " +
                                                   (blocked / "brukhold").string() +
                                                   "; it goes to " + log.string()});
    const std::vector<std::string> lines = Lines(log);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find(" brukhold " BRUKHOLD_VERSION ", video"), std::string::npos);
    EXPECT_NE(lines[1].find("cannot write the log in"), std::string::npos) << lines[1];
}

// A damaged save is told in words from the first frame, over the start-up screen, and once:
// the next start finds the save as the last one left it.
TEST(Window, ARecoveredSaveIsToldInTheFirstFramesOnce) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    TempDir dir;
    const fs::path data = dir.path() / "data", err = dir.path() / "stderr.txt";
    ASSERT_EQ(test::RunSim("wait 1\npause\nresume\nquit\n", {"--data", data.string()}).status, 0);
    std::string bytes;
    {
        std::ifstream in(data / "prefs.sqlite3", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bytes.resize(bytes.size() / 2);  // cut
    std::ofstream(data / "prefs.sqlite3", std::ios::binary | std::ios::trunc) << bytes;
    for (bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "the damaged start" : "the next start");
        const fs::path shot = dir.path() / "shot.png";
        pid_t pid = StartGame(
            {"--data", data.string(), "--screenshot", shot.string(), "--after", "0"}, err);
        ASSERT_GT(pid, 0);
        ASSERT_EQ(Wait(pid), 0) << ::testing::PrintToString(Lines(err));
        test::PngImage image = test::ReadPng(shot);
        ASSERT_EQ(image.error, "");
        // The card's left margin halfway down: its light colour, or the start-up screen's black.
        const uint8_t* middle = image.At(image.width * 66 / 720, image.height / 2);
        EXPECT_EQ(middle[0] > 200 && middle[1] > 200 && middle[2] > 200, damaged)
            << int(middle[0]) << " " << int(middle[1]) << " " << int(middle[2]);
    }
}

TEST(Window, TheLogFileAndTheDevelopersTerminalHoldTheirLevel) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    // The gyroscope's reading, a debug line, every frame; the first line is information.
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "--log-level debug" : "default level");
        TempDir dir;
        const fs::path log = dir.path() / "brukhold.log", err = dir.path() / "stderr.txt";
        std::vector<std::string> args{"--data",
                                      dir.path().string(),
                                      "--dev",
                                      "--screenshot",
                                      (dir.path() / "shot.png").string(),
                                      "--after",
                                      "0.5"};
        if (debug) args.insert(args.end(), {"--log-level", "debug"});
        int status = Wait(StartGame(args, err));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        for (const fs::path& file : {log, err}) {
            const std::vector<std::string> lines = Lines(file);
            ASSERT_FALSE(lines.empty()) << file;
            EXPECT_NE(lines[0].find("brukhold " BRUKHOLD_VERSION ", video "), std::string::npos)
                << lines[0];
            const bool traced = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
                return l.ends_with("False") || l.find("False (repeated") != std::string::npos;
            });
            EXPECT_EQ(traced, debug) << file;
        }
    }
}

TEST(Window, ANamedLogFileTurnsOverAsTheDefaultOneDoes) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    TempDir dir;
    const fs::path log = dir.path() / "named.log", err = dir.path() / "stderr.txt";
    std::string full;
    while (full.size() < kAboutOneMegabyte) full += "a line of an earlier run\n";
    std::ofstream(log, std::ios::binary) << full;
    pid_t pid = StartGame({"--data", (dir.path() / "data").string(), "--log", log.string(),
                           "--screenshot", (dir.path() / "shot.png").string(), "--after", "0"},
                          err);
    ASSERT_GT(pid, 0);
    int status = Wait(pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(Lines(fs::path(log.string() + ".1")).size(),
              size_t(std::count(full.begin(), full.end(), '\n')));
    std::vector<std::string> lines = Lines(log);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find(" brukhold " BRUKHOLD_VERSION ", video "), std::string::npos)
        << lines[0];
}

// Waits until the game has opened its store, which it does once its window is up.
bool WaitForStore(const fs::path& data) {
    // A game that dies while starting is not noticed here: the wait then runs its full 20 seconds
    // and gives false.
    return WaitFor([&] { return fs::exists(data / "prefs.sqlite3"); });
}

// The game in its window has launched: its services have started (the log says so last).
bool WaitForLaunch(const fs::path& data) {
    return WaitFor([&] {
        std::ifstream log(data / "brukhold.log");
        const std::string text{std::istreambuf_iterator<char>(log), {}};
        return text.find("Analytics: started") != std::string::npos;
    });
}

// Ends the window of `pid` from outside through the display, as the helper does.
void EndThroughDisplay(const char* how, pid_t pid) {
    auto r = test::RunProcess({BRUKHOLD_WINDOW_ENDER, how, std::to_string(pid)});
    // An ASSERT leaves just this function, and the caller goes on to wait for the game; the
    // failure is still recorded.
    ASSERT_EQ(r.status, 0) << r.err;
}

// One way to end a running game and what has to follow from it.
struct Ending {
    const char* name;
    // Called with the pid of a game that has already opened its store.
    std::function<void(pid_t)> end;
    // The exit code expected, not the raw status from waitpid.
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
        ASSERT_TRUE(WaitForLaunch(data));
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

TEST(Window, EverySignalThatWouldEndTheProcessIsAQuitThatSaves) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    const std::vector<int> signals = test::EndingSignals();
    TempDir dir;
    // Goes through the signals in groups, the last one perhaps smaller. With 20 signals and groups
    // of 8 it would take 0 to 7, 8 to 15 and 16 to 19.
    for (size_t first = 0; first < signals.size(); first += test::kGamesAtOnce) {
        const size_t last = std::min(signals.size(), first + test::kGamesAtOnce);
        std::vector<pid_t> games;
        for (size_t i = first; i < last; ++i) {
            // The signal's number names the folder, so games running side by side neither share a
            // store nor block each other.
            const fs::path data = dir.path() / std::to_string(signals[i]);
            games.push_back(StartGame({"--data", data.string()},
                                      dir.path() / (std::to_string(signals[i]) + ".err")));
            ASSERT_GT(games.back(), 0);
        }
        // Starts after the whole group has been launched, so the games come up together and the
        // waits overlap.
        for (size_t i = first; i < last; ++i) {
            ASSERT_TRUE(WaitForStore(dir.path() / std::to_string(signals[i])));
            // games holds this group alone, so its index counts from the group's first signal.
            kill(games[i - first], signals[i]);
        }
        for (size_t i = first; i < last; ++i) {
            SCOPED_TRACE(test::SignalName(signals[i]));
            const int status = Wait(games[i - first]);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            const fs::path data = dir.path() / std::to_string(signals[i]);
            auto saved = test::RunSim("saved\nkill\n", {"--data", data.string()});
            EXPECT_NE(saved.out.find("\"curMoney\""), std::string::npos) << saved.out << saved.err;
        }
    }
}

bool Installed(const char* program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    // Walks PATH from colon to colon. For "/bin::/usr/bin", 14 characters long, it tries 0 to 4,
    // skips the empty piece at 5, tries 6 to 14, and stops with at = 15.
    for (size_t at = 0; at <= folders.size();) {
        // For the last folder find gives npos, which min turns into the end of the string.
        size_t end = std::min(folders.find(':', at), folders.size());
        // An empty piece is passed over, though a shell would take it for the current folder.
        if (end > at && access((folders.substr(at, end - at) + "/" + program).c_str(), X_OK) == 0)
            return true;
        at = end + 1;
    }
    return false;
}

// A Wayland compositor of the test's own, shown as a window on the X display the tests
// run on, serving the socket kSocket in $XDG_RUNTIME_DIR.
class NestedCompositor {
public:
    // Serves twice: as the file the constructor waits for and as the game's WAYLAND_DISPLAY.
    static constexpr const char* kSocket = "brukhold-test";

    explicit NestedCompositor(const fs::path& log) {
        const fs::path socket = fs::path(std::getenv("XDG_RUNTIME_DIR")) / kSocket;
        std::vector<std::string> args{"weston",
                                      "--backend=x11-backend.so",
                                      std::string("--socket=") + kSocket,
                                      "--idle-time=0",
                                      "--width=600",
                                      "--height=1000"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawnp(&pid_, "weston", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pid_ > 0 && !fs::exists(socket) && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ready_ = pid_ > 0 && fs::exists(socket);
    }
    ~NestedCompositor() { Stop(); }
    NestedCompositor(const NestedCompositor&) = delete;
    NestedCompositor& operator=(const NestedCompositor&) = delete;

    bool ready() const { return ready_; }
    // Ends the compositor, and with it every connection to it.
    void Stop() {
        // Lets Stop be called again, as the destructor does after a test has called it. It also
        // keeps -1 away from kill, which would take it as every process it may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Once this returns the compositor is gone and its connections are closed, so the game's
        // reaction can be awaited at once.
        Wait(pid_);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

TEST(Window, ALostWaylandCompositorIsAQuitAndOneLine) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to show a compositor on";
    if (!Installed("weston")) GTEST_SKIP() << "no Wayland compositor (weston) installed";
    TempDir dir;
    const fs::path runtime = dir.path() / "runtime";
    fs::create_directory(runtime);
    // Mode 0700, which the XDG specification asks of a runtime folder.
    fs::permissions(runtime, fs::perms::owner_all);
    test::ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime.c_str());
    // Built after the runtime variable is set, and destroyed before that variable and the folder
    // go.
    NestedCompositor compositor(dir.path() / "weston.log");
    ASSERT_TRUE(compositor.ready()) << ::testing::PrintToString(Lines(dir.path() / "weston.log"));

    test::ScopedEnv wayland("WAYLAND_DISPLAY", NestedCompositor::kSocket);
    fs::path data = dir.path() / "data", err = dir.path() / "stderr.txt";
    // Without DISPLAY the game cannot turn to the X display the compositor itself is shown on, and
    // without SDL_VIDEODRIVER no driver is forced on it.
    pid_t pid = StartGame({"--data", data.string()}, err, {"DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitForStore(data));
    compositor.Stop();
    // A game that missed the loss would run on for ever, so this wait has a limit.
    int status = WaitOrKill(pid, std::chrono::seconds(20));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    // The game's own lines; the decoration library may add its own about its plug-ins.
    std::vector<std::string> ours;
    for (const std::string& line : Lines(err))
        if (line.starts_with("brukhold:")) ours.push_back(line);
    EXPECT_EQ(ours, std::vector<std::string>{"brukhold: lost the connection to the display; the "
                                             "game quit as on closing its window"});
    // With --data and no --log, the log lies in the data folder. The reason for the quit has to be
    // its last line.
    EXPECT_TRUE(Lines(data / "brukhold.log").back().ends_with("the Wayland compositor went away"));
    auto saved = test::RunSim("saved\n", {"--data", data.string()});
    EXPECT_NE(saved.out.find("\"curMoney\""), std::string::npos) << saved.out << saved.err;
}

TEST(Window, ASecondCopyOnOneFolderSaysSoAndLeaves) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    TempDir dir;
    fs::path data = dir.path() / "data", err = dir.path() / "stderr.txt";
    // The test itself plays the first copy: it holds the lock until it returns, so the game finds
    // the folder taken whenever it looks.
    DataFolderLock first;
    ASSERT_TRUE(first.Take(data));
    pid_t pid = StartGame({"--data", data.string()}, err);
    ASSERT_GT(pid, 0);
    int status = Wait(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_EQ(Lines(err), std::vector<std::string>{"brukhold: the game is already running on " +
                                                   data.string()});
    // The copy that was turned away left before making a store.
    EXPECT_FALSE(fs::exists(data / "prefs.sqlite3"));
}

TEST(Window, AReadOnlyFolderPlaysFromTheStoreAndTheTerminalSaysProgressIsNotKept) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    TempDir dir;
    fs::path data = dir.path() / "data", err = dir.path() / "stderr.txt";
    test::RunSim("key down 2\nframes 1\nquit\n", {"--data", data.string()});
    fs::permissions(dir.path(), fs::perms(0777));
    fs::permissions(data, fs::perms(0555));
    // A user of their own home, as a player is: the sound libraries keep their files there.
    const std::vector<std::string> as_player =
        test::GameAsOrdinaryUser(dir.path(), {"HOME=" + dir.path().string()});
    if (as_player.empty()) GTEST_SKIP() << "the temporary folder is closed to other users";
    pid_t pid = StartGame({"--data", data.string()}, err, {"XDG_RUNTIME_DIR"}, as_player);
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

TEST(Window, WithoutAFontForItsTextSaysSoAndLeaves) {
    TempDir dir;
    for (const fs::path& config : test::ConfigsWithoutAUsableFace(dir.path())) {
        test::ScopedEnv fonts("FONTCONFIG_FILE", config.c_str());
        fs::path err = dir.path() / "stderr.txt";
        pid_t pid = StartGame({"--data", (dir.path() / "data").string()}, err);
        ASSERT_GT(pid, 0);
        int status = Wait(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        std::vector<std::string> lines = Lines(err);
        ASSERT_EQ(lines.size(), 1u) << config << ::testing::PrintToString(lines);
        EXPECT_NE(lines[0].find("no font"), std::string::npos) << lines[0];
        EXPECT_FALSE(fs::exists(dir.path() / "data"));
    }
}

TEST(Window, WithoutDisplayPointsToTheHeadlessGame) {
    TempDir dir;
    fs::path err = dir.path() / "stderr.txt";
    // With all three gone, neither X nor Wayland is named and no other driver is asked for, so no
    // window can open even where the tests have a display.
    pid_t pid = StartGame({"--data", (dir.path() / "data").string()}, err,
                          {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_GT(pid, 0);
    int status = Wait(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    std::vector<std::string> lines = Lines(err);
    ASSERT_EQ(lines.size(), 1u);
    // The one line has to name the command that plays without a window.
    EXPECT_NE(lines[0].find("brukhold sim"), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(dir.path() / "data")) << "nothing is written without a window";
}

}  // namespace
}  // namespace bh
