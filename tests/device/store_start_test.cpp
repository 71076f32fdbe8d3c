// How the store judges what it finds at the start: its mark, its backups, a header SQLite
// will not write, a disk full for a moment, pipes where files belong; and what the player is
// told of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "device/store/sqlite_prefs_backend.h"
#include "device/store/store_backups.h"
#include "platform/log.h"
#include "platform/store/preference_store.h"
#include "support/file_bytes.h"
#include "support/store_sql.h"
#include "support/temp_dir.h"

namespace bh {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

PrefValue Level(int32_t level) {
    return PrefValue{level};
}

class StoreStartTest : public ::testing::Test {
public:
    StoreStartTest() { log_.KeepRecent(64); }
    std::unique_ptr<PrefsBackend> Open(const fs::path& folder) {
        return SqlitePrefsBackend::Open(folder, log_);
    }
    std::unique_ptr<PrefsBackend> Open() { return Open(data()); }
    fs::path data() const { return dir_.path() / "data"; }
    fs::path file() const { return data() / SqlitePrefsBackend::kFileName; }
    fs::path mark() const { return data() / "prefs.sqlite3.saves"; }
    fs::path backups() const { return data() / "backups"; }
    // A store that left `leaves` times, each save raising the enemy's level by one, then
    // saved `more` times without leaving (a kill): the level is leaves + more.
    void Play(const fs::path& folder, int leaves, int more = 0) {
        Log quiet;
        auto store = SqlitePrefsBackend::Open(folder, quiet);
        for (int i = 1; i <= leaves + more; ++i) {
            ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", Level(i)}}}));
            if (i <= leaves) store->Settle();
        }
    }
    std::string Said() {
        std::string said;
        for (const std::string& line : log_.TakeRecent()) said += line + "\n";
        return said;
    }

