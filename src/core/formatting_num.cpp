#include "core/formatting_num.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace bh {

namespace {

constexpr int kSignificantDigits = 15;

struct Scale {
    double below;
    double divisor;
    std::string_view suffix;
};

// Rows are taken in order; everything past them, infinity and NaN included, takes the last.
constexpr std::array<Scale, 7> kScales{{
    {1e6, 1e3, "K"},
    {1e9, 1e6, "M"},
    {1e12, 1e9, "B"},
    {1e15, 1e12, "T"},
    {1e18, 1e15, "Qa"},
    {1e21, 1e18, "Qi"},
    {std::numeric_limits<double>::infinity(), 1e21, "Sx"},
}};

// `value` with exactly `decimals` digits after the point, rounded as a person rounds the
// decimal number: first to 15 significant digits, then halves away from zero. Rounding the
// binary value directly would read 1.005 (stored as 1.00499999...) as 1.00.
std::string RoundedText(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // d.dddddddddddddde±x: the value is those digits times 10^(x - 14).
    char buf[32];
    char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                              std::chars_format::scientific, kSignificantDigits - 1)
                    .ptr;
    std::string_view sci(buf, size_t(end - buf));
    size_t e = sci.find('e');
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), end, exponent);
    std::string digits(1, sci[0]);
    digits.append(sci.substr(2, e - 2));

    // The digits worth 10^-decimals or more, as a whole number of 10^-decimals.
    int keep = exponent + 1 + decimals;
    std::string scaled;
    if (keep <= 0) {
        scaled = keep == 0 && digits[0] >= '5' ? "1" : "0";
    } else if (keep >= int(digits.size())) {
        scaled = digits + std::string(size_t(keep) - digits.size(), '0');
    } else {
        scaled = digits.substr(0, size_t(keep));
        bool carry = digits[size_t(keep)] >= '5';
        for (size_t i = scaled.size(); carry && i-- > 0;) {
            carry = scaled[i] == '9';
            scaled[i] = carry ? '0' : char(scaled[i] + 1);
        }
        if (carry) scaled.insert(scaled.begin(), '1');
    }
    scaled.erase(0, std::min(scaled.find_first_not_of('0'), scaled.size() - 1));
    if (int(scaled.size()) <= decimals) {
        scaled.insert(0, size_t(decimals) + 1 - scaled.size(), '0');
    }

    std::string text;
    // A value that rounds to zero reads without a sign.
    if (value < 0 && scaled.find_first_not_of('0') != std::string::npos) text.push_back('-');
    text.append(scaled, 0, scaled.size() - size_t(decimals));
    if (decimals > 0) {
        text.push_back('.');
        text.append(scaled, scaled.size() - size_t(decimals));
    }
    return text;
}

}  // namespace

std::string FormattingNum::Get(double num) {
    if (num < 1000) return RoundedText(num, 0);
    const Scale* scale = &kScales.back();
    for (const Scale& s : kScales) {
        if (num < s.below) {
            scale = &s;
            break;
        }
    }
    return RoundedText(num / scale->divisor, 2).append(scale->suffix);
}

}  // namespace bh
