#include "common/statistics.h"

#include "features/fortune_wheel_controller.h"
#include "features/prestige_controller.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

using Stat = Statistics::Stat;

// The counts alone, on a scene of their own, played in quarter seconds.
class StatisticsTest : public EngineTest {
protected:
    void SetUp() override { Launch(); }
    void Launch() {
        engine.Launch([](Scene& s) { s.root().AddChild("stats").Attach<Statistics>(); });
    }
    Statistics& stats() { return *Statistics::Instance; }
    // `seconds` of play, `coins` earned and `damage` dealt in every quarter of a second.
    void Play(int seconds, double coins, double damage) {
        for (int i = 0; i < seconds * 4; ++i) {
            Statistics::Count(Stat::CoinsEarned, coins);
            Statistics::Dealt(damage);
            Frames(1, 0.25);
        }
    }
};

TEST_F(StatisticsTest, TheRatesAreOfTheLastHalfMinuteAndTheChartHasAPointForEveryMinute) {
    Play(1, 5, 1);
    EXPECT_EQ(stats().CoinsPerSecond(), 20);
    EXPECT_EQ(stats().DamagePerSecond(), 4);
    Play(59, 5, 1);
    ASSERT_EQ(stats().CoinsPerSecondByMinute(), std::vector<float>{20});
    Play(40, 0, 0);
    EXPECT_EQ(stats().CoinsPerSecond(), 0);  // the old seconds have left the window
    EXPECT_EQ(stats().AllTime(Stat::SecondsPlayed), 100);
    // An hour's worth of points: the oldest goes as each new one comes.
    for (int minute = 0; minute < Statistics::kHistoryMinutes + 1; ++minute) Play(60, 2.5, 0);
    const auto& chart = stats().CoinsPerSecondByMinute();
    ASSERT_EQ(chart.size(), size_t(Statistics::kHistoryMinutes));
    EXPECT_EQ(chart.back(), 10);
}

TEST_F(StatisticsTest, EveryLocalDayPlayedCountsOnceAndAClockSetBackCountsNone) {
    clock.now = 20000 * 86400.0 + 3600;
    Launch();
    EXPECT_EQ(stats().AllTime(Stat::DaysPlayed), 1);
    struct Step {
        double clockJump;
        double days;
    };
    for (Step step : {Step{3600, 1}, Step{86400, 2}, Step{-3 * 86400.0, 2}, Step{4 * 86400.0, 3}}) {
        clock.now += step.clockJump;
        Play(60, 0, 0);  // the day is looked at once a minute
        EXPECT_EQ(stats().AllTime(Stat::DaysPlayed), step.days) << step.clockJump;
    }
}

TEST_F(StatisticsTest, TheChartIsKeptAndADamagedOneStartsAgainWithOneLogLine) {
    Play(120, 1, 0);
    engine.prefs().Save();
    Launch();
    EXPECT_EQ(stats().CoinsPerSecondByMinute(), (std::vector<float>{4, 4}));

    engine.prefs().WriteText("Statistics_coinsPerSecondByMinute", "4 four");
    log.KeepRecent(10);
    Launch();
    EXPECT_TRUE(stats().CoinsPerSecondByMinute().empty());
    const auto lines = log.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("four"), std::string::npos) << lines[0];
}

class StatisticsGameTest : public GameTest {
protected:
    Statistics& stats() { return *Statistics::Instance; }
    void Kill() {
        const int32_t next = EnemyController::LvlEnemy + 1;
        enemy().TakeDamage(1e300);
        ASSERT_TRUE(RunUntil([next] { return EnemyController::LvlEnemy == next; }));
    }
};

TEST_F(StatisticsGameTest, EachPartOfTheGameCountsWhatThePlayerDidThisRunAndAllTime) {
    struct Case {
        const char* what;
        std::function<void()> act;
        Stat stat;
        std::function<double()> rise;
    };
    auto one = [] { return 1.0; };
    const Case cases[] = {
        {"a tap", [this] { Click("TapArea"); }, Stat::Taps, one},
        {"a credit", [] { GameController::AddMoney(100); }, Stat::CoinsEarned,
         [] { return 100.0; }},
        {"a kick", [this] { enemy().TakeDamage(); }, Stat::BestKickDamage,
         [this] { return game().HitDamage(); }},
        {"a kill", [this] { Kill(); }, Stat::Kills, one},
        {"a kill", [this] { Kill(); }, Stat::HighestEnemyLevel, one},
        {"a spin", [] { FortuneWheelController::Instance->Spin(); }, Stat::WheelSpins, one},
        {"a video watched", [this] { ads.listener->AdClosed("rewardedVideo", AdResult::Finished); },
         Stat::AdsWatched, one},
        {"a video skipped", [this] { ads.listener->AdClosed("rewardedVideo", AdResult::Skipped); },
         Stat::AdsWatched, [] { return 0.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double run = stats().Run(c.stat), ever = stats().AllTime(c.stat);
        c.act();
        const double rise = c.rise();
        EXPECT_EQ(stats().Run(c.stat) - run, rise);
        EXPECT_EQ(stats().AllTime(c.stat) - ever, rise);
    }
}

TEST_F(StatisticsGameTest, TheCountsAreKeptAndAPrestigeStartsOnlyTheRunAgain) {
    GameController::AddMoney(1000);
    Kill();
    Frames(120);
    Restart();
    EXPECT_EQ(stats().Run(Stat::Kills), 1);
    EXPECT_EQ(stats().AllTime(Stat::HighestEnemyLevel), 2);
    const double earned = stats().AllTime(Stat::CoinsEarned);
    const double played = stats().AllTime(Stat::SecondsPlayed);
    EXPECT_GT(earned, 1000);
    EXPECT_GT(played, 2);

    PrestigeController::Instance->TempPrestigeLvl = 4;
    PrestigeController::Instance->GetPrestige();
    Frames(2);
    for (Stat stat : {Stat::Kills, Stat::CoinsEarned, Stat::Prestiges, Stat::LevelsBanked})
        EXPECT_EQ(stats().Run(stat), 0) << Statistics::kNames[size_t(stat)];
    EXPECT_EQ(stats().Run(Stat::HighestEnemyLevel), 1);
    EXPECT_EQ(stats().AllTime(Stat::Kills), 1);
    EXPECT_EQ(stats().AllTime(Stat::CoinsEarned), earned);
    EXPECT_GE(stats().AllTime(Stat::SecondsPlayed), played);
    EXPECT_EQ(stats().AllTime(Stat::Prestiges), 1);
    EXPECT_EQ(stats().AllTime(Stat::LevelsBanked), 4);
}

TEST_F(StatisticsGameTest, ASaveFromBeforeTheCountsReadsNoughtsAndItsEnemyLevelAsTheHighest) {
    Restart([this] {
        engine.prefs().EraseAll();
        engine.prefs().WriteInt("LvlEnemy", 40);
    });
    EXPECT_EQ(stats().AllTime(Stat::HighestEnemyLevel), 40);
    for (Stat stat : {Stat::Kills, Stat::CoinsEarned, Stat::Taps, Stat::Prestiges})
        EXPECT_EQ(stats().AllTime(stat), 0) << Statistics::kNames[size_t(stat)];
}

}  // namespace
}  // namespace bh::test
