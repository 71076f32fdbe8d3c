#include "device/log/time_stamped_sink.h"

#include <gtest/gtest.h>
#include <time.h>

#include <string>
#include <vector>

#include "support/scoped_env.h"

namespace bh {
namespace {

class KeptLines final : public LogSink {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

TEST(TimeStampedSink, EachLineStartsWithTheLocalTimeAndItsOffset) {
    using namespace std::chrono;
    // 2026-12-24 23:15:03.125 UTC.
    const system_clock::time_point at{milliseconds(1798154103125)};
    struct Case {
        const char* zone;
        const char* stamp;
    };
    // POSIX counts zones westward, so CET-1 lies an hour east of UTC and 23:15 becomes 00:15 of
    // the next day.
    for (Case c : {Case{"UTC0", "2026-12-24 23:15:03.125 +0000 "},
                   Case{"CET-1", "2026-12-25 00:15:03.125 +0100 "}}) {
        test::ScopedEnv zone("TZ", c.zone);
        tzset();
        KeptLines kept;
        TimeStampedSink sink(kept, [at] { return at; });
        sink.Write("text: a line");
        EXPECT_EQ(kept.lines, std::vector<std::string>{std::string(c.stamp) + "text: a line"});
    }
    // The last case's TZ is out of scope by now; reading it again keeps that zone from later
    // tests.
    tzset();
}

}  // namespace
}  // namespace bh
