#include "common/class_wide_state.h"

#include "common/ads_controller.h"
#include "common/pool_manager.h"
#include "core/coin.h"
#include "core/sound_controller.h"
#include "features/prestige_controller.h"
#include "features/windows_controller.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

// A class-wide field of the tests' own, registered the way every game class does it.
int testWideField = 3;
// Constructing this object is the whole registration: no test calls it, yet the reset below brings
// testWideField back from 9 to 3.
const ClassWideFields kTestWide{testWideField};

using ClassWideStateTest = GameTest;

TEST_F(ClassWideStateTest, TheFightsFieldsTheScenesReferencesAndItsInstancesReturnToFresh) {
    ASSERT_NE(GameController::Instance, nullptr);
    GameController::curMoney = 1e9;
    GameController::curDiamond = 77;
    GameController::curDamagePerSec = 9;
    GameController::CanAttack = true;
    GameController::normalPlayAnimSpeed = 3;
    EnemyController::LvlEnemy = 40;
    Coin::ico_coin_pivot = &scene().root();
    PoolManager::objectsParent = &scene().root();
    PoolManager::pools.push_back({});
    testWideField = 9;

    ResetClassWideState();
    EXPECT_EQ(GameController::curMoney, 5.0);
    EXPECT_EQ(GameController::curDiamond, 5);
    EXPECT_EQ(GameController::curDamagePerSec, 1.0);
    EXPECT_FALSE(GameController::CanAttack);
    EXPECT_EQ(GameController::normalPlayAnimSpeed, 1.0f);
    EXPECT_EQ(EnemyController::LvlEnemy, 1);
    EXPECT_EQ(Coin::ico_coin_pivot, nullptr);
    EXPECT_EQ(UiController::debugText, nullptr);
    EXPECT_EQ(PoolManager::objectsParent, nullptr);
    EXPECT_TRUE(PoolManager::pools.empty());
    EXPECT_EQ(testWideField, 3);
    // Every published component and every registered popup panel is forgotten.
    EXPECT_EQ(GameController::Instance, nullptr);
    EXPECT_EQ(EnemyController::Instance, nullptr);
    EXPECT_EQ(UiController::Instance, nullptr);
    EXPECT_EQ(LevelController::Instance, nullptr);
    EXPECT_EQ(SoundController::Instance, nullptr);
    EXPECT_EQ(WindowsController::Instance, nullptr);
    EXPECT_EQ(AdsController::Instance, nullptr);
    EXPECT_EQ(PrestigeController::Instance, nullptr);
    EXPECT_EQ(Window::Of(TypeWindow::Shop), nullptr);
}

TEST_F(ClassWideStateTest, ReferencesIntoTheSceneReadNullOnceItIsUnloaded) {
    Frames(1);
    ASSERT_NE(UiController::debugText, nullptr);
    // debugText is set by the game, this one by hand; both must be nulled by the unload alone, as
    // ResetClassWideState is not called here.
    Coin::ico_coin_pivot = &scene().root().Child(0);
    engine.RequestSceneReload();
    Frames(1);  // the old scene is gone, the new one made but not started
    EXPECT_EQ(UiController::debugText, nullptr);
    EXPECT_EQ(Coin::ico_coin_pivot, nullptr);
}

}  // namespace
}  // namespace bh::test
