#include "platform/log.h"

namespace bh {

namespace {
constexpr size_t kFlushAt = 64 * 1024;
}

Log::Log(std::FILE* sink) : sink_(sink) {}

Log::~Log() { Flush(); }

void Log::SetSink(std::FILE* sink) {
    Flush();
    sink_ = sink;
}

void Log::Write(std::string_view line) {
    if (sink_) {
        buffer_.append(line);
        buffer_.push_back('\n');
        if (buffer_.size() >= kFlushAt) Flush();
    }
    if (keepRecent_) {
        if (recent_.size() == limit_) {
            recent_.pop_front();
            ++dropped_;
        }
        recent_.emplace_back(line);
    }
}

void Log::Flush() {
    if (!sink_ || buffer_.empty()) return;
    std::fwrite(buffer_.data(), 1, buffer_.size(), sink_);
    std::fflush(sink_);
    buffer_.clear();
}

void Log::KeepRecent(size_t limit) {
    keepRecent_ = limit > 0;
    limit_ = limit;
}

std::vector<std::string> Log::TakeRecent() {
    std::vector<std::string> lines(std::make_move_iterator(recent_.begin()),
                                   std::make_move_iterator(recent_.end()));
    recent_.clear();
    return lines;
}

}  // namespace bh
