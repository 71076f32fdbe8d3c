#include "features/fortune_wheel_controller.h"

#include <algorithm>
#include <cmath>

#include "common/ads_controller.h"
#include "core/formatting_num.h"
#include "features/time_travel_controller.h"
#include "features/window.h"
#include "features/windows_controller.h"
#include "features/x2_speed_controller.h"
#include "platform/locale/float_text.h"
#include "scene/palette.h"
#include "scene/wheel_art.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

constexpr const char* kFreeSpinLead = "FREE SPIN \n<size=12> STILL HAVE ";

// A seed of the shared generator whose next pick among the eight sectors is `sector`.
uint64_t SeedFor(int sector) {
    // Tries seeds from 1 upward until the first draw matches. The loop has no other end, so the
    // sector must lie from 0 to kSectorCount - 1. The result is useful as long as Spin makes this
    // same draw first.
    for (uint64_t seed = 1;; ++seed)
        if (Random(seed).WholeBelow(0, wheel::kSectorCount) == sector) return seed;
}

class FortuneWheelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        log.KeepRecent(1000);
        GameController::curDamagePerSec = 0;  // no kill pays coins or diamonds meanwhile
        Frames(1);
    }
    FortuneWheelController& wheel() { return *FortuneWheelController::Instance; }
    // A free-spin press that lands on `sector`.
    void SpinOnto(int sector) {
        // Seeding comes directly before the spin, because any other draw in between would move the
        // wheel's pick to a different sector.
        engine.random().Seed(SeedFor(sector));
        wheel().Spin();
    }
    void FinishTurn() {
        // The assertion turns a wheel that does not stop within RunUntil's limit into a failure.
        ASSERT_TRUE(RunUntil([&] { return !wheel().turning(); }));
    }
    float Shown() { return wheel().Circle->eulerDegrees.z; }
    std::string Label() { return wheel().FreeSpinBtLabel->text; }
    // The drawn sector under the pointer's tip, read through the wheel's own transform in
    // the panel (which may be closed, at scale zero).
    const WheelPrizeArt& PrizeUnderPointer() {
        Node& pointer = *scene().Find("FortuneWheel/Pointer");
        Rect box = pointer.LocalRect();
        // The tip is the middle of the pointer's lower edge. It is taken into the panel's space
        // and then, through the inverse of the wheel's matrix, into the wheel's own space, so the
        // wheel's rotation is accounted for.
        Vec2 tip = pointer.LocalMatrix().Apply({box.x + box.w / 2, box.y + box.h});
        Affine to_wheel;
        EXPECT_TRUE(wheel().Circle->LocalMatrix().Invert(to_wheel));
        Vec2 local = to_wheel.Apply(tip);
        // Zero degrees points straight up and angles grow towards positive x, with y running
        // downwards: a local point (0, -50) gives 0 and (50, 0) gives 90.
        float degrees = std::atan2(local.x, -local.y) * 180 / 3.14159265f;
        return WheelPrizes()[WheelSectorAt(degrees)];
    }
    Color Face(const char* button) { return scene().Find(button)->FindComponent<Image>()->color; }
    bool Logged(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(FortuneWheelTest, EachSectorRestsUnderThePointerOnThePrizeItGrants) {
    struct Case {
        float rest;
        const char* line;
        const char* announcement;  // empty: the time-travel payout's own text
        double coins;
        int32_t diamonds, spins;
    };
    // The row index is the sector number, so the rows must stay in wheel order. Coins of -1 mark
    // the row whose payout is worked out at run time.
    const Case cases[] = {
        {-22.5f, " 10 000 coin ", "You get 10.00K Coins", 10000, 0, 0},
        {-68, " 5 diam ", "You get 5 Diamonds", 0, 5, 0},
        {-112, " 2 spin ", "You get 2 Spin", 0, 0, 2},
        {-157, " 35 diam ", "You get 35 Diamonds", 0, 35, 0},
        {-202, " +spin ", "You get 1 Spin", 0, 0, 1},
        {-246, " 5 diam ", "You get 5 Diamonds", 0, 5, 0},
        {-290, " 60 sec time trevel ", "", -1, 0, 0},
        {-337, " 10 diam ", "You get 10 Diamonds", 0, 10, 0},
    };
    // Enough free spins for all eight turns, whatever they win.
    wheel().CountFreeSpin = 100;
    float from = 0;
    for (int sector = 0; sector < wheel::kSectorCount; ++sector) {
        SCOPED_TRACE(sector);
        const Case& c = cases[sector];
        // Balances are taken before the spin, so the checks below compare differences and prizes
        // from earlier sectors do not matter.
        double coins = GameController::curMoney,
               travel = TimeTravelController::Instance->GetRewardValue();
        int32_t diamonds = GameController::curDiamond, spins = wheel().CountFreeSpin;
        // Discards earlier log lines. Several sectors log the same prize text, and an old line
        // could otherwise satisfy the check.
        log.TakeRecent();
        SpinOnto(sector);
        Frames(1);
        EXPECT_NEAR(Shown(), from, 0.01f);  // each turn starts where the last one rested
        FinishTurn();

        EXPECT_EQ(wheel().restingAngle(), c.rest);
        auto lines = log.TakeRecent();
        EXPECT_TRUE(Logged(lines, "assa"));
        EXPECT_TRUE(Logged(lines, FloatText(c.rest)));
        EXPECT_TRUE(Logged(lines, c.line));
        std::string announcement = *c.announcement ? std::string(c.announcement)
                                                   : "You've traveled through time and get " +
                                                         FormattingNum::Get(travel) + " Coins";
        EXPECT_EQ(WindowGetReward::Instance->RewardLabel->text, announcement);
        double won_coins = c.coins < 0 ? travel : c.coins;
        EXPECT_EQ(GameController::curMoney - coins, won_coins);
        EXPECT_EQ(GameController::curDiamond - diamonds, c.diamonds);
        // The turn itself costs one spin. Starting from 100 and winning 2 gives 101, and 101 - 99
        // = 2.
        EXPECT_EQ(wheel().CountFreeSpin - (spins - 1), c.spins);
        EXPECT_EQ(Label(), kFreeSpinLead + std::to_string(wheel().CountFreeSpin));

        // What the drawing shows under the pointer is what was granted.
        const WheelPrizeArt& drawn = PrizeUnderPointer();
        EXPECT_EQ(WindowGetReward::Instance->IcoSprite->sprite, &PrizeIcon(drawn.kind));
        double granted = drawn.kind == TypeReward::Diamonds ? c.diamonds
                         : drawn.kind == TypeReward::Spin   ? c.spins
                                                            : won_coins;
        // The time-travel amount is left out because its payout is calculated and not a fixed
        // number on the drawing.
        if (drawn.kind != TypeReward::TimeTrevel) {
            EXPECT_EQ(drawn.amount, granted);
        }
        from = c.rest;
    }
}

TEST_F(FortuneWheelTest, ATurnLastsFourSecondsOfGameTimeAndEasesInAndOut) {
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        if (doubled) X2SpeedController::Instance->GetReward();
        // The wheel makes five full turns (1800 degrees) and then goes on to sector 3's rest at
        // -157. The second pass starts from the -157 where the first one ended.
        float from = wheel().restingAngle(), to = -(157 + 1800.0f);
        SpinOnto(3);
        // At double speed 30 real frames make up one second of game time, so the checks below fall
        // at the same points of the turn in both passes.
        int frames_per_second = doubled ? 30 : 60;  // frames of 1/60 s of real time
        Frames(frames_per_second / 2);
        float early = Shown();
        Frames(frames_per_second * 3 / 2);
        EXPECT_NEAR(Shown(), from + (to - from) / 2, 2);  // half way at half time
        // Angles fall as the wheel turns, so a greater value means less movement. In the first
        // pass the limit is -1957 / 16, about -122, while a steady turn would already be near -245
        // after an eighth of the time.
        EXPECT_GT(early - from, (to - from) / 16);        // slow to start
        // At normal speed this makes 30 + 90 + 118 = 238 of the turn's 240 frames, so it is still
        // moving. Three more carry it past the end.
        Frames(frames_per_second * 2 - 2);
        EXPECT_TRUE(wheel().turning());
        Frames(3);
        EXPECT_FALSE(wheel().turning());
        EXPECT_EQ(wheel().restingAngle(), -157);
        // The drawn angle may still include the full turns. fmod keeps the sign, so -1957 becomes
        // -157.
        EXPECT_NEAR(std::fmod(Shown(), 360.0f), -157, 0.01f);
        WindowGetReward::Instance->CloseWindows();
    }
}

