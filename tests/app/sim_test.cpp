// brukhold sim as a script author sees it: the real binary, scripts in, JSON lines out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(Sim, WaitRunsFramesOfRealTime) {
    auto lines = SimAnswers(1, "wait 1\nstate\n");
    EXPECT_EQ(lines[0]["time"]["real"], 1.0);
    EXPECT_EQ(lines[0]["time"]["scale"], 1.0);

    auto fast = JsonLines(RunSim("frames 30\nstate\nwait 0.25\nstate\n", {"--fps", "120"}).out);
    EXPECT_EQ(fast[0]["time"]["real"], 0.25);
    EXPECT_EQ(fast[1]["time"]["real"], 0.5);

    // 1.1 × 50 is a hair above 55 in doubles: still 55 frames.
    auto odd = JsonLines(RunSim("wait 1.1\nstate\n", {"--fps", "50"}).out);
    EXPECT_NEAR(odd[0]["time"]["real"].get<double>(), 1.1, 1e-9);
}

TEST(Sim, BadLinesEndTheRunNamingTheLine) {
    struct Case {
        std::string script;
        std::string error;
    };
    const Case cases[] = {
        {"state\n\n# a comment\njump 3\nstate\n", "line 4: unknown command 'jump'"},
        {"frames x\n", "line 1: frames must be a number, got 'x'"},
        {"frames -1\n", "line 1: frames must be zero or more, got '-1'"},
        {"wait\n", "line 1: usage: wait S"},
        {"key down Home\n",
         "line 1: key must be a top-row digit 0 to 9, a letter A to Z or one of Space, Enter, "
         "Escape, Tab, Left, Right, Up, Down, F11, Shift; got 'Home'"},
        {"pad press Z\n",
         "line 1: pad button must be one of A, B, X, Y, Left, Right, Up, Down, LeftShoulder, "
         "RightShoulder, Start, Back; got 'Z'"},
        {"pad down A\n", "line 1: usage: pad press BUTTON"},
        {"clock 5\n", "line 1: usage: clock +S"},
        {"click Nowhere\n", "line 1: no visible object matches 'Nowhere'"},
        {"click debug_text\n", "line 1: no visible object matches 'debug_text'"},
        {"label Nothing\n", "line 1: no text label matches 'Nothing'"},
        {"focus maybe\n", "line 1: usage: focus on | focus off"},
        {"notifications all\n", "line 1: usage: notifications"},
        {"touches -1\n", "line 1: touches must be zero or more, got '-1'"},
        {"gyro 1 2\n", "line 1: usage: gyro none | gyro X Y Z W"},
        {"gyro 0 0 x 1\n", "line 1: gyro Z must be a number, got 'x'"},
        {"back 2\n", "line 1: usage: back"},
        {"pause\nwait 1\nframes 1\n",
         "line 3: frames: the game is paused, and no frame runs until resume"},
        {"pause\ntap\n", "line 2: tap: the game is paused, and no frame runs until resume"},
        {"pause\nclick TapArea\n",
         "line 2: click: the game is paused, and no frame runs until resume"},
        {"pause\ndrag TapArea 0 9\n",
         "line 2: drag: the game is paused, and no frame runs until resume"},
        {"pause\nkey down 1\n", "line 2: key: the game is paused, and no frame runs until resume"},
        {"pause\nback\n", "line 2: back: the game is paused, and no frame runs until resume"},
    };
    // The game's debug log goes elsewhere, so that standard error holds the one line.
    TempDir dir;
    const std::vector<std::string> args{"--log", (dir.path() / "debug.log").string()};
    for (const Case& c : cases) {
        auto r = RunSim(c.script, args);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_EQ(r.err, c.error + "\n") << c.script;
    }
    EXPECT_EQ(JsonLines(RunSim(cases[0].script).out).size(), 1u);  // what ran before still printed
}

TEST(Sim, WhilePausedTheClockPassesWithoutAFrameAndResumePaysTheAbsenceOnce) {
    auto lines = JsonLines(RunSim("state\npause\nwait 600\nresume\nstate\nfocus off\nfocus on\n"
                                  "call OfflineEarn.Collect\nstate\n")
                               .out);
    ASSERT_EQ(lines.size(), 3u);
    const nlohmann::json &before = lines[0], &back = lines[1], &collected = lines[2];
    // Nothing ran in the ten minutes: no kill, no coin, no time of the game's own.
    EXPECT_EQ(back["time"], before["time"]);
    EXPECT_EQ(back["enemy"]["level"], before["enemy"]["level"]);
    EXPECT_EQ(back["coins"], before["coins"]);
    // They are an absence, counted on the way back and paid once: ten minutes at one damage.
    EXPECT_EQ(back["offline"]["unpaid"], 20.0);
    EXPECT_EQ(collected["coins"], before["coins"].get<double>() + 20);
    EXPECT_EQ(collected["offline"]["unpaid"], 0.0);
}

