#include <gtest/gtest.h>

#include <cmath>

#include "features/x2_speed_controller.h"
#include "scene/gear_art.h"
#include "shop/booster_controller.h"
#include "shop/weapon_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class WeaponTest : public GameTest {
protected:
    WeaponController& weapons() { return *WeaponController::Instance; }
    // Ids count from 1 and the list from 0, so id 2 reads index 1. The index is not checked, so an
    // id must lie in 1 to kWeaponCount.
    WeaponUiContainer& Entry(int id) { return *weapons().AllWeaponUiContainer[size_t(id - 1)]; }
    bool ModelShown(int id) { return weapons().AllWeaponData[size_t(id - 1)]->node().activeFlag(); }
    // The panel has no handle of its own here and is reached as the parent of the timer label.
    bool PanelShown() { return weapons().TimerLabel->node().parent()->activeFlag(); }
    // Bought and equipped with coins, in the two presses a player makes.
    void BuyAndEquip(int id) {
        // The balance is replaced, not added to, and 1e12 is far above the prices of the weapons
        // bought here.
        GameController::curMoney = 1e12;
        Entry(id).BuyMe();
        Entry(id).BuyMe();
    }
};

TEST(WeaponFormulas, PricesDamagesAndCooldownsFollowTheTable) {
    // One expected row of the table. The damage is that of booster level 1, and it must grow in
    // proportion to the level: weapon 1 gives 10 at level 1 and 50 at level 5.
    struct Case {
        int id;
        float coins;
        int32_t diamonds;
        double dmg;
        float attackTime;
    };
    const Case cases[] = {{1, 1088.64f, 28, 10, 210.1f},
                          {2, 64130.45f, 51, 52.780, 205.15f},
                          {3, 1.1635e6f, 80, 139.67, 200.2f},
                          {4, 1.1019e7f, 111, 278.58, 195.25f},
                          {5, 6.9163e7f, 146, 475.91, 190.3f}};
    for (const Case& c : cases) {
        // The tolerance is relative, one part in ten thousand, because the prices run from about a
        // thousand to tens of millions.
        EXPECT_NEAR(ItemContainer::CoinPrice(c.id), c.coins, c.coins * 1e-4f) << c.id;
        EXPECT_EQ(ItemContainer::DiamondPrice(c.id), c.diamonds) << c.id;
        EXPECT_NEAR(WeaponUiContainer::DamageAt(c.id, 1), c.dmg, c.dmg * 1e-4) << c.id;
        EXPECT_NEAR(WeaponUiContainer::DamageAt(c.id, 5), 5 * c.dmg, 5 * c.dmg * 1e-4) << c.id;
        EXPECT_NEAR(WeaponUiContainer::TimeAttackAt(c.id), c.attackTime, 1e-3f) << c.id;
    }
    EXPECT_EQ(WeaponUiContainer::DamageAt(3, 0), 0.0);
    // Each id takes 4.95 s off the attack time, so id 43 gets 210.1 - 42 * 4.95 = 2.2 s. Id 44
    // would fall to -2.75 s, and the floor of 0.1 s holds instead.
    EXPECT_NEAR(WeaponUiContainer::TimeAttackAt(43), 2.2f, 1e-4f);
    EXPECT_EQ(WeaponUiContainer::TimeAttackAt(44), 0.1f);
}

TEST_F(WeaponTest, AFreshStoreCarriesNoWeaponAndOffersEveryOne) {
    ASSERT_EQ(weapons().AllWeaponUiContainer.size(), size_t(kWeaponCount));
    EXPECT_EQ(weapons().IdWeaponEquiped, -1);
    EXPECT_EQ(weapons().EquipWeapon, nullptr);
    EXPECT_FALSE(PanelShown());
    for (int id = 1; id <= kWeaponCount; ++id) {
        EXPECT_FALSE(ModelShown(id)) << id;
        EXPECT_EQ(Entry(id).node().name(), "WeaponUiContainer_" + std::to_string(id));
    }
    EXPECT_EQ(Entry(1).buy_label->text, "Buy \n $1.09K");
    EXPECT_EQ(Entry(1).CostDiamondLabel->text, "28");
    // Its damage is nothing until its booster has a level, and it says which one.
    EXPECT_EQ(Entry(1).ValueLabel->text,
              "Damage: 0\nAttack Time: 03:30\n<color=#FF9B8A>Needs Sword Mastery</color>");
    EXPECT_NE(Entry(2).ValueLabel->text.find("Needs Hammer Mastery"), std::string::npos);
    EXPECT_EQ(Entry(1).buy_button->color, Entry(1).buy_button_nonActive_color);
    Frames(60);
    EXPECT_EQ(weapons().CurCooldownTime, 0.0f);  // nothing counts without a weapon
}

