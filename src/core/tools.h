// Durations as clock texts: "01:02:05" for hours, minutes and seconds, "02:05" for minutes
// and seconds.
#pragma once

#include <string>

namespace bh {

struct Tools {
    // `time` seconds as hours (days counted in), minutes and seconds.
    static std::string FormatTime(float time);
    // `time` seconds as the minute and second of the duration; whole hours are dropped.
    static std::string FormatTimeToSec(float time);
};

}  // namespace bh
