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
        const char* suffix;  // of the product's identifier, after the store prefix
        double coins;
        int32_t diamonds;
        const char* logLine;
    };
    const Case cases[] = {
        {".coins.pack.1", 100000, 0, "coinsPack1 "},
        {".coins.pack.2", 3000000, 0, "coinsPack2 "},
        {".coins.pack.3", 90000000, 0, "coinsPack3 "},
        {".diamond.pack.1", 0, 150, "diamondPack1 "},
        {".diamond.pack.2", 0, 750, "diamondPack2 "},
        {".diamond.pack.3", 0, 3500, "diamondPack3 "},
        {".megapack", 100000000, 3500, "megapack "},
    };
    log.KeepRecent(100);
    PrestigeController::Instance->PrestigeLvl = 10;  // coins take the prestige bonus
    for (const Case& c : cases) {
        GameController::curMoney = 0;
        GameController::curDiamond = 0;
        log.TakeRecent();
        const std::string id = InAppManager::kPrefix + c.suffix;
        EXPECT_TRUE(store.TakePurchase({id, "x", true, "$1"}));
        EXPECT_DOUBLE_EQ(GameController::curMoney, c.coins * 1.1) << id;
        EXPECT_EQ(GameController::curDiamond, c.diamonds) << id;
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
