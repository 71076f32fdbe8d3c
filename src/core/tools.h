// Durations as clock texts: "01:02:05" for hours, minutes and seconds, "02:05" for minutes
// and seconds.
#pragma once

#include <cstdint>
#include <string>

namespace bh {

struct Tools {
    // `time` seconds as hours (days counted in), minutes and seconds.
    static std::string FormatTime(float time);
    // `time` seconds as the minute and second of the duration; whole hours are dropped.
    static std::string FormatTimeToSec(float time);
    // The whole seconds of `time` that FormatTimeToSec shows: a countdown shown every frame
    // makes its text again only when they change.
    static int64_t SecondsShown(float time);
};

}  // namespace bh