TEST_F(WeaponTest, PricesAreStrictInBothCurrencies) {
    WeaponUiContainer& first = Entry(1);
    const double coins = first.GetCost();
    // A balance equal to the price must not buy; the press leaves both the flag and the coins as
    // they were.
    GameController::curMoney = coins;
    first.BuyMe();
    EXPECT_EQ(first.isBuyed, 0);
    EXPECT_EQ(GameController::curMoney, coins);
    GameController::curDiamond = 28;
    game().RefreshAllUi();
    EXPECT_EQ(first.BuyWithDiamondBtImage->color, first.ColorDiamondsBtEnabled);  // shown able
    first.BuyMeWithDiamond();
    EXPECT_EQ(first.isBuyed, 0);
    EXPECT_EQ(GameController::curDiamond, 28);

    GameController::curDiamond = 29;
    first.BuyMeWithDiamond();
    EXPECT_EQ(first.isBuyed, 1);
    EXPECT_EQ(GameController::curDiamond, 1);
    EXPECT_FALSE(first.BuyWithDiamondBt->activeFlag());
    EXPECT_EQ(weapons().EquipWeapon, nullptr);  // bought, not yet equipped

    WeaponUiContainer& second = Entry(2);
    // The next double above the price is the smallest balance that passes a strict comparison.
    // Almost nothing may remain afterwards, which shows that the price was really taken.
    GameController::curMoney = std::nextafter(double(second.GetCost()), 1e12);
    second.BuyMe();
    EXPECT_EQ(second.isBuyed, 1);
    EXPECT_LT(GameController::curMoney, 1e-2);
}

TEST_F(WeaponTest, BuyingTakesOnePressAndEquippingTheNextWithAFullCooldown) {
    GameController::curMoney = 2000;
    WeaponUiContainer& first = Entry(1);
    first.BuyMe();
    EXPECT_EQ(first.buy_label->text, "Equip");
    EXPECT_EQ(weapons().EquipWeapon, nullptr);
    EXPECT_FALSE(PanelShown());
    EXPECT_NEAR(GameController::curMoney, 2000 - 1088.64, 1e-2);

    first.BuyMe();
    EXPECT_EQ(first.buy_label->text, "Equiped");
    EXPECT_EQ(weapons().EquipWeapon, &first);
    EXPECT_EQ(weapons().IdWeaponEquiped, 1);
    EXPECT_TRUE(ModelShown(1));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(weapons().MaxCooldownTime, first.AttackTime);
    EXPECT_NEAR(weapons().CurCooldownTime, 210.1f, 1e-3f);

    // 600 frames of 1/60 s take 10 s off 210.1, leaving 200.1, which the label shows as 3 minutes
    // 20.
    Frames(600);  // ten seconds
    EXPECT_NEAR(weapons().CurCooldownTime, 200.1f, 1e-2f);
    EXPECT_EQ(weapons().TimerLabel->text, "03:20 sec.");
    first.BuyMe();  // pressing the equipped weapon again starts over
    EXPECT_EQ(weapons().CurCooldownTime, weapons().MaxCooldownTime);

    BuyAndEquip(2);
    // Equipping the second weapon must also undo the first: its model hides, its flag clears and
    // its label offers it again, though it stays bought.
    EXPECT_FALSE(ModelShown(1));
    EXPECT_TRUE(ModelShown(2));
    EXPECT_EQ(first.IsEquip, 0);
    EXPECT_EQ(first.buy_label->text, "Equip");
    EXPECT_NEAR(weapons().CurCooldownTime, 205.15f, 1e-3f);
}

