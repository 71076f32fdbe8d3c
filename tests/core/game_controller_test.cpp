#include "core/game_controller.h"

#include <limits>

#include "core/float_math.h"
#include "features/prestige_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class GameControllerTest : public GameTest {};

TEST_F(GameControllerTest, FreshGameLoadsTheDefaults) {
    EXPECT_EQ(GameController::curMoney, 5);
    EXPECT_EQ(GameController::curDamagePerSec, 1);
    EXPECT_EQ(GameController::curDiamond, 0);
    // The factor is computed in float and then widened, so it is not the double 1.01; comparing
    // with that literal would fail.
    EXPECT_DOUBLE_EQ(game().HitDamage(), 1.0 * double(1.0f + 1.0f / 100.0f));
    EXPECT_EQ(game().allOpenedKickId, std::vector<int>{0});
}

TEST_F(GameControllerTest, AddMoneyCarriesThePrestigeMultiplier) {
    struct Case {
        int prestige;
        double credited;
    };
    // Each prestige level adds one percent: at 37 a credit of 100 becomes 137.
    for (Case c : {Case{0, 100}, Case{37, 137}, Case{250, 350}}) {
        PrestigeController::Instance->PrestigeLvl = c.prestige;
        GameController::curMoney = 0;
        GameController::AddMoney(100);
        EXPECT_DOUBLE_EQ(GameController::curMoney, c.credited) << c.prestige;
    }
}

TEST_F(GameControllerTest, SpendingIsNotRefusedHereAndEveryChangeRaisesTheEvent) {
    int raised = 0;
    // Kept in a local so that it lasts through the calls below, and declared after the counter its
    // callback writes to.
    Subscription s = GameController::OnRefreshMoneyReceived.Subscribe([&raised] { ++raised; });
    GameController::SubtractMoney(10);
    GameController::AddDiamond(3);
    GameController::SubtractDiamond(5);
    // Adding nothing changes no amount but still raises the event, which makes the fourth.
    GameController::AddMoney(0);
    EXPECT_EQ(GameController::curMoney, -5);
    EXPECT_EQ(GameController::curDiamond, -2);
    EXPECT_EQ(raised, 4);
}

// An infinite sum would be kept as a text no start reads back, and the next start would
// begin again from 5 coins.
TEST_F(GameControllerTest, CoinsStopAtTheLargestAmountThatReadsBack) {
    for (double credit : {1.7e308, std::numeric_limits<double>::infinity()}) {
        GameController::curMoney = 1.7e308;
        GameController::AddMoney(credit);
        EXPECT_EQ(GameController::curMoney, kLargestAmount) << credit;
    }
}

TEST_F(GameControllerTest, DiamondsStopAtTheEndsOfTheirCountInsteadOfWrapping) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    GameController::curDiamond = kMost - 5;
    GameController::AddDiamond(10);
    EXPECT_EQ(GameController::curDiamond, kMost);
    // Taking away a negative count is an addition, so the upper end must hold on this path too.
    GameController::SubtractDiamond(-10);
    EXPECT_EQ(GameController::curDiamond, kMost);
    GameController::curDiamond = kLeast + 5;
    GameController::SubtractDiamond(10);
    EXPECT_EQ(GameController::curDiamond, kLeast);
    // The true sum is twice the smallest value, which 32 bits cannot hold; the count stays at its
    // lower end.
    GameController::AddDiamond(kLeast);
    EXPECT_EQ(GameController::curDiamond, kLeast);
}

TEST_F(GameControllerTest, TheFirstKickComesInTheFrameTheEnemyStands) {
    ASSERT_TRUE(RunUntil([] { return GameController::CanAttack; }));
    // The timer ran on while the enemy appeared, so the tick came at once.
    EXPECT_EQ(game().GunsAnimator->StateName(), "Kick_0");
    EXPECT_EQ(game().GunsAnimatorSecond->StateName(), "Kick_0");
    // The tick that started the kick has also put the timer back, within the same frame.
    EXPECT_EQ(game().curTimerAttack, 0);
}

TEST_F(GameControllerTest, ATickWhileTheFighterIsBusyStartsNoKickButResetsTheTimer) {
    ASSERT_TRUE(RunUntil([] { return GameController::CanAttack; }));
    ASSERT_EQ(game().GunsAnimator->StateName(), "Kick_0");
    game().allOpenedKickId = {3};  // a kick that did start would show as Kick_3
    // Long enough for a tick to fall due in the next frame, while Kick_0 is still playing.
    game().curTimerAttack = 2;
    Frames(1);
    EXPECT_EQ(game().curTimerAttack, 0);
    EXPECT_EQ(game().GunsAnimator->StateName(), "Kick_0");
}

