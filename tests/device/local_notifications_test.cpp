#include "device/services/local_notifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;

class LocalNotificationsTest : public ::testing::Test {
protected:
    LocalNotificationsTest() {
        // Due times are this plus the delay: a day's delay falls due at 1000 + 86400 = 87400.
        clock.now = 1000;
        log.KeepRecent(100);
    }
    void Write(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // service opens the file.
        std::ofstream(dir.path() / LocalNotifications::kFileName, std::ios::binary) << text;
    }
    TempDir dir;
    FixedClock clock;
    Log log;
};

TEST_F(LocalNotificationsTest, TheBatchOutlivesTheServiceUntilCancelled) {
    {
        // The inner scope ends this service before the next is made, so the next can know the
        // batch only from the file.
        LocalNotifications service(clock, log, dir.path());
        service.Schedule("Brukhold", "We need you", 86400, "", "", "");
        service.Schedule("Brukhold", "Ünïcode ✓", 172800, "", "", "");
        // Kept together, on the commit.
        EXPECT_FALSE(fs::exists(dir.path() / LocalNotifications::kFileName));
        service.Commit();
    }
    LocalNotifications again(clock, log, dir.path());
    auto batch = again.Pending();
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[1].body, "Ünïcode ✓");
    EXPECT_EQ(batch[0].due, 1000 + 86400);
    // Initialize(true) drops the pending batch; the Commit after it carries that to the file.
    again.Initialize(true);
    again.Commit();
    EXPECT_TRUE(LocalNotifications(clock, log, dir.path()).Pending().empty());
    EXPECT_FALSE(fs::exists(dir.path() / "notifications.json.new"));
    EXPECT_TRUE(log.TakeRecent().empty());
}

TEST_F(LocalNotificationsTest, ADamagedFileIsAnEmptyBatchWithOneLineAndIsReplaced) {
    for (const char* damaged :
         {"", "{\"notifications\": [", "garbage", "{\"notifications\": [{\"title\": 1}]}",
          "{\"notifications\": [{\"title\": \"a\", \"body\": \"b\", \"due\": \"soon\"}]}",
          "{\"notifications\": 7}", "[]", "\xff\xfe\x00"}) {
        SCOPED_TRACE(damaged);
        Write(damaged);
        LocalNotifications service(clock, log, dir.path());
        EXPECT_TRUE(service.Pending().empty());
        // Taking the lines also empties the record, so the check at the end of the turn sees only
        // what came later.
        auto lines = log.TakeRecent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("is damaged"), std::string::npos) << lines[0];
        service.Initialize(true);  // the game's start writes a sound, empty batch
        service.Commit();
        EXPECT_TRUE(LocalNotifications(clock, log, dir.path()).Pending().empty());
        EXPECT_TRUE(log.TakeRecent().empty());
    }
}

TEST_F(LocalNotificationsTest, AFolderThatCannotBeWrittenKeepsTheBatchInMemoryAndSaysSoOnce) {
    fs::create_directory(dir.path() / LocalNotifications::kFileName);  // in the file's way
    LocalNotifications service(clock, log, dir.path());
    // Discards what opening the blocked path may have logged, so the count below covers the two
    // commits alone.
    log.TakeRecent();
    for (double delay : {60, 120}) {
        service.Schedule("Brukhold", "We missed you!", delay, "", "", "");
        service.Commit();
    }
    EXPECT_EQ(service.Pending().size(), 2u);
    EXPECT_EQ(log.TakeRecent().size(), 1u);
}

TEST_F(LocalNotificationsTest, ShownRemindersLeaveThePendingBatch) {
    LocalNotifications service(clock, log);  // memory only
    service.Schedule("Brukhold", "first", 60, "", "", "");
    service.Schedule("Brukhold", "second", 120, "", "", "");
    // The clock now reads 1060, exactly when the first reminder is due: due now already counts as
    // shown.
    clock.now += 60;
    auto batch = service.Pending();
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch[0].body, "second");
}

}  // namespace
}  // namespace bh::test
