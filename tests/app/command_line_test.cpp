// What `brukhold` answers before it opens a window: its version, its help and a bad option.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/run_process.h"

namespace bh {
namespace {

TEST(CommandLine, VersionIsOneLineOnStandardOutput) {
    test::ProcessResult r = test::RunProcess({BRUKHOLD_BINARY, "--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "brukhold " BRUKHOLD_VERSION "\n");
    EXPECT_EQ(r.err, "");
}

TEST(CommandLine, HelpListsTheWindowsOptionsAndEachCommandOnALine) {
    test::ProcessResult r = test::RunProcess({BRUKHOLD_BINARY, "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    for (const char* option : {"--screenshot", "--after", "--data", "--seed", "--dev",
                               "--fingers", "--log", "--version", "--help"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option << " in\n" << r.out;
    EXPECT_NE(r.out.find("\n  sim     runs the game headless"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  save    export FILE | import FILE"), std::string::npos) << r.out;
}

TEST(CommandLine, ABadOptionIsOneLineAndStatusTwo) {
    test::ProcessResult r = test::RunProcess({BRUKHOLD_BINARY, "--no-such-option"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("--no-such-option"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace bh
