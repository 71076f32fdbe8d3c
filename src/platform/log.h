// The debug log: plain developer lines, never shown to the player. Writing a line is an
// append to a buffer; the sink receives whole chunks, and Flush hands over the rest.
#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace bh {

class Log {
public:
    // Lines go to `sink` (null: nowhere). The log does not own it.
    explicit Log(std::FILE* sink = nullptr);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void SetSink(std::FILE* sink);
    void Write(std::string_view line);
    void Flush();

    // Keeps lines in memory for TakeRecent (the headless runner's `log` command). The
    // memory keeps at most `limit` lines; older ones are counted as dropped.
    void KeepRecent(size_t limit);
    // The lines written since the last call, oldest first.
    std::vector<std::string> TakeRecent();
    size_t droppedCount() const { return dropped_; }

private:
    std::FILE* sink_;
    std::string buffer_;
    bool keepRecent_ = false;
    size_t limit_ = 0;
    size_t dropped_ = 0;
    std::deque<std::string> recent_;
};

}  // namespace bh
