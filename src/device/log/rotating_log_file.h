// The window's debug log on disk: each line is written as it happens, so a crash loses
// none, and the file stays bounded: when a line would take it past its limit, it becomes
// the one older file ("brukhold.log.1") and a new one starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/log.h"

namespace bh {

class RotatingLogFile final : public LogSink {
public:
    static constexpr uint64_t kLimit = 1 << 20;

    RotatingLogFile() = default;
    ~RotatingLogFile() override;
    RotatingLogFile(const RotatingLogFile&) = delete;
    RotatingLogFile& operator=(const RotatingLogFile&) = delete;

    // Appends to `file`; false when it cannot be written.
    bool Open(const std::filesystem::path& file, uint64_t limit = kLimit);
    void Write(std::string_view line) override;

private:
    void Rotate();

    std::filesystem::path file_;
    int fd_ = -1;
    uint64_t size_ = 0;
    uint64_t limit_ = kLimit;
    bool rotates_ = false;  // a regular file, which is renamed when full
    std::string pending_;
};

}  // namespace bh
