// The lines of a `brukhold sim` script, read from a file descriptor a piece at a time: a
// line longer than the protocol allows is refused as soon as it is seen to be, never read
// whole, and a failed read is told apart from the end of the script.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace bh {

class ScriptLines {
public:
    static constexpr size_t kLongestLine = 64 * 1024;  // bytes before the '\n'

    enum class Next {
        Line,     // `line` holds the next line, without its line end
        End,      // the script ended
        TooLong,  // the next line is longer than kLongestLine
        Failed,   // reading failed: error() says why
        Stopped,  // `stop` became readable first
    };

    // Reads `script`, which stays open; gives up waiting for it once `stop` is readable
    // (-1: never). Neither descriptor is closed here.
    explicit ScriptLines(int script, int stop = -1) : script_(script), stop_(stop) {}

    Next Read(std::string& line);
    const std::string& error() const { return error_; }

private:
    // More of the script into the empty buffer, or the end seen; otherwise what ends the
    // reading.
    std::optional<Next> Fill();

    int script_;
    int stop_;
    std::array<char, 16 * 1024> buffer_;
    size_t start_ = 0, end_ = 0;
    bool ended_ = false;
    std::string error_;
};

}  // namespace bh
