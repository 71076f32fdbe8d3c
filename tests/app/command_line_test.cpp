// What `brukhold` answers before it opens a window: its version, its help and a bad option.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/run_process.h"

namespace bh {
namespace {

TEST(CommandLine, VersionIsOneLineOnStandardOutput) {
    test::ProcessResult r = test::RunProcess({BRUKHOLD_BINARY, "--version"});
    EXPECT_EQ(r.status, 0);
    // The adjacent literals join at compile time, so BRUKHOLD_VERSION must expand to a string
    // literal. The comparison covers the whole output, so even an extra blank line fails.
    EXPECT_EQ(r.out, "brukhold " BRUKHOLD_VERSION "\n");
    EXPECT_EQ(r.err, "");
}

TEST(CommandLine, HelpListsTheWindowsOptionsAndEachCommandOnALine) {
    test::ProcessResult r = test::RunProcess({BRUKHOLD_BINARY, "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    for (const char* option :
         {"--screenshot", "--after", "--data", "--seed", "--dev", "--fingers", "--size", "--bench",
          "--frames", "--log", "--log-level", "--version", "--help"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option << " in\n" << r.out;
    EXPECT_NE(r.out.find("\n  sim     runs the game headless"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  save    export FILE | import FILE"), std::string::npos) << r.out;
}

TEST(CommandLine, ABadOptionIsOneLineNamingItAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases{
        {"--no-such-option"},
        {"--bench", "nowhere"},
        {"--size", "0x960"},
        {"--size", "wide"},
        {"--bench", "fight", "--frames", "0"},
        {"--log-level", "loud"},
    };
    for (const auto& args : cases) {
        std::vector<std::string> argv{BRUKHOLD_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        test::ProcessResult r = test::RunProcess(argv);
        SCOPED_TRACE(args.back());
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(args.size() > 2 ? args[2] : args[0]), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace bh