TEST(Sim, BadOptionsAreOneLineErrors) {
    for (auto args : std::vector<std::vector<std::string>>{{"--fps", "0"},
                                                           {"--clock", "yesterday"},
                                                           {"--log-level", "loud"},
                                                           {"--bogus"},
                                                           {"/no/such/script"}}) {
        auto r = RunProcess([&] {
            std::vector<std::string> argv{BRUKHOLD_BINARY, "sim"};
            argv.insert(argv.end(), args.begin(), args.end());
            return argv;
        }());
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(Sim, LabelsTreeAndClicksReachTheScene) {
    auto lines = JsonLines(RunSim("label curCountDiamond_label\nkey down 2\nframes 1\nkey up 2\n"
                                  "label curCountDiamond_label\nlabel debug_text\n"
                                  "click CallWindowButton_Shop\nwait 1\ntree\n")
                               .out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["text"], "0");
    EXPECT_EQ(lines[1]["text"], "10");
    EXPECT_EQ(lines[2]["visible"], false);  // the developer line is off
    int seen = 0;
    for (const auto& node : lines[3]["tree"]) {
        if (node["path"] == "Canvas/Hud/Menu/CallWindowButton_Shop") {
            ++seen;
            EXPECT_EQ(node["kind"], "button");
        }
        if (node["path"] == "Canvas/Shop/Close") {
            ++seen;
            EXPECT_EQ(node["visible"], true);  // the click opened the shop
        }
    }
    EXPECT_EQ(seen, 2);

    // A shop entry's texts by the entry and their field names, wherever they sit inside it.
    auto entry = JsonLines(
        RunSim("label UpgradeContainer_0/buy_label\nlabel UpgradeContainer_1/LockLabel\n").out);
    ASSERT_EQ(entry.size(), 2u);
    EXPECT_EQ(entry[0]["text"], "Upgrade \n $ 266");  // 265.55 in short form
    EXPECT_EQ(entry[1]["text"], "NEED FOOR OPEN: \n  LVL.4 Front Kick");
}

TEST(Sim, BackClosesTheTopmostPopupInTheFrameItRuns) {
    auto lines = JsonLines(RunSim("wait 3\nclick CallWindowButton_Shop\n"
                                  "call WindowsController.OpenWindow Settings\n"
                                  "wait 0.5\nback\nwait 0.5\nstate\nback\nwait 0.5\nstate\n")
                               .out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["windows"]["Settings"], 0.0);
    EXPECT_EQ(lines[0]["windows"]["Shop"], 1.0);
    EXPECT_EQ(lines[1]["windows"]["Shop"], 0.0);
}

TEST(Sim, SameSeedSameRun) {
    std::string script = "wait 3\nstate\ntree\n";
    EXPECT_EQ(RunSim(script, {"--seed", "9"}).out, RunSim(script, {"--seed", "9"}).out);
}

TEST(Sim, SavedStateOutlivesAQuitButNotAKill) {
    TempDir dir;
    std::vector<std::string> data{"--data", dir.path().string()};
    const std::string tenDiamonds = "key down 2\nframes 1\nkey up 2\n";
    auto first = JsonLines(RunSim(tenDiamonds + "prefs\nsaved\nquit\n", data).out);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]["prefs"]["CurCountDiamond"], nullptr);  // written on quit, not on gain
    EXPECT_EQ(first[1]["saved"], json::object());

    auto second = JsonLines(
        RunSim("label curCountDiamond_label\nsaved\n" + tenDiamonds + "kill\n", data).out);
    EXPECT_EQ(second[0]["text"], "10");
    EXPECT_EQ(second[1]["saved"]["CurCountDiamond"], 10);

    auto third = JsonLines(RunSim("label curCountDiamond_label\npause\nsaved\n", data).out);
    EXPECT_EQ(third[0]["text"], "10");  // the killed run's gain is lost
    EXPECT_EQ(third[1]["saved"]["CurCountDiamond"], 10);

    // Without a data folder nothing outlives the run.
    RunSim(tenDiamonds + "quit\n");
    EXPECT_EQ(JsonLines(RunSim("label curCountDiamond_label\n").out)[0]["text"], "0");
}

