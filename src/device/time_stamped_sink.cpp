#include "device/time_stamped_sink.h"

#include <time.h>

#include <cstdio>

namespace bh {

void TimeStampedSink::Write(std::string_view line) {
    using namespace std::chrono;
    const system_clock::time_point now = now_();
    const time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    tm local{};
    localtime_r(&seconds, &local);
    char date[32], zone[8], stamp[64];
    strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    strftime(zone, sizeof zone, "%z", &local);
    std::snprintf(stamp, sizeof stamp, "%s.%03d %s ", date, int(millis),
                  zone);
    stamped_.assign(stamp);
    stamped_.append(line);
    out_.Write(stamped_);
}

}  // namespace bh
