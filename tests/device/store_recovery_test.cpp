// The store brought back after what disks and crashes do to it: a damaged page, a WAL cut,
// foreign or beside an empty file, a first page overwritten, a store gone back in time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "device/store/sqlite_prefs_backend.h"
#include "device/store/store_backups.h"
#include "platform/log.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace bh {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The suffix is added to the text of the path with no separator, so "prefs.sqlite3" and "-wal"
// give "prefs.sqlite3-wal"; an empty suffix gives the file itself.
fs::path Beside(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}

// The backups in `folder`, the one of the highest save first.
std::vector<fs::path> BackupsNewestFirst(const fs::path& folder) {
    std::vector<fs::path> files = StoreBackups(folder).Files();
    auto saves = [](const fs::path& file) { return std::stoll(file.stem().string().substr(6)); };
    std::sort(files.begin(), files.end(),
              [&](const fs::path& a, const fs::path& b) { return saves(a) > saves(b); });
    return files;
}

// Rows enough for several pages: each of `count` keys holds a text of 60 characters.
PrefMap ManyRows(int count, char fill = 'x') {
    // A key has 25 characters and a text 60, so 120 rows carry 120 * 85 = 10200 bytes, more than
    // two pages of 4096 can hold.
    PrefMap rows;
    for (int i = 0; i < count; ++i)
        rows.emplace("UpgradeContainer_lvl_" + std::to_string(1000 + i), std::string(60, fill));
    return rows;
}

// The stores opened here share one log, so a test reads afterwards what an opening said. A store
// that is not kept in a variable closes at the end of its statement, and the tests count on that
// before they touch its files.
class StoreRecoveryTest : public ::testing::Test {
protected:
    StoreRecoveryTest() { log_.KeepRecent(64); }
    std::unique_ptr<PrefsBackend> Open(const fs::path& folder) {
        return SqlitePrefsBackend::Open(folder, log_);
    }
    std::unique_ptr<PrefsBackend> Open() { return Open(data()); }
    fs::path data() const { return dir_.path() / "data"; }
    fs::path file() const { return data() / SqlitePrefsBackend::kFileName; }
    // The files of the store in `folder` as a killed process leaves them: copied while it is
    // open, its last saves in the WAL.
    void CopyAsKilled(const fs::path& from, const fs::path& to) {
        // Both files must be there, as copy_file throws on a missing source. While the store is
        // open the WAL still lies beside the main file; a clean close would fold it in.
        fs::create_directories(to);
        for (const char* suffix : {"", "-wal"})
            fs::copy_file(Beside(from / SqlitePrefsBackend::kFileName, suffix),
                          Beside(to / SqlitePrefsBackend::kFileName, suffix),
                          fs::copy_options::overwrite_existing);
    }
    // The one log line containing `part`.
    std::string LineWith(const std::string& part) {
        // With no match the result is empty, and a find in it gives npos, so the caller's
        // EXPECT_NE fails. With several matches the last one wins.
        std::string found;
        for (const std::string& line : log_.TakeRecent())
            if (line.find(part) != std::string::npos) found = line;
        return found;
    }

    TempDir dir_;
    Log log_;
};

TEST_F(StoreRecoveryTest, ADamagedPageCostsOnlyTheRowsOnIt) {
    const PrefMap rows = ManyRows(120);
    ASSERT_TRUE(Open()->Commit({.written = rows}));  // closed: all of it in the main file
    // The third page is a leaf of the table: garbage there fails the check.
    std::string bytes = ReadBytes(file());
    // With more than four pages in the file, the third one is whole and the replacement below
    // stays inside it.
    ASSERT_GT(bytes.size(), 4u * 4096);
    // The third page covers bytes 8192 to 12287. The garbage covers 8200 to 12199, past the 8-byte
    // header of a leaf page, and has the length of what it replaces, so no other page moves.
    bytes.replace(2 * 4096 + 8, 4000, std::string(4000, '\x5a'));
    WriteBytes(file(), bytes);

    const PrefMap kept = Open()->Load();
    // More than 60 of the 120 rows must survive, yet not all of them, or the damage would have hit
    // no row.
    EXPECT_GT(kept.size(), rows.size() / 2);
    EXPECT_LT(kept.size(), rows.size());
    // A key that was never written makes at() throw, so an invented row fails the test as a
    // changed one does.
    for (const auto& [key, value] : kept) EXPECT_EQ(rows.at(key), value) << key;
    const std::string line = LineWith("rows it still holds");
    EXPECT_NE(line.find("started from the " + std::to_string(kept.size()) + " rows"),
              std::string::npos)
        << line;
}

TEST_F(StoreRecoveryTest, TheMainFileHoldsEverySessionSoACutWalCostsOnlyTheLastSaves) {
    const fs::path running = dir_.path() / "running";
    auto store = Open(running);
    ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", int32_t{5}}}}));
    store->Settle();  // a pause
    // This save comes after the pause, so 6 may be lost with the WAL while 5 must not be.
    ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", int32_t{6}}}}));
    // The store is still open here; closing it first would leave no WAL to cut.
    CopyAsKilled(running, data());
    const fs::path wal = Beside(file(), "-wal");
    fs::resize_file(wal, fs::file_size(wal) / 2);
    // Not 6, whose WAL is cut, and not an empty store: 5 has to come from the main file.
    EXPECT_EQ(Open()->Load().at("LvlEnemy"), PrefValue{int32_t{5}});
}

