// The debug log on disk, as the window and `brukhold sim --log` keep it: each line with the
// time it was written, in a file that stays bounded (the one before it kept as ".1").
#pragma once

#include <filesystem>

#include "device/log/rotating_log_file.h"
#include "device/log/time_stamped_sink.h"

namespace bh {

class DebugLogFile {
public:
    // Appends to `file`; false when it cannot be written.
    bool Open(const std::filesystem::path& file, uint64_t limit = RotatingLogFile::kLimit) {
        return file_.Open(file, limit);
    }
    // Where the log's lines go; it must not outlive this file.
    LogSink& sink() { return stamped_; }

private:
    RotatingLogFile file_;
    TimeStampedSink stamped_{file_};
};

}  // namespace bh
