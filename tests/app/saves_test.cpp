// What the player's save goes through, run as the player runs the game: a store damaged one
// row at a time, hostile values, a changed culture, a second copy, a folder that cannot be
// written, and the run's own edges.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/store/data_lock.h"
#include "device/store/sqlite_prefs_backend.h"
#include "platform/log.h"
#include "shop/upgrade_container.h"
#include "support/sim_process.h"
#include "support/store_sql.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A store the game saved: every key owned so far holds a value the game can reach.
const PrefMap kBaseline{
    {"curMoney", std::string("1234.5")},    {"curDamagePerSec", std::string("7.25")},
    {"CurCountDiamond", int32_t{40}},       {"LvlEnemy", int32_t{12}},
    {"UpgradeContainer_lvl_0", int32_t{5}}, {"UpgradeContainer_isBuyed_1", int32_t{1}},
    {"UpgradeContainer_lvl_1", int32_t{3}}, {"GetMoneyLvl", int32_t{4}},
};

// Writes just the given rows, so keys left out stay absent and the game reads its defaults for
// them. The store is closed again on return, before a game is started on the folder.
void Save(const fs::path& dir, const PrefMap& rows) {
    Log log;
    ASSERT_TRUE(SqlitePrefsBackend::Open(dir, log)->Commit({.written = rows}));
}

