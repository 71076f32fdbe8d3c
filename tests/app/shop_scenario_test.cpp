// A player's way through the shop, driven through brukhold sim: buying with diamonds and
// with coins, equipping, wearing, levelling a booster, and what a restart keeps of it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

TEST(ShopScenario, DiamondsAndCoinsBuyGearThatChangesTheStrikeAndTheKick) {
    TempDir dir;
    const std::vector<std::string> args{"--data", dir.path().string()};
    // The developer keys pay 1e9 coins and 10 diamonds per frame held.
    auto lines = SimAnswers(5,
                            "key down 1\nkey down 2\nframes 3\nkey up 1\nkey up 2\nframes 1\n"
                            "click CallWindowButton_Shop\nwait 1\n"
                            "click CategoryButton_1\nwait 0.2\n"
                            "click WeaponUiContainer_1/BuyWithDiamondBt\n"
                            "click WeaponUiContainer_1/buy_button\n"
                            "state\n"
                            "click CategoryButton_2\nwait 0.2\n"
                            "click EquipUiContainer_2/buy_button\nwait 0.5\n"
                            "click EquipUiContainer_2/buy_button\n"
                            "state\n"
                            "click CategoryButton_3\nwait 0.2\n"
                            "click BoosterUiContainer_SwordUpgrade/buy_button\n"
                            "state\n"
                            "label WeaponUiContainer_1/ValueLabel\n"
                            "label TimerLabel\n"
                            "kill\n",
                            args);
    const auto& armed = lines[0];
    EXPECT_EQ(armed["diamonds"], 30 - 28);
    EXPECT_EQ(armed["weapon"]["equipped"], 1);
    EXPECT_EQ(armed["weapons"][0]["bought"], 1);
    EXPECT_EQ(armed["weapons"][0]["equipped"], 1);
    EXPECT_EQ(armed["weapons"][0]["dmg"], 0.0);  // its booster is still at 0
    EXPECT_NEAR(armed["weapon"]["maxCooldown"].get<double>(), 210.1, 1e-4);

    const auto& worn = lines[1];
    EXPECT_EQ(worn["hat"], 2);
    EXPECT_EQ(worn["coefficients"], nlohmann::json({{"dmg", 5.0}, {"gold", 1.0}, {"speed", 1.0}}));
    EXPECT_DOUBLE_EQ(worn["hit"].get<double>(), worn["damage"].get<double>() * double(1.05f));
    EXPECT_NEAR(armed["coins"].get<double>() - worn["coins"].get<double>(), 64130.45, 0.01);

    const auto& boosted = lines[2];
    EXPECT_EQ(boosted["boosters"]["SwordUpgrade"], 1);
    EXPECT_NEAR(worn["coins"].get<double>() - boosted["coins"].get<double>(), 5191.15, 0.01);
    EXPECT_NEAR(boosted["weapons"][0]["dmg"].get<double>(), 10, 1e-4);
    EXPECT_EQ(lines[3]["text"], "Damage: 10\nAttack Time: 03:30");
    EXPECT_EQ(lines[4]["visible"], true);  // the cooldown panel shows with a weapon
    EXPECT_EQ(lines[4]["text"].get<std::string>().substr(0, 3), "03:");

    // The kill ran no quit or pause: what comes back was saved by the presses.
    auto again = SimAnswers(2, "state\nwait 1\nstate\nquit\n", args);
    for (const char* member :
         {"diamonds", "weapons", "equipment", "hat", "boosters", "coefficients", "damage"})
        EXPECT_EQ(again[0][member], boosted[member]) << member;
    // Coins come back to 15 significant digits.
    EXPECT_NEAR(again[0]["coins"].get<double>(), boosted["coins"].get<double>(), 1e-3);
    EXPECT_EQ(again[0]["weapon"]["equipped"], 1);
    // The cooldown is not kept: every start waits a whole one again.
    EXPECT_NEAR(again[0]["weapon"]["cooldown"].get<double>(), 210.1, 1e-4);
    EXPECT_NEAR(again[1]["weapon"]["cooldown"].get<double>(), 209.1, 1e-3);
}

TEST(ShopScenario, TheEquippedWeaponStrikesTheEnemyOnItsCooldown) {
    TempDir dir;
    const std::vector<std::string> args{"--data", dir.path().string()};
    // A spear at booster level 2, on a short cooldown once its wait has run down.
    auto lines = SimAnswers(4,
                            "key press 1\nframes 1\n"
                            "call WeaponUiContainer[3].BuyMe\ncall WeaponUiContainer[3].BuyMe\n"
                            "call BoosterUiContainer[SpearUpgrade].UpgradeMe\n"
                            "call BoosterUiContainer[SpearUpgrade].UpgradeMe\n"
                            "state\nwait 199\nstate\nwait 2\nstate\nlog\nquit\n",
                            args);
    EXPECT_NEAR(lines[0]["weapons"][2]["dmg"].get<double>(), 2 * 139.67, 0.01);
    EXPECT_NEAR(lines[1]["weapon"]["cooldown"].get<double>(), 1.2, 0.02);
    // Struck 1.2 s in, and 0.8 s into the next whole wait.
    EXPECT_NEAR(lines[2]["weapon"]["cooldown"].get<double>(), 200.2 - 0.8, 0.02);
    const auto log = lines[3]["log"].get<std::vector<std::string>>();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Attack"), 1);
}

}  // namespace
}  // namespace bh::test
