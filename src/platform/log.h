// The debug log: plain developer lines, never shown to the player. Each line goes to every
// sink; a stream sink may hold lines back and hand them over in chunks.
#pragma once

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bh {

// Somewhere log lines go.
class LogSink {
public:
    virtual ~LogSink() = default;
    // One line, without its line end.
    virtual void Write(std::string_view line) = 0;
    // Hands over whatever was held back.
    virtual void Flush() {}
};

// A C stream this program opened (a --log file), closed when it goes.
struct CloseStream {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using OwnedStream = std::unique_ptr<std::FILE, CloseStream>;

// A C stream the sink does not own. Lines are appended to a buffer and written in chunks,
// or each at once when `eachLine` is set.
class StreamSink final : public LogSink {
public:
    explicit StreamSink(std::FILE* stream = nullptr, bool eachLine = false)
        : stream_(stream), eachLine_(eachLine) {}
    ~StreamSink() override { Flush(); }
    StreamSink(const StreamSink&) = delete;
    StreamSink& operator=(const StreamSink&) = delete;

    void SetStream(std::FILE* stream);
    void Write(std::string_view line) override;
    void Flush() override;

private:
    std::FILE* stream_;
    bool eachLine_;
    std::string buffer_;
};

class Log {
public:
    // Lines go to `stream` (null: nowhere). The log does not own it.
    explicit Log(std::FILE* stream = nullptr);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void SetSink(std::FILE* stream);
    // Lines go to `sink` as well, from now on; it must outlive the log.
    void AddSink(LogSink& sink);
    // Where Notice lines are shown beyond the log (null: nowhere).
    void SetTerminal(std::FILE* terminal) { terminal_ = terminal; }

    void Write(std::string_view line);
    // A line the player needs to see, such as progress that cannot be kept: written to the
    // log and shown on the terminal.
    void Notice(std::string_view line);
    void Flush();

    // Keeps lines in memory for TakeRecent (the headless runner's `log` command). The
    // memory keeps at most `limit` lines; older ones are counted as dropped.
    void KeepRecent(size_t limit);
    // The lines written since the last call, oldest first.
    std::vector<std::string> TakeRecent();
    size_t droppedCount() const { return dropped_; }
    // The lines kept for TakeRecent now.
    size_t heldCount() const { return recent_.size(); }

private:
    StreamSink stream_;
    std::vector<LogSink*> sinks_;
    std::FILE* terminal_ = nullptr;
    bool keepRecent_ = false;
    size_t limit_ = 0;
    size_t dropped_ = 0;
    std::deque<std::string> recent_;
};

}  // namespace bh
