// A save holds one moment of the whole game: a crash after it restarts that very game, and
// the time the player left means one moment in every culture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/store/sqlite_prefs_backend.h"
#include "platform/log.h"
#include "support/game_moment.h"
#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kClock = "2026-03-01 12:00:00";

void Save(const fs::path& dir, const PrefMap& rows) {
    Log log;
    ASSERT_TRUE(SqlitePrefsBackend::Open(dir, log)->Commit({.written = rows}));
}

// `brukhold sim` on `dir`, started at `clock`, under `locale`.
ProcessResult RunOn(const fs::path& dir, const std::string& script, const char* clock,
                    const char* locale = "C") {
    return RunProcess(
        {BRUKHOLD_BINARY, "sim", "--data", dir.string(), "--clock", clock, "--locale", locale},
        script);
}

TEST(OneMoment, ACrashAfterASaveRestartsTheGameAsItWasAtThatSave) {
    struct Case {
        const char* what;
        const char* script;  // ends with a save
    };
    const Case kCases[] = {
        {"a kill, then a purchase",
         "call EnemyController.TakeDamage 1e300\nwait 6\ncall UpgradeContainer[0].Upgrade\n"},
        {"a spin's prize, then a purchase",
         "call FortuneWheelController.Spin\nwait 5\ncall UpgradeContainer[0].Upgrade\n"},
        {"a spin's prize alone", "call FortuneWheelController.Spin\nwait 5\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // An enemy the fighter's own kicks do not kill meanwhile.
        Save(dir.path(), {{"curMoney", std::string("1000000")}, {"LvlEnemy", int32_t{1000}}});
        auto before = RunOn(dir.path(), std::string(c.script) + "state\nkill\n", kClock);
        ASSERT_EQ(before.status, 0) << before.err;
        auto after = RunOn(dir.path(), "state\nkill\n", kClock);
        ASSERT_EQ(after.status, 0) << after.err;
        EXPECT_EQ(GameMoment(JsonLines(after.out).at(0)), GameMoment(JsonLines(before.out).back()));
    }
}

TEST(OneMoment, AnAbsenceCountsTheSameWhateverCultureTheGameLeftAndCameBackIn) {
    const std::pair<const char*, const char*> kChanges[] = {{"en_GB.UTF-8", "en_US.UTF-8"},
                                                            {"en_US.UTF-8", "en_GB.UTF-8"},
                                                            {"de_DE.UTF-8", "ja_JP.UTF-8"}};
    for (const auto& [left, back] : kChanges) {
        SCOPED_TRACE(std::string(left) + " then " + back);
        TempDir dir;
        ASSERT_EQ(RunOn(dir.path(), "quit\n", "2026-03-01 12:00:00", left).status, 0);
        auto later = RunOn(dir.path(), "state\nkill\n", "2026-03-01 13:00:00", back);
        ASSERT_EQ(later.status, 0) << later.err;
        EXPECT_EQ(JsonLines(later.out).at(0)["offline"]["unpaid"], 120);  // one hour
    }
    // A stamp an earlier version kept as local time in its culture still counts.
    TempDir dir;
    Save(dir.path(), {{"TimeWhenGameClose", std::string("01/03/2026 12:00:00")}});
    auto later = RunOn(dir.path(), "state\nkill\n", "2026-03-01 12:30:00", "en_GB.UTF-8");
    ASSERT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(JsonLines(later.out).at(0)["offline"]["unpaid"], 60);
}

}  // namespace
}  // namespace bh::test
