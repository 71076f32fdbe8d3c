// The game killed at random moments while it buys and pauses: whatever the disk kept is one
// consistent moment of play.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "common/pref_texts.h"
#include "core/enemy_controller.h"
#include "core/ui_controller.h"
#include "device/store/sqlite_prefs_backend.h"
#include "platform/locale/culture.h"
#include "platform/log.h"
#include "shop/booster_ui_container.h"
#include "shop/item_container.h"
#include "shop/upgrade_container.h"
#include "support/game_moment.h"
#include "support/running_sim.h"
#include "support/sim_process.h"
#include "support/soak.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;

// Starts `brukhold sim` on `data`, waits until the game has started, hands it `rounds`
// of commands and kills it `micros` later, somewhere in the middle of carrying them out.
void RunAndKill(const fs::path& data, const std::string& rounds, useconds_t micros) {
    // The frame rate is the one the reference run of the last test uses, as its moments are
    // compared with games killed here.
    RunningSim sim({"--data", data.string(), "--fps", "10"});
    // Its answer comes once the scene has started: standard output is flushed whenever the
    // run waits for its next line.
    ASSERT_TRUE(sim.StartedWith("state\n"));
    ASSERT_TRUE(sim.Send(rounds));
    // The time counts from the moment the commands are handed over, not from the start of the
    // process, so a slow start does not eat into it. It may be 0.
    usleep(micros);
    // SIGKILL cannot be caught, so the game gets no chance to save on its way out. WIFSIGNALED
    // then shows that it was really killed and had not already exited by itself.
    kill(sim.pid(), SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(sim.Wait()));
}

// Opens the store as a game would, so saves that a killed run left in the write-ahead log are read
// as well.
PrefMap SavedIn(const fs::path& data) {
    Log log;
    return SqlitePrefsBackend::Open(data, log)->Load();
}

// A missing key gives `fallback`, so callers choose whether an absent row counts as the starting
// value or as a failure. A row of another kind than T makes `std::get` throw.
template <class T>
T Saved(const PrefMap& saved, const std::string& key, T fallback) {
    auto it = saved.find(key);
    return it == saved.end() ? fallback : std::get<T>(it->second);
}

std::string Repeat(const std::string& round, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += round;
    return all;
}

// Expected amounts are compared as text, so they have to be written in the same form as the saved
// ones, such as 1E+15.
const Culture kC = Culture::Invariant();

// Coins, damage and kick level are three rows changed by one press. The test takes the saved level
// as the truth, works out what the other two must be, and fails if a kill came between their
// writes.
TEST(SaveSoak, APurchaseIsKeptWithThePriceItTookAndTheDamageItAdded) {
    TempDir dir;
    // Presses at the first kick, some saved by a pause as well.
    const std::string round =
        "call UpgradeContainer[0].Upgrade\ncall UpgradeContainer[0].Upgrade\npause\nresume\n"
        "call UpgradeContainer[0].Upgrade\n";
    // The seed is fixed, so the rounds and delays are the same in each run of the test; where a
    // kill lands still depends on the speed of the machine.
    std::mt19937 random(3);
    for (int cycle = 0, cycles = SoakCycles(20); cycle < cycles; ++cycle) {
        const fs::path data = dir.path() / ("buy" + std::to_string(cycle));
        {
            // The store is opened, written and closed again before the game starts on the folder.
            Log log;
            ASSERT_TRUE(SqlitePrefsBackend::Open(data, log)->Commit(
                {.written = {{"curMoney", std::string("1E+15")}}}));
        }
        const int rounds = 1 + int(random() % 30);
        // The delay grows with the work handed over: 1 round is killed within 100 microseconds, 30
        // rounds within 3000.
        RunAndKill(data, Repeat(round, rounds), useconds_t(random() % (rounds * 100)));
        const PrefMap saved = SavedIn(data);
        // The row is absent when the kill came before the first press was saved; level 1 then
        // leaves the sums below at their starting values.
        const int lvl = Saved<int32_t>(saved, "UpgradeContainer_lvl_0", 1);
        // The game's own sums, press by press.
        double coins = 1e15, damage = 1;
        // A saved level of 3 means two presses: Price(0, 1) and Price(0, 2) are taken off, and the
        // damage grows by the steps from 1 to 2 and from 2 to 3. Adding the steps one at a time,
        // not as one total, gives the same rounding as the game, which the exact text comparison
        // needs.
        for (int l = 1; l < lvl; ++l) {
            damage +=
                double(UpgradeContainer::Damage(0, l + 1)) - double(UpgradeContainer::Damage(0, l));
            coins -= double(UpgradeContainer::Price(0, l));
        }
        SCOPED_TRACE("cycle " + std::to_string(cycle) + ", kick level " + std::to_string(lvl));
        // The fallbacks are the seeded coins and the starting damage, so a game killed before its
        // first save passes as well.
        EXPECT_EQ(Saved<std::string>(saved, "curMoney", "1E+15"), WriteMoneyText(coins, kC));
        EXPECT_EQ(Saved<std::string>(saved, "curDamagePerSec", "1"), WriteMoneyText(damage, kC));
        fs::remove_all(data);
    }
}

