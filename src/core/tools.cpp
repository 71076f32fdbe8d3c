#include "core/tools.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace bh {

namespace {

// `time` seconds rounded to the nearest millisecond, halves away from zero.
std::optional<int64_t> WholeMilliseconds(float time) {
    double ms = double(time) * 1000.0;
    ms += ms >= 0 ? 0.5 : -0.5;
    // 2^63 as a double; NaN fails both comparisons.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(ms > -kLimit && ms < kLimit)) return std::nullopt;
    return int64_t(ms);
}

// At least two digits with a leading zero; a negative number keeps its own minus sign.
void AppendD2(std::string& out, int64_t value) {
    if (value < 0) out.push_back('-');
    uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    if (magnitude < 10) out.push_back('0');
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, magnitude).ptr);
}

}  // namespace

std::string Tools::FormatTime(float time) {
    // Nobody passes NaN or a duration beyond 2^63 milliseconds; those read as zero.
    int64_t ms = WholeMilliseconds(time).value_or(0);
    std::string text;
    AppendD2(text, ms / 3600000);
    text.push_back(':');
    AppendD2(text, ms / 60000 % 60);
    text.push_back(':');
    AppendD2(text, ms / 1000 % 60);
    return text;
}

std::string Tools::FormatTimeToSec(float time) {
    // Nobody passes NaN or a duration beyond 2^63 milliseconds; those read as zero.
    int64_t ms = WholeMilliseconds(time).value_or(0);
    std::string text;
    AppendD2(text, ms / 60000 % 60);
    text.push_back(':');
    AppendD2(text, ms / 1000 % 60);
    return text;
}

int64_t Tools::SecondsShown(float time) {
    return WholeMilliseconds(time).value_or(0) / 1000;
}

}  // namespace bh
