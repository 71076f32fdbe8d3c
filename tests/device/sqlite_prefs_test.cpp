#include "device/store/sqlite_prefs_backend.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "device/store/data_dir.h"
#include "platform/log.h"
#include "platform/store/preference_store.h"
#include "support/file_bytes.h"
#include "support/scoped_env.h"
#include "support/soak.h"
#include "support/store_sql.h"
#include "support/temp_dir.h"

namespace bh {
namespace {

namespace fs = std::filesystem;
using test::ExecSql;
using test::FirstText;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

fs::path WithWal(fs::path file) {
    file += "-wal";
    return file;
}

class SqlitePrefsTest : public ::testing::Test {
protected:
    SqlitePrefsTest() { log_.KeepRecent(64); }

    std::unique_ptr<PrefsBackend> OpenStore() {
        return SqlitePrefsBackend::Open(dir_.path(), log_);
    }
    fs::path file() const { return dir_.path() / "prefs.sqlite3"; }
    // The damaged store files kept aside, without their WAL companions.
    std::vector<fs::path> KeptFiles() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm"))
                kept.push_back(entry.path());
        }
        return kept;
    }

    TempDir dir_;
    Log log_;
};

uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

TEST_F(SqlitePrefsTest, EveryKindComesBackExactlyAfterARestart) {
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7fc01234u)};  // a NaN with a payload
    const std::string text("grüße\0und mehr", 15);
    {
        auto backend = OpenStore();
        PreferenceStore prefs(*backend, log_);
        prefs.WriteFloat("kind", 9.5f);
        ASSERT_TRUE(prefs.Save());
        prefs.WriteInt("min", std::numeric_limits<int32_t>::min());
        prefs.WriteInt("max", std::numeric_limits<int32_t>::max());
        for (size_t i = 0; i < std::size(floats); ++i)
            prefs.WriteFloat("float" + std::to_string(i), floats[i]);
        prefs.WriteText("text", text);
        prefs.WriteText("empty", "");
        prefs.WriteInt("kind", 5);
        ASSERT_TRUE(prefs.Save());
    }
    auto backend = OpenStore();
    PreferenceStore prefs(*backend, log_);
    EXPECT_EQ(prefs.ReadInt("min", 1), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(prefs.ReadInt("max", 1), std::numeric_limits<int32_t>::max());
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Bits(prefs.ReadFloat("float" + std::to_string(i), 1)), Bits(floats[i])) << i;
    EXPECT_EQ(prefs.ReadText("text"), text);
    EXPECT_EQ(prefs.ReadText("empty", "fallback"), "");

    EXPECT_EQ(prefs.ReadInt("absent", 7), 7);
    EXPECT_EQ(prefs.ReadFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(prefs.ReadText("absent", "fallback"), "fallback");

    EXPECT_TRUE(log_.TakeRecent().empty());
    // "kind" was a float, then saved as an int: only the int is left, and a read of it as
    // another kind says so.
    EXPECT_EQ(prefs.ReadInt("kind", 0), 5);
    EXPECT_EQ(prefs.ReadFloat("kind", 1.5f), 1.5f);
    EXPECT_EQ(prefs.ReadText("kind", "fallback"), "fallback");
    EXPECT_EQ(log_.TakeRecent(),
              (std::vector<std::string>{
                  "Preferences: 'kind' holds an int, not a float; reading the default 1.5",
                  "Preferences: 'kind' holds an int, not a text; reading the default 'fallback'"}));
}

TEST_F(SqlitePrefsTest, DeleteAllThenWritesLeavesExactlyThoseWrites) {
    auto backend = OpenStore();
    PreferenceStore prefs(*backend, log_);
    prefs.WriteInt("CurCountDiamond", 40);
    prefs.WriteText("curMoney", "1200");
    prefs.WriteFloat("PrestigeTime", 12.5f);
    ASSERT_TRUE(prefs.Save());
    prefs.WriteInt("LvlEnemy", 9);  // pending when everything is deleted

    prefs.EraseAll();
    prefs.WriteInt("PrestigeLvl", 3);
    prefs.WriteText("curMoney", "5");
    ASSERT_TRUE(prefs.Save());

    const PrefMap expected{{"PrestigeLvl", int32_t{3}}, {"curMoney", std::string("5")}};
    EXPECT_EQ(OpenStore()->ReadSaved(), expected);
}

