#include "shop/upgrade_container.h"

#include "scene/art.h"

#include "support/game_fixture.h"

namespace bh::test {
namespace {

class UpgradeContainerTest : public GameTest {
protected:
    // The id is also the position in the list and starts at 0. The list holds a more general type,
    // so the cast relies on every entry being an UpgradeContainer.
    UpgradeContainer& Entry(int id) {
        return *static_cast<UpgradeContainer*>(ui().allGunContainers[size_t(id)].get());
    }
};

TEST(KickFormulas, PricesAndDamagesFollowTheTables) {
    struct Case {
        int id;
        float price1, price2;
        float d1, d2, d3;
    };
    // A level costs about 1.13 times the one before, and the next kick 4.7 times as much: 265.55 *
    // 4.7 = 1248.08. Damages multiply in the same way: kick 1 at level 2 gives 3.5016 * 3.5016 =
    // 12.261.
    const Case cases[] = {{0, 265.55f, 300.07f, 1, 3.5016f, 7.2885f},
                          {1, 1248.08f, 1410.34f, 3.5016f, 12.261f, 25.521f},
                          {2, 5866.00f, 6628.58f, 7.2885f, 25.521f, 53.122f},
                          {3, 27570.19f, 31154.32f, 12.261f, 42.933f, 89.363f},
                          {4, 129579.91f, 146425.28f, 18.354f, 64.269f, 133.77f}};
    for (const Case& c : cases) {
        // The tolerance grows with the value, since the prices run from 265 to 146425 and a fixed
        // one would be too loose or too strict.
        EXPECT_NEAR(UpgradeContainer::Price(c.id, 1), c.price1, c.price1 * 1e-5f) << c.id;
        EXPECT_NEAR(UpgradeContainer::Price(c.id, 2), c.price2, c.price2 * 1e-5f) << c.id;
        EXPECT_NEAR(UpgradeContainer::Damage(c.id, 1), c.d1, c.d1 * 1e-4f) << c.id;
        EXPECT_NEAR(UpgradeContainer::Damage(c.id, 2), c.d2, c.d2 * 1e-4f) << c.id;
        EXPECT_NEAR(UpgradeContainer::Damage(c.id, 3), c.d3, c.d3 * 1e-4f) << c.id;
    }
    EXPECT_EQ(UpgradeContainer::Damage(0, 1), 1.0f);
    EXPECT_TRUE(std::isinf(UpgradeContainer::Price(0, 1000)));  // past the float range
}

TEST_F(UpgradeContainerTest, AFreshShopShowsTheFirstKickOpenAndTheRestLocked) {
    ASSERT_EQ(ui().allGunContainers.size(), size_t(kKickCount));
    UpgradeContainer& first = Entry(0);
    EXPECT_EQ(first.lvl_label->text, "Lvl. 1");
    EXPECT_EQ(first.dmg_label->text, "Dmg. 1");
    EXPECT_EQ(first.next_dmg_label->text, "+ Dmg. 3");  // 2.5016 in short form
    EXPECT_EQ(first.buy_label->text, "Upgrade \n $ 266");
    EXPECT_EQ(first.isBuyed, 1);
    EXPECT_FALSE(first.LockLabel->node().parent()->activeFlag());
    EXPECT_EQ(game().allOpenedKickId, std::vector<int>{0});

    UpgradeContainer& second = Entry(1);
    EXPECT_EQ(second.buy_label->text, "Buy \n $1.25K");
    EXPECT_TRUE(second.LockLabel->node().parent()->activeFlag());
    EXPECT_EQ(second.LockLabel->text, "NEED FOOR OPEN: \n  LVL.4 " + first.name_label->text);
    EXPECT_EQ(Entry(2).LockLabel->text, "NEED FOOR OPEN: \n  LVL.9 " + second.name_label->text);
}

TEST_F(UpgradeContainerTest, TheNextEntryUnlocksAtTheRequiredLevel) {
    // Plenty of coins, so that the level alone decides about the lock.
    GameController::curMoney = 1e9;
    UpgradeContainer& first = Entry(0);
    first.Upgrade();
    first.Upgrade();  // level 3
    EXPECT_TRUE(Entry(1).IsLocked());
    first.Upgrade();  // level 4
    EXPECT_FALSE(Entry(1).IsLocked());
    EXPECT_FALSE(Entry(1).LockLabel->node().parent()->activeFlag());  // redrawn by the event
    // Kick 1 is still at level 1, so the chain opens one entry at a time.
    EXPECT_TRUE(Entry(2).IsLocked());
}

TEST_F(UpgradeContainerTest, APressBuysOnlyBelowTheCoinsAndAlwaysSaves) {
    UpgradeContainer& second = Entry(1);
    const double price = second.GetCost();
    struct Case {
        double coins;
        bool bought;
    };
    // nextafter gives the smallest double above the price. Equal coins buy nothing and the tiniest
    // excess buys, although the button has its active colour in both cases.
    for (Case c : {Case{price, false}, Case{std::nextafter(price, 1e9), true}}) {
        GameController::curMoney = c.coins;
        second.RefreshUI();
        EXPECT_EQ(second.buy_button->color, second.buy_button_active_color);  // not above
        second.Upgrade();
        EXPECT_EQ(second.isBuyed == 1, c.bought) << c.coins;
        // Read from the store after the unpaid press too: it writes the unchanged values 0 and 1.
        PrefMap saved = prefsBackend.ReadSaved();
        EXPECT_EQ(std::get<int32_t>(saved.at("UpgradeContainer_isBuyed_1")), c.bought ? 1 : 0);
        EXPECT_EQ(std::get<int32_t>(saved.at("UpgradeContainer_lvl_1")), c.bought ? 2 : 1);
    }
    // Kick 0 gives 1. The purchase takes kick 1 from level 1 to 2 and adds the difference of the
    // two damages, 12.261 - 3.5016 = 8.7594.
    EXPECT_NEAR(GameController::curDamagePerSec, 1 + 8.7594, 1e-3);
    EXPECT_NEAR(GameController::curMoney, std::nextafter(price, 1e9) - price, 1e-6);
    EXPECT_EQ(game().allOpenedKickId, (std::vector<int>{0, 1}));
    GameController::curMoney = 0;
    second.RefreshUI();
    EXPECT_EQ(second.buy_button->color, second.buy_button_nonActive_color);
    EXPECT_EQ(second.buy_label->color, Color::Bytes(255, 255, 255, 100));
}

TEST_F(UpgradeContainerTest, FromTheEighthPaidUpgradeEachAsksForAnInterstitial) {
    GameController::curMoney = 1e12;
    for (int press = 1; press <= 10; ++press) {
        Entry(0).Upgrade();
        // Seven paid presses pass without a request. The eighth makes one, so press 10 ends with
        // three.
        EXPECT_EQ(ads.shown.size(), size_t(std::max(0, press - 7))) << press;
    }
    EXPECT_EQ(ads.shown.front(), "Interstitial");
    Entry(1).Upgrade();  // each entry counts its own
    EXPECT_EQ(ads.shown.size(), 3u);
    GameController::curMoney = 0;
    Entry(0).Upgrade();  // unpaid: no ask
    EXPECT_EQ(ads.shown.size(), 3u);
}

TEST_F(UpgradeContainerTest, BoughtKicksComeBackAfterARestart) {
    GameController::curMoney = 1e9;
    for (int i = 0; i < 3; ++i) Entry(0).Upgrade();
    Entry(1).Upgrade();
    Restart();
    // The list must have its normal length again, neither empty nor doubled by the second start,
    // before entries are read by position.
    ASSERT_EQ(ui().allGunContainers.size(), size_t(kKickCount));
    // Three upgrades from level 1 give level 4.
    EXPECT_EQ(Entry(0).lvl, 4);
    EXPECT_EQ(Entry(1).lvl, 2);
    EXPECT_EQ(game().allOpenedKickId, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace bh::test
