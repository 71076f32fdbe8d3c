#include "features/lucky_wheel_controller.h"

#include <algorithm>

#include "features/fortune_wheel_controller.h"
#include "features/x2_speed_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class LuckyWheelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        log.KeepRecent(1000);
        Frames(1);
    }
    LuckyWheelController& lucky() { return *LuckyWheelController::Instance; }
    bool Saved() { return prefsBackend.ReadSaved().count("CountFreeSpin") > 0; }
    // One press of the 5 key, down for a frame, then `frames` more.
    void PressFive(int frames) {
        engine.input().SetKey(Key::Digit5, true);
        Frames(1);
        engine.input().SetKey(Key::Digit5, false);
        Frames(frames);
    }
    int TurnsStarted() {
        auto lines = log.TakeRecent();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.starts_with("randomFinalAngle_");
        }));
    }
};

TEST_F(LuckyWheelTest, ASpinSpendsItsOwnCountAndAnotherDuringTheTurnIsRefused) {
    EXPECT_EQ(lucky().CountFreeSpin, 3);  // the scene's value
    FortuneWheelController::Instance->CountFreeSpin = 7;
    lucky().TurnWheel();
    EXPECT_TRUE(lucky().turning());
    EXPECT_FALSE(Saved());  // the free spins kept are the fortune wheel's
    log.TakeRecent();
    Frames(60);
    lucky().TurnWheel();
    EXPECT_EQ(lucky().CountFreeSpin, 2);
    EXPECT_EQ(TurnsStarted(), 0);
    ASSERT_TRUE(RunUntil([&] { return !lucky().turning(); }, 60 * 3 + 2));  // not restarted
    EXPECT_EQ(FortuneWheelController::Instance->CountFreeSpin, 7);          // it reads nothing back

    lucky().CountFreeSpin = 0;
    engine.prefs().WriteInt("CountFreeSpin", 9);
    lucky().TurnWheel();
    EXPECT_FALSE(lucky().turning());
    EXPECT_EQ(engine.prefs().ReadInt("CountFreeSpin", 0), 9);
}

TEST_F(LuckyWheelTest, TheFiveKeyStartsOneFreeTurnWhateverTheFrameAndRestartsARunningOne) {
    // Frames of 1/60 s run no fixed step or one; under double speed one or two.
    for (bool doubled : {false, true}) {
        if (doubled) X2SpeedController::Instance->GetReward();
        for (int phase = 0; phase < 6; ++phase) {
            SCOPED_TRACE(testing::Message() << doubled << " " << phase);
            Frames(1);
            log.TakeRecent();
            PressFive(2);
            EXPECT_EQ(TurnsStarted(), 1);
        }
    }
    EXPECT_EQ(lucky().CountFreeSpin, 3);
    EXPECT_FALSE(Saved());

    // A press during a turn starts it over: it ends 4 s of game time after the press.
    ASSERT_TRUE(RunUntil([&] { return !lucky().turning(); }));
    PressFive(60);
    PressFive(0);
    EXPECT_FALSE(RunUntil([&] { return !lucky().turning(); }, 114));
    EXPECT_TRUE(RunUntil([&] { return !lucky().turning(); }, 10));
}

}  // namespace
}  // namespace bh::test