// The enemy level tells how many kills were paid for, so the coins can be worked out from it
// alone. Coins saved without the level, or the level without the coins, would break the sum.
TEST(SaveSoak, APauseKeepsTheCoinsWithTheEnemyLevelThatEarnedThem) {
    TempDir dir;
    // A kill, the next enemy, a pause: every owner saves.
    const std::string round = "call EnemyController.TakeDamage 1e300\nwait 6\npause\nresume\n";
    std::mt19937 random(5);
    for (int cycle = 0, cycles = SoakCycles(20); cycle < cycles; ++cycle) {
        const fs::path data = dir.path() / ("fight" + std::to_string(cycle));
        const int rounds = 1 + int(random() % 30);
        // The delay is below 150 microseconds a round, so 10 rounds are killed within 1500.
        RunAndKill(data, Repeat(round, rounds), useconds_t(random() % (rounds * 150)));
        const PrefMap saved = SavedIn(data);
        const int level = Saved<int32_t>(saved, "LvlEnemy", 1);
        double coins = 5;
        // A new game has 5 coins, and a saved level of 4 means that the enemies of levels 1, 2 and
        // 3 were paid for on top of that.
        for (int l = 1; l < level; ++l) {
            // The static level is set along with the argument, so the award is worked out as it is
            // while that enemy is the current one.
            EnemyController::LvlEnemy = l;
            coins += double(UiController::GetAwardForMurder(float(l)));
        }
        // The static belongs to the whole test process, so it goes back to 1 for whatever runs
        // next.
        EnemyController::LvlEnemy = 1;
        SCOPED_TRACE("cycle " + std::to_string(cycle) + ", enemy level " + std::to_string(level));
        EXPECT_EQ(Saved<std::string>(saved, "curMoney", "5"), WriteMoneyText(coins, kC));
        fs::remove_all(data);
    }
}

