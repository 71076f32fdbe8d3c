// Whole games through brukhold sim: what a player sees over minutes of play, and what a
// restart of the process keeps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/float_math.h"
#include "shop/upgrade_container.h"
#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

using nlohmann::json;

std::vector<json> Sim(const std::string& script, const std::vector<std::string>& args = {}) {
    ProcessResult r = RunSim(script, args);
    EXPECT_EQ(r.status, 0) << r.err;
    return JsonLines(r.out);
}

// The coins after the kills of levels `from` .. `to` - 1, credited one by one as the game
// does, so that the sum rounds the same way.
double CoinsAfterKills(double coins, int from, int to) {
    for (int l = from; l < to; ++l)
        coins += l == 1 ? 266.0 : l == 2 ? 300.0 : double(100 * FloatPow(float(l), 1.37f));
    return coins;
}

TEST(FightScenario, CoinsAreTheStartPlusEveryKillLessWhatWasSpent) {
    auto lines =
        Sim("wait 120\nstate\n"
            "call UpgradeContainer[0].Upgrade\nstate\n"
            "tap 3600\nstate\n");
    ASSERT_EQ(lines.size(), 3u);
    int idle_level = lines[0]["enemy"]["level"];
    EXPECT_GE(idle_level, 4);  // one hit a second against fast-growing hit points
    double idle_coins = CoinsAfterKills(5, 1, idle_level);
    EXPECT_EQ(lines[0]["coins"].get<double>(), idle_coins);

    double after_upgrade = idle_coins - double(UpgradeContainer::Price(0, 1));
    EXPECT_EQ(lines[1]["kicks"][0]["lvl"], 2);
    EXPECT_EQ(lines[1]["coins"].get<double>(), after_upgrade);

    int level = lines[2]["enemy"]["level"];
    EXPECT_EQ(lines[2]["coins"].get<double>(), CoinsAfterKills(after_upgrade, idle_level, level));
    int switches = 0;
    for (int kills = 1; kills < level; ++kills) switches += (kills + 1) % 5 == 0;
    EXPECT_EQ(lines[2]["diamonds"], 5 * switches);
}

TEST(FightScenario, TappingHoldsTheMultiplierAndNeverSlowsTheFight) {
    // Kicks are shorter than the one-second tick, so taps quicken them without adding ticks.
    auto waited = Sim("wait 60\nstate\n");
    auto tapped = Sim("tap 3600\nstate\n");
    EXPECT_GE(tapped[0]["enemy"]["level"].get<int>(), waited[0]["enemy"]["level"].get<int>());
    EXPECT_GT(tapped[0]["mult"].get<double>(), 1.0);
    EXPECT_LT(waited[0]["mult"].get<double>(), 0.7);
}

TEST(FightScenario, ProgressSurvivesARestartOfTheProcess) {
    TempDir dir;
    std::vector<std::string> data{"--data", dir.path().string()};
    auto before =
        Sim("wait 60\nkey down 2\nframes 3\nkey up 2\n"
            "call UpgradeContainer[0].Upgrade\ncall UpgradeContainer[0].Upgrade\nstate\nquit\n",
            data);
    auto after = Sim("state\n", data);
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(after.size(), 1u);
    for (const char* key : {"diamonds", "openedKicks", "kicks"})
        EXPECT_EQ(after[0][key], before[0][key]) << key;
    // Amounts are stored as text of 15 significant digits.
    for (const char* key : {"coins", "damage"}) {
        double saved = before[0][key];
        EXPECT_NEAR(after[0][key].get<double>(), saved, saved * 1e-14) << key;
    }
    EXPECT_EQ(after[0]["enemy"]["level"], before[0]["enemy"]["level"]);
    EXPECT_EQ(after[0]["kicks"][0]["lvl"], 3);
}

}  // namespace
}  // namespace bh::test
