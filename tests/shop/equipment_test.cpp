#include <gtest/gtest.h>

#include "core/bonuses.h"
#include "core/get_money.h"
#include "scene/gear_art.h"
#include "shop/booster_controller.h"
#include "shop/equip_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

// The items of the scene, by shop position: a round of speed, damage, gold at 5 %, then at
// 10 %, then at 20 %.
constexpr int kSpeed5 = 1, kDmg5 = 2, kGold5 = 3, kGold10 = 6, kSpeed20 = 7, kDmg20 = 8;

class EquipmentTest : public GameTest {
protected:
    EquipController& items() { return *EquipController::Instance; }
    EquipUiContainer& Entry(int id) { return *items().AllEquipUiContainer[size_t(id - 1)]; }
    bool ModelShown(int id) {
        return items().AllEquipContainer[size_t(id - 1)]->node().activeFlag();
    }
    void BuyAndPutOn(int id) {
        GameController::curMoney = 1e12;
        Entry(id).BuyMe();
        Entry(id).BuyMe();
    }
    struct Coefficients {
        float dmg, gold, speed;
        bool operator==(const Coefficients&) const = default;
    };
    Coefficients Now() {
        return {game().EquipDmgAdditionalCoefficient, game().EquipGoldAdditionalCoefficient,
                game().EquipSpeedAdditionalCoefficient};
    }
};

TEST_F(EquipmentTest, AFreshStoreWearsNothingAndOffersEveryItem) {
    ASSERT_EQ(items().AllEquipUiContainer.size(), size_t(kEquipCount));
    EXPECT_EQ(Now(), (Coefficients{1, 1, 1}));
    for (int id = 1; id <= kEquipCount; ++id) EXPECT_FALSE(ModelShown(id)) << id;
    EXPECT_EQ(Entry(2).buy_label->text, "Buy \n $64.13K");
    EXPECT_EQ(Entry(2).CostDiamondLabel->text, "51");
    EXPECT_EQ(Entry(kSpeed5).ValueLabel->text, "Speed +5 %");
    EXPECT_EQ(Entry(kDmg20).ValueLabel->text, "Damage +20 %");
    EXPECT_EQ(Entry(kGold10).ValueLabel->text, "Gold +10 %");
    EXPECT_EQ(Entry(1).node().name(), "EquipUiContainer_1");
}

TEST_F(EquipmentTest, EveryPutOnSetsAllCoefficientsBackBeforeItsOwn) {
    GameController::curDamagePerSec = 100;
    const double per_hit = GameController::curDamagePerSec;
    EXPECT_DOUBLE_EQ(game().HitDamage(), per_hit * double(1.01f));
    BuyAndPutOn(kDmg20);
    EXPECT_EQ(Now(), (Coefficients{20, 1, 1}));
    EXPECT_DOUBLE_EQ(game().HitDamage(), per_hit * double(1.2f));
    EXPECT_EQ(ui().main_dmg_label->text, "dmg. 120");  // redrawn at once
    EXPECT_TRUE(ModelShown(kDmg20));
    EXPECT_EQ(Entry(kDmg20).buy_label->text, "Equiped");

    BuyAndPutOn(kGold5);
    EXPECT_EQ(Now(), (Coefficients{1, 5, 1}));
    EXPECT_FALSE(ModelShown(kDmg20));
    EXPECT_TRUE(ModelShown(kGold5));
    EXPECT_EQ(Entry(kDmg20).buy_label->text, "Equip");

    // The worn item's button again: redrawn and saved, nothing else changes.
    Entry(kGold5).BuyMe();
    EXPECT_EQ(Now(), (Coefficients{1, 5, 1}));
    EXPECT_EQ(engine.prefs().ReadInt("EquipContainer_IsEquip_3"), 1);
}

