// What brukhold sim reads: lines of a bounded length, and a script that cannot be read is
// an error, never an end of input, which would quit and save.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/running_sim.h"
#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;

// Counted without the line end: a line of 65536 bytes passes, one of 65537 does not.
constexpr size_t kLongestLine = 64 * 1024;

// A line of exactly `length` bytes, the '#' included. `length` must be at least 1, as 0 would wrap
// round in the subtraction. A comment gives no answer, so the answers counted below come from the
// `state` lines alone.
std::string Comment(size_t length) {
    return "#" + std::string(length - 1, 'x');
}

TEST(SimScript, ALineOver64KiBEndsTheRunNamingIt) {
    struct Case {
        std::string script;
        int status;
        std::string err;
        size_t answers;
    };
    const Case cases[] = {
        {"state\n" + Comment(kLongestLine) + "\nstate\n", 0, "", 2},
        {"state\n" + Comment(kLongestLine + 1) + "\nstate\n", 2, "line 2: too long\n", 1},
        {"state\n" + Comment(kLongestLine + 1), 2, "line 2: too long\n", 1},  // no line end
        {Comment(10 * kLongestLine) + "\n", 2, "line 1: too long\n", 0},
    };
    TempDir dir;
    // With the debug log in a file, standard error holds nothing but the error and can be compared
    // whole.
    const std::vector<std::string> args{"--log", (dir.path() / "debug.log").string()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.size());
        auto r = RunSim(c.script, args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(JsonLines(r.out).size(), c.answers);
    }
}

TEST(SimScript, AnEndlessLineIsRefusedWithoutReadingItAll) {
    TempDir dir;
    const fs::path err = dir.path() / "err.txt";
    RunningSim game(
        {"--data", (dir.path() / "data").string(), "--log", (dir.path() / "debug.log").string()},
        err);
    ASSERT_TRUE(game.StartedWith("state\n"));
    // Far more than the run may read: it must stop reading long before.
    const std::string piece(kLongestLine, 'x');
    // The pieces hold no line end, so the second one already takes the line over the limit. A
    // failed Send ends the loop early; 256 MiB only bounds it should the run go on reading. The 4
    // MiB checked below is 64 pieces, which leaves room for bytes sent but not read.
    size_t sent = 0;
    while (sent < (size_t(256) << 20) && game.Send(piece)) sent += piece.size();
    game.CloseInput();
    // Wait gives the raw wait status, so the exit code has to be taken out with the macros.
    const int status = game.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "status " << status;
    EXPECT_LT(sent, size_t(4) << 20);
    std::ifstream in(err);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "line 2: too long");
    // An error is no quit: nothing was saved.
    auto saved = JsonLines(RunSim("saved\nkill\n", {"--data", (dir.path() / "data").string()}).out);
    // The run that looks ends in `kill`, so it adds no save of its own to the folder.
    EXPECT_EQ(saved.at(0)["saved"], nlohmann::json::object());
}

TEST(SimScript, AScriptThatCannotBeReadIsAnErrorAndSavesNothing) {
    TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const std::string folder = dir.path().string();
    struct Case {
        std::vector<std::string> argv;
        std::string err;
    };
    const Case cases[] = {
        {{BRUKHOLD_BINARY, "sim", "--data", data, folder},
         "brukhold sim: cannot read script '" + folder + "': it is a folder\n"},
        {{BRUKHOLD_BINARY, "sim", "--data", data, folder + "/missing"},
         "brukhold sim: cannot read script '" + folder + "/missing': No such file or directory\n"},
        // Standard input that fails at the first read.
        {{"/bin/sh", "-c", "exec \"$0\" sim --data \"$1\" --log \"$2\" < \"$3\"", BRUKHOLD_BINARY,
          data, folder + "/debug.log", folder},
         "line 1: cannot read the script: Is a directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv.back());
        auto r = RunProcess(c.argv);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        auto saved = JsonLines(RunSim("saved\nkill\n", {"--data", data}).out);
        EXPECT_EQ(saved.at(0)["saved"], nlohmann::json::object());
    }
}

}  // namespace
}  // namespace bh::test