TEST_F(FortuneWheelTest, AFreshGameHasThreeFreeSpinsAndNoSpinLeftTurnsNothing) {
    EXPECT_EQ(Label(), std::string(kFreeSpinLead) + "3");
    wheel().CountFreeSpin = 0;
    // A marker text shows that even a refused spin rewrites the label.
    wheel().FreeSpinBtLabel->text = "stale";
    wheel().Spin();
    Frames(1);
    EXPECT_FALSE(wheel().turning());
    EXPECT_EQ(wheel().CountFreeSpin, 0);
    EXPECT_EQ(Label(), std::string(kFreeSpinLead) + "0");
}

TEST_F(FortuneWheelTest, WinningASpinWithNoneLeftShowsItAtOnce) {
    wheel().CountFreeSpin = 1;
    SpinOnto(4);
    // The spin is taken off the label when the turn starts; the won one is added back when it
    // stops.
    EXPECT_EQ(Label(), std::string(kFreeSpinLead) + "0");
    FinishTurn();
    EXPECT_EQ(wheel().CountFreeSpin, 1);
    EXPECT_EQ(Label(), std::string(kFreeSpinLead) + "1");
}

TEST_F(FortuneWheelTest, ASpinOrAVideoWhileTheWheelTurnsLeavesTheTurnAndItsPrize) {
    wheel().SpinWithAds();  // a video asked for before the turn, watched to its end in it
    SpinOnto(0);
    Frames(60);
    // Forgets the video requested before the turn, so the later emptiness check covers just the
    // request made while turning.
    ads.shown.clear();
    SpinOnto(3);
    wheel().SpinWithAds();
    AdsController::Instance->VideoRewardEnded();
    EXPECT_EQ(wheel().CountFreeSpin, 2);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(Label(), std::string(kFreeSpinLead) + "2");
    int32_t diamonds = GameController::curDiamond;
    // 60 frames have passed and 178 more make 238 of 240, so the turn must still be running.
    ASSERT_FALSE(RunUntil([&] { return !wheel().turning(); }, 60 * 3 - 2));  // no restart
    FinishTurn();
    EXPECT_EQ(wheel().restingAngle(), -22.5f);
    // Sector 0 pays coins, so unchanged diamonds show that sector 3's 35 were not granted by the
    // second press.
    EXPECT_EQ(GameController::curDiamond, diamonds);
}

