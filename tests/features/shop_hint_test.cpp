#include "features/shop_hint.h"

#include "core/player_switches.h"
#include "features/prestige_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class ShopHintTest : public GameTest {
protected:
    bool Shown() { return scene().Find("ShopHint")->activeFlag(); }
};

TEST_F(ShopHintTest, ItPointsAtTheShopOnceTheFirstKickCanBeBoughtUntilTheShopOpensAndNeverAgain) {
    Frames(150);
    EXPECT_FALSE(Shown());  // 5 coins buy nothing
    GameController::AddMoney(300);
    Frames(1);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(engine.settings().Get(kShopHintSeen));
    Click("CallWindowButton_Shop");
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(engine.settings().Get(kShopHintSeen));

    // A prestige erases the save, not the player's settings: with coins again, no hint.
    Click("Shop/Close");
    Frames(30);
    PrestigeController::Instance->TempPrestigeLvl = 1;
    PrestigeController::Instance->GetPrestige();
    Frames(2);
    GameController::AddMoney(300);
    Frames(150);
    EXPECT_FALSE(Shown());
}

TEST_F(ShopHintTest, OncePointingItWaitsForTheShopWhateverTheCoinsDo) {
    Frames(150);
    GameController::AddMoney(300);
    Frames(1);
    ASSERT_TRUE(Shown());
    GameController::SubtractMoney(300);
    Frames(1);
    EXPECT_TRUE(Shown());  // once it points, it waits for the shop
    EXPECT_FALSE(engine.settings().Get(kShopHintSeen));
}

}  // namespace
}  // namespace bh::test