    TempDir dir_;
    Log log_;
};

// A header byte SQLite needs to write the file (the write version, byte 18) opens the store
// for reading only, in either journal mode: its rows go into a new store, which saves.
TEST_F(StoreStartTest, AHeaderSqliteWillNotWriteIsCarriedIntoANewStore) {
    for (const char* journal : {"WAL", "DELETE"}) {
        SCOPED_TRACE(journal);
        fs::remove_all(data());
        Play(data(), 1);
        test::ExecSql(file(), std::string("PRAGMA journal_mode=") + journal);
        std::string bytes = ReadBytes(file());
        bytes[18] ^= 4;  // 2 becomes 6, 1 becomes 5
        WriteBytes(file(), bytes);
        auto store = Open();
        EXPECT_EQ(store->Load().at("LvlEnemy"), Level(1));
        EXPECT_NE(Said().find("header forbids writing"), std::string::npos);
        EXPECT_FALSE(store->notice().empty());
        ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", Level(9)}}}));
        store.reset();
        EXPECT_EQ(Open()->Load().at("LvlEnemy"), Level(9));
    }
}

// The mark decides only what it knows: a store ahead of it or foreign to it is played and
// marked anew, a damaged mark is ignored, and only a store behind its own mark takes a
// newer whole copy.
TEST_F(StoreStartTest, TheMarkDecidesOnlyWhatItKnows) {
    struct Case {
        const char* what;
        void (*change)(StoreStartTest&);
        int32_t level;     // where the start begins
        const char* said;  // a line the log must hold, or ""
        bool told;         // whether the player is told
    };
    const Case kCases[] = {
        {"a store copied in from another machine",
         [](StoreStartTest& t) {
             const fs::path other = t.dir_.path() / "other";
             t.Play(other, 2);
             fs::copy_file(other / SqlitePrefsBackend::kFileName, t.file(),
                           fs::copy_options::overwrite_existing);
         },
         2, "that the game last left; playing it", false},
        {"one bit of the mark's store flipped",
         [](StoreStartTest& t) {
             std::string bytes = ReadBytes(t.mark());
             bytes[3] ^= 1;  // another store's name, or none (a letter past 'f')
             WriteBytes(t.mark(), bytes);
         },
         7, "", false},
        {"a mark one save ahead, the newest backups gone",
         [](StoreStartTest& t) {
             const SaveMark found = ReadSaveMark(t.mark()).mark.value();
             WriteSaveMark(t.mark(), {found.store, 8});
             for (int saves : {5, 4, 3})
                 fs::remove(t.backups() / ("prefs-" + std::to_string(saves) + ".sqlite3"));
         },
         7, "behind save 8", false},
        {"a damaged mark", [](StoreStartTest& t) { WriteBytes(t.mark(), std::string(5000, 'z')); },
         7, "holds no mark of this game; ignored it", false},
        {"a store behind its own mark, a newer copy there",
         [](StoreStartTest& t) {
             Log quiet;
             auto store = SqlitePrefsBackend::Open(t.data(), quiet);
             ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", Level(8)}}}));
             store->Settle();  // backup and mark of save 8
             store.reset();
             fs::copy_file(t.dir_.path() / "at7", t.file(), fs::copy_options::overwrite_existing);
         },
         8, "behind save 8 that the game last left it at; kept it as", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data());
        Play(data(), 5, 2);  // left at save 5, saved twice since
        fs::copy_file(file(), dir_.path() / "at7", fs::copy_options::overwrite_existing);
        c.change(*this);
        if (HasFatalFailure()) return;
        log_.TakeRecent();
        auto store = Open();
        EXPECT_EQ(store->Load().at("LvlEnemy"), Level(c.level));
        const std::string said = Said();
        if (*c.said) EXPECT_NE(said.find(c.said), std::string::npos) << said;
        if (c.level == 7) EXPECT_EQ(said.find("restored"), std::string::npos) << said;
        EXPECT_EQ(store->notice().empty(), !c.told) << store->notice();
        store.reset();
        // Marked anew: the next start says nothing.
        Open();
        EXPECT_EQ(Said(), "");
    }
}

// Backups are kept by what they hold: strays named as backups and copies of another store
// are set aside, never counted among this store's last five.
TEST_F(StoreStartTest, BackupsArePrunedByWhatTheyHold) {
    const fs::path other = dir_.path() / "other";
    Play(other, 1);
    fs::create_directories(backups());
    for (int saves = 1000; saves < 1005; ++saves) {
        const fs::path stray = backups() / ("prefs-" + std::to_string(saves) + ".sqlite3");
        if (saves % 2)
            fs::copy_file(other / SqlitePrefsBackend::kFileName, stray);
        else
            WriteBytes(stray, "not a store");
    }
    Play(data(), 3);
    std::vector<std::string> kept;
    for (const fs::path& backup : StoreBackups(backups()).Files())
        kept.push_back(backup.filename().string());
    EXPECT_EQ(kept,
              (std::vector<std::string>{"prefs-1.sqlite3", "prefs-2.sqlite3", "prefs-3.sqlite3"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(backups() / "aside"), fs::directory_iterator()),
              5);

    // A store and all its backups damaged: the new store keeps backups of its own.
    for (const fs::path& backup : StoreBackups(backups()).Files()) WriteBytes(backup, "damaged");
    WriteBytes(file(), "damaged too");
    auto store = Open();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", Level(20 + i)}}}));
        store->Settle();
    }
    EXPECT_EQ(StoreBackups(backups()).Files().size(), 3u);
}

// Caps the size of every file this process writes: a full disk.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() { Lift(); }
    void Lift() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    sighandler_t oldSignal_;
};

// A disk full at the start costs only the saves made while it stays full.
TEST_F(StoreStartTest, ADiskFullAtTheStartKeepsTheRunOnceThereIsRoom) {
    for (bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "a new store" : "a store played before");
        fs::remove_all(data());
        if (!fresh) Play(data(), 1);
        ScopedFileSizeLimit full(0);
        auto backend = Open();
        PreferenceStore prefs(*backend, log_);
        EXPECT_FALSE(backend->notice().empty());
        prefs.WriteInt("CurCountDiamond", 30);
        EXPECT_FALSE(prefs.Save());
        full.Lift();
        prefs.WriteInt("GetMoneyLvl", 2);
        EXPECT_TRUE(prefs.Save());
        prefs.Settle();
        backend.reset();
        const PrefMap kept = Open()->Load();
        EXPECT_EQ(kept.at("CurCountDiamond"), Level(30));
        EXPECT_EQ(kept.at("GetMoneyLvl"), Level(2));
        if (!fresh) EXPECT_EQ(kept.at("LvlEnemy"), Level(1));
    }
}

// A pipe where the store, its companions or its mark belong would hold the start for ever
// on its first read: the store's are set aside as damage, the mark is ignored.
TEST_F(StoreStartTest, APipeWhereAFileBelongsNeverHoldsTheStart) {
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3.saves"}) {
        SCOPED_TRACE(name);
        fs::remove_all(data());
        Play(data(), 2);
        fs::remove(data() / name);
        ASSERT_EQ(mkfifo((data() / name).c_str(), 0600), 0);
        auto store = Open();
        EXPECT_EQ(store->Load().at("LvlEnemy"), Level(2));
        ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", Level(3)}}}));
    }
}

}  // namespace
}  // namespace bh
