// Rewarded videos and interstitials through brukhold sim's local ad network: what a showing
// pays, and what it does not.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/sim_process.h"

namespace bh::test {
namespace {

std::vector<nlohmann::json> SimLines(const std::string& script) {
    auto r = RunSim(script);
    EXPECT_EQ(r.status, 0) << r.err;
    return JsonLines(r.out);
}

TEST(Ads, OnlyARewardedVideoWatchedToTheEndPaysItsPurpose) {
    struct Case {
        const char* setup;
        double remaining;  // of double speed, after asking for its video
    };
    const Case cases[] = {{"ads ready off\n", 0},
                          {"ads result skipped\n", 0},
                          {"ads result failed\n", 0},
                          {"ads result finished\n", 60}};
    for (const Case& c : cases) {
        auto lines = SimLines(std::string(c.setup) +
                              "call X2SpeedController.GetSpeedWithAds\nframes 1\nstate\n");
        ASSERT_EQ(lines.size(), 1u) << c.setup;
        EXPECT_NEAR(lines[0]["x2"]["remaining"].get<double>(), c.remaining, 0.1) << c.setup;
    }
}

TEST(Ads, EachPurposeIsPaidByItsOwnOperation) {
    auto lines = SimLines(
        "click CallWindowButton_TimeTravel\nwait 1\n"
        "call TimeTravelController.GetRewardAds\nframes 1\nwait 1\nstate\n"
        "call AdsController.ShowVideo Prestige\nframes 3\nstate\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["coins"], 5 + 8 * 266.0);  // and the popup closed
    EXPECT_EQ(lines[0]["windows"]["TimeTravel"], 0.0);
    EXPECT_EQ(lines[1]["coins"], lines[0]["coins"]);
}

TEST(Ads, AnInterstitialWatchedToTheEndPaysNothing) {
    // A video for double speed first, then eight paid upgrades of one kick: the eighth asks
    // for an interstitial, which is watched to the end.
    std::string script =
        "key press 1\nframes 1\ncall X2SpeedController.GetSpeedWithAds\nframes 1\n";
    for (int i = 0; i < 8; ++i) script += "call UpgradeContainer[0].Upgrade\n";
    script += "frames 1\nstate\nlog\n";
    auto lines = SimLines(script);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LT(lines[0]["x2"]["remaining"].get<double>(), 60);  // not one more minute
    const auto log = lines[1]["log"].get<std::vector<std::string>>();
    EXPECT_EQ(std::count(log.begin(), log.end(), "all ok "), 2);  // both watched to the end
    EXPECT_EQ(std::count(log.begin(), log.end(), "showResult "), 2);
}

TEST(Ads, AVideosDoubleSpeedHoldsFromTheFrameAfterIt) {
    auto lines = JsonLines(
        RunSim("frames 5\nstate\ncall X2SpeedController.GetSpeedWithAds\nframes 1\nstate\n").out);
    ASSERT_EQ(lines.size(), 2u);
    const double game =
        lines[1]["time"]["game"].get<double>() - lines[0]["time"]["game"].get<double>();
    EXPECT_NEAR(game, 2.0 / 60, 1e-9);
}

}  // namespace
}  // namespace bh::test
