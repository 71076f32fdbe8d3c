#include "device/log/time_stamped_sink.h"

#include <cstdio>

namespace bh {

void TimeStampedSink::Write(std::string_view line) {
    using namespace std::chrono;
    const system_clock::time_point now = now_();
    const time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    if (seconds != second_) {
        tm local{};
        localtime_r(&seconds, &local);
        strftime(date_, sizeof date_, "%Y-%m-%d %H:%M:%S", &local);
        strftime(zone_, sizeof zone_, "%z", &local);
        second_ = seconds;
    }
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%s.%03d %s ", date_, int(millis), zone_);
    stamped_.assign(stamp);
    stamped_.append(line);
    out_.Write(stamped_);
}

}  // namespace bh
