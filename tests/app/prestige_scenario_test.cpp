// Prestige and offline earnings played through brukhold sim, across real restarts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/enemy_controller.h"
#include "core/ui_controller.h"
#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

double KillReward(int level) {
    EnemyController::LvlEnemy = level;
    const double award = double(UiController::GetAwardForMurder(float(level)));
    EnemyController::LvlEnemy = 1;
    return award;
}

TEST(PrestigeScenario, PlayPrestigeAndTheNextKillPaysOnePerCentMore) {
    // A kill at the first level, three minutes of play for a temporary level, the reset,
    // and the first kill of the new game (the reload ends the first frame after the reset;
    // the new scene starts in the second).
    auto lines = SimAnswers(4,
                            "call EnemyController.TakeDamage 1e300\n"
                            "wait 6\n"
                            "state\n"
                            "wait 180\n"
                            "state\n"
                            "call PrestigeController.GetPrestige\n"
                            "frames 2\n"
                            "state\n"
                            "call EnemyController.TakeDamage 1e300\n"
                            "wait 6\n"
                            "state\n",
                            {"--fps", "20"});
    EXPECT_EQ(lines[0]["coins"], 5 + KillReward(1));
    EXPECT_EQ(lines[1]["prestige"]["temp"], 1);
    EXPECT_EQ(lines[1]["prestige"]["level"], 0);
    EXPECT_EQ(lines[2]["prestige"], nlohmann::json({{"level", 1}, {"temp", 0}, {"time", 0.0}}));
    EXPECT_EQ(lines[2]["coins"], 5.0);
    EXPECT_EQ(lines[2]["enemy"]["level"], 1);
    EXPECT_EQ(lines[3]["enemy"]["level"], 2);
    EXPECT_EQ(lines[3]["coins"], 5 + KillReward(1) * 1.01);
}

TEST(OfflineScenario, AnAbsenceKilledBeforeCollectingIsOwedAndPaidOnceOnly) {
    TempDir dir;
    const std::vector<std::string> args{"--data", dir.path().string()};
    auto away = SimAnswers(1, "pause\nclock +7200\nresume\nfocus on\nwait 1\nstate\nkill\n", args);
    EXPECT_EQ(away[0]["offline"]["unpaid"], 120.0);
    EXPECT_EQ(away[0]["windows"]["OfflineEarn"], 1.0);

    // The next start owes it and shows it; collected, it is paid and kept at once.
    auto owed = SimAnswers(
        3,
        "wait 1\nstate\nlabel OfflineEarnedLabel\nclick OfflineEarn.Collect\nwait 1\nstate\nkill\n",
        args);
    EXPECT_EQ(owed[0]["offline"]["unpaid"], 120.0);
    EXPECT_EQ(owed[0]["windows"]["OfflineEarn"], 1.0);
    EXPECT_EQ(owed[1]["text"], "You earned it \n <size=30>120</size>");
    EXPECT_EQ(owed[1]["visible"], true);
    EXPECT_EQ(owed[2]["coins"], 125.0);
    EXPECT_EQ(owed[2]["offline"]["unpaid"], 0.0);
    EXPECT_EQ(owed[2]["windows"]["OfflineEarn"], 0.0);

    auto after = SimAnswers(1, "wait 1\nstate\n", args);
    EXPECT_EQ(after[0]["coins"], 125.0);
    EXPECT_EQ(after[0]["offline"]["unpaid"], 0.0);
    EXPECT_EQ(after[0]["windows"]["OfflineEarn"], 0.0);
}

}  // namespace
}  // namespace bh::test
