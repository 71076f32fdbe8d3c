// Log lines with the local date and time they were written at in front, for log files that
// outlive the run: "2026-12-24 23:15:03.125 +0100 " and the line.
#pragma once

#include <time.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/log.h"

namespace bh {

class TimeStampedSink final : public LogSink {
public:
    using Now = std::function<std::chrono::system_clock::time_point()>;

    // Stamped lines go to `out`, which must outlive this sink.
    explicit TimeStampedSink(LogSink& out, Now now = std::chrono::system_clock::now)
        : out_(out), now_(std::move(now)) {}

    void Write(std::string_view line) override;
    void Flush() override { out_.Flush(); }

private:
    LogSink& out_;
    Now now_;
    std::string stamped_;
    // The date, time and zone of the second of the last line: lines come many a second.
    time_t second_ = -1;
    char date_[32] = {}, zone_[8] = {};
};

}  // namespace bh
