#include "core/ui_controller.h"

#include "common/pool_manager.h"
#include "core/coin.h"
#include "core/formatting_num.h"
#include "core/guns_controller.h"
#include "core/player_switches.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class UiControllerTest : public GameTest {
protected:
    // The coin icons now on their way to the counter.
    int CoinsInFlight() {
        int coins = 0;
        for (size_t i = 0; i < ui().center->ChildCount(); ++i)
            coins += ui().center->Child(i).FindComponent<Coin>() != nullptr;
        return coins;
    }
};

TEST_F(UiControllerTest, CountersShowDiamondsInFullAndCoinsAndDamageShort) {
    GameController::curDamagePerSec = 1000;
    GameController::curDiamond = 12345;
    GameController::curMoney = 12345;
    ui().RefreshInfo();
    // 1000 times 1.01 is 1010, which the short form writes as 1.01K.
    EXPECT_EQ(ui().main_dmg_label->text, "dmg. 1.01K");  // the hit is 1.01 times the damage
    EXPECT_EQ(ui().curCountDiamond_label->text, "12345");
    EXPECT_EQ(ui().curCountMoney_label->text, FormattingNum::Get(12345.0));
    EXPECT_NE(ui().curCountMoney_label->text, "12345");
}

// Under the counters: the coins and the damage a second of the last half minute, in the
// notation the player chose, which every amount on the display follows at once.
TEST_F(UiControllerTest,
       TheRatesLineShowsTheLastHalfMinutesCoinsAndDamageAndAllFollowTheChosenNotation) {
    GameController::curDamagePerSec = 0;  // no kill to pay its own coins
    for (int second = 0; second < 40; ++second) {
        GameController::AddMoney(1500);
        Frames(60);
    }
    EXPECT_EQ(ui().rates_label->text, "1.50K coins/s   0 dmg/s");
    const Label& wheel_coins = *scene().Find("Sector_0/amount")->FindComponent<Label>();
    EXPECT_EQ(wheel_coins.text, "10K");  // the wheel's face keeps its own short text
    engine.settings().Set(kNotationChoice, int(Notation::Scientific));
    Frames(1);
    EXPECT_EQ(wheel_coins.text, "1.00e4");
    EXPECT_EQ(ui().rates_label->text, "1.50e3 coins/s   0 dmg/s");
    EXPECT_EQ(ui().curCountMoney_label->text, FormattingNum::Get(GameController::curMoney));
    EXPECT_NE(ui().curCountMoney_label->text.find('e'), std::string::npos);
    EXPECT_EQ(ui().enemyHpLabel->text.find('K'), std::string::npos);
}

TEST_F(UiControllerTest, AKillPaysAtOnceWithTwoToFourCoinsAndAManualCoinWithTwo) {
    Frames(1);
    std::vector<int> burst_sizes;
    // No frames run between the payments, so earlier coins stay in flight and each burst is
    // measured as a difference. Forty payments give both extremes, 2 and 4, room to turn up.
    for (int kill = 0; kill < 40; ++kill) {
        int before = CoinsInFlight();
        double coins = GameController::curMoney;
        // Keep the f suffix: a kill's payment is passed as a float, the manual coin below as a
        // double.
        UiController::AddMoney(266.0f, {400, 600});
        EXPECT_EQ(GameController::curMoney, coins + 266);  // credited before any coin lands
        burst_sizes.push_back(CoinsInFlight() - before);
    }
    EXPECT_EQ(*std::min_element(burst_sizes.begin(), burst_sizes.end()), 2);
    EXPECT_EQ(*std::max_element(burst_sizes.begin(), burst_sizes.end()), 4);

    for (int i = 0; i < 10; ++i) {
        int before = CoinsInFlight();
        UiController::AddMoney(5.0, {400, 600});
        EXPECT_EQ(CoinsInFlight() - before, 2);
    }
    Frames(90);  // 1.5 s: every coin has landed and gone
    EXPECT_EQ(CoinsInFlight(), 0);
    EXPECT_EQ(ui().curCountMoney_label->text, FormattingNum::Get(GameController::curMoney));
}

TEST_F(UiControllerTest, AStrikeShowsAHitEffectWhereTheLimbIs) {
    game().SetEnabled(false);  // no kicks of its own
    Frames(125);               // the pool is filled after two seconds
    auto& guns = *scene().Find("Fighter")->FindComponent<GunsController>();
    guns.AttackLeftHand();
    Node* shown = nullptr;
    // With the game's own kicks switched off, the single strike is what activates a copy in the
    // first pool. If several were active, the last one found would be kept.
    for (PoolObject* copy : PoolManager::pools.front().ferula->objects)
        if (copy->node().activeFlag()) shown = &copy->node();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->WorldPosition(), guns.pivot_effect_leftHand->WorldPosition());
}

}  // namespace
}  // namespace bh::test
