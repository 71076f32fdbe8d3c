#include <gtest/gtest.h>

#include "features/prestige_controller.h"
#include "services/in_app_manager.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

using InAppTest = GameTest;

TEST_F(InAppTest, EachPackCreditsItsRowAndAnUnknownOneNothing) {
    InAppManager& store = *InAppManager::Instance;
    struct Case {
        const std::string& id;
        double coins;
        int32_t diamonds;
        const char* logLine;
    };
    const Case cases[] = {
        {InAppManager::coinsPack1, 100000, 0, "coinsPack1 "},
        {InAppManager::coinsPack2, 3000000, 0, "coinsPack2 "},
        {InAppManager::coinsPack3, 90000000, 0, "coinsPack3 "},
        {InAppManager::diamondPack1, 0, 150, "diamondPack1 "},
        {InAppManager::diamondPack2, 0, 750, "diamondPack2 "},
        {InAppManager::diamondPack3, 0, 3500, "diamondPack3 "},
        {InAppManager::megapack, 100000000, 3500, "megapack "},
    };
    log.KeepRecent(100);
    PrestigeController::Instance->PrestigeLvl = 10;  // coins take the prestige bonus
    for (const Case& c : cases) {
        GameController::curMoney = 0;
        GameController::curDiamond = 0;
        log.TakeRecent();
        EXPECT_TRUE(store.TakePurchase({c.id, "x", true, "$1"}));
        EXPECT_DOUBLE_EQ(GameController::curMoney, c.coins * 1.1) << c.id;
        EXPECT_EQ(GameController::curDiamond, c.diamonds) << c.id;
        EXPECT_EQ(log.TakeRecent().at(0), c.logLine);
        // Saved before the store hears it is complete.
        EXPECT_EQ(prefsBackend.ReadSaved().at("CurCountDiamond"), PrefValue{c.diamonds});
    }
    GameController::curMoney = 7;
    EXPECT_TRUE(store.TakePurchase({InAppManager::kPrefix + ".coins.pack.9", "x", true, ""}));
    EXPECT_TRUE(store.TakePurchase({"coinsPack1", "x", true, ""}));
    EXPECT_EQ(GameController::curMoney, 7.0);
}

}  // namespace
}  // namespace bh::test
