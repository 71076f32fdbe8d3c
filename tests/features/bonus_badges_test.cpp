#include "features/bonus_badges.h"

#include "features/fortune_wheel_controller.h"
#include "features/prestige_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class BonusBadgesTest : public GameTest {
protected:
    BonusBadges& badges() { return *scene().Find("GameManager")->FindComponent<BonusBadges>(); }
};

TEST_F(BonusBadgesTest, TheWheelAndPrestigeButtonsSayWhatWaitsAndWhatAPrestigeGave) {
    Frames(1);
    FortuneWheelController& wheel = *FortuneWheelController::Instance;
    PrestigeController& prestige = *PrestigeController::Instance;
    // A fresh game: three free spins, nothing to bank, no prestige yet.
    EXPECT_TRUE(badges().WheelBadge->activeFlag());
    EXPECT_FALSE(badges().PrestigeBadge->activeFlag());
    EXPECT_EQ(badges().PrestigeMultiplier->text, "");
    wheel.CountFreeSpin = 0;
    prestige.TempPrestigeLvl = 1;
    prestige.PrestigeLvl = 5;
    Frames(1);
    EXPECT_FALSE(badges().WheelBadge->activeFlag());
    EXPECT_TRUE(badges().PrestigeBadge->activeFlag());
    EXPECT_EQ(badges().PrestigeMultiplier->text, "x1.05");
    EXPECT_EQ(BonusBadges::MultiplierText(150), "x2.5");
    EXPECT_EQ(BonusBadges::MultiplierText(0), "");
}

}  // namespace
}  // namespace bh::test
