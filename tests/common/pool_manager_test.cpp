/*
 * Follows pooled copies from the delayed fill through being taken, hidden and reused, and across
 * refills, scene reloads and restarts. GetObject gives null until the fill has run, so the tests
 * step 125 frames to get past its two-second delay. The pools are static while their copies are
 * nodes of the scene, so the later tests check that neither outlives the other harmfully.
 */
#include "common/pool_manager.h"

#include "support/game_fixture.h"

namespace bh::test {
namespace {

class PoolManagerTest : public GameTest {
protected:
    // Must name the first pool, since Pool() takes the front one and the growth test compares the
    // two.
    static constexpr const char* kPool = "SoftFightAction2";
    // Call only after the fill, as front() needs a pool to exist. A second fill replaces the
    // pools, so the reference must not be kept across one.
    ObjectPooling& Pool() { return *PoolManager::pools.front().ferula; }
};

TEST_F(PoolManagerTest, RequestsBeforeTheFillOrForUnknownNamesYieldNothing) {
    EXPECT_EQ(PoolManager::GetObject(kPool), nullptr);
    Frames(125);
    EXPECT_NE(PoolManager::GetObject(kPool), nullptr);
    EXPECT_EQ(PoolManager::GetObject("NoSuchPool"), nullptr);
}

TEST_F(PoolManagerTest, AnEmptyPoolGrowsByOneAndCopiesComeBackAfterTwoSeconds) {
    game().SetEnabled(false);  // no kicks, so no hit effect is taken but ours
    Frames(125);
    ObjectPooling& pool = Pool();
    const size_t made = pool.objects.size();
    ASSERT_EQ(made, 6u);
    Node& elsewhere = scene().root().AddChild("Elsewhere");
    std::vector<Node*> taken;
    // The `<=` takes one more than the pool holds: six copies come from stock and the seventh
    // makes it grow to 7.
    for (size_t i = 0; i <= made; ++i) taken.push_back(PoolManager::GetObject(kPool));
    EXPECT_EQ(pool.objects.size(), made + 1);  // the last request grew the pool
    for (Node* copy : taken) {
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->activeFlag());
        EXPECT_EQ(copy->name(), kPool);
    }
    // Moved away on purpose, to show that a copy returns to the pool root wherever it was put.
    taken[0]->SetParent(elsewhere);
    Frames(125);
    for (Node* copy : taken) EXPECT_FALSE(copy->activeFlag());
    EXPECT_EQ(taken[0]->parent(), PoolManager::objectsParent);  // back under the pool root
    // Seven requests again, now all met by the seven returned copies.
    for (size_t i = 0; i < taken.size(); ++i) PoolManager::GetObject(kPool);
    EXPECT_EQ(pool.objects.size(), made + 1);  // nothing new needed
}

TEST_F(PoolManagerTest, ACopyCanBePlacedAndTurnedBeforeItShows) {
    EXPECT_EQ(PoolManager::GetObject(kPool, {100, 200}, 30), nullptr);  // not filled yet
    Frames(125);
    Node* copy = PoolManager::GetObject(kPool, {100, 200}, 30);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeFlag());
    EXPECT_EQ(copy->WorldPosition(), (Vec2{100, 200}));
    EXPECT_EQ(copy->eulerDegrees.z, 30);
}

TEST_F(PoolManagerTest, AfterAReloadRequestsYieldNothingUntilTheNewFill) {
    Frames(125);
    engine.RequestSceneReload();
    Frames(1);
    // The pools filled for the old scene must not serve its destroyed nodes; the new scene's fill
    // has its own delay.
    EXPECT_EQ(PoolManager::GetObject(kPool), nullptr);
    Frames(125);
    EXPECT_NE(PoolManager::GetObject(kPool), nullptr);
}

TEST_F(PoolManagerTest, RefillsAndResetsWhileCopiesLiveLeaveTheOldCopiesHarmless) {
    game().SetEnabled(false);
    Frames(125);
    // Still out when the second fill replaces its pool, so its timed return finds no pool to go
    // back to.
    Node* old_copy = PoolManager::GetObject(kPool);
    ASSERT_NE(old_copy, nullptr);
    scene().root().FindComponentBelow<PoolSetup>()->Initialize();  // a second fill
    Frames(125);
    EXPECT_FALSE(old_copy->activeInScene());  // its pool is gone: it only hides
    Node* copy = PoolManager::GetObject(kPool);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), PoolManager::objectsParent);
    Restart();  // class-wide state goes first, then the scene with every copy
    Frames(125);
    EXPECT_NE(PoolManager::GetObject(kPool), nullptr);
}

}  // namespace
}  // namespace bh::test
