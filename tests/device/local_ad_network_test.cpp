#include "device/local_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/ad_card.h"

namespace bh::test {
namespace {

// Writes down every report as one line.
class Recorder final : public AdsListener {
public:
    void OnAdReady(std::string_view p) override { lines.push_back("ready " + std::string(p)); }
    void OnAdStarted(std::string_view p) override { lines.push_back("started " + std::string(p)); }
    void OnAdError(std::string_view) override { lines.push_back("error"); }
    void OnAdFinished(std::string_view p, AdResult r) override {
        const char* how[] = {"failed", "skipped", "finished"};
        lines.push_back("finished " + std::string(p) + " " + how[int(r)]);
    }
    std::vector<std::string> lines;
};

TEST(LocalAdNetwork, PlacementsLoadAfterStartingAndAgainAfterEachShowing) {
    ScriptedAdPresenter presenter;
    LocalAdNetwork ads(presenter, 2);
    Recorder reports;
    ads.SetListener(&reports);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));  // not started
    ads.Initialize("1234567", false);
    ads.Initialize("7654321", false);  // started once
    EXPECT_EQ(ads.gameId(), "1234567");
    ads.Update(1.5);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    ads.Update(0.5);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    EXPECT_TRUE(ads.IsReady("Interstitial"));
    EXPECT_FALSE(ads.IsReady("banner"));
    EXPECT_EQ(reports.lines,
              (std::vector<std::string>{"ready rewardedVideo", "ready Interstitial"}));

    reports.lines.clear();
    presenter.result = AdResult::Skipped;
    ads.Show("rewardedVideo");
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    EXPECT_FALSE(ads.IsReady("Interstitial"));  // one showing at a time
    ads.Show("Interstitial");                   // refused with an error
    ads.Update(0.1);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"started rewardedVideo", "error",
                                                       "finished rewardedVideo skipped"}));
    EXPECT_TRUE(ads.IsReady("Interstitial"));
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));  // loading the next one
    ads.Update(2);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    ads.SetReadyOverride(false);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
}

TEST(AdCard, ClosingBeforeTheCountdownEndsIsASkipAndAfterItAFinish) {
    const Vec2 close{670 - 46, 200 + 46};
    auto press_close = [&](AdCard& card) {
        card.Pointer({PointerEvent::Kind::Press, close});
        card.Pointer({PointerEvent::Kind::Release, close});
    };
    struct Case {
        bool rewarded;
        double watched;
        AdResult result;
    };
    for (Case c : {Case{true, 4.9, AdResult::Skipped}, Case{true, 5.1, AdResult::Finished},
                   Case{false, 3.1, AdResult::Finished}}) {
        AdCard card;
        card.Begin("any", c.rewarded);
        EXPECT_EQ(card.Step(c.watched), std::nullopt);
        card.Pointer({PointerEvent::Kind::Press, {360, 640}});  // the poster is no button
        card.Pointer({PointerEvent::Kind::Release, {360, 640}});
        EXPECT_EQ(card.Step(0), std::nullopt);
        press_close(card);
        EXPECT_EQ(card.Step(0), c.result) << c.watched;
        EXPECT_FALSE(card.showing());
    }
}

}  // namespace
}  // namespace bh::test
