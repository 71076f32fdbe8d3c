// A running brukhold sim ended from outside: every signal that would end the process is a
// quit, whose save the next run finds, and a file-size limit fails a save without ending it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ending_signals.h"
#include "support/running_sim.h"
#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;

// Ten diamonds that only a quit saves.
const std::string kTenDiamonds = "key down 2\nframes 1\nkey up 2\nstate\n";

TEST(SimEndings, EverySignalThatWouldEndTheProcessIsAQuitThatSaves) {
    const std::vector<int> signals = EndingSignals();
    ASSERT_GE(signals.size(), 14u + 30u);  // the named ones and the real-time ones
    TempDir dir;
    for (size_t first = 0; first < signals.size(); first += kGamesAtOnce) {
        const size_t last = std::min(signals.size(), first + kGamesAtOnce);
        std::vector<std::unique_ptr<RunningSim>> games;
        for (size_t i = first; i < last; ++i) {
            const fs::path data = dir.path() / std::to_string(signals[i]);
            games.push_back(
                std::make_unique<RunningSim>(std::vector<std::string>{"--data", data.string()},
                                             dir.path() / (std::to_string(signals[i]) + ".err")));
        }
        for (auto& game : games) ASSERT_TRUE(game->StartedWith(kTenDiamonds));
        for (size_t i = first; i < last; ++i) kill(games[i - first]->pid(), signals[i]);
        for (size_t i = first; i < last; ++i) {
            SCOPED_TRACE(SignalName(signals[i]));
            const int status = games[i - first]->Wait();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            const fs::path data = dir.path() / std::to_string(signals[i]);
            auto saved = JsonLines(RunSim("saved\n", {"--data", data.string()}).out);
            ASSERT_EQ(saved.size(), 1u);
            EXPECT_EQ(saved[0]["saved"]["CurCountDiamond"], 10);
        }
    }
}

TEST(SimEndings, ASignalDuringALongWaitEndsItAtOnce) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    RunningSim game({"--data", data.string()});
    // A day of frames would take minutes; the signal stops them at the next frame.
    ASSERT_TRUE(game.StartedWith(kTenDiamonds + "wait 86400\n"));
    kill(game.pid(), SIGTERM);
    const int status = game.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // Saved with whatever the frames that ran earned besides.
    auto saved = JsonLines(RunSim("saved\n", {"--data", data.string()}).out);
    EXPECT_GE(saved.at(0)["saved"]["CurCountDiamond"], 10);
}

TEST(SimEndings, AWritePastTheFileSizeLimitFailsTheSaveAndTheGameGoesOn) {
    TempDir dir;
    const std::string data = (dir.path() / "data").string();
    ASSERT_EQ(RunSim(kTenDiamonds + "quit\n", {"--data", data}).status, 0);
    // Each purchase saves: the store's log of changes soon outgrows the limit, which leaves
    // the room the store needs to open.
    std::string script = "key down 1\nframes 300\nkey up 1\n";
    for (int i = 0; i < 40; ++i) script += "call UpgradeContainer[0].Upgrade\n";
    auto limited = RunProcess({"/usr/bin/prlimit", "--fsize=36000", BRUKHOLD_BINARY, "sim",
                               "--data", data, "--clock", "2026-03-01 12:00:00"},
                              script + "state\n");
    EXPECT_EQ(limited.status, 0) << limited.err;
    EXPECT_EQ(JsonLines(limited.out).size(), 1u);  // played to the end
    EXPECT_NE(limited.err.find("Preferences: saving to"), std::string::npos) << limited.err;
    EXPECT_NE(limited.err.find("failed"), std::string::npos) << limited.err;
    // What was saved before the limit was reached is whole.
    auto saved = JsonLines(RunSim("saved\n", {"--data", data}).out);
    EXPECT_EQ(saved.at(0)["saved"]["CurCountDiamond"], 10);
}

}  // namespace
}  // namespace bh::test
