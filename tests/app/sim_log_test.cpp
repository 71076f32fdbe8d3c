// The debug log of brukhold sim, on the terminal and in its file: the lines of its level and
// above, a run of one line written once with its count, each line in the file with its
// time, the file bounded; the `log` command hands out every line as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;

// Where the log turns over, as the README promises it.
constexpr size_t kAboutOneMegabyte = 1 << 20;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The log's text as the lines the game wrote: the time taken off each (which `stamped`
// says must be there) and a count line put back as the copies it stands for.
std::vector<std::string> Unfolded(const std::string& text, bool stamped) {
    const std::regex time(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [+-]\d{4} (.*))");
    const std::regex run(R"((.*) \(repeated (\d+) times\))");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (stamped) {
            EXPECT_TRUE(std::regex_match(line, match, time)) << line;
            line = match[1];
        }
        if (!std::regex_match(line, match, run)) {
            lines.push_back(line);
            continue;
        }
        EXPECT_FALSE(lines.empty() || lines.back() != match[1]) << "a count with no run: " << line;
        lines.insert(lines.end(), std::stoul(match[2]) - 1, match[1]);
    }
    return lines;
}

TEST(SimLog, EveryLineIsKeptARunWrittenOnceWithItsCount) {
    TempDir dir;
    const fs::path file = dir.path() / "debug.log";
    // A minute of frames, each with the gyroscope's line; the kill still hands the log over.
    const std::string script = "wait 60\nlog\nkill\n";
    for (bool toFile : {false, true}) {
        SCOPED_TRACE(toFile ? "--log" : "terminal");
        auto r = toFile ? RunSim(script, {"--log", file.string(), "--log-level", "debug"})
                        : RunSim(script, {"--log-level", "debug"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto shown = JsonLines(r.out).at(0)["log"].get<std::vector<std::string>>();
        EXPECT_GE(std::count(shown.begin(), shown.end(), "False"), 3600);
        const std::string written = toFile ? Read(file) : r.err;
        EXPECT_EQ(Unfolded(written, toFile), shown);
        EXPECT_LT(std::count(written.begin(), written.end(), '\n'), long(shown.size() / 4));
        EXPECT_EQ(written.find("\nFalse\nFalse\nFalse\n"), std::string::npos);
    }
}

TEST(SimLog, TenIdleMinutesWriteTheGamesLinesAndNoTraces) {
    TempDir dir;
    const fs::path file = dir.path() / "debug.log";
    auto r = RunSim("wait 600\nlog\nquit\n", {"--log", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto shown = JsonLines(r.out).at(0)["log"].get<std::vector<std::string>>();
    EXPECT_GE(std::count(shown.begin(), shown.end(), "False"), 36000);  // the traces as written
    EXPECT_GE(std::count(shown.begin(), shown.end(), "pool copies: 6"), 500);
    const std::vector<std::string> kept = Unfolded(Read(file), true);
    EXPECT_EQ(kept,
              (std::vector<std::string>{"Social network: connected",
                                        "Social network: app activation 1", "Analytics: started"}));
}

TEST(SimLog, TheNamedFileTurnsOverAsTheDefaultOneDoes) {
    TempDir dir;
    const fs::path file = dir.path() / "debug.log";
    std::string full;
    while (full.size() < kAboutOneMegabyte) full += "a line of an earlier run\n";
    std::ofstream(file, std::ios::binary) << full;
    auto r = RunSim("wait 1\nlog\nquit\n", {"--log", file.string(), "--log-level", "debug"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The full file became the one older file; this run's lines, each with its time, start
    // the new one.
    EXPECT_EQ(Read(fs::path(file.string() + ".1")), full);
    const auto shown = JsonLines(r.out).at(0)["log"].get<std::vector<std::string>>();
    const std::vector<std::string> kept = Unfolded(Read(file), true);
    ASSERT_GT(kept.size(), shown.size());  // with the quit's lines after the `log`
    EXPECT_EQ(std::vector<std::string>(kept.begin(), kept.begin() + long(shown.size())), shown);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);

    // Well short of that, the file goes on where it was.
    const std::string short_of_it = full.substr(0, full.size() * 3 / 4);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << short_of_it;
    fs::remove(fs::path(file.string() + ".1"));
    ASSERT_EQ(RunSim("wait 1\nquit\n", {"--log", file.string()}).status, 0);
    EXPECT_EQ(Read(file).substr(0, short_of_it.size()), short_of_it);
    EXPECT_FALSE(fs::exists(fs::path(file.string() + ".1")));
}

}  // namespace
}  // namespace bh::test
