/*
 * Splits what a descriptor delivers into lines. Read takes bytes from `buffer_` up to a newline
 * and calls Fill when they run out; what follows the newline stays between `start_` and `end_` for
 * the next call. Once the script has ended, `ended_` stays set and further calls give End without
 * reading again.
 */
#include "app/script_lines.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace bh {

ScriptLines::Next ScriptLines::Read(std::string& line) {
    line.clear();
    for (;;) {
        const char* begin = buffer_.data() + start_;
        const char* end = buffer_.data() + end_;
        const char* newline = std::find(begin, end, '\n');
        // Tested before appending, so `line` never outgrows the limit: 65536 bytes and then a
        // newline pass, one byte more gives TooLong.
        if (line.size() + size_t(newline - begin) > kLongestLine) return Next::TooLong;
        line.append(begin, newline);
        if (newline != end) {
            start_ = size_t(newline - buffer_.data()) + 1;
            return Next::Line;
        }
        start_ = end_ = 0;
        if (ended_) return line.empty() ? Next::End : Next::Line;  // a last line without an end
        if (std::optional<Next> stop = Fill()) return *stop;
    }
}

std::optional<ScriptLines::Next> ScriptLines::Fill() {
    for (;;) {
        pollfd waits[2] = {{script_, POLLIN, 0}, {stop_, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0 && errno != EINTR) {
            error_ = std::strerror(errno);
            return Next::Failed;
        }
        if (waits[1].revents & POLLIN) return Next::Stopped;
        // Any event on the script goes on to read, not only POLLIN: a hangup without data must get
        // there to be seen as the end.
        if (!waits[0].revents) continue;  // interrupted: look at the stop again
        const ssize_t got = ::read(script_, buffer_.data(), buffer_.size());
        if (got >= 0) {
            end_ = size_t(got);
            ended_ = got == 0;
            return std::nullopt;
        }
        if (errno == EINTR || errno == EAGAIN) continue;
        error_ = std::strerror(errno);
        return Next::Failed;
    }
}

}  // namespace bh