// The state and the log lines of a start on `dir`.
struct Start {
    json state;
    std::vector<std::string> log;
};
// Only `state` and `log` answer with a line, so a sound run gives exactly two. The function
// returns a value and cannot use ASSERT; it records a failure and hands back an empty Start
// instead.
Start StartOn(const fs::path& dir, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args{"--data", dir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = RunSim("state\nlog\nkill\n", args);
    auto lines = JsonLines(r.out);
    if (r.status != 0 || lines.size() != 2) {
        ADD_FAILURE() << "status " << r.status << ": " << r.err;
        return {};
    }
    return {lines[0], lines[1]["log"].get<std::vector<std::string>>()};
}

// The lines of `got` beyond those of `usual`, the log of the same run on a sound store:
// what the game had to say about the difference.
std::vector<std::string> LinesBeyond(std::vector<std::string> got,
                                     const std::vector<std::string>& usual) {
    // Each usual line takes away one equal line, so repeats count: {a, a, b} against {a} leaves
    // {a, b}. A usual line that is missing from `got` is passed over.
    for (const std::string& line : usual)
        if (auto it = std::find(got.begin(), got.end(), line); it != got.end()) got.erase(it);
    return got;
}

// One way to damage the baseline store and everything that must follow from it. An empty `differs`
// means that the state has to equal the baseline's.
struct DamageCase {
    // Becomes part of the test's name, for which GoogleTest takes only letters, digits and
    // underscores, and must be unique in the table.
    const char* name;
    // Run on the store after the baseline start has ended, so the game finds the damage at its
    // next start.
    std::string sql;
    // What reads otherwise than the baseline: state pointer and value.
    std::vector<std::pair<const char*, json>> differs;
    const char* logLine;  // what the one log line says
};
// GoogleTest finds this by the type of its argument and prints the case's name in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

// Taken from the game's own limit rather than written as a number, and defined ahead of the table
// because objects in one file are initialised in order and a case there uses it.
const int kHighestKick0 = UpgradeContainer::HighestLevel(0);

// Kind 0 is an int, 1 a float and 2 a text. Some keys pull others along: with the first kick back
// at level 1 the second one reads as locked, so those cases list both. BoughtFlagFive lists
// nothing, as the 5 is read as 1, which the baseline already holds. 1073741824 is 2 to the 30th,
// one above the highest enemy level.
const DamageCase kDamageCases[] = {
    // One row the game cannot use: that key alone falls back.
    {"KindNoGameKnows",
     "UPDATE prefs SET kind = 7 WHERE key = 'LvlEnemy'",
     {{"/enemy/level", 1}},
     "skipped the row 'LvlEnemy': it holds kind 7, unknown to this game"},
    {"IntOutside32Bits",
     "UPDATE prefs SET value = 4294967296 WHERE key = 'CurCountDiamond'",
     {{"/diamonds", 0}},
     "skipped the row 'CurCountDiamond': it holds an int outside 32 bits"},
    {"RealUnderInt",
     "UPDATE prefs SET value = 2.5 WHERE key = 'LvlEnemy'",
     {{"/enemy/level", 1}},
     "skipped the row 'LvlEnemy': it holds a real under the int kind"},
    {"BlobUnderText",
     "UPDATE prefs SET value = x'3130' WHERE key = 'curMoney'",
     {{"/coins", 5.0}},
     "skipped the row 'curMoney': it holds a blob under the text kind"},
    {"TextUnderInt",
     "UPDATE prefs SET value = '9' WHERE key = 'UpgradeContainer_lvl_0'",
     {{"/kicks/0/lvl", 1}, {"/kicks/1/locked", true}},
     "skipped the row 'UpgradeContainer_lvl_0': it holds a text under the int kind"},
    {"RealUnderFloat",
     "INSERT INTO prefs VALUES ('PrestigeTime', 1, 0.5)",
     {},
     "skipped the row 'PrestigeTime': it holds a real under the float kind"},
    {"ExtraRowOfAFutureKind",
     "INSERT INTO prefs VALUES ('FutureKey', 9, x'00')",
     {},
     "skipped the row 'FutureKey': it holds kind 9"},
    // A value of the wrong kind for its key reads as the key's default.
    {"CoinsAsInt",
     "UPDATE prefs SET kind = 0, value = 99 WHERE key = 'curMoney'",
     {{"/coins", 5.0}},
     "'curMoney' holds an int, not a text; reading the default '5'"},
    {"LevelAsText",
     "UPDATE prefs SET kind = 2, value = '12' WHERE key = 'LvlEnemy'",
     {{"/enemy/level", 1}},
     "'LvlEnemy' holds a text, not an int; reading the default 1"},
    {"FrameRateFlagAsText",
     "INSERT INTO prefs VALUES ('ShowFrameRate', 2, 'on')",
     {},
     "'ShowFrameRate' holds a text, not an int; reading the default 0"},
    // Hostile values: brought to what the game can act on.
    {"EnemyLevelZero",
     "UPDATE prefs SET value = 0 WHERE key = 'LvlEnemy'",
     {{"/enemy/level", 1}},
     "LvlEnemy: stored 0 is outside 1 to 1073741823; reading 1"},
    {"EnemyLevelNegative",
     "UPDATE prefs SET value = -5 WHERE key = 'LvlEnemy'",
     {{"/enemy/level", 1}},
     "LvlEnemy: stored -5 is outside"},
    {"EnemyLevelTwoToThe30",
     "UPDATE prefs SET value = 1073741824 WHERE key = 'LvlEnemy'",
     {{"/enemy/level", 1073741823}},
     "LvlEnemy: stored 1073741824 is outside"},
    {"DamageZero",
     "UPDATE prefs SET value = '0' WHERE key = 'curDamagePerSec'",
     {{"/damage", 1.0}},
     "curDamagePerSec: stored text '0' is not above zero; reading the default 1"},
    {"DamageNegative",
     "UPDATE prefs SET value = '-2' WHERE key = 'curDamagePerSec'",
     {{"/damage", 1.0}},
     "curDamagePerSec: stored text '-2' is not above zero"},
    {"DamageNaN",
     "UPDATE prefs SET value = 'NaN' WHERE key = 'curDamagePerSec'",
     {{"/damage", 1.0}},
     "curDamagePerSec: stored text 'NaN' is not a number"},
    {"CoinsNaN",
     "UPDATE prefs SET value = 'NaN' WHERE key = 'curMoney'",
     {{"/coins", 5.0}},
     "curMoney: stored text 'NaN' is not a number; reading the default 5"},
    {"CoinsNegative",
     "UPDATE prefs SET value = '-1' WHERE key = 'curMoney'",
     {{"/coins", 5.0}},
     "curMoney: stored text '-1' is below zero"},
    {"CoinsDamaged",
     "UPDATE prefs SET value = '12,5.1' WHERE key = 'curMoney'",
     {{"/coins", 5.0}},
     "curMoney: stored text '12,5.1' is not an amount"},
    {"DiamondsNegative",
     "UPDATE prefs SET value = -3 WHERE key = 'CurCountDiamond'",
     {{"/diamonds", 0}},
     "CurCountDiamond: stored -3 is outside 0 to 2147483647; reading 0"},
    {"KickLevelZero",
     "UPDATE prefs SET value = 0 WHERE key = 'UpgradeContainer_lvl_0'",
     {{"/kicks/0/lvl", 1}, {"/kicks/1/locked", true}},
     "UpgradeContainer_lvl_0: stored 0 is outside"},
    {"KickLevelHuge",
     "UPDATE prefs SET value = 2147483647 WHERE key = 'UpgradeContainer_lvl_0'",
     {{"/kicks/0/lvl", kHighestKick0}},
     "UpgradeContainer_lvl_0: stored 2147483647 is outside"},
    {"ManualLevelNegative",
     "UPDATE prefs SET value = -1 WHERE key = 'GetMoneyLvl'",
     {{"/manual/level", 0}},
     "GetMoneyLvl: stored -1 is outside 0 to 120; reading 0"},
    {"ManualLevelHuge",
     "UPDATE prefs SET value = 2147483647 WHERE key = 'GetMoneyLvl'",
     {{"/manual/level", 120}},
     "GetMoneyLvl: stored 2147483647 is outside 0 to 120; reading 120"},
    {"BoughtFlagFive",
     "UPDATE prefs SET value = 5 WHERE key = 'UpgradeContainer_isBuyed_1'",
     {},
     "UpgradeContainer_isBuyed_1: stored 5 is outside 0 to 1; reading 1"},
    {"BoughtFlagNegative",
     "UPDATE prefs SET value = -1 WHERE key = 'UpgradeContainer_isBuyed_1'",
     {{"/kicks/1/bought", 0}, {"/openedKicks", json::array({0})}},
     "UpgradeContainer_isBuyed_1: stored -1 is outside 0 to 1; reading 0"},
};

// Holds no state: each case makes its own folder, so no damage carries over from one to the next.
class StoreDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(StoreDamageTest, LoadsTheRestFallsBackAtThatKeyAndLogsOneLine) {
    TempDir dir;
    Save(dir.path(), kBaseline);
    const Start baseline = StartOn(dir.path());

    const DamageCase& c = GetParam();
    ExecSql(dir.path() / "prefs.sqlite3", c.sql);
    const Start damaged = StartOn(dir.path());
    json expected = baseline.state;
    for (const auto& [pointer, value] : c.differs) expected[json::json_pointer(pointer)] = value;
    // Everything the state holds comes from a start that can go on: the hit points and
    // the damage are numbers, whatever the store held.
    json got = damaged.state;
    for (json* state : {&expected, &got}) {
        (*state)["enemy"].erase("maxHp");
        (*state)["enemy"].erase("hp");
        state->erase("hit");
        // The best enemy level and the milestones of it follow the level loaded.
        state->erase("statistics");
        state->erase("milestones");
    }
    EXPECT_TRUE(damaged.state["enemy"]["hp"].is_number()) << damaged.state["enemy"]["hp"];
    EXPECT_TRUE(damaged.state["hit"].is_number()) << damaged.state["hit"];
    EXPECT_EQ(got, expected);
    const auto said = LinesBeyond(damaged.log, baseline.log);
    ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(damaged.log);
    EXPECT_NE(said[0].find(c.logLine), std::string::npos) << said[0];
    EXPECT_TRUE(fs::exists(dir.path() / "prefs.sqlite3"));
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
}

// The second argument names each test after its case instead of its index, so a failure shows at
// once which damage was not handled.
INSTANTIATE_TEST_SUITE_P(Cases, StoreDamageTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two rows the game cannot use: a key it does not know, which has to stay byte for byte, and one
// of its own keys, which its next save replaces with a good value.
TEST(Saves, ARowTheGameCannotUseStaysUntouchedUntilTheGameWritesItsKey) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    Save(dir.path(), kBaseline);
    ExecSql(file,
            "INSERT INTO prefs VALUES ('FutureKey', 9, x'00ff');"
            "UPDATE prefs SET kind = 7 WHERE key = 'LvlEnemy'");
    // The pause makes the game save, and `saved` then shows what the store holds.
    auto r = RunSim("pause\nsaved\nquit\n", {"--data", dir.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(JsonLines(r.out)[0]["saved"]["LvlEnemy"], 1);  // written again by the game

    // Both parts of the row are read back, as a rewrite could keep the value and still change its
    // kind. `hex` turns the blob into text that can be compared.
    EXPECT_EQ(FirstText(file, "SELECT kind FROM prefs WHERE key = 'FutureKey'"), "9");
    EXPECT_EQ(FirstText(file, "SELECT hex(value) FROM prefs WHERE key = 'FutureKey'"), "00FF");
}

// Amounts are stored in the form of the culture that wrote them, so a later start under another
// one has to read the old form, whether it has a decimal comma or a decimal point.
TEST(Saves, CoinsAndDatesSurviveAChangeOfCulture) {
    const std::pair<const char*, const char*> kChanges[] = {
        {"de_DE.UTF-8", "C"}, {"C", "de_DE.UTF-8"}, {"fr_FR.UTF-8", "en_US.UTF-8"}};
    for (const auto& [before, after] : kChanges) {
        SCOPED_TRACE(std::string(before) + " then " + after);
        TempDir dir;
        // The amount has 15 significant digits, as many as a double is sure to carry through text
        // and back, so the comparison below can be exact.
        Save(dir.path(), {{"curMoney", std::string("1999999739.45001")},
                          {"curDamagePerSec", std::string("12.5")},
                          {"LvlEnemy", int32_t{30}}});
        // A start and a pause under the first culture write the amounts in its form.
        auto first =
            RunSim("pause\nsaved\nkill\n", {"--data", dir.path().string(), "--locale", before});
        ASSERT_EQ(first.status, 0) << first.err;
        // A second start under the first culture gives the usual log. Any further line in `later`
        // could then come only from the change of culture.
        const Start same = StartOn(dir.path(), {"--locale", before});
        const Start later = StartOn(dir.path(), {"--locale", after});
        EXPECT_EQ(later.state["coins"], 1999999739.45001);
        EXPECT_EQ(later.state["damage"], 12.5);
        EXPECT_EQ(later.state["enemy"]["level"], 30);
        // Nothing to say about the change, beyond the absence: a culture that reads the
        // stamp's day and month the other way round measures it as it reads it.
        auto without_absence = [](std::vector<std::string> lines) {
            // The line about the absence is taken out of both logs, so neither the culture's
            // reading of the stamp nor the time that passed can make them differ.
            std::erase_if(lines,
                          [](const std::string& l) { return l.starts_with("Offline: away"); });
            return lines;
        };
        EXPECT_EQ(without_absence(later.log), without_absence(same.log));
    }
}

TEST(Saves, ASecondCopyOnOneFolderIsAnError) {
    TempDir dir;
    DataFolderLock held;
    // The test process itself holds the folder and the game runs as another process, so the
    // refusal does not depend on timing.
    ASSERT_TRUE(held.Take(dir.path()));
    auto r = RunSim("state\n", {"--data", dir.path().string()});
    EXPECT_EQ(r.status, 2);
    // No output although `state` was waiting on the input: the run is refused before it carries
    // out a command.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "brukhold sim: --data: the game is already running on '" +
                         dir.path().string() + "'\n");
    // The refused copy has not created a store either, so the lock comes before anything is
    // written to the folder.
    EXPECT_FALSE(fs::exists(dir.path() / "prefs.sqlite3"));
}

TEST(Saves, CopiesStartedTogetherOnANewFolderNeverShareIt) {
    for (int round = 0; round < 10; ++round) {
        TempDir dir;
        // The folder does not exist yet, so the two copies also race to create it.
        const fs::path data = dir.path() / "new";
        // Sized before the threads start: each one writes to its own element through a reference,
        // which a growing vector would leave dangling.
        std::vector<ProcessResult> results(2);
        std::vector<std::thread> copies;
        for (auto& result : results)
            copies.emplace_back([&] {
                // The wait keeps the folder in use for a while, so that the two runs are likely to
                // overlap.
                result = RunSim("wait 0.5\npause\n", {"--data", data.string()});
            });
        // The results may be read only after both threads have ended, as nothing else orders the
        // writes before the reads.
        for (auto& copy : copies) copy.join();
        int ran = 0;
        for (const auto& result : results) {
            if (result.status == 0) {
                ++ran;
                // The store was on disk, not in memory.
                EXPECT_EQ(result.err.find("Preferences"), std::string::npos) << result.err;
            } else {
                EXPECT_EQ(result.status, 2);
                EXPECT_NE(result.err.find("already running"), std::string::npos) << result.err;
            }
        }
        // At least one, not exactly one: if the first copy has quit before the second starts, both
        // run properly, one after the other.
        EXPECT_GE(ran, 1);
    }
}

// Runs the game unable to write `folder`.
ProcessResult RunSimReadOnly(const fs::path& folder, const std::string& script) {
    // The game runs as another user when the tests run as root, and that user must be able to pass
    // through the parent folder to reach this one.
    fs::permissions(folder.parent_path(), fs::perms(0755));
    // Reading and entering stay allowed, but no file can be created, so SQLite cannot put its own
    // files beside the store. The folder is left like this; the callers give back the write
    // permission when they are done.
    fs::permissions(folder, fs::perms(0555));
    // Root may write whatever the permission bits say, so the command starts with what is needed
    // to run as an ordinary user.
    std::vector<std::string> argv = AsOrdinaryUser();
    for (const char* a : {BRUKHOLD_BINARY, "sim", "--data"}) argv.push_back(a);
    argv.push_back(folder.string());
    return RunProcess(argv, script);
}

TEST(Saves, AReadOnlyFolderPlaysFromTheStoreAndSaysProgressIsNotKept) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    Save(data, kBaseline);
    const std::string script = "state\nkey down 2\nframes 1\npause\nsaved\nlog\nquit\n";
    // A writable twin with the same rows and script gives the usual log, so that only what the
    // read-only folder adds is left over.
    const fs::path writable = dir.path() / "writable";
    Save(writable, kBaseline);
    auto usual = JsonLines(RunSim(script, {"--data", writable.string()}).out);
    auto r = RunSimReadOnly(data, script);
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = JsonLines(r.out);
    // `state`, `saved` and `log` answer with a line each, in that order; the indexes below rely on
    // it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["coins"], 1234.5);
    EXPECT_EQ(lines[0]["enemy"]["level"], 12);
    EXPECT_EQ(lines[1]["saved"]["CurCountDiamond"], 40);  // what is on disk, not the 50 in play
    // Checked before `usual[2]` is read, as the run on the twin has no status check of its own.
    ASSERT_EQ(usual.size(), 3u);
    const auto said = LinesBeyond(lines[2]["log"], usual[2]["log"]);
    ASSERT_EQ(said.size(), 1u) << lines[2]["log"];
    EXPECT_NE(said[0].find("progress will not be kept"), std::string::npos);
    // Writable again before the next start, so that start is an ordinary one and shows what the
    // disk really kept: 40 diamonds.
    fs::permissions(data, fs::perms(0755));
    EXPECT_EQ(StartOn(data).state["diamonds"], 40);
}

TEST(Saves, AReadOnlyFolderWhoseStoreHasAWalButNoSharedMemoryPlaysFromTheWal) {
    TempDir dir;
    const fs::path running = dir.path() / "running", data = dir.path() / "data";
    Log log;
    // The store stays open while its files are copied. Closing the last connection would move the
    // write-ahead log into the main file and delete it, and there would be nothing left to test.
    auto store = SqlitePrefsBackend::Open(running, log);
    ASSERT_TRUE(store->Commit({.written = kBaseline}));
    // As a killed game left it: its saves in the WAL, no shared-memory file beside them.
    fs::create_directories(data);
    // The -shm file is left out on purpose. SQLite normally creates it to read a write-ahead log,
    // which it cannot do in a folder that it may not write to.
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal"})
        fs::copy_file(running / name, data / name);
    auto r = RunSimReadOnly(data, "state\nlog\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["coins"], 1234.5);
    EXPECT_EQ(lines[0]["enemy"]["level"], 12);
    const auto said = lines[1]["log"].get<std::vector<std::string>>();
    // There is no usual log here to compare with, so the line is searched for among all of them.
    EXPECT_NE(std::find_if(said.begin(), said.end(),
                           [](const std::string& l) {
                               return l.find("playing from the progress saved there") !=
                                      std::string::npos;
                           }),
              said.end());
    fs::permissions(data, fs::perms(0755));
}

TEST(Saves, OutputReplacesBytesThatAreNotUtf8) {
    TempDir dir;
    const fs::path data = dir.path() / "bad\xff";
    Save(data, {{"curMoney", std::string("12\xc3")}});
    auto lines = SimAnswers(4, "prefs\nsaved\nlog\nstate\n", {"--data", data.string()});
    EXPECT_EQ(lines[1]["saved"]["curMoney"], "12\xef\xbf\xbd");
    EXPECT_EQ(lines[3]["coins"], 5.0);
}

TEST(Saves, FrameCountsTooLargeToRunAreBadLines) {
    // 9007199254740993 is 2 to the 53rd plus 1, the first whole number a double cannot hold: read
    // as a double it would silently become a neighbour.
    for (const char* line :
         {"wait 1e300", "wait 1e16", "frames 9007199254740993", "tap 9007199254740993"}) {
        auto r = RunSim(std::string("state\n") + line + "\n");
        EXPECT_EQ(r.status, 2) << line;
        // Searching backwards from position 0 can match only at the start, so the message has to
        // begin with the line's number.
        EXPECT_EQ(r.err.rfind("line 2: ", 0), 0u) << r.err;
        // The first line was answered before the bad one was reached, so the input is not checked
        // as a whole beforehand.
        EXPECT_EQ(JsonLines(r.out).size(), 1u);
    }
}

TEST(Saves, TheRealClockKeepsWholeFramesBelowThreeFps) {
    auto lines = JsonLines(RunSim("frames 3\nstate\n", {"--fps", "1"}).out);
    ASSERT_EQ(lines.size(), 1u);
    // Three frames at 1 frame a second take 3 real seconds, yet the game's clock moves by only a
    // third of a second in each, 1.0 in all. The sum of thirds is compared with a tolerance, the
    // whole seconds exactly.
    EXPECT_EQ(lines[0]["time"]["real"], 3.0);
    EXPECT_NEAR(lines[0]["time"]["game"].get<double>(), 1.0, 1e-9);  // each step is clamped
}

TEST(Saves, TheLogFileIsWholeAtTheEnd) {
    TempDir dir;
    const fs::path file = dir.path() / "debug.log";
    // A level of 0 is out of range, so the start is certain to log a line whose text is known.
    Save(dir.path() / "data", {{"LvlEnemy", int32_t{0}}});
    auto r = RunSim("quit\n", {"--data", (dir.path() / "data").string(), "--log", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // Read only after the process has ended, so whatever the log still held in a buffer must have
    // reached the file by then.
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    // The whole line has to match: date, time with milliseconds, offset from UTC, then the message
    // with nothing after it. A line cut short at the end of the run would fail.
    EXPECT_TRUE(std::regex_match(
        first, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [+-]\d{4} )"
                          R"(LvlEnemy: stored 0 is outside 1 to 1073741823; reading 1)")))
        << first;
}

}  // namespace
}  // namespace bh::test
