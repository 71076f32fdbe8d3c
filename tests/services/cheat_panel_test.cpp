#include "services/cheat_panel.h"

#include "features/prestige_controller.h"
#include "features/windows_controller.h"
#include "features/x2_speed_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class CheatPanelTest : public GameTest {
protected:
    // Looked up at each call, so no pointer is kept across a Restart.
    CheatPanel& cheat() { return *scene().root().FindComponentBelow<CheatPanel>(); }
    // `fingers` on the screen for `seconds` of frames of 1/60 s.
    void Hold(int fingers, double seconds) {
        engine.input().SetTouchCount(fingers);
        // Adding a half rounds to the nearest frame, so 15 s and one frame come to 901 even if the
        // product falls just short. The touch count stays set afterwards, until it is set again.
        Frames(int(seconds * 60 + 0.5));
    }
    void Reveal() {
        // One frame more than 15 s, because 900 steps of 1/60 s summed in single precision do not
        // quite reach 15.
        Hold(3, 15 + 1.0 / 60);
        Hold(0, 0.1);
        ASSERT_TRUE(cheat().shown());
    }
};

struct TouchCase {
    const char* what;
    std::vector<std::pair<int, double>> holds;  // fingers, seconds
    bool opens;
    // Lets GoogleTest print a failing case by its name.
    friend void PrintTo(const TouchCase& c, std::ostream* out) { *out << c.what; }
};

class CheatPanelTouches : public CheatPanelTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(CheatPanelTouches, OpensAfterFifteenSecondsOfThreeFingers) {
    // The holds follow one another without a restart, so time carries over: 14 s, a pause of 5 s
    // with no fingers, then just over 1 s opens the panel.
    for (auto [fingers, seconds] : GetParam().holds) Hold(fingers, seconds);
    EXPECT_EQ(cheat().shown(), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheatPanelTouches,
    ::testing::Values(
        TouchCase{"FifteenSecondsOfThree", {{3, 15 + 1.0 / 60}}, true},
        TouchCase{"FourFingersCountToo", {{4, 15 + 1.0 / 60}}, true},
        TouchCase{"JustShort", {{3, 14.9}}, false},
        TouchCase{"LiftingAllFingersKeepsTheCount", {{3, 14}, {0, 5}, {3, 1 + 1.0 / 60}}, true},
        TouchCase{"TwoFingersStartItOver", {{3, 14}, {2, 1.0 / 60}, {3, 1}}, false},
        TouchCase{"TwoFingersNever", {{2, 60}}, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CheatPanelTest, ThePanelOpensOnTheFrameItsSinglePrecisionSumReachesFifteen) {
    // Exact sums would need 900 and 750 frames. Rounding costs one more frame at 60 a second and
    // none at 50.
    for (auto [fps, frame] : {std::pair{60, 901}, std::pair{50, 750}}) {
        SCOPED_TRACE(fps);
        Restart();
        engine.input().SetTouchCount(3);
        int frames = 0;
        // The limit ends the loop if the panel never opens.
        while (!cheat().shown() && frames < 2000) {
            engine.RunFrame(1.0 / fps);
            ++frames;
        }
        EXPECT_EQ(frames, frame);
        engine.input().SetTouchCount(0);
    }
}

TEST_F(CheatPanelTest, TheCountRunsOnGameTimeAndEveryTouchedFrameIsLogged) {
    log.KeepRecent(1000);
    // The faster pace is paid for in diamonds, so they are added first.
    GameController::Instance->AddDiamond(5);
    X2SpeedController::Instance->GetSpeedWithDiamonds();  // game time at twice the pace
    Hold(3, 1);
    EXPECT_NEAR(cheat().curTouchTime(), 2, 1e-3);
    auto lines = log.TakeRecent();
    // Twice the pace doubles the time counted, not the lines: one second is still 60 frames, each
    // logging its finger count.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "3"), 60);
}

TEST_F(CheatPanelTest, ItsButtonsPayKillOpenPopupsAndClose) {
    Reveal();
    double coins = GameController::curMoney;
    int32_t diamonds = GameController::curDiamond;
    Click("CheatPanelActions.AddCoins");
    Click("CheatPanelActions.AddDiamonds");
    EXPECT_GE(GameController::curMoney, coins + 1e9);
    EXPECT_EQ(GameController::curDiamond, diamonds + 100);

    // The kill is tried only once the enemy reports isRespawn.
    ASSERT_TRUE(RunUntil([&] { return enemy().isRespawn; }));
    Click("CheatPanelActions.KillEnemy");
    EXPECT_TRUE(enemy().isDie);

    PrestigeController& prestige = *PrestigeController::Instance;
    int32_t temp = prestige.TempPrestigeLvl;
    Click("CheatPanelActions.AddTempPrestige");
    EXPECT_EQ(prestige.TempPrestigeLvl, temp + 1);

    Click("Open_Shop");
    Node& shop = WindowsController::Instance->PanelOf(TypeWindow::Shop)->node();
    // The shop is closed only after it has grown to full size.
    ASSERT_TRUE(RunUntil([&] { return shop.scale.x == 1; }));
    Click("Shop/Close");
    Frames(60);

    Node& line = *scene().Find("debug_text");
    // Either starting state will do, as only the change is checked.
    bool shown = line.activeFlag();
    Click("CheatPanelObject/FrameRateToggle.ToggleFrameRate");
    EXPECT_NE(line.activeFlag(), shown);

    Click("CheatPanelActions.ClosePanel");
    EXPECT_FALSE(cheat().shown());
}

}  // namespace
}  // namespace bh::test
