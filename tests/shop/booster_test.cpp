#include <gtest/gtest.h>

#include "shop/booster_controller.h"
#include "shop/booster_ui_container.h"
#include "shop/weapon_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

using Type = BoosterUiContainer::TypeBooster;

class BoosterTest : public GameTest {
protected:
    BoosterController& levels() { return *BoosterController::Instance; }
    BoosterUiContainer& Row(Type type) {
        Node* row =
            scene().Find(std::string("BoosterUiContainer_") + BoosterUiContainer::TypeName(type));
        return *row->FindComponent<BoosterUiContainer>();
    }
};

TEST(BoosterPrices, FollowTheTableAndEndPastTheFloatRange) {
    const float prices[] = {5191.15f, 5866.00f, 6628.58f, 7490.29f, 8464.03f, 9564.36f};
    // Each price is about 1.13 times the one before: 5191.15 * 1.13 = 5866.00.
    for (int level = 0; level < 6; ++level)
        EXPECT_NEAR(BoosterUiContainer::Price(level), prices[level], 0.01f) << level;
    // The highest level is the first whose price no longer fits a float. The level below it still
    // has a finite price, which makes it the last one that can be paid.
    const int32_t highest = BoosterUiContainer::HighestLevel();
    EXPECT_TRUE(std::isfinite(BoosterUiContainer::Price(highest - 1)));
    EXPECT_TRUE(std::isinf(BoosterUiContainer::Price(highest)));
    EXPECT_GT(highest, 600);
}

TEST_F(BoosterTest, AFreshStoreShowsEveryRowAtLevelZero) {
    for (Type type :
         {Type::MoreCoin, Type::SwordUpgrade, Type::HammerUpgrade, Type::SpearUpgrade}) {
        EXPECT_EQ(Row(type).level_label->text, "Current lvl. 0");
        EXPECT_EQ(Row(type).buy_label->text, "Upgrade \n $5.19K");
    }
}

TEST_F(BoosterTest, APaidPressRaisesTheLevelAndTheSwordsDamage) {
    GameController::curMoney = 1e6;
    WeaponUiContainer& sword = *WeaponController::Instance->AllWeaponUiContainer[0];
    sword.BuyMe();
    sword.BuyMe();
    EXPECT_EQ(sword.Dmg, 0.0);

    GameController::curMoney = 6000;
    BoosterUiContainer& row = Row(Type::SwordUpgrade);
    row.UpgradeMe();
    EXPECT_EQ(levels().LvlSwordUpgrade, 1);
    EXPECT_NEAR(GameController::curMoney, 808.85, 1e-2);
    EXPECT_EQ(row.level_label->text, "Current lvl. 1");
    EXPECT_EQ(row.buy_label->text, "Upgrade \n $5.87K");
    EXPECT_NEAR(sword.Dmg, 10, 1e-4);  // redrawn by the purchase's money event
    EXPECT_EQ(row.lvl, 0);             // the row's own key keeps what it read

    row.UpgradeMe();  // 808.85 coins buy nothing
    EXPECT_EQ(levels().LvlSwordUpgrade, 1);
    GameController::curMoney = row.GetCost();
    game().RefreshAllUi();
    EXPECT_EQ(row.buy_button->color, row.buy_button_active_color);  // shown payable
    row.UpgradeMe();
    EXPECT_EQ(levels().LvlSwordUpgrade, 1);  // but equal coins do not buy
    EXPECT_EQ(levels().LvlHammerUpgrade, 0);
}

TEST_F(BoosterTest, LevelsComeBackAfterAPauseAndARestartAndHostileOnesAreBounded) {
    levels().LvlHammerUpgrade = 4;
    levels().LvlMoreCoin = 2;
    engine.Pause(true);
    EXPECT_EQ(prefsBackend.ReadSaved().at("LvlHammerUpgrade"), PrefValue{int32_t{4}});
    Restart();
    EXPECT_EQ(levels().LvlHammerUpgrade, 4);
    EXPECT_EQ(levels().LvlMoreCoin, 2);
    EXPECT_EQ(Row(Type::HammerUpgrade).level_label->text, "Current lvl. 4");

    // The callback writes to the store before the new run reads its levels. Negative levels come
    // back as 0 and INT32_MAX as the highest level, where the price is infinite and no finite
    // balance can pay it.
    Restart([this] {
        engine.prefs().WriteInt("LvlSpearUpgrade", -3);
        engine.prefs().WriteInt("LvlSwordUpgrade", INT32_MAX);
        engine.prefs().WriteInt("BoosterUiContainer_lvl_MoreCoin", -1);
    });
    EXPECT_EQ(levels().LvlSpearUpgrade, 0);
    EXPECT_EQ(levels().LvlSwordUpgrade, BoosterUiContainer::HighestLevel());
    EXPECT_EQ(Row(Type::MoreCoin).lvl, 0);
    EXPECT_EQ(Row(Type::SwordUpgrade).buy_label->text, "Upgrade \n $InfinitySx");
    EXPECT_EQ(Row(Type::SwordUpgrade).buy_button->color,
              Row(Type::SwordUpgrade).buy_button_nonActive_color);  // past the last price
}

}  // namespace
}  // namespace bh::test
