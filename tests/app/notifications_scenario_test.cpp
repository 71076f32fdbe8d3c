// The reminders through brukhold sim: the pending batch as the protocol prints it, and kept
// in the data folder past the end of the process.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "device/services/local_notifications.h"
#include "support/engine_fixture.h"
#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

constexpr double kDay = 86400;

// Counts the files renamed into `folder` under a name, from its creation on: each is one
// complete write put in place.
class FilesPutInPlace {
public:
    explicit FilesPutInPlace(const std::filesystem::path& folder)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~FilesPutInPlace() { close(fd_); }
    int Count(const std::string& name) {
        alignas(inotify_event) char events[64 * 1024];
        for (ssize_t got; (got = read(fd_, events, sizeof events)) > 0;)
            for (const char* at = events; at < events + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                count_ += event->len > 0 && name == event->name;
                at += sizeof(inotify_event) + event->len;
            }
        return count_;
    }

private:
    int fd_;
    int count_ = 0;
};

TEST(Notifications, ThirtyPendingAfterAFocusLossMeasuredFromTheSimulatedClock) {
    auto lines = SimAnswers(4,
                            "notifications\nfocus off\nnotifications\nclock +86400\nwait 3599\n"
                            "notifications\nfocus on\nnotifications\n");
    EXPECT_EQ(lines[0]["notifications"].size(), 0u);
    const auto& batch = lines[1]["notifications"];
    ASSERT_EQ(batch.size(), 30u);
    for (size_t k = 1; k <= 30; ++k) {
        const auto& n = batch[k - 1];
        EXPECT_EQ(n["title"], "Brukhold");
        EXPECT_GE(n["due_in"].get<double>(), kDay * double(k));
        EXPECT_LE(n["due_in"].get<double>(), kDay * double(k) + 59 * 60);
    }
    // A day and 59 minutes on, the first has been shown; the rest are an hour nearer.
    const auto& later = lines[2]["notifications"];
    ASSERT_EQ(later.size(), 29u);
    EXPECT_DOUBLE_EQ(later[0]["due_in"].get<double>(),
                     batch[1]["due_in"].get<double>() - kDay - 3599);
    EXPECT_EQ(lines[3]["notifications"].size(), 0u);
}

TEST(Notifications, TheBatchSurvivesAKillAndTheNextStartCancelsIt) {
    TempDir dir;
    const auto data = (dir.path() / "data").string();
    std::filesystem::create_directory(data);
    FilesPutInPlace written(data);
    auto r = RunSim("focus off\nnotifications\nkill\n", {"--data", data});
    ASSERT_EQ(r.status, 0) << r.err;
    auto printed = JsonLines(r.out).at(0)["notifications"];
    ASSERT_EQ(printed.size(), 30u);
    // The thirty reminders of the focus loss went to the disk in one write.
    EXPECT_EQ(written.Count(LocalNotifications::kFileName), 1);

    // What the device keeps, read as the device would after the process is gone.
    FixedClock clock;
    Log log;
    auto kept = LocalNotifications(clock, log, data).Pending();
    ASSERT_EQ(kept.size(), 30u);
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].body, printed[i]["body"]);
        EXPECT_DOUBLE_EQ(kept[i].due - kept[0].due,
                         printed[i]["due_in"].get<double>() - printed[0]["due_in"].get<double>());
    }

    auto next = RunSim("notifications\nquit\n", {"--data", data});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(JsonLines(next.out).at(0)["notifications"].size(), 0u);
    EXPECT_TRUE(LocalNotifications(clock, log, data).Pending().empty());
}

TEST(Notifications, ADamagedBatchFileStartsTheGameWithOneLogLine) {
    TempDir dir;
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / LocalNotifications::kFileName) << "{\"notifications\": [{\"tit";
    auto r = RunSim("log\nfocus off\nnotifications\n", {"--data", data.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = JsonLines(r.out);
    int damaged = 0;
    for (const auto& line : lines.at(0)["log"])
        damaged += line.get<std::string>().find("is damaged") != std::string::npos;
    EXPECT_EQ(damaged, 1);
    EXPECT_EQ(lines.at(1)["notifications"].size(), 30u);
}

}  // namespace
}  // namespace bh::test
