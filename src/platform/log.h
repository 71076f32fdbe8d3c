// The debug log: plain developer lines, never shown to the player. Each line goes to every
// sink; a stream sink may hold lines back and hand them over in chunks.
//
// Every line has a level. The developer's traces (a sensor's reading every frame, a pooled
// copy at every hit) are debug lines; what happened to the game (its start, its saves) is
// information; what went wrong but was mended is a warning, what could not be is an error.
// The sinks hear the lines from the least level set on, information by default, so that a
// log file a player sends is the game's story and not its traces.
//
// A line written over and over (a sensor's reading every frame) would bury the rest: a run
// of three or more identical lines reaches the sinks as its first line, at once, and, when
// the run ends (another line, or a flush), the line again with " (repeated N times)", N
// counting the whole run. The lines kept for TakeRecent are every line as written, whatever
// its level.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bh {

enum class LogLevel { Debug, Info, Warning, Error };

// The level named "debug", "info", "warning" or "error"; nothing for another word.
std::optional<LogLevel> LogLevelNamed(std::string_view name);
inline constexpr const char* kLogLevelNames = "debug, info, warning, error";

// Somewhere log lines go.
class LogSink {
public:
    virtual ~LogSink() = default;
    // One line, without its line end.
    virtual void Write(std::string_view line) = 0;
    // Hands over whatever was held back.
    virtual void Flush() {}
};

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

    // The sinks hear lines of `least` and above from now on.
    void SetLeast(LogLevel least) { least_ = least; }

    void Write(LogLevel level, std::string_view line);
    void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    void Info(std::string_view line) { Write(LogLevel::Info, line); }
    void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    void Error(std::string_view line) { Write(LogLevel::Error, line); }
    // A line the player needs to see, such as progress that cannot be kept: written to the
    // log as a warning and shown on the terminal whatever the log's level.
    void Notice(std::string_view line);
    void Flush();

    // Keeps lines in memory for TakeRecent (the headless runner's `log` command). The
    // memory keeps at most `limit` lines; older ones are counted as dropped.
    void KeepRecent(size_t limit);
    // The lines written since the last call, oldest first.
    std::vector<std::string> TakeRecent();
    size_t droppedCount() const { return dropped_; }
    // The lines kept for TakeRecent now.
    size_t heldCount() const { return held_; }

private:
    // To the stream and every sink.
    void Emit(std::string_view line);
    // To the sinks, a run of identical lines as its first line and its count.
    void Fold(std::string_view line);
    // What the sinks have not been told of the current run of identical lines.
    void EndRun();

    StreamSink stream_;
    std::vector<LogSink*> sinks_;
    std::string runLine_;
    size_t runLength_ = 0;  // 0: no run started since the last flush
    std::FILE* terminal_ = nullptr;
    LogLevel least_ = LogLevel::Info;
    bool keepRecent_ = false;
    size_t limit_ = 0;
    size_t dropped_ = 0;
    // The kept lines, a ring of at most limit_ (a sensor's line comes every frame): held_
    // lines from oldest_ on. Once it is full each line is written over the oldest one's
    // string, which keeps its room.
    std::vector<std::string> recent_;
    size_t oldest_ = 0;
    size_t held_ = 0;
};

}  // namespace bh
