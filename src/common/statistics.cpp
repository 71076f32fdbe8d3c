#include "common/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <sstream>
#include <string>

#include "common/class_wide_state.h"
#include "common/pref_texts.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<Statistics> Statistics::Instance;

namespace {
const ClassWideFields kClassWide{Statistics::Instance};

constexpr const char* kRunScope = "run";
constexpr const char* kAllTimeScope = "allTime";
constexpr const char* kLastDayKey = "Statistics_lastDay";
constexpr const char* kHistoryKey = "Statistics_coinsPerSecondByMinute";
constexpr double kSecondsADay = 86400;
constexpr int32_t kNoDay = std::numeric_limits<int32_t>::min();  // before the first day played

std::string KeyOf(const char* scope, std::string_view name) {
    return std::string("Statistics_") + scope + "_" + std::string(name);
}

int32_t LocalDay(const Engine& engine) {
    return static_cast<int32_t>(std::floor(engine.LocalNow() / kSecondsADay));
}
}  // namespace

void Statistics::DeclareOffers(OffersOf<Statistics>& offers) {
    offers.Named("Statistics").Saves(&Statistics::WritePrefs).State(&Statistics::WriteState);
}

void Statistics::WriteState(StateWriter& out) const {
    auto counts = [&](const char* scope, const Counts& values) {
        out.Object(scope, [&] {
            for (int i = 0; i < kStatCount; ++i) out.Write(kNames[size_t(i)], values[size_t(i)]);
        });
    };
    out.Object("statistics", [&] {
        counts(kRunScope, run_);
        counts(kAllTimeScope, allTime_);
        out.Write("coinsPerSecond", CoinsPerSecond());
        out.Write("damagePerSecond", DamagePerSecond());
        out.OpenList("coinsPerSecondByMinute");
        for (float rate : history_) out.Write({}, rate);
        out.Close();
    });
}

void Statistics::Count(Stat stat, double amount) {
    Statistics* self = Instance;
    if (!self) return;
    self->run_[size_t(stat)] += amount;
    self->allTime_[size_t(stat)] += amount;
    if (stat == Stat::CoinsEarned) {
        self->coinSeconds_[self->second_] += amount;
        self->minuteCoins_ += amount;
    }
}

void Statistics::Best(Stat stat, double value) {
    Statistics* self = Instance;
    if (!self) return;
    double& run = self->run_[size_t(stat)];
    double& ever = self->allTime_[size_t(stat)];
    run = std::max(run, value);
    ever = std::max(ever, value);
}

void Statistics::Dealt(double damage) {
    if (Statistics* self = Instance) self->damageSeconds_[self->second_] += damage;
}

double Statistics::Rate(const Seconds& seconds) const {
    const int64_t whole = std::min<int64_t>(secondsCounted_, kRateSeconds - 1);
    if (whole == 0) return 0;
    const double all = std::accumulate(seconds.begin(), seconds.end(), 0.0) - seconds[second_];
    return all / double(whole);
}

void Statistics::OnFrame() {
    const double delta = engine().time().realDelta;
    run_[size_t(Stat::SecondsPlayed)] += delta;
    allTime_[size_t(Stat::SecondsPlayed)] += delta;
    secondClock_ += delta;
    minuteClock_ += delta;
    if (secondClock_ >= 1) EndSecond();
    if (minuteClock_ >= 60) EndMinute();
}

void Statistics::EndSecond() {
    secondClock_ -= 1;
    ++secondsCounted_;
    second_ = (second_ + 1) % kRateSeconds;
    coinSeconds_[second_] = damageSeconds_[second_] = 0;
}

void Statistics::EndMinute() {
    minuteClock_ -= 60;
    ++minutesCounted_;
    history_.push_back(static_cast<float>(minuteCoins_ / 60));
    if (history_.size() > size_t(kHistoryMinutes)) history_.erase(history_.begin());
    minuteCoins_ = 0;
    CountDay();
}

void Statistics::CountDay() {
    // A clock set back counts no day until it passes the last one again.
    const int32_t today = LocalDay(engine());
    if (today <= lastDay_) return;
    lastDay_ = today;
    Count(Stat::DaysPlayed);
}

void Statistics::StartNewRun(int32_t levels) {
    Count(Stat::Prestiges);
    Count(Stat::LevelsBanked, levels);
    run_ = {};
}

bool Statistics::IsBest(Stat stat) {
    return stat == Stat::HighestEnemyLevel || stat == Stat::BestKickDamage;
}

void Statistics::LoadPrefs() {
    PreferenceStore& prefs = engine().prefs();
    Log& log = engine().log();
    // Parts that started before this one may have reported already: what they counted adds
    // to the stored counts, what they bettered stands if it is better.
    auto merge = [&](double& now, const std::string& key, Stat stat) {
        const double kept = ReadMoneyPref(prefs, key, "0", AmountFloor::Zero, log);
        now = IsBest(stat) ? std::max(now, kept) : now + kept;
    };
    for (int i = 0; i < kStatCount; ++i) {
        const std::string_view name = kNames[size_t(i)];
        merge(run_[size_t(i)], KeyOf(kRunScope, name), Stat(i));
        merge(allTime_[size_t(i)], KeyOf(kAllTimeScope, name), Stat(i));
    }
    lastDay_ = prefs.ReadInt(kLastDayKey, kNoDay);
    history_.clear();
    std::istringstream rates(prefs.ReadText(kHistoryKey));
    for (std::string word; rates >> word && history_.size() < size_t(kHistoryMinutes);) {
        std::optional<double> rate = ParseMoneyText(word);
        if (!rate || !std::isfinite(*rate) || *rate < 0) {
            log.Warning("Statistics: '" + std::string(kHistoryKey) + "' holds '" + word +
                        "', no rate; the chart starts again");
            history_.clear();
            break;
        }
        history_.push_back(static_cast<float>(*rate));
    }
    CountDay();
    // A run being played is played today, though the day was counted in the run before.
    double& run_days = run_[size_t(Stat::DaysPlayed)];
    run_days = std::max(run_days, 1.0);
}

void Statistics::WriteCounts(PreferenceStore& prefs, const char* scope, const Counts& counts,
                             std::array<Kept, kStatCount>& kept) {
    for (int i = 0; i < kStatCount; ++i) {
        Kept& last = kept[size_t(i)];
        const double value = counts[size_t(i)];
        if (last.value == value && last.erasures == prefs.erasures()) continue;
        prefs.WriteText(KeyOf(scope, kNames[size_t(i)]), WriteMoneyText(value, engine().culture()));
        last = {value, prefs.erasures()};
    }
}

void Statistics::WriteAllTime(PreferenceStore& prefs) {
    WriteCounts(prefs, kAllTimeScope, allTime_, allTimeKept_);
    prefs.WriteInt(kLastDayKey, lastDay_);
    const double minutes = double(minutesCounted_);
    if (historyKept_.value == minutes && historyKept_.erasures == prefs.erasures()) return;
    std::string text;
    for (float rate : history_)
        text.append(text.empty() ? "" : " ").append(WriteMoneyText(rate, Culture::Invariant()));
    prefs.WriteText(kHistoryKey, text);
    historyKept_ = {minutes, prefs.erasures()};
}

void Statistics::WritePrefs() {
    PreferenceStore& prefs = engine().prefs();
    WriteCounts(prefs, kRunScope, run_, runKept_);
    WriteAllTime(prefs);
}

void Statistics::WriteKeptAcrossReset() {
    WriteAllTime(engine().prefs());
}

}  // namespace bh
