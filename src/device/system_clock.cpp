#include "device/system_clock.h"

#include <chrono>
#include <ctime>

namespace bh {

double SystemClock::LocalNow() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset of local time from UTC at this moment, applied to the precise instant.
    double utc = duration<double>(now.time_since_epoch()).count();
    return utc + double(local.tm_gmtoff);
}

double SystemClock::UtcNow() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace bh