TEST_F(GameControllerTest, TapsBuildAndHoldTheMultiplierThenItDecays) {
    // The frame clamps to the floor and the decay routine, running after it, takes one
    // frame's worth off again: between frames a resting multiplier reads just under 0.7.
    const float restingMult = 0.7f - 0.3f / 60;
    Frames(1);
    EXPECT_FLOAT_EQ(game()._currentMult, 0.7f);  // the decay's first step is a wait
    // Each tap adds 0.1: two taps bring 0.7 to 0.9, and the third reaches 1.0, where the hold
    // begins.
    game().Attack();
    game().Attack();
    EXPECT_FALSE(game()._reachedMaxMult);
    game().Attack();  // 1.0: held
    EXPECT_TRUE(game()._reachedMaxMult);
    // Attack itself does not limit the value. It climbs to about 2.0 here, and the next frame
    // brings it down to 1.5.
    for (int i = 0; i < 10; ++i) game().Attack();
    Frames(1);
    EXPECT_FLOAT_EQ(game()._currentMult, 1.5f);  // the clamp
    Frames(28);  // under half a second since the last tap: still held
    EXPECT_TRUE(game()._reachedMaxMult);
    ASSERT_TRUE(RunUntil([this] { return !game()._reachedMaxMult; }, 5));
    // The end of the hold drops the multiplier straight to 0.99, however high it was, and the slow
    // decay starts from there.
    EXPECT_FLOAT_EQ(game()._currentMult, 0.99f);
    Frames(30);
    // About 28 of the 30 frames take off 0.005 each, leaving 0.85. The tolerance is a little over
    // one frame's worth.
    EXPECT_NEAR(game()._currentMult, 0.99f - 0.3f * 28 / 60, 0.006f);
    // From 0.85 to the floor takes about 30 frames, so 40 are enough to come to rest.
    Frames(40);  // 0.29 falls at 0.3 a second
    EXPECT_NEAR(game()._currentMult, restingMult, 1e-6f);
}

TEST_F(GameControllerTest, ATapBelowTheHoldLetsTheDecayGoOn) {
    Frames(1);
    // One tap takes this to 0.95, just short of the hold, while 0.95 further down goes to 1.05 and
    // is held.
    game()._currentMult = 0.85f;
    game().Attack();
    EXPECT_FALSE(game()._reachedMaxMult);
    Frames(10);
    EXPECT_LT(game()._currentMult, 0.95f);
    game()._currentMult = 0.95f;
    game().Attack();
    EXPECT_TRUE(game()._reachedMaxMult);
}

TEST_F(GameControllerTest, DeveloperKeysAddMoneyAndDiamondsWhileHeld) {
    engine.input().SetKey(Key::Digit2, true);
    Frames(30);
    // Ten diamonds for each of the 30 frames. The key acts while it is down, so it is released
    // before the money key is tried.
    EXPECT_EQ(GameController::curDiamond, 300);
    engine.input().SetKey(Key::Digit2, false);
    engine.input().SetKey(Key::Digit1, true);
    Frames(2);
    EXPECT_EQ(GameController::curMoney, 5 + 2e9);
}

TEST_F(GameControllerTest, AmountsAreSavedOnPauseAndQuitAndLoadedAtTheNextStart) {
    GameController::curMoney = 1234.5;
    GameController::curDiamond = 17;
    engine.Pause(true);
    PrefMap saved = prefsBackend.ReadSaved();
    EXPECT_EQ(std::get<std::string>(saved.at("curMoney")), "1234.5");
    EXPECT_EQ(std::get<std::string>(saved.at("curDamagePerSec")), "1");
    EXPECT_EQ(std::get<int32_t>(saved.at("CurCountDiamond")), 17);

    // Changed after the pause, so these values can only be restored from the save made on
    // quitting.
    GameController::curMoney = 99;
    GameController::curDamagePerSec = 2.5;
    Restart();
    EXPECT_EQ(GameController::curMoney, 99);
    EXPECT_EQ(GameController::curDamagePerSec, 2.5);
    EXPECT_EQ(GameController::curDiamond, 17);
    EXPECT_EQ(ui().curCountDiamond_label->text, "17");  // shown as soon as it is loaded
}

}  // namespace
}  // namespace bh::test
