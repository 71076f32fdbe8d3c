// The developer panel and the gyroscope line through brukhold sim.
#include <gtest/gtest.h>

#include "support/sim_process.h"

namespace bh::test {
namespace {

TEST(DeveloperAids, ThreeFingersForFifteenSecondsShowThePanelInTheState) {
    auto lines = SimAnswers(
        4,
        "state\ntouches 3\nwait 14\nstate\ntouches 0\nwait 5\ntouches 3\nwait 1\nframes 1\nstate\n"
        "touches 0\nclick CheatPanelActions.ClosePanel\nstate\n");
    EXPECT_EQ(lines[0]["cheatPanel"], false);
    EXPECT_EQ(lines[1]["cheatPanel"], false);
    EXPECT_EQ(lines[2]["cheatPanel"], true);
    EXPECT_EQ(lines[3]["cheatPanel"], false);
}

TEST(DeveloperAids, TheGyroscopeLineShowsWhatTheDeviceReportsEvenNonsense) {
    auto lines =
        SimAnswers(3,
                   "gyro 0 0 0 1\nframes 1\nlabel debug_text\ngyro nan inf -inf 1e30\nframes 1\n"
                   "label debug_text\ngyro none\nframes 1\nlabel debug_text\n",
                   {"--fps", "50"});
    EXPECT_EQ(
        lines[0]["text"],
        "\n Gyroscope: (0.0, 0.0, 0.0, 1.0) \n curRotatation: (0.0, 0.0, 1.0, 0.0)\n fps: 50");
    EXPECT_NE(lines[1]["text"].get<std::string>().find("Gyroscope: (NaN, Infinity, -Infinity"),
              std::string::npos)
        << lines[1]["text"];
    // Without a gyroscope the line shows the display's own frame rate again.
    EXPECT_EQ(lines[2]["text"], "fps: 50");
}

TEST(DeveloperAids, TheFrameRateReadsTheFramesWholeTime) {
    // At 1 fps a frame lasts a whole second. A rate taken from a step capped at, say, a quarter of
    // a second would read 4, which the 50 fps case alone would not reveal.
    for (auto [fps, text] : {std::pair{"1", "fps: 1"}, std::pair{"50", "fps: 50"}}) {
        auto r = RunSim("frames 2\nlabel debug_text\n", {"--fps", fps});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(JsonLines(r.out).at(0)["text"], text);
    }
}

}  // namespace
}  // namespace bh::test