TEST_F(SqlitePrefsTest, UnsavedWritesAreNotOnDisk) {
    auto backend = OpenStore();
    PreferenceStore prefs(*backend, log_);
    prefs.WriteInt("LvlEnemy", 2);
    ASSERT_TRUE(prefs.Save());
    prefs.WriteInt("LvlEnemy", 3);
    prefs.WriteInt("GetMoneyLvl", 1);

    const PrefMap expected{{"LvlEnemy", int32_t{2}}};
    EXPECT_EQ(OpenStore()->Load(), expected);
}

// Caps the size of every file this process writes, so that a save runs out of room.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);  // a failed write, not a dead process
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    sighandler_t oldSignal_;
};

TEST_F(SqlitePrefsTest, ASaveThatRunsOutOfRoomChangesNothingAndTheNextOneWorks) {
    auto backend = OpenStore();
    PreferenceStore prefs(*backend, log_);
    prefs.WriteInt("LvlEnemy", 2);
    prefs.WriteText("curMoney", "80");
    ASSERT_TRUE(prefs.Save());
    const PrefMap before = backend->ReadSaved();

    prefs.EraseAll();
    for (int i = 0; i < 30; ++i) prefs.WriteText("key" + std::to_string(i), std::string(500, 'z'));
    {
        // Room for about two more pages in the WAL: some of the save would fit.
        ScopedFileSizeLimit full(fs::file_size(WithWal(file())) + 2 * (4096 + 24));
        EXPECT_FALSE(prefs.Save());
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(OpenStore()->ReadSaved(), before);
    }
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(OpenStore()->ReadSaved(), prefs.values());
    // One line for the run of failed saves, one when saving works again.
    const std::vector<std::string> lines = log_.TakeRecent();
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("progress will not be kept until a save succeeds"), std::string::npos);
    EXPECT_NE(lines[1].find("works again"), std::string::npos);
}

TEST_F(SqlitePrefsTest, AStoreThatCannotBeSavedToAtTheStartIsPlayedFrom) {
    ASSERT_TRUE(OpenStore()->Commit({.written = {{"LvlEnemy", int32_t{7}}}}));
    ScopedFileSizeLimit full(0);  // a full disk: not even the shared-memory file fits
    auto backend = OpenStore();
    PreferenceStore prefs(*backend, log_);
    EXPECT_EQ(prefs.ReadInt("LvlEnemy", 1), 7);
    prefs.WriteInt("LvlEnemy", 8);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(backend->ReadSaved(), (PrefMap{{"LvlEnemy", int32_t{7}}}));  // only what is on disk
    const std::vector<std::string> lines = log_.TakeRecent();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("progress will not be kept"), std::string::npos) << lines[0];
    EXPECT_TRUE(KeptFiles().empty());  // nothing is taken for damage
}

// The saving child, killed when this goes out of scope if it still runs.
class Child {
public:
    // `mode` is the child's second argument, if any.
    Child(const fs::path& directory, const char* mode) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl(BRUKHOLD_PREFS_CHILD, BRUKHOLD_PREFS_CHILD, directory.c_str(), mode, nullptr);
            _exit(127);
        }
        close(fds[1]);
        out_ = fdopen(fds[0], "r");
    }
    ~Child() {
        if (pid_ > 0) Kill();
        if (out_) std::fclose(out_);
    }

    // The next counter the child reported, or none once its output has ended.
    std::optional<int> NextReport() {
        char line[32];
        if (!out_ || !std::fgets(line, sizeof line, out_)) return std::nullopt;
        return std::atoi(line);
    }
    // Kills the child and returns how it ended.
    int Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    std::FILE* out_ = nullptr;
};

// Each round saves 30 keys in one save, or (a pause) as four owners' saves in one pass.
TEST_F(SqlitePrefsTest, EverySaveReportedBeforeAKillSurvivesIt) {
    std::mt19937 random(7);
    for (int cycle = 0, cycles = test::SoakCycles(5); cycle < 2 * cycles; ++cycle) {
        const char* mode = cycle % 2 ? "pass" : nullptr;
        const int reportsBeforeKill = 100 + int(random() % 400);
        SCOPED_TRACE(std::string(mode ? mode : "one save") + ", killed after " +
                     std::to_string(reportsBeforeKill) + " reports");
        int last = 0;
        {
            Child child(dir_.path(), mode);
            for (int i = 0; i < reportsBeforeKill; ++i) {
                std::optional<int> report = child.NextReport();
                ASSERT_TRUE(report) << "the child stopped on its own";
                last = *report;
            }
            // Land the kill somewhere else in the save cycle each round.
            usleep(random() % 1500);
            const int status = child.Kill();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            while (std::optional<int> report = child.NextReport()) last = *report;
        }

        auto backend = OpenStore();
        PreferenceStore prefs(*backend, log_);
        const int32_t counter = prefs.ReadInt("counter", -1);
        EXPECT_GE(counter, last);
        EXPECT_LE(counter, last + 1);  // the save under way may have finished unreported
        EXPECT_FALSE(prefs.Contains("unsaved"));
        // Each save is whole: all 30 keys belong to the same counter.
        EXPECT_EQ(prefs.values().size(), 30u);
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(prefs.ReadInt("int" + std::to_string(k)), counter + k);
            EXPECT_EQ(prefs.ReadFloat("float" + std::to_string(k)), counter + k * 0.25f);
        }
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(prefs.ReadText("text" + std::to_string(k)),
                      std::to_string(counter) + "/" + std::to_string(k));
        }
        EXPECT_EQ(FirstText(file(), "PRAGMA integrity_check"), "ok");
        EXPECT_TRUE(log_.TakeRecent().empty());
    }
}