TEST(SaveSoak, EveryShopPressKeepsWhatItBoughtWithWhatItCost) {
    TempDir dir;
    // Buying and wearing with coins and with diamonds, levelling a booster, and a pause.
    const std::string round =
        "call WeaponUiContainer[1].BuyMe\ncall BoosterUiContainer[SwordUpgrade].UpgradeMe\n"
        "call EquipUiContainer[1].BuyMeWithDiamond\ncall EquipUiContainer[1].BuyMe\n"
        "pause\nresume\ncall WeaponUiContainer[2].BuyMe\ncall EquipUiContainer[2].BuyMe\n"
        "call BoosterUiContainer[SwordUpgrade].UpgradeMe\ncall EquipUiContainer[2].BuyMe\n";
    std::mt19937 random(7);
    for (int cycle = 0, cycles = SoakCycles(20); cycle < cycles; ++cycle) {
        const fs::path data = dir.path() / ("shop" + std::to_string(cycle));
        {
            Log log;
            ASSERT_TRUE(SqlitePrefsBackend::Open(data, log)->Commit(
                {.written = {{"curMoney", std::string("1000000000")},
                             {"CurCountDiamond", int32_t{1000}}}}));
        }
        const int rounds = 1 + int(random() % 10);
        RunAndKill(data, Repeat(round, rounds), useconds_t(random() % (rounds * 300)));
        const PrefMap saved = SavedIn(data);
        auto flag = [&](const std::string& key) { return Saved<int32_t>(saved, key, 0); };
        const int boosts = Saved<int32_t>(saved, "LvlSwordUpgrade", 0);
        double coins = 1e9;
        for (int id : {1, 2})
            if (flag("WeaponContainer_isBuyed_" + std::to_string(id)))
                coins -= double(ItemContainer::CoinPrice(id));
        if (flag("EquipContainer_isBuyed_2")) coins -= double(ItemContainer::CoinPrice(2));
        for (int l = 0; l < boosts; ++l) coins -= double(BoosterUiContainer::Price(l));
        SCOPED_TRACE("cycle " + std::to_string(cycle) + ", sword booster " +
                     std::to_string(boosts));
        const auto money = ParseMoneyText(Saved<std::string>(saved, "curMoney", "1000000000"));
        ASSERT_TRUE(money);
        EXPECT_NEAR(*money, coins, 1e-3);
        EXPECT_EQ(Saved<int32_t>(saved, "CurCountDiamond", 1000),
                  1000 - (flag("EquipContainer_isBuyed_1") ? ItemContainer::DiamondPrice(1) : 0));
        // What is worn is what its entry says is worn.
        for (auto [id_key, family] : {std::pair{"IdWeaponEquiped", "WeaponContainer_IsEquip_"},
                                      std::pair{"IdHatEquiped", "EquipContainer_IsEquip_"}}) {
            const int32_t worn = Saved<int32_t>(saved, id_key, -1);
            for (int id : {1, 2})
                EXPECT_EQ(flag(family + std::to_string(id)), worn == id ? 1 : 0) << family << id;
        }
        fs::remove_all(data);
    }
}

// A prestige changes several rows at once. After a kill they must all belong to the old game or
// all to the new one, and PrestigeLvl decides which set is expected.
TEST(SaveSoak, APrestigeKeepsTheOldGameOrTheNewOneWithItsBankedLevel) {
    TempDir dir;
    // The reset, the new scene starting, and a pause in which the new game saves.
    const std::string reset = "call PrestigeController.GetPrestige\nwait 1\npause\nresume\n";
    std::mt19937 random(11);
    int kept_old = 0, kept_new = 0;
    for (int cycle = 0, cycles = SoakCycles(20); cycle < cycles; ++cycle) {
        const fs::path data = dir.path() / ("prestige" + std::to_string(cycle));
        {
            Log log;
            ASSERT_TRUE(SqlitePrefsBackend::Open(data, log)->Commit(
                {.written = {{"curMoney", std::string("123456")},
                             {"CurCountDiamond", int32_t{50}},
                             {"LvlEnemy", int32_t{7}},
                             {"PrestigeLvl", int32_t{2}},
                             {"TempPrestigeLvl", int32_t{3}}}}));
        }
        // The delay is anything below 4 milliseconds, so a kill may fall before, during or after
        // the reset.
        RunAndKill(data, reset, useconds_t(random() % 4000));
        const PrefMap saved = SavedIn(data);
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        // The row was seeded and both games have it. If it were lost, the fallback of 0 below
        // would be taken for the new game.
        ASSERT_TRUE(saved.contains("PrestigeLvl"));
        if (Saved<int32_t>(saved, "PrestigeLvl", 0) == 2) {
            ++kept_old;
            // The fallbacks in this branch differ from the expected values, so a row missing from
            // the old game fails too.
            EXPECT_EQ(Saved<std::string>(saved, "curMoney", ""), "123456");
            EXPECT_EQ(Saved<int32_t>(saved, "CurCountDiamond", 0), 50);
            EXPECT_EQ(Saved<int32_t>(saved, "LvlEnemy", 0), 7);
            EXPECT_EQ(Saved<int32_t>(saved, "TempPrestigeLvl", 0), 3);
        } else {
            ++kept_new;
            // The seeded level 2 and the 3 waiting in TempPrestigeLvl make 5, and the waiting
            // level is then back at 0.
            EXPECT_EQ(Saved<int32_t>(saved, "PrestigeLvl", 0), 5);
            // The fallbacks in this branch are a new game's own values: a kill may come before the
            // new game has saved, when these rows can be absent.
            EXPECT_EQ(Saved<std::string>(saved, "curMoney", "5"), "5");
            EXPECT_EQ(Saved<int32_t>(saved, "CurCountDiamond", 0), 0);
            EXPECT_EQ(Saved<int32_t>(saved, "LvlEnemy", 1), 1);
            EXPECT_EQ(Saved<int32_t>(saved, "TempPrestigeLvl", 0), 0);
        }
        fs::remove_all(data);
    }
    // The counts are printed and not checked, because the side on which a kill falls depends on
    // timing.
    std::printf("prestige killed: %d kept the old game, %d the new one\n", kept_old, kept_new);
}

