// What the player did and what the game gave back: counts and bests of this run (since the
// last prestige) and of all time, the coins and damage a second of the last half minute,
// and the coins a second of each minute of the last hour of play. The game's parts report
// to it through the class-wide operations, which do nothing while no scene holds one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/published.h"

namespace bh {

class PreferenceStore;

class Statistics : public ComponentOf<Statistics> {
public:
    enum class Stat : int {
        Kills,
        CoinsEarned,
        Taps,
        SecondsPlayed,
        HighestEnemyLevel,
        Prestiges,
        LevelsBanked,
        BestKickDamage,
        WheelSpins,
        AdsWatched,
        DaysPlayed,
    };
    static constexpr int kStatCount = 11;
    // In the headless state and the store's keys, by Stat.
    static constexpr std::array<std::string_view, kStatCount> kNames{
        "kills",     "coinsEarned",  "taps",           "secondsPlayed", "highestEnemyLevel",
        "prestiges", "levelsBanked", "bestKickDamage", "wheelSpins",    "adsWatched",
        "daysPlayed"};
    static constexpr int kRateSeconds = 30;
    static constexpr int kHistoryMinutes = 60;

    static Published<Statistics> Instance;

    // Adds `amount` to a count of this run and of all time.
    static void Count(Stat stat, double amount = 1);
    // Raises a best of this run and of all time to `value` where it lies below.
    static void Best(Stat stat, double value);
    // A hit's damage, for the damage a second.
    static void Dealt(double damage);

    double Run(Stat stat) const { return run_[size_t(stat)]; }
    double AllTime(Stat stat) const { return allTime_[size_t(stat)]; }
    // Over the whole seconds of the last half minute played (fewer at the start).
    double CoinsPerSecond() const { return Rate(coinSeconds_); }
    double DamagePerSecond() const { return Rate(damageSeconds_); }
    // Changes once a second of play, when the rates do.
    int64_t secondsCounted() const { return secondsCounted_; }
    // Coins a second of each whole minute of the last hour of play, oldest first.
    const std::vector<float>& CoinsPerSecondByMinute() const { return history_; }

    // A prestige banks `levels`: counted, and this run's counts start again from nothing.
    void StartNewRun(int32_t levels);
    // Into a store erased for a new start: everything that outlives a run.
    void WriteKeptAcrossReset();

    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();

    void OnStart() override { LoadPrefs(); }
    void OnFrame() override;

    // What scripts reach by name, and its part of the headless state: "statistics" with
    // "run" and "allTime", each holding every count by name.
    static void DeclareOffers(OffersOf<Statistics>& offers);
    void WriteState(StateWriter& out) const;

private:
    using Counts = std::array<double, kStatCount>;
    using Seconds = std::array<double, kRateSeconds>;
    // One kept amount: written again only when it changed or the store was erased.
    struct Kept {
        double value = -1;
        uint64_t erasures = ~uint64_t{0};
    };

    // Whether the statistic is the highest of what was reported rather than their sum.
    static bool IsBest(Stat stat);
    // Adds the stored counts to those reported since the scene was made.
    void LoadPrefs();
    double Rate(const Seconds& seconds) const;
    void CountDay();
    void EndSecond();
    void EndMinute();
    void WriteCounts(PreferenceStore& prefs, const char* scope, const Counts& counts,
                     std::array<Kept, kStatCount>& kept);
    void WriteAllTime(PreferenceStore& prefs);

    Counts run_{}, allTime_{};
    std::array<Kept, kStatCount> runKept_, allTimeKept_;
    // The second being played is at `second_`; the others are whole.
    Seconds coinSeconds_{}, damageSeconds_{};
    size_t second_ = 0;
    int64_t secondsCounted_ = 0, minutesCounted_ = 0;
    double secondClock_ = 0, minuteClock_ = 0, minuteCoins_ = 0;
    std::vector<float> history_;
    Kept historyKept_;
    int32_t lastDay_ = 0;  // the local day last played, in days since 1970
};

}  // namespace bh
