// The window's debug log on disk: each line is written as it happens, so a crash loses
// none, and the file stays bounded: when a line would take it past its limit, it becomes
// the one older file ("brukhold.log.1") and a new one starts; in a folder that refuses the
// rename, the file starts again from empty, saying so. A log sent to a pipe is written
// without waiting: lines its reader is not ready for are dropped, and counted in the next
// line that goes. No line is longer than kLongestLine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/log.h"

namespace bh {

class RotatingLogFile final : public LogSink {
public:
    static constexpr uint64_t kLimit = 1 << 20;
    // Within what a pipe takes in one piece, so that a line never reaches it in halves.
    static constexpr size_t kLongestLine = 4000;

    RotatingLogFile() = default;
    ~RotatingLogFile() override;
    RotatingLogFile(const RotatingLogFile&) = delete;
    RotatingLogFile& operator=(const RotatingLogFile&) = delete;

    // Appends to `file`; false when it cannot be written (a pipe nobody reads, too).
    bool Open(const std::filesystem::path& file, uint64_t limit = kLimit);
    void Write(std::string_view line) override;

private:
    // One write of `text`; false when not all of it went (`unsent_` then holds the rest).
    bool Send(std::string text);
    void Rotate();

    std::filesystem::path file_;
    int fd_ = -1;
    uint64_t size_ = 0;
    uint64_t limit_ = kLimit;
    bool rotates_ = false;  // a regular file, which is renamed when full
    uint64_t dropped_ = 0;  // lines a pipe's reader was not ready for
    std::string unsent_;    // the end of a line a full pipe took only part of
};

}  // namespace bh
