#include "core/formatting_num.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "common/class_wide_state.h"

namespace bh {

Notation FormattingNum::notation = Notation::Short;

namespace {
const ClassWideFields kClassWide{FormattingNum::notation};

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

// |value| to 15 significant digits, "ddddddddddddddd", and the decimal exponent of the
// first: the number a person reads, before any rounding of ours.
struct Digits {
    std::string digits;
    int exponent = 0;
};
Digits FifteenDigits(double value) {
    // d.dddddddddddddde±x: the value is those digits times 10^(x - 14).
    char buf[32];
    char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                              std::chars_format::scientific, kSignificantDigits - 1)
                    .ptr;
    std::string_view sci(buf, size_t(end - buf));
    size_t e = sci.find('e');
    Digits out;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), end, out.exponent);
    out.digits.assign(1, sci[0]);
    out.digits.append(sci.substr(2, e - 2));
    return out;
}

// Rounds the first `keep` digits of `digits` half away from zero by the digit after them;
// true when the rounding carried past the first digit (999 -> 1000).
bool RoundDigits(std::string& digits, size_t keep) {
    bool carry = keep < digits.size() && digits[keep] >= '5';
    digits.resize(keep);
    for (size_t i = digits.size(); carry && i-- > 0;) {
        carry = digits[i] == '9';
        digits[i] = carry ? '0' : char(digits[i] + 1);
    }
    if (carry) digits.insert(digits.begin(), '1');
    return carry;
}

// `value` with exactly `decimals` digits after the point, rounded as a person rounds the
// decimal number: first to 15 significant digits, then halves away from zero. Rounding the
// binary value directly would read 1.005 (stored as 1.00499999...) as 1.00.
std::string RoundedText(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    auto [digits, exponent] = FifteenDigits(value);

    // The digits worth 10^-decimals or more, as a whole number of 10^-decimals.
    int keep = exponent + 1 + decimals;
    std::string scaled;
    if (keep <= 0) {
        scaled = keep == 0 && digits[0] >= '5' ? "1" : "0";
    } else if (keep >= int(digits.size())) {
        scaled = digits + std::string(size_t(keep) - digits.size(), '0');
    } else {
        scaled = digits;
        RoundDigits(scaled, size_t(keep));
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

// Three significant digits times a power of ten, the power a multiple of `step`: 1.23e15
// with a step of one, 12.3e15 with a step of three. Only for finite values of 1000 and up.
std::string PowerOfTenText(double num, int step) {
    auto [digits, exponent] = FifteenDigits(num);
    if (RoundDigits(digits, 3)) {
        digits.pop_back();
        exponent += 1;
    }
    const int power = exponent / step * step;
    const size_t whole = size_t(exponent - power + 1);
    std::string text = digits.substr(0, whole);
    if (whole < digits.size()) text.append(".").append(digits, whole);
    return text.append("e").append(std::to_string(power));
}

}  // namespace

std::string FormattingNum::Get(double num, Notation in) {
    if (num < 1000) return RoundedText(num, 0);
    if (in != Notation::Short && std::isfinite(num))
        return PowerOfTenText(num, in == Notation::Engineering ? 3 : 1);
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
