#include "device/services/local_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/services/ad_card.h"

namespace bh::test {
namespace {

// Writes down every report as one line.
class Recorder final : public AdsListener {
public:
    void AdReady(std::string_view p) override { lines.push_back("ready " + std::string(p)); }
    void AdShowing(std::string_view p) override { lines.push_back("started " + std::string(p)); }
    void AdError(std::string_view) override { lines.push_back("error"); }
    void AdClosed(std::string_view p, AdResult r) override {
        const char* how[] = {"failed", "skipped", "finished"};
        lines.push_back("finished " + std::string(p) + " " + how[int(r)]);
    }
    std::vector<std::string> lines;
};

TEST(LocalAdNetwork, PlacementsLoadAfterStartingAndAgainAfterEachShowing) {
    ScriptedAdPresenter presenter;
    // The 2 is the loading time in seconds: after 1.5 s nothing is ready, and 0.5 s more completes
    // it.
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
    EXPECT_FALSE(ads.IsReady("Interstitial"));  // loaded, but not in the first minute
    EXPECT_FALSE(ads.IsReady("banner"));
    EXPECT_EQ(reports.lines,
              (std::vector<std::string>{"ready rewardedVideo", "ready Interstitial"}));

    reports.lines.clear();
    // Decides how the scripted showing will end; the result is reported at the Update after Show,
    // not by Show itself.
    presenter.result = AdResult::Skipped;
    ads.Show("rewardedVideo");
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    EXPECT_FALSE(ads.IsReady("Interstitial"));  // one showing at a time
    ads.Show("Interstitial");                   // refused with an error
    ads.Update(0.1);
    // The error stands between start and finish, so the refused interstitial did not disturb the
    // showing under way.
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"started rewardedVideo", "error",
                                                       "finished rewardedVideo skipped"}));
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));  // loading the next one
    ads.Update(2);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    // The video has just loaded, so the override outranks the real state.
    ads.SetReadyOverride(false);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
}

TEST(LocalAdNetwork, AnInterstitialIsReadyAtMostOncePerThreeMinutesAndNotInTheFirstMinute) {
    ScriptedAdPresenter presenter;
    LocalAdNetwork ads(presenter, 2);
    ads.Initialize("1234567", false);
    // 59.8 s is just short of the first minute; the 0.3 s below makes 60.1 s.
    ads.Update(59.8);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    EXPECT_FALSE(ads.IsReady("Interstitial"));
    ads.Update(0.3);
    ASSERT_TRUE(ads.IsReady("Interstitial"));
    ads.Show("Interstitial");
    ads.Update(0.1);  // it ends
    // Videos come as often as they load; the next interstitial three minutes after the last.
    for (int i = 0; i < 3; ++i) {
        // Two seconds load the next video and 0.1 s ends its showing, so the three turns take 6.3
        // s of the interstitial's wait.
        ads.Update(2);
        ASSERT_TRUE(ads.IsReady("rewardedVideo"));
        ads.Show("rewardedVideo");
        ads.Update(0.1);
    }
    // 0.1 + 6.3 + 173.4 = 179.8 s; the next 0.3 s passes the 180 s mark.
    ads.Update(173.4);  // 179.8 s since it showed, 0.1 s of which its showing
    EXPECT_FALSE(ads.IsReady("Interstitial"));
    ads.Update(0.3);
    EXPECT_TRUE(ads.IsReady("Interstitial"));
}

TEST(AdCard, ItsButtonSaysWhatItDoesAndBackOrATapBesideIsTheSkip) {
    const Vec2 button{670 - 170, 200 + 52};
    auto press = [&](AdCard& card, Vec2 at) {
        card.Pointer({PointerEvent::Kind::Press, at});
        card.Pointer({PointerEvent::Kind::Release, at});
    };
    struct Case {
        bool rewarded;
        double watched;
        const char* text;
        std::optional<AdResult> pressed;  // what a press of the button (or a key) ends it with
        AdResult back;                    // and the back action, or a tap beside the card
    };
    const Case cases[] = {
        {true, 0.5, "Skip \u2014 no reward", AdResult::Skipped, AdResult::Skipped},
        {true, 4.9, "Skip \u2014 no reward", AdResult::Skipped, AdResult::Skipped},
        {true, 5.1, "Close", AdResult::Finished, AdResult::Finished},
        {false, 0.5, "Close in 3", std::nullopt, AdResult::Skipped},
        {false, 2.5, "Close in 1", std::nullopt, AdResult::Skipped},
        {false, 3.1, "Close", AdResult::Finished, AdResult::Finished},
    };
    for (const Case& c : cases) {
        enum class Way { Button, Key, Back, Beside };
        for (Way way : {Way::Button, Way::Key, Way::Back, Way::Beside}) {
            AdCard card;
            card.Begin("any", c.rewarded);
            EXPECT_EQ(card.Step(c.watched), std::nullopt);
            EXPECT_EQ(card.ButtonText(), c.text);
            press(card, {360, 640});  // the poster is no button
            EXPECT_EQ(card.Step(0), std::nullopt);
            switch (way) {
                case Way::Button:
                    press(card, button);
                    break;
                case Way::Key:
                    card.Press();
                    break;
                case Way::Back:
                    card.Back();
                    break;
                case Way::Beside:
                    press(card, {20, 1200});
                    break;
            }
            const bool backs = way == Way::Back || way == Way::Beside;
            std::optional<AdResult> expected = backs ? c.back : c.pressed;
            EXPECT_EQ(card.Step(0), expected) << c.text << c.watched << int(way);
            EXPECT_EQ(card.showing(), !expected);
        }
    }
}

}  // namespace
}  // namespace bh::test
