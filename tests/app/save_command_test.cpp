// `brukhold save export` and `import`: a whole game there and back, and every file that is
// not a save refused with the save in place untouched.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/store/save_file.h"
#include "device/store/sqlite_prefs_backend.h"
#include "support/file_bytes.h"
#include "support/game_moment.h"
#include "support/sim_process.h"
#include "support/store_sql.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;

// In an export `file` is written from the store in `data`; in an import the same two arguments run
// the other way.
ProcessResult Save(const char* command, const fs::path& file, const fs::path& data) {
    return RunProcess({BRUKHOLD_BINARY, "save", command, file.string(), "--data", data.string()});
}

// A store that cannot be read comes back as an empty map; the reason put in `why` is dropped.
PrefMap SavedIn(const fs::path& data) {
    std::string why;
    return SqlitePrefsBackend::ReadAsItIs(data, why).value_or(PrefMap{});
}

// A game played a little: coins, diamonds, a kick, a weapon, an enemy or two.
void Play(const fs::path& data) {
    // ASSERT_EQ needs a void function and leaves only this helper: on a failure the calling test
    // still goes on.
    ASSERT_EQ(RunSim("key down 1\nkey down 2\nframes 30\nkey up 1\nkey up 2\n"
                     "call UpgradeContainer[0].Upgrade\ncall WeaponUiContainer[1].BuyMe\n"
                     "call EnemyController.TakeDamage 1e300\nwait 6\nquit\n",
                     {"--data", data.string()})
                  .status,
              0);
}

// Starts the game once on `data` and reduces its first answer to a moment. With no answer at all,
// `at(0)` throws and the test fails there.
nlohmann::json MomentOf(const fs::path& data) {
    auto run = RunSim("state\nkill\n", {"--data", data.string()});
    return GameMoment(JsonLines(run.out).at(0));
}

TEST(SaveCommand, AnExportedGameImportedElsewhereIsTheSameGame) {
    TempDir dir;
    const fs::path played = dir.path() / "played", other = dir.path() / "other";
    const fs::path file = dir.path() / "my game.json";
    Play(played);
    Play(other);
    ASSERT_EQ(RunSim("call UpgradeContainer[0].Upgrade\nquit\n", {"--data", other.string()}).status,
              0);
    auto exported = Save("export", file, played);
    ASSERT_EQ(exported.status, 0) << exported.err;
    auto imported = Save("import", file, other);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(SavedIn(other), SavedIn(played));
    EXPECT_EQ(MomentOf(other), MomentOf(played));
    // What it replaced is kept among the backups.
    EXPECT_FALSE(fs::is_empty(other / "backups"));
}

TEST(SaveCommand, AFileThatIsNotAWholeSaveOfThisGameIsRefusedAndTheSaveStays) {
    TempDir dir;
    const fs::path data = dir.path() / "data", file = dir.path() / "save.json";
    Play(data);
    ASSERT_EQ(Save("export", file, data).status, 0);
    const std::string good = ReadBytes(file);
    // The enemy's level one higher: still JSON, still a save, but not the one written.
    std::string changed = good;
    const size_t level = changed.find("\"value\": ", changed.find("\"LvlEnemy\"")) + 9;
    ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(changed[level])));
    changed[level] = changed[level] == '9' ? '8' : char(changed[level] + 1);
    std::string newer = good;
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 7");

    struct Case {
        const char* what;
        std::string bytes;
        const char* said;
    };
    const Case kCases[] = {
        {"a changed value", changed, "checksum"},
        {"cut short", good.substr(0, good.size() / 2), "cut short"},
        {"another program's file", "{\"scores\": [1, 2, 3]}", "not a Brukhold save"},
        {"not text at all", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "no valid JSON"},
        {"a number past any double", "{\"format\": 1e400}", "a number too large"},
        {"a newer version", newer, "newer game"},
    };
    const PrefMap before = SavedIn(data);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const fs::path bad = dir.path() / "bad.json";
        WriteBytes(bad, c.bytes);
        auto r = Save("import", bad, data);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(SavedIn(data), before);
    }
    // A fault of one key reads as a sentence.
    WriteBytes(dir.path() / "bad.json", WriteSaveFile({{"LvlEnemy", int32_t{3}}}));
    std::string fraction = ReadBytes(dir.path() / "bad.json");
    fraction.replace(fraction.find("\"value\": 3"), 10, "\"value\": 3.5");
    nlohmann::json refit = nlohmann::json::parse(fraction);
    refit["checksum"] = SaveChecksum(refit["keys"].dump());
    WriteBytes(dir.path() / "bad.json", refit.dump());
    auto fault = Save("import", dir.path() / "bad.json", data);
    EXPECT_NE(fault.err.find("bad.json is a save whose key 1 holds an int that is no whole number"),
              std::string::npos)
        << fault.err;

    auto folder = Save("import", dir.path(), data);
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("is not a file"), std::string::npos) << folder.err;
    EXPECT_EQ(Save("export", file, dir.path() / "nothing here").status, 2);
}

