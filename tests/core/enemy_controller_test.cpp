#include "core/enemy_controller.h"

#include <cmath>

#include "support/game_fixture.h"

namespace bh::test {
namespace {

class EnemyControllerTest : public GameTest {
protected:
    // A failed ASSERT in a helper leaves the helper only; the calling test runs on with the
    // failure recorded.
    void WaitUntilStanding() {
        ASSERT_TRUE(RunUntil([] { return GameController::CanAttack; }));
    }
};

TEST_F(EnemyControllerTest, HitPointsAndRewardsFollowTheLevelTables) {
    struct Case {
        int level;
        double hp;  // 0 where the table gives none
        float reward;
    };
    const Case cases[] = {
        {1, 3.779, 266},         {2, 14.281, 300},         {3, 31.081, 450.46f},
        {4, 0, 668.07f},         {5, 82.794, 906.96f},     {10, 312.88, 2344.23f},
        {20, 1182.36, 6059.14f}, {50, 6854.88, 21261.26f}, {100, 25904.5, 54954.09f}};
    for (const Case& c : cases) {
        EnemyController::LvlEnemy = c.level;
        if (c.hp > 0) {
            EXPECT_NEAR(enemy().GetHpEnemy(), c.hp, c.hp * 2e-5) << c.level;
        }
        EXPECT_NEAR(UiController::GetAwardForMurder(float(c.level)), c.reward, 0.006f) << c.level;
    }
}

TEST_F(EnemyControllerTest, TheKillRoadDissolvesPaysOnceAndBringsTheNextEnemy) {
    WaitUntilStanding();
    int hits = 0;
    while (!enemy().isDie) {
        enemy().TakeDamage();
        ++hits;
    }
    EXPECT_EQ(hits, 4);  // 3.78 hit points at 1.01 a hit
    EXPECT_FALSE(GameController::CanAttack);
    EXPECT_EQ(haptics.light, 1);
    // Taken after the killing hit, so the 266 found later must have been paid during or after the
    // dissolve and not by the hit.
    double coins = GameController::curMoney;
    int64_t steps_at_death = engine.time().fixedSteps;
    ASSERT_TRUE(RunUntil([] { return EnemyController::LvlEnemy == 2; }, 400));
    // From -1 to 0.9 at half a unit a second of fixed steps.
    EXPECT_NEAR(double(engine.time().fixedSteps - steps_at_death), 190, 1);
    EXPECT_EQ(GameController::curMoney, coins + 266);
    EXPECT_FALSE(enemy().isDie);
    EXPECT_TRUE(enemy().isRespawn);
    EXPECT_NEAR(enemy().curHp, 14.281, 1e-3);
    EXPECT_EQ(enemy().curHp, enemy().maxHp);
    EXPECT_EQ(ui().enemyLevel->text, "lvl. 2");
    EXPECT_EQ(ui().enemyHpLabel->text, "14/14");
    Frames(600);
    EXPECT_EQ(GameController::curMoney, coins + 266);  // once
}

TEST_F(EnemyControllerTest, DamageDuringTheDissolveIsDropped) {
    WaitUntilStanding();
    enemy().TakeDamage(1e9);
    ASSERT_TRUE(enemy().isDie);
    Frames(30);
    // No frame runs between these two readings and the checks, so a change could only come from
    // the TakeDamage calls.
    double hp = enemy().curHp;
    float dissolve = enemy().timerDissolve;
    enemy().TakeDamage(5.0);
    enemy().TakeDamage();
    EXPECT_EQ(enemy().curHp, hp);
    EXPECT_EQ(enemy().timerDissolve, dissolve);
}

TEST_F(EnemyControllerTest, ASurvivorBelowPointFifteenShowsZeroAndFallsToAnyHit) {
    WaitUntilStanding();
    // Leaves 0.1, under the 0.15 limit: hit points drop to 0 but the enemy is not dead yet. Only
    // the next hit kills it, even one of 0 damage.
    enemy().TakeDamage(enemy().curHp - 0.1);
    EXPECT_FALSE(enemy().isDie);
    EXPECT_EQ(enemy().curHp, 0);
    Frames(32);
    EXPECT_EQ(ui().enemyHpProgressBarPrev->fillAmount, 0);
    // The maximum of 3.779 is shown rounded, as 4.
    EXPECT_EQ(ui().enemyHpLabel->text, "0/4");
    enemy().TakeDamage(0.0);
    EXPECT_TRUE(enemy().isDie);
}

TEST_F(EnemyControllerTest, AKillingStrikeWhileAppearingMakesTheEnemyWholeThenDissolve) {
    Frames(30);  // half-way in
    ASSERT_GT(enemy().timerDissolve, 0);
    enemy().TakeDamage(1e9);
    // -1 is where a whole enemy's timer stands, so the dissolve runs its full length instead of
    // starting half-way.
    EXPECT_EQ(enemy().timerDissolve, -1);
    EXPECT_TRUE(enemy().isDie);
}

TEST_F(EnemyControllerTest, TheLevelIsSavedOnPauseAndQuitAndLoadedAtStart) {
    EnemyController::LvlEnemy = 7;
    engine.Pause(true);
    EXPECT_EQ(std::get<int32_t>(prefsBackend.ReadSaved().at("LvlEnemy")), 7);
    // Set after the pause has saved 7, so the 8 found after the restart can only come from the
    // save on quitting.
    EnemyController::LvlEnemy = 8;
    Restart();
    EXPECT_EQ(EnemyController::LvlEnemy, 8);
    EXPECT_EQ(ui().enemyLevel->text, "lvl. 8");
}

TEST_F(EnemyControllerTest, AKillAtTheHighestLevelBringsAnotherEnemyOfThatLevel) {
    constexpr int32_t kHighest = EnemyController::kHighestLevel;
    // The preference is written before the new game loads, so the enemy is created at the highest
    // level.
    Restart([this] { engine.prefs().WriteInt("LvlEnemy", kHighest); });
    ASSERT_EQ(EnemyController::LvlEnemy, kHighest);
    const double hp = enemy().maxHp;
    EXPECT_TRUE(std::isfinite(hp) && hp > 0) << hp;
    WaitUntilStanding();
    const double coins = GameController::curMoney;
    enemy().TakeDamage(1e300);
    // The level cannot signal the respawn here because it stays the same, so the wait is for isDie
    // to clear.
    ASSERT_TRUE(RunUntil([this] { return !enemy().isDie; }, 400));
    EXPECT_EQ(EnemyController::LvlEnemy, kHighest);
    EXPECT_EQ(enemy().maxHp, hp);
    EXPECT_EQ(enemy().curHp, hp);
    EXPECT_GT(GameController::curMoney, coins);
    WaitUntilStanding();
    EXPECT_TRUE(GameController::CanAttack);
}

// From level 3 on the argument decides, so an argument of 1 gives 100, not the 266 paid while the
// enemy level is 1.
TEST_F(EnemyControllerTest, TheFirstTwoRewardsFollowTheEnemyLevelNotTheArgument) {
    EnemyController::LvlEnemy = 1;
    EXPECT_EQ(UiController::GetAwardForMurder(5), 266);
    EnemyController::LvlEnemy = 2;
    EXPECT_EQ(UiController::GetAwardForMurder(1), 300);
    EnemyController::LvlEnemy = 3;
    EXPECT_EQ(UiController::GetAwardForMurder(1), 100);
}

}  // namespace
}  // namespace bh::test