TEST_F(WeaponTest, TheCooldownRunsOnGameTimeAndDropsItsOvershoot) {
    BuyAndEquip(1);
    for (int i = 0; i < 4; ++i) X2SpeedController::Instance->GetReward();  // 120 s real at x2
    const float full = weapons().MaxCooldownTime;
    // 0.1 s frames: the strike fires in the frame that crosses zero, and the next wait is a
    // whole cooldown from there.
    int frames = 0;
    // The cooldown is already full before the first frame, so the frame count keeps the loop from
    // ending at once. After that, a full value can only mean that the wait has restarted.
    while (weapons().CurCooldownTime != full || frames == 0) {
        engine.RunFrame(0.1);
        ++frames;
        ASSERT_LT(frames, 2000);
    }
    // Each 0.1 s frame counts 0.2 s of game time: 210.1 / 0.2 = 1050.5, so frame 1051 crosses
    // zero. It overshoots by 0.1 s, which must not shorten the next wait.
    EXPECT_EQ(frames, int(std::ceil(full / 0.2f)));  // 210.1 s of game time in 105.1 s real
    EXPECT_NE(weapons().WeaponAnimator->StateName(), "Idle");  // the swing is on
    EXPECT_GE(weapons().FillIndicator->fillAmount, 1.0f);
}

TEST_F(WeaponTest, TheStrikeHitsForTheWeaponsDamageWhichFollowsItsBooster) {
    BuyAndEquip(1);  // a sword
    EnemyController& target = enemy();
    // Enough health to survive the 30 points dealt below, so the drop can be measured exactly.
    target.curHp = target.maxHp = 1000;
    const double hp = target.curHp;
    weapons().Attack();
    EXPECT_EQ(weapons().WeaponAnimator->StateName(), "SwordAttack");
    Frames(60);  // the whole swing, ending with its event
    EXPECT_EQ(weapons().WeaponAnimator->StateName(), "Idle");
    EXPECT_EQ(target.curHp, hp);  // booster level 0: no damage

    // The entry keeps a computed damage, so a new booster level counts only after the refresh: 3
    // levels of 10 make 30.
    BoosterController::Instance->LvlSwordUpgrade = 3;
    EXPECT_EQ(Entry(1).Dmg, 0.0);  // until the next redraw
    game().RefreshAllUi();
    EXPECT_NEAR(Entry(1).Dmg, 30, 1e-4);
    EXPECT_EQ(Entry(1).ValueLabel->text, "Damage: 30\nAttack Time: 03:30");
    EXPECT_EQ(Entry(2).Dmg, 0.0);  // a hammer's booster is still at 0
    // Calls the event at the end of the swing directly, so the hit lands without playing the
    // animation again.
    weapons().AttackEndAnim();
    EXPECT_NEAR(target.curHp, hp - 30, 1e-6);
}

TEST_F(WeaponTest, TheStoredWeaponIsEquippedBeforeTheEntriesLoadTheirKeys) {
    // The keys are written after the old game has saved on quitting and before the new scene
    // starts, so the save cannot overwrite them and the new game reads them.
    Restart([this] {
        engine.prefs().WriteInt("IdWeaponEquiped", 2);
        // The id alone is not enough: a stored weapon that was never bought is not equipped.
        engine.prefs().WriteInt("WeaponContainer_isBuyed_2", 1);
    });
    EXPECT_EQ(weapons().IdWeaponEquiped, 2);
    EXPECT_EQ(weapons().EquipWeapon, &Entry(2));
    EXPECT_TRUE(ModelShown(2));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Entry(2).IsEquip, 1);  // written during the equip, read back by the entry
    EXPECT_EQ(Entry(2).buy_label->text, "Equiped");
    EXPECT_NEAR(weapons().MaxCooldownTime, 205.15f, 1e-3f);
}

TEST_F(WeaponTest, AStoredIdBeyondTheListBelowNoneOrNeverBoughtEquipsNothing) {
    // One past the last id, a huge id, two negative ones, and 2, which is a real id but has no
    // bought key here.
    for (int32_t stored : {kWeaponCount + 1, 1 << 30, -7, INT32_MIN, 2}) {
        Restart([&] {
            engine.prefs().WriteInt("IdWeaponEquiped", stored);
            engine.prefs().WriteInt("WeaponContainer_IsEquip_1", 99);
        });
        SCOPED_TRACE(stored);
        EXPECT_EQ(weapons().IdWeaponEquiped, -1);
        EXPECT_EQ(weapons().EquipWeapon, nullptr);
        EXPECT_FALSE(PanelShown());
        // The entry was never bought, so its label still offers the purchase even with the
        // equipped flag set.
        EXPECT_EQ(Entry(1).IsEquip, 1);  // an absurd flag reads as set, and redraws
        EXPECT_EQ(Entry(1).buy_label->text, "Buy \n $1.09K");
    }
}

}  // namespace
}  // namespace bh::test