struct DamagedFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
    bool rowsSurvive;  // some rows of the game still decode
};
void PrintTo(const DamagedFile& damaged, std::ostream* out) {
    *out << damaged.name;
}

// A store with enough rows to span many pages, closed cleanly so they all sit in the file.
void MakeFullStore(const fs::path& file) {
    Log log;
    auto backend = SqlitePrefsBackend::Open(file.parent_path(), log);
    PrefChanges changes;
    for (int i = 0; i < 400; ++i)
        changes.written.emplace("UpgradeContainer_lvl_" + std::to_string(i), std::string(90, 'x'));
    ASSERT_TRUE(backend->Commit(changes));
}

// Cut in half after a killed process left its last saves in the WAL: both must go aside,
// or the WAL would be replayed into the new store.
void MakeTruncated(const fs::path& file) {
    MakeFullStore(file);
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    SqliteDatabase db(raw);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE prefs SET value = 'y' WHERE key = 'UpgradeContainer_lvl_0'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    db.reset();
    ASSERT_GT(fs::file_size(WithWal(file)), 0u);
    fs::resize_file(file, fs::file_size(file) / 2 + 100);
}

// Every row still reads, but the free list starts at the table's own page: the next save
// would hand that page out again and overwrite live rows.
void MakeFreeListIntoLiveData(const fs::path& file) {
    MakeFullStore(file);
    {
        Log log;
        auto backend = SqlitePrefsBackend::Open(file.parent_path(), log);
        ASSERT_TRUE(backend->Commit({.deleteAll = true, .written = {{"LvlEnemy", int32_t{3}}}}));
    }
    std::string bytes = ReadBytes(file);
    ASSERT_NE(bytes.substr(32, 4), std::string(4, '\0'));  // the free list is not empty
    bytes.replace(32, 4, std::string("\0\0\0\2", 4));
    WriteBytes(file, bytes);
}

// The header names a schema format SQLite does not know: nothing in the file can be read.
void MakeUnknownSchemaFormat(const fs::path& file) {
    MakeFullStore(file);
    std::string bytes = ReadBytes(file);
    bytes.replace(44, 4, std::string("\0\0\0\xfc", 4));
    WriteBytes(file, bytes);
}