// However a run ends but by a kill, the process leaves at once with all it wrote closed: the
// answers printed, the whole save in the store (its WAL folded in and gone), the log file
// with the (debug) line the save itself writes.
TEST(Sim, ARunThatEndsLeavesItsSaveAndLogWholeAndTheStoreClosed) {
    for (const std::string ending : {"", "quit\n"}) {
        SCOPED_TRACE("ending: '" + ending + "'");
        TempDir dir;
        const fs::path data = dir.path() / "data", log = dir.path() / "debug.log";
        auto lines =
            SimAnswers(1, "key down 2\nframes 1\nkey up 2\nstate\n" + ending,
                       {"--data", data.string(), "--log", log.string(), "--log-level", "debug"});
        EXPECT_EQ(lines[0]["diamonds"], 10);
        for (const char* open_store : {"prefs.sqlite3-wal", "prefs.sqlite3-shm"})
            EXPECT_FALSE(fs::exists(data / open_store)) << open_store;
        std::ifstream in(log);
        std::string last;
        for (std::string line; std::getline(in, line);) last = line;
        EXPECT_TRUE(last.ends_with(" IdHatEquiped -1")) << last;
        auto next = JsonLines(RunSim("saved\n", {"--data", data.string()}).out);
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(next[0]["saved"]["CurCountDiamond"], 10);
    }
}

TEST(Sim, StatsCountWhatTheEngineAndTheGameHold) {
    auto lines = SimAnswers(5,
                            "stats\nwait 3\nstats\nlog\nstats\n"
                            "call WindowsController.OpenWindow Shop\nstats\n");
    const json& launched = lines[0]["stats"];
    std::vector<std::string> names;
    for (const auto& [name, count] : launched.items()) {
        names.push_back(name);
        EXPECT_TRUE(count.is_number_unsigned()) << name;
    }
    // In the order read back, which sorts them.
    EXPECT_EQ(names,
              (std::vector<std::string>{"components", "delayedCalls", "logLines", "nodes",
                                        "pooledCopies", "routines", "subscribers", "tweens"}));
    EXPECT_GT(launched["subscribers"], 0);
    // The pools fill two seconds after the start, each copy a node of the tree.
    const json& filled = lines[1]["stats"];
    EXPECT_EQ(launched["pooledCopies"], 0);
    EXPECT_GT(filled["pooledCopies"], 0);
    EXPECT_GE(filled["nodes"].get<int>() - launched["nodes"].get<int>(), filled["pooledCopies"]);
    // The log holds what was written since the last `log`.
    EXPECT_GT(filled["logLines"], 0);
    EXPECT_EQ(lines[3]["stats"]["logLines"], 0);
    // A popup opens with tweens of its own.
    EXPECT_GT(lines[4]["stats"]["tweens"].get<int>(), lines[3]["stats"]["tweens"].get<int>());
}

TEST(Sim, TheTreeSaysWhatAScrollViewClips) {
    auto r = RunSim("call WindowsController.OpenWindow Shop\nwait 1\ntree\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = JsonLines(r.out);
    std::map<std::string, bool> clipped;
    for (const json& node : lines.at(0)["tree"])
        if (node["visible"].get<bool>())
            clipped[node["path"].get<std::string>()] = node["clipped"].get<bool>();
    const std::string entry = "Canvas/Shop/ShopList/UpgradePanel/UpgradeContainer_";
    EXPECT_FALSE(clipped.at(entry + "0/buy_button"));
    ASSERT_TRUE(clipped.at(entry + "8/buy_button"));
    // Clipped is what a click finds out of reach.
    auto click =
        RunSim("call WindowsController.OpenWindow Shop\nwait 1\nclick " + entry + "8/buy_button\n");
    EXPECT_EQ(click.status, 2);
    EXPECT_NE(click.err.find("outside the visible part"), std::string::npos) << click.err;
}

TEST(Sim, ADragMovesItsFingerOverTenFramesBetweenThePressAndTheRelease) {
    auto lines = SimAnswers(
        2, "call WindowsController.OpenWindow Shop\nwait 1\nstate\ndrag ShopList 0 -300\nstate\n",
        {"--fps", "60"});
    const double took =
        lines[1]["time"]["real"].get<double>() - lines[0]["time"]["real"].get<double>();
    EXPECT_NEAR(took, (1 + 10 + 1) / 60.0, 1e-9);  // the press, ten moves, the release
}

TEST(Sim, LogLinesAreHandedOutOnce) {
    TempDir dir;
    fs::path log_file = dir.path() / "debug.log";
    auto r = RunSim("log\nquit\n", {"--log", log_file.string()});
    auto lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]["log"].is_array());
    EXPECT_TRUE(fs::exists(log_file));
    EXPECT_EQ(r.err, "");  // the log went to its file
}

}  // namespace
}  // namespace bh::test
