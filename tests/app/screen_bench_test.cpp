// `brukhold --bench SCREEN`: every screen is reached by presses that find what they press,
// and once its frames are measured it prints them as one JSON line naming the screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/screen_bench.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

// Splits the comma-separated list from ScreenBench::Names(). Skipping whitespace before each read
// turns "a, b" into "a" and "b"; a space before a comma would stay in the name.
std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    std::istringstream list(ScreenBench::Names());
    for (std::string name; std::getline(list >> std::ws, name, ',');) names.push_back(name);
    return names;
}

class ScreenBenchTest : public GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScreenBenchTest, IsReachedAndPrintsItsMeasuredFrames) {
    std::optional<ScreenBench> bench = ScreenBench::Named(GetParam(), 3);
    ASSERT_TRUE(bench);
    double played = 0;
    bool done = false;
    ::testing::internal::CaptureStdout();
    // At most 600 frames of 1/60 s, so a bench that never finishes fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 10 * 60 && !done; ++frame) {
        ASSERT_TRUE(bench->BeforeFrame(engine, played)) << ::testing::internal::GetCapturedStdout();
        engine.RunFrame(1.0 / 60);
        // Advanced between the two bench calls: in the first frame BeforeFrame gets 0 and
        // FrameShown gets 1/60.
        played += 1.0 / 60;
        done = bench->FrameShown(played, "test drivers");
    }
    // Ends the capture before the assertion below can return from the test.
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(done) << "the frames were not measured in 10 s of play";
    // Throws on anything but a single JSON value, so stray output fails the test too.
    const nlohmann::json line = nlohmann::json::parse(out);
    EXPECT_EQ(line["screen"], GetParam());
    EXPECT_EQ(line["drivers"], "test drivers");
    EXPECT_EQ(line["frames"], 3);
    for (const char* figure : {"fps", "worstFrameMs", "cpuMsPerFrame", "peakMemoryMb"})
        EXPECT_GE(line[figure].get<double>(), 0) << figure;
}

// The screen name doubles as the test name's suffix, so names must be unique and use only
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenBenchTest, ::testing::ValuesIn(ScreenNames()),
                         [](const auto& info) { return info.param; });

TEST(ScreenBench, AScreenOfNoSuchNameIsNone) {
    EXPECT_FALSE(ScreenBench::Named("nowhere", 3));
}

}  // namespace
}  // namespace bh::test
