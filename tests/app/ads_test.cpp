// Rewarded videos and interstitials through brukhold sim's local ad network: what a showing
// pays, and what it does not.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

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

TEST(Ads, EveryKindPaysItsRewardAskedForByScriptOrByItsButton) {
    struct Case {
        const char* kind;
        const char* popup;   // opened first, as a player would
        const char* button;  // its video button
        // The states before the request, on the frame after it and a second later.
        std::function<void(const nlohmann::json& before, const nlohmann::json& after,
                           const nlohmann::json& later)>
            paid;
    };
    const Case cases[] = {
        {"x2Speed", "X2_Speed", "X2SpeedController.GetSpeedWithAds",
         [](const nlohmann::json&, const nlohmann::json& after, const nlohmann::json&) {
             EXPECT_NEAR(after["x2"]["remaining"].get<double>(), 60, 0.1);
             EXPECT_EQ(after["time"]["scale"], 2.0);
         }},
        {"TimeTravel", "TimeTravel", "TimeTravelController.GetRewardAds",
         [](const nlohmann::json& before, const nlohmann::json& after,
            const nlohmann::json& later) {
             EXPECT_EQ(after["coins"], before["coins"].get<double>() + 8 * 266.0);
             EXPECT_EQ(later["windows"]["TimeTravel"], 0.0);  // and the popup closed
         }},
        {"FreeSpin", "FortuneWheel", "FortuneWheelController.SpinWithAds",
         [](const nlohmann::json& before, const nlohmann::json& after, const nlohmann::json&) {
             EXPECT_EQ(after["fortuneWheel"]["turning"], true);
             EXPECT_EQ(after["fortuneWheel"]["freeSpins"], before["fortuneWheel"]["freeSpins"]);
         }},
        {"Prestige", "Prestige", "PrestigeController.GetPrestigeWithAds",
         [](const nlohmann::json& before, const nlohmann::json& after, const nlohmann::json&) {
             EXPECT_EQ(after["coins"], before["coins"]);
             EXPECT_EQ(after["diamonds"], before["diamonds"]);
             EXPECT_EQ(after["prestige"], before["prestige"]);
             EXPECT_EQ(after["x2"]["remaining"], 0.0);
         }},
    };
    for (const Case& c : cases) {
        for (bool byButton : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + (byButton ? " by its button" : " by call"));
            const std::string ask = byButton
                                        ? std::string("click ") + c.button
                                        : std::string("call AdsController.ShowVideo ") + c.kind;
            auto lines = SimLines(std::string("click CallWindowButton_") + c.popup +
                                  "\nwait 1\nstate\n" + ask + "\nframes 1\nstate\nwait 1\nstate\n");
            ASSERT_EQ(lines.size(), 3u);
            c.paid(lines[0], lines[1], lines[2]);
        }
    }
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