// A text that is no UTF-8 (one flipped bit of a text row) and a target that is the store
// itself: one line and status 2, never a crash, nothing written.
TEST(SaveCommand, AnExportThatCannotBeWholeIsRefusedInOneLine) {
    TempDir dir;
    const fs::path data = dir.path() / "data", file = dir.path() / "save.json";
    const fs::path store = data / SqlitePrefsBackend::kFileName;
    Play(data);
    const std::string before = ReadBytes(store);
    for (const char* target : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3.saves"}) {
        auto r = Save("export", data / target, data);
        EXPECT_EQ(r.status, 2) << target;
        EXPECT_NE(r.err.find("is the saved game or a file of it"), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadBytes(store), before);

    struct Case {
        const char* what;
        void (*damage)(const fs::path&);
        const char* said;
    };
    const Case kCases[] = {
        {"a store the game keeps a digest of",
         [](const fs::path& f) {
             ExecSql(f, "UPDATE prefs SET value = CAST(x'35c3' AS TEXT) WHERE key = 'curMoney'");
         },
         "is damaged (its rows do not match its digest (1 changed: curMoney))"},
        {"a store of an older game",
         [](const fs::path& f) {
             ExecSqlAsOlderGame(
                 f, "UPDATE prefs SET value = CAST(x'35c3' AS TEXT) WHERE key = 'curMoney'");
         },
         "its key 'curMoney' holds a text that is no UTF-8; nothing was written"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir copy;
        fs::copy(data, copy.path() / "data", fs::copy_options::recursive);
        c.damage(copy.path() / "data" / SqlitePrefsBackend::kFileName);
        auto r = Save("export", file, copy.path() / "data");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST(SaveCommand, AnImportWaitsForTheGameOnThatFolderToQuit) {
    TempDir dir;
    const fs::path data = dir.path() / "data", file = dir.path() / "save.json";
    Play(data);
    ASSERT_EQ(Save("export", file, data).status, 0);
    // A game playing on the folder until its input ends; its first answer says it has
    // started, and so holds the folder.
    int in[2], out[2];
    // `in` carries commands to the game and `out` its answers back; index 0 is the reading end of
    // each.
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    const pid_t game = fork();
    if (game == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // The child has its copies at 0 and 1. Were it to keep `in[1]`, its own input would never
        // end, and the waitpid below would wait forever.
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        if (!freopen("/dev/null", "w", stderr)) _exit(126);
        execl(BRUKHOLD_BINARY, BRUKHOLD_BINARY, "sim", "--data", data.c_str(), nullptr);
        // Reached only if execl fails. `_exit` leaves without running the exit handlers or
        // flushing the buffers copied from the test process.
        _exit(127);
    }
    close(in[0]);
    // With this end closed here, the read below returns 0 if the game dies, instead of blocking.
    close(out[1]);
    ASSERT_EQ(write(in[1], "state\n", 6), 6);
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') {
    }
    const ProcessResult r = Save("import", file, data);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("the game is running on"), std::string::npos) << r.err;
    // Ends the game's input, which makes it quit. Waiting for the process before the second import
    // makes sure that it has let go of the folder.
    close(in[1]);
    close(out[0]);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_EQ(Save("import", file, data).status, 0);
}

}  // namespace
}  // namespace bh::test
