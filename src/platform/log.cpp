#include "platform/log.h"

namespace bh {

namespace {
constexpr size_t kFlushAt = 64 * 1024;
}

std::optional<LogLevel> LogLevelNamed(std::string_view name) {
    if (name == "debug") return LogLevel::Debug;
    if (name == "info") return LogLevel::Info;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    return std::nullopt;
}

// Flushing first sends the buffered lines to the stream they were written for. Since nothing is
// buffered while the stream is null, a later stream never receives lines from that time.
void StreamSink::SetStream(std::FILE* stream) {
    Flush();
    stream_ = stream;
}

void StreamSink::Write(std::string_view line) {
    if (!stream_) return;
    buffer_.append(line);
    buffer_.push_back('\n');
    if (eachLine_ || buffer_.size() >= kFlushAt) Flush();
}

void StreamSink::Flush() {
    if (!stream_ || buffer_.empty()) return;
    std::fwrite(buffer_.data(), 1, buffer_.size(), stream_);
    std::fflush(stream_);
    buffer_.clear();
}

Log::Log(std::FILE* stream) : stream_(stream) {}

Log::~Log() {
    Flush();
}

void Log::SetSink(std::FILE* stream) {
    stream_.SetStream(stream);
}

void Log::AddSink(LogSink& sink) {
    sinks_.push_back(&sink);
}

void Log::Emit(std::string_view line) {
    stream_.Write(line);
    for (LogSink* sink : sinks_) sink->Write(line);
}

// The first line of a run is already out, so three equal lines give the line, then the line with
// "(repeated 3 times)". Zeroing the length makes the next line print at once, even if it is the
// same.
void Log::EndRun() {
    if (runLength_ == 2)
        Emit(runLine_);  // no shorter with its count
    else if (runLength_ > 2)
        Emit(runLine_ + " (repeated " + std::to_string(runLength_) + " times)");
    runLength_ = 0;
}

void Log::Fold(std::string_view line) {
    if (runLength_ > 0 && line == runLine_) {
        ++runLength_;
        return;
    }
    EndRun();
    runLine_.assign(line);
    runLength_ = 1;
    Emit(line);
}

void Log::Write(LogLevel level, std::string_view line) {
    // A line the sinks do not hear neither starts nor breaks a run of the ones they do.
    if (level >= least_) Fold(line);
    if (!keepRecent_) return;
    if (held_ == limit_) {
        recent_[oldest_].assign(line);
        oldest_ = (oldest_ + 1) % limit_;
        ++dropped_;
        return;
    }
    // Until the ring is full its lines start at the first slot.
    if (held_ == recent_.size())
        recent_.emplace_back(line);
    else
        recent_[held_].assign(line);
    ++held_;
}

void Log::Notice(std::string_view line) {
    Warning(line);
    if (!terminal_) return;
    std::fprintf(terminal_, "brukhold: %.*s\n", int(line.size()), line.data());
    std::fflush(terminal_);
}

void Log::Flush() {
    EndRun();
    stream_.Flush();
    for (LogSink* sink : sinks_) sink->Flush();
}

void Log::KeepRecent(size_t limit) {
    // The lines held stay, the newest of them within the new limit, from the first slot.
    std::vector<std::string> lines = TakeRecent();
    const size_t over = lines.size() > limit ? lines.size() - limit : 0;
    dropped_ += over;
    recent_.assign(std::make_move_iterator(lines.begin() + ptrdiff_t(over)),
                   std::make_move_iterator(lines.end()));
    held_ = recent_.size();
    keepRecent_ = limit > 0;
    limit_ = limit;
}

std::vector<std::string> Log::TakeRecent() {
    std::vector<std::string> lines;
    lines.reserve(held_);
    for (size_t i = 0; i < held_; ++i)
        lines.push_back(std::move(recent_[(oldest_ + i) % recent_.size()]));
    std::vector<std::string>().swap(recent_);  // its room goes with the lines
    oldest_ = 0;
    held_ = 0;
    return lines;
}

}  // namespace bh