void MakeRandomBytes(const fs::path& file) {
    std::mt19937 random(11);
    std::string bytes(8192, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    WriteBytes(file, bytes);
}

const DamagedFile kDamagedFiles[] = {
    {"TruncatedMidFile", MakeTruncated, true},
    {"RandomBytes", MakeRandomBytes, false},
    {"FreeListIntoLiveData", MakeFreeListIntoLiveData, true},
    {"UnknownSchemaFormat", MakeUnknownSchemaFormat, false},
    {"ForeignSchema",
     [](const fs::path& file) {
         ExecSql(file,
                 "CREATE TABLE scores (name TEXT, points INTEGER);"
                 "INSERT INTO scores VALUES ('ada', 12);");
     },
     false},
    {"OurTableWithOtherColumns",
     [](const fs::path& file) {
         ExecSql(file,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                 "INSERT INTO prefs VALUES ('curMoney', '5');");
     },
     false},
};

class DamagedStoreTest : public SqlitePrefsTest,
                         public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedStoreTest, StartsFromTheRowsItStillHoldsAndKeepsTheFileAside) {
    GetParam().make(file());
    if (HasFatalFailure()) return;
    const std::string original = ReadBytes(file());
    const std::string originalWal = ReadBytes(WithWal(file()));  // empty when there is none

    auto backend = OpenStore();
    PreferenceStore prefs(*backend, log_);
    PrefMap salvaged = prefs.values();
    EXPECT_EQ(salvaged.empty(), !GetParam().rowsSurvive);

    const std::vector<fs::path> kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), original);
    EXPECT_EQ(ReadBytes(WithWal(kept[0])), originalWal);
    const std::vector<std::string> lines = log_.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file().string() + " "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(kept[0].string()), std::string::npos) << lines[0];

    prefs.WriteInt("LvlEnemy", 4);
    ASSERT_TRUE(prefs.Save());
    backend.reset();
    salvaged.insert_or_assign("LvlEnemy", int32_t{4});
    EXPECT_EQ(OpenStore()->Load(), salvaged);
    EXPECT_TRUE(log_.TakeRecent().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A header whose write version SQLite does not know opens for reading only; left in place it
// would keep every later save from the disk.
TEST_F(SqlitePrefsTest, AStoreSqliteWillNotWriteIsCarriedIntoANewOne) {
    {
        auto backend = OpenStore();
        ASSERT_TRUE(backend->Commit({.written = {{"LvlEnemy", int32_t{7}}, {"curMoney", "12.5"}}}));
    }
    ExecSql(file(), "PRAGMA journal_mode=DELETE");
    std::string original = ReadBytes(file());
    original[18] = '\x76';  // the version SQLite needs to write the file
    WriteBytes(file(), original);
    log_.TakeRecent();

    auto backend = OpenStore();
    const PrefMap rows{{"LvlEnemy", int32_t{7}}, {"curMoney", std::string("12.5")}};
    EXPECT_EQ(backend->Load(), rows);
    const std::vector<fs::path> kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), original);
    const std::vector<std::string> lines = log_.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("started from the 2 rows"), std::string::npos) << lines[0];

    ASSERT_TRUE(backend->Commit({.written = {{"LvlEnemy", int32_t{8}}}}));
    backend.reset();
    EXPECT_EQ(OpenStore()->Load(),
              (PrefMap{{"LvlEnemy", int32_t{8}}, {"curMoney", std::string("12.5")}}));
}

TEST_F(SqlitePrefsTest, ALaterDamagedFileDoesNotReplaceAnEarlierOne) {
    const std::string first(4096, 'a');
    const std::string second(4096, 'b');
    WriteBytes(file(), first);
    OpenStore();
    WriteBytes(file(), second);
    OpenStore();

    std::vector<std::string> contents;
    for (const fs::path& kept : KeptFiles()) contents.push_back(ReadBytes(kept));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{first, second}));
}

TEST_F(SqlitePrefsTest, AFolderThatCannotBeMadeKeepsNothingAndSaysSo) {
    const fs::path blocker = dir_.path() / "blocker";
    WriteBytes(blocker, "a file where the folder should be");

    auto backend = SqlitePrefsBackend::Open(blocker / "brukhold", log_);
    PreferenceStore prefs(*backend, log_);
    prefs.WriteInt("LvlEnemy", 2);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(prefs.ReadInt("LvlEnemy"), 2);
    EXPECT_TRUE(backend->ReadSaved().empty());
    const std::vector<std::string> lines = log_.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("progress will not be kept"), std::string::npos) << lines[0];
}

TEST(DataDirectory, FollowsAnAbsoluteXdgSettingElseHome) {
    struct Case {
        const char* variable;
        std::filesystem::path (*directory)();
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", DefaultDataDirectory, "/data/user", "/data/user/brukhold"},
        {"XDG_DATA_HOME", DefaultDataDirectory, "relative/data", "/home/ada/.local/share/brukhold"},
        {"XDG_DATA_HOME", DefaultDataDirectory, "", "/home/ada/.local/share/brukhold"},
        {"XDG_DATA_HOME", DefaultDataDirectory, nullptr, "/home/ada/.local/share/brukhold"},
        {"XDG_STATE_HOME", DefaultStateDirectory, "/state/user", "/state/user/brukhold"},
        {"XDG_STATE_HOME", DefaultStateDirectory, "relative", "/home/ada/.local/state/brukhold"},
        {"XDG_STATE_HOME", DefaultStateDirectory, nullptr, "/home/ada/.local/state/brukhold"},
    };
    test::ScopedEnv home("HOME", "/home/ada");
    for (const Case& c : cases) {
        test::ScopedEnv xdg(c.variable, c.xdg);
        EXPECT_EQ(c.directory(), fs::path(c.expected))
            << c.variable << "=" << (c.xdg ? c.xdg : "unset");
    }
}

}  // namespace
}  // namespace bh