TEST(SaveSoak, EveryRestartAfterACrashIsTheGameAtOneMomentOfItsPlay) {
    // Kills, kicks bought, spins won, a weapon, a booster and pauses, each command saving at
    // most once, with an enemy the fighter's own kicks cannot kill: between two commands
    // the game is exactly as at its last save, or further on with nothing saved since.
    const std::vector<std::string> commands{"call EnemyController.TakeDamage 1e300",
                                            "wait 6",
                                            "call UpgradeContainer[0].Upgrade",
                                            "call FortuneWheelController.Spin",
                                            "wait 5",
                                            "call WeaponUiContainer[1].BuyMe",
                                            "call BoosterUiContainer[SwordUpgrade].UpgradeMe",
                                            "call GetMoney.Upgrade",
                                            "pause",
                                            "resume"};
    const int kRounds = 20;
    std::string rounds;
    for (int r = 0; r < kRounds; ++r)
        for (const std::string& command : commands) rounds += command + "\n";
    const PrefMap start{{"curMoney", std::string("1E+12")},
                        {"CountFreeSpin", int32_t{1000}},
                        {"LvlEnemy", int32_t{1000}}};
    auto prepare = [&](const fs::path& data) {
        Log log;
        ASSERT_TRUE(SqlitePrefsBackend::Open(data, log)->Commit({.written = start}));
    };

    // Every moment of an uninterrupted run, command by command.
    TempDir dir;
    const fs::path reference = dir.path() / "reference";
    prepare(reference);
    std::string script = "state\n";
    for (size_t i = 0; i < rounds.size();) {
        size_t end = rounds.find('\n', i);
        script += rounds.substr(i, end - i) + "\nstate\n";
        i = end + 1;
    }
    const auto started = std::chrono::steady_clock::now();
    auto run = RunSim(script + "kill\n", {"--data", reference.string(), "--fps", "10"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Kills land anywhere in a run as long as this one.
    const auto runMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - started)
                               .count();
    std::vector<nlohmann::json> moments;
    for (const auto& state : JsonLines(run.out)) moments.push_back(GameMoment(state));

    std::mt19937 random(13);
    for (int cycle = 0, cycles = SoakCycles(20); cycle < cycles; ++cycle) {
        const fs::path data = dir.path() / ("mixed" + std::to_string(cycle));
        prepare(data);
        RunAndKill(data, rounds, useconds_t(random() % (runMicros + 1)));
        auto restart = RunSim("state\nkill\n", {"--data", data.string(), "--fps", "10"});
        ASSERT_EQ(restart.status, 0) << restart.err;
        const auto moment = GameMoment(JsonLines(restart.out).at(0));
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        EXPECT_NE(std::find(moments.begin(), moments.end(), moment), moments.end())
            << moment.dump();
        fs::remove_all(data);
    }
}

}  // namespace
}  // namespace bh::test