TEST_F(FortuneWheelTest, AWatchedVideoSpinsWithoutAFreeSpinAndNoVideoChangesNothing) {
    wheel().SpinWithAds();
    ASSERT_EQ(ads.shown.size(), 1u);
    AdsController::Instance->VideoRewardEnded();
    EXPECT_TRUE(wheel().turning());
    // Checked before the turn finishes, because the unseeded spin may land on a sector that adds
    // free spins.
    EXPECT_EQ(wheel().CountFreeSpin, 3);
    FinishTurn();

    ads.ready = false;
    ads.shown.clear();
    wheel().SpinWithAds();
    Frames(1);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_FALSE(wheel().turning());
}

TEST_F(FortuneWheelTest, ThePopupOpensOverAHiddenDisplayAndShowsWhichSpinsItCanMake) {
    Node& panel = *scene().Find("FortuneWheel");
    EXPECT_NE(panel.FindComponent<WindowFortuneWheel>(), nullptr);
    ads.ready = false;
    wheel().FreeSpinBtLabel->text = "stale";
    Click("CallWindowButton_FortuneWheel");
    Frames(12);
    EXPECT_EQ(panel.scale, Vec3::One());
    // The main canvas is switched off while the popup is open, and closing the popup must switch
    // it on again.
    EXPECT_FALSE(ui().mainCanvas->activeFlag());
    EXPECT_EQ(Label(), std::string(kFreeSpinLead) + "3");
    EXPECT_EQ(Face("FortuneWheelController.SpinWithAds"), palette::kSuccess);  // it says it loads
    EXPECT_EQ(Face("FortuneWheelController.Spin"), palette::kGold);
    ads.ready = true;
    wheel().CountFreeSpin = 0;
    // One frame is enough for the button colours to follow a changed count, with no call to the
    // popup.
    Frames(1);
    EXPECT_EQ(Face("FortuneWheelController.SpinWithAds"), palette::kSuccess);
    EXPECT_EQ(Face("FortuneWheelController.Spin"), palette::kDisabled);

    Click("FortuneWheelController.CloseWindow");
    Frames(30);
    EXPECT_EQ(panel.scale, (Vec3{0, 0, 0}));
    EXPECT_TRUE(ui().mainCanvas->activeFlag());
    EXPECT_FALSE(wheel().stateOpenIt);
    EXPECT_EQ(WindowsController::Instance->BlackScreen->color, Color::Clear());
}

TEST_F(FortuneWheelTest,
       ASpinIsKeptWhenItStartsAndItsPrizeWhenPaidAndADamagedCountIsBroughtIntoRange) {
    const int32_t diamonds = GameController::curDiamond;
    // Sector 1 pays 5 diamonds. The saved data is read with no frame in between, so Spin itself
    // has to save the count, going from 3 to 2.
    SpinOnto(1);
    // Spent at once, so a restart during the turn gives no second try.
    EXPECT_EQ(prefsBackend.ReadSaved().at("CountFreeSpin"), PrefValue{int32_t{2}});
    // The prize must not be in the save before the wheel has stopped.
    EXPECT_EQ(prefsBackend.ReadSaved().at("CurCountDiamond"), PrefValue{diamonds});
    FinishTurn();
    EXPECT_EQ(prefsBackend.ReadSaved().at("CurCountDiamond"), PrefValue{diamonds + 5});
    Restart();
    EXPECT_EQ(wheel().CountFreeSpin, 2);

    log.TakeRecent();
    // The negative count is written as part of the restart, so the game loads it as it would any
    // saved value and raises it to 0.
    Restart([&] {
        engine.prefs().WriteInt("CountFreeSpin", -4);
        engine.prefs().Save();
    });
    EXPECT_EQ(wheel().CountFreeSpin, 0);
    auto lines = log.TakeRecent();
    // The correction is reported in exactly one log line; the lines from before this restart were
    // taken out above.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("CountFreeSpin") != std::string::npos;
                            }),
              1);
}

}  // namespace
}  // namespace bh::test