TEST_F(EquipmentTest, TheStoredItemIsWornWithItsBonusBeforeTheEntriesLoad) {
    Restart([this] {
        engine.prefs().WriteInt("IdHatEquiped", kGold5);
        engine.prefs().WriteInt("EquipContainer_isBuyed_3", 1);
    });
    EXPECT_TRUE(ModelShown(kGold5));
    EXPECT_EQ(Now(), (Coefficients{1, 5, 1}));
    EXPECT_EQ(Entry(kGold5).IsEquip, 1);
    EXPECT_EQ(Entry(kGold5).buy_label->text, "Equiped");

    Restart([this] { engine.prefs().WriteInt("IdHatEquiped", 10); });
    EXPECT_EQ(Now(), (Coefficients{1, 1, 1}));
    for (int id = 1; id <= kEquipCount; ++id) EXPECT_FALSE(ModelShown(id)) << id;
}

TEST_F(EquipmentTest, AValueShowsInTheGeneralNumberForm) {
    EquipContainer& item = *items().AllEquipContainer[0];
    item.Value = 2.5f;
    Entry(1).RefreshUI();
    EXPECT_EQ(Entry(1).ValueLabel->text, "Speed +2.5 %");
}

// What gold, speed and the coin booster do: nothing at all while none is worn or levelled.
TEST_F(EquipmentTest, GoldItemsAndTheCoinBoosterAddToEarnedCoinsAndSpeedQuickensKicks) {
    EXPECT_EQ(EarnedCoinFactor(), 1.0);
    EXPECT_EQ(KickPaceFactor(), 1.0f);
    BuyAndPutOn(kDmg5);  // no gold or speed in a damage item
    EXPECT_EQ(EarnedCoinFactor(), 1.0);
    EXPECT_EQ(KickPaceFactor(), 1.0f);

    BuyAndPutOn(kGold10);
    EXPECT_DOUBLE_EQ(EarnedCoinFactor(), 1.1);
    BoosterController::Instance->LvlMoreCoin = 3;
    EXPECT_DOUBLE_EQ(EarnedCoinFactor(), 1.1 * 1.3);
    game().RefreshAllUi();
    EXPECT_EQ(GetMoney::Instance->HowMuchLabel->text, "+ 3");  // what a tap pays, not 2
    GameController::curMoney = 0;
    GetMoney::Instance->ClickGetMoney();
    EXPECT_DOUBLE_EQ(GameController::curMoney, 2 * 1.1 * 1.3);
    GameController::curMoney = 0;
    enemy().DeactiveEnemy();  // a kill at level 1
    EXPECT_FLOAT_EQ(float(GameController::curMoney), 266 * 1.1f * 1.3f);

    BuyAndPutOn(kSpeed20);
    EXPECT_FLOAT_EQ(KickPaceFactor(), 1.2f);
    EXPECT_DOUBLE_EQ(EarnedCoinFactor(), 1.3);
}

TEST_F(EquipmentTest, ASpeedItemBringsTheKicksSooner) {
    auto ticks_in_ten_seconds = [this] {
        int ticks = 0;
        game().curTimerAttack = 0;
        for (int i = 0; i < 600; ++i) {
            GameController::CanAttack = true;
            float before = game().curTimerAttack;
            Frames(1);
            if (game().curTimerAttack < before) ++ticks;
        }
        return ticks;
    };
    const int plain = ticks_in_ten_seconds();
    BuyAndPutOn(kSpeed20);
    EXPECT_EQ(plain, 9);  // a tick once the timer passes a second
    EXPECT_EQ(ticks_in_ten_seconds(), 11);
}

// The redraw that follows the currencies skips a worn flag the store already holds, but not
// once the store was emptied: the flag is written again.
TEST_F(EquipmentTest, ARedrawAfterTheStoreIsEmptiedWritesTheWornFlagsAgain) {
    BuyAndPutOn(kGold5);
    GameController::AddMoney(1);
    engine.prefs().EraseAll();
    GameController::AddMoney(1);
    EXPECT_EQ(engine.prefs().ReadInt("EquipContainer_IsEquip_3", -1), 1);
    EXPECT_EQ(engine.prefs().ReadInt("EquipContainer_IsEquip_2", -1), 0);
}

}  // namespace
}  // namespace bh::test
