/*
 * Sets the balances and checks which shop badges and button colours follow from them. A badge on a
 * tab means that a press there would buy something now, and the badge on the shop button is lit
 * when at least one tab has one. Items already bought and kicks still locked must not count as
 * offers.
 */
#include "shop/shop_badges.h"

#include "core/get_money.h"
#include "scene/palette.h"
#include "shop/upgrade_container.h"
#include "shop/weapon_ui_container.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class ShopBadgesTest : public GameTest {
protected:
    // Writing the two balances raises no event by itself. Adding zero coins raises it without
    // changing the balance, and the frame after it lets the badges catch up before they are read.
    void Hold(double coins, int32_t diamonds) {
        GameController::curMoney = coins;
        GameController::curDiamond = diamonds;
        GameController::AddMoney(0);  // the money event
        Frames(1);
    }
    bool Shown(const char* badge) { return scene().Find(badge)->activeFlag(); }
};

TEST_F(ShopBadgesTest, TheShopAndEachTabShowABadgeWhileAPressThereWouldBuy) {
    const double kick_price = UpgradeContainer::Price(0, 1);
    struct Case {
        double coins;
        int32_t diamonds;
        bool kicks, weapons, equipment, boosters;
    };
    // The rows sit just on either side of a price. With 5 coins, 29 diamonds light weapons and
    // equipment while 28, the exact price, light neither. Kicks and boosters stay dark there
    // because diamonds do not pay for them.
    const Case cases[] = {
        {5, 0, false, false, false, false},
        {kick_price, 0, false, false, false, false},  // a press at the exact price buys nothing
        {kick_price + 1, 0, true, false, false, false},
        {1100, 0, true, true, true, false},  // the first weapon and item cost 1089 coins
        {5, 29, false, true, true, false},   // or 28 diamonds
        {5, 28, false, false, false, false},
        {5200, 0, true, true, true, true},  // a booster level costs 5191.15
    };
    for (const Case& c : cases) {
        Hold(c.coins, c.diamonds);
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.diamonds << " diamonds");
        EXPECT_EQ(Shown("CategoryButton_0/Badge"), c.kicks);
        EXPECT_EQ(Shown("CategoryButton_1/Badge"), c.weapons);
        EXPECT_EQ(Shown("CategoryButton_2/Badge"), c.equipment);
        EXPECT_EQ(Shown("CategoryButton_3/Badge"), c.boosters);
        EXPECT_EQ(Shown("CallWindowButton_Shop/Badge"),
                  c.kicks || c.weapons || c.equipment || c.boosters);
        // This tab has no badge node at all, so the lookup gives null instead of a hidden node.
        EXPECT_EQ(scene().Find("CategoryButton_4/Badge"), nullptr);  // the packs cost money
    }
}

TEST_F(ShopBadgesTest, ABoughtItemAndALockedKickOfferNothing) {
    Hold(2000, 0);
    // Makes sure the badge was lit before the purchase; otherwise its absence below would prove
    // nothing.
    ASSERT_TRUE(Shown("CategoryButton_1/Badge"));
    // Every weapon but the first is dearer than the coins; the first, once bought, is only
    // to wear.
    auto& first = *scene().Find("WeaponUiContainer_1")->FindComponent<WeaponUiContainer>();
    // The weapon costs 1089 of the 2000 coins. About 911 remain, less than any other weapon costs.
    first.BuyMe();
    Frames(1);
    EXPECT_FALSE(Shown("CategoryButton_1/Badge"));
    // Kick 1 costs 1248 coins, but stays locked until kick 0 reaches level 4.
    Hold(1300, 0);
    auto& second = *static_cast<UpgradeContainer*>(ui().allGunContainers[1].get());
    ASSERT_TRUE(second.IsLocked());
    // 1300 coins would cover the price of 1248, so the lock alone makes this false.
    EXPECT_FALSE(second.CanBuyNow());
}

TEST_F(ShopBadgesTest, TheCoinUpgradeAndTheDiamondButtonsLookDisabledWhileTheyCannotAct) {
    Image& coin_upgrade = *scene().Find("GetMoney.Upgrade")->FindComponent<Image>();
    Hold(5, 0);
    EXPECT_EQ(coin_upgrade.color, palette::kDisabled);
    for (const char* row : {"WeaponUiContainer_1", "EquipUiContainer_1"}) {
        std::string path = std::string(row) + "/BuyWithDiamondBt";
        EXPECT_EQ(scene().Find(path)->FindComponent<Image>()->color, palette::kDisabled) << row;
    }
    // 28 diamonds are the exact price of the first weapon and item. The buttons take their active
    // colour at that amount, while the badges in the first test need one diamond more.
    Hold(GetMoney::Price(0) + 1, 28);
    EXPECT_EQ(coin_upgrade.color, palette::kGold);
    for (const char* row : {"WeaponUiContainer_1", "EquipUiContainer_1"}) {
        std::string path = std::string(row) + "/BuyWithDiamondBt";
        EXPECT_EQ(scene().Find(path)->FindComponent<Image>()->color, palette::kDiamond) << row;
    }
}

}  // namespace
}  // namespace bh::test