TEST_F(StoreRecoveryTest, AWalFromAnotherStoreIsSetAsideUnread) {
    ASSERT_TRUE(Open()->Commit({.written = {{"LvlEnemy", int32_t{5}}}}));
    const fs::path other = dir_.path() / "other";
    // The stranger stays open to the end of the test, so that its WAL exists when it is copied.
    auto stranger = Open(other);
    ASSERT_TRUE(stranger->Commit({.written = {{"LvlEnemy", int32_t{99}}}}));
    fs::copy_file(Beside(other / SqlitePrefsBackend::kFileName, "-wal"), Beside(file(), "-wal"));

    // A 99 here would mean that the other store's WAL had been replayed into this one.
    EXPECT_EQ(Open()->Load(), (PrefMap{{"LvlEnemy", int32_t{5}}}));
    EXPECT_NE(LineWith("does not continue").find("another store"), std::string::npos);
    // Each matching name adds one. Exactly one means the WAL was renamed rather than deleted, and
    // set aside once.
    int stray = 0;
    for (const auto& entry : fs::directory_iterator(data()))
        stray += entry.path().filename().string().starts_with("prefs.sqlite3-wal.stray");
    EXPECT_EQ(stray, 1);
}

TEST_F(StoreRecoveryTest, AnEmptyMainFileBesideItsWalTakesTheNewestBackup) {
    const fs::path running = dir_.path() / "running";
    auto store = Open(running);
    ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", int32_t{5}}}}));
    store->Settle();
    ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", int32_t{6}}}}));
    CopyAsKilled(running, data());
    // CopyAsKilled brings just the main file and its WAL, and makes the folder these two copies
    // need, so it has to run first.
    fs::copy(running / "backups", data() / "backups");
    fs::copy_file(running / "prefs.sqlite3.saves", data() / "prefs.sqlite3.saves");
    // SQLite takes a file of no bytes for a new, empty database, so the length alone raises no
    // error when it is opened.
    fs::resize_file(file(), 0);

    // The backup dates from the pause, before the save of 6, so 5 is the newest value it can give.
    EXPECT_EQ(Open()->Load().at("LvlEnemy"), PrefValue{int32_t{5}});
    const std::vector<std::string> lines = log_.TakeRecent();
    // The order matters: first what was found, then what was done about it, and nothing more.
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("beside an empty store"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("restored the backup"), std::string::npos) << lines[1];
}

TEST_F(StoreRecoveryTest, AFirstPageOverwrittenTakesTheNewestBackupAndSaysWhich) {
    {
        auto store = Open();
        ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", int32_t{5}}}}));
        store->Settle();
        ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", int32_t{6}}}}));
        store->Settle();
    }
    std::string bytes = ReadBytes(file());
    bytes.replace(0, 4096, std::string(4096, '\x33'));
    WriteBytes(file(), bytes);

    EXPECT_EQ(Open()->Load(), (PrefMap{{"LvlEnemy", int32_t{6}}}));
    const std::string newest = BackupsNewestFirst(data() / "backups").at(0).string();
    EXPECT_NE(LineWith("restored the backup").find(newest), std::string::npos);
}

TEST_F(StoreRecoveryTest, AStoreBackInTimeTakesTheNewestBackup) {
    const fs::path old = dir_.path() / "old";
    {
        auto store = Open();
        ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", int32_t{5}}}}));
        store->Settle();
        // Taken between the two saves, this copy knows 5 but not 6.
        CopyAsKilled(data(), old);
        ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", int32_t{6}}}}));
        store->Settle();
    }
    // Just these two files go back in time. The backups and whatever else lies in the folder stay
    // as the later session left them.
    for (const char* suffix : {"", "-wal"})
        fs::copy_file(Beside(old / SqlitePrefsBackend::kFileName, suffix), Beside(file(), suffix),
                      fs::copy_options::overwrite_existing);

    EXPECT_EQ(Open()->Load(), (PrefMap{{"LvlEnemy", int32_t{6}}}));
    EXPECT_NE(LineWith("restored the backup").find("that the game last left"), std::string::npos);
    // Restored, the store is where the game left it: the next start says nothing of it.
    EXPECT_EQ(Open()->Load(), (PrefMap{{"LvlEnemy", int32_t{6}}}));
    EXPECT_EQ(LineWith("Preferences"), "");
}

TEST_F(StoreRecoveryTest, EachLeaveKeepsABackupAndOnlyTheLastFiveStay) {
    auto store = Open();
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(store->Commit({.written = {{"LvlEnemy", int32_t{i}}}}));
        store->Settle();
        store->Settle();  // nothing new: no second copy
    }
    const std::vector<fs::path> backups = BackupsNewestFirst(data() / "backups");
    ASSERT_EQ(backups.size(), 5u);
    // The five newest leaves, newest first.
    Log quiet;
    for (int i = 0; i < 5; ++i) {
        const fs::path restored = dir_.path() / ("restored" + std::to_string(i));
        fs::create_directories(restored);
        fs::copy_file(backups[i], restored / SqlitePrefsBackend::kFileName);
        EXPECT_EQ(SqlitePrefsBackend::Open(restored, quiet)->Load(),
                  (PrefMap{{"LvlEnemy", int32_t{7 - i}}}));
    }
}

}  // namespace
}  // namespace bh
