#include "common/pref_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/locale/ascii.h"
#include "platform/locale/float_text.h"
#include "platform/locale/local_date_time.h"
#include "platform/log.h"
#include "platform/store/preference_store.h"

namespace bh {

namespace {

// Significant digits, not decimals. Digits beyond the fifteenth are rounded away, so 0.1 + 0.2 is
// written as 0.3 and does not read back as exactly the same double.
constexpr int kMoneyDigits = 15;

// Writing and reading both build the pattern here, so a text written under a culture is read with
// the same pattern.
std::string DatePattern(const Culture& culture) {
    return culture.shortDatePattern + " " + culture.longTimePattern;
}

}  // namespace

std::string WriteMoneyText(double value, const Culture& culture) {
    // to_chars would write these as "nan" and "inf"; the words used here are the ones
    // ParseMoneyText recognises.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The general form with 15 digits already picks fixed notation for exponents from -5 to
    // 14 and drops trailing zeros; only the exponent letter and the separator differ.
    char buf[32];
    char* end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, kMoneyDigits).ptr;
    // For example, 1234567.5 becomes "1234567,5" under a culture with a decimal comma, and 1e15,
    // one digit too long for the fixed form, becomes "1E+15".
    std::string text(buf, end);
    for (char& c : text) {
        if (c == 'e') c = 'E';
        if (c == '.') c = culture.decimalSeparator;
    }
    return text;
}

// Reads an optional sign, digits with one point or comma, and an optional exponent; anything left
// over makes the whole text invalid. There is no digit grouping: "1,234" is 1.234, and "1,234.5"
// fails at the second separator.
std::optional<double> ParseMoneyText(std::string_view text) {
    if (EqualsIgnoreAsciiCase(text, "NaN")) return std::numeric_limits<double>::quiet_NaN();
    size_t i = 0;
    bool negative = false;
    // A leading plus is skipped and not copied to `plain`, because from_chars does not accept one.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (EqualsIgnoreAsciiCase(text.substr(i), "Infinity")) {
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }

    // Rewritten in the one form from_chars reads; the power of ten of the first significant
    // digit is kept to tell an overflow from an underflow.
    std::string plain = negative ? "-" : "";
    int digits = 0;
    int significantWhole = 0;
    int leadingFractionZeros = 0;
    bool seenNonZero = false;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i, ++digits) {
        plain.push_back(text[i]);
        seenNonZero = seenNonZero || text[i] != '0';
        if (seenNonZero) ++significantWhole;
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        plain.push_back('.');
        for (++i; i < text.size() && IsAsciiDigit(text[i]); ++i, ++digits) {
            plain.push_back(text[i]);
            if (!seenNonZero && text[i] == '0') ++leadingFractionZeros;
            seenNonZero = seenNonZero || text[i] != '0';
        }
    }
    // Counts digits on both sides of the separator, so ".5" and "5." pass while "-" and "." do
    // not.
    if (digits == 0) return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        plain.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            plain.push_back(text[i++]);
        }
        size_t first = i;
        for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
            plain.push_back(text[i]);
            // Stops growing once it has six digits, at 999999 at most, so a long run of digits
            // cannot overflow it. That is still far beyond the range of a double.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == first) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    double value = 0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same code and leaves `value`
        // untouched, so the size is worked out here. "12e400" gives 400 + 1 = 401 and so infinity;
        // "0.001e-400" gives -400 - 3 = -403 and so zero.
        long magnitude =
            exponent + (significantWhole > 0 ? significantWhole - 1 : -leadingFractionZeros - 1);
        double limit = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -limit : limit;
    }
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

std::string WriteDateText(double local_seconds, const Culture& culture) {
    return FormatDateTime(local_seconds, DatePattern(culture), culture);
}

std::optional<double> ParseDateText(std::string_view text, const Culture& culture) {
    // The given culture goes first because a text like 03/04/2024 can fit both a day-first and a
    // month-first pattern. After it, the first known culture that fits wins.
    if (auto value = ParseDateTime(text, DatePattern(culture), culture)) return value;
    for (const Culture& known : Culture::Known())
        if (auto value = ParseDateTime(text, DatePattern(known), known)) return value;
    return std::nullopt;
}

namespace {

// Independent of the player's culture, and without fractions of a second.
constexpr std::string_view kMomentPattern = "yyyy-MM-dd'T'HH:mm:ss'Z'";

}  // namespace

std::string WriteMomentText(double utc_seconds) {
    return FormatDateTime(utc_seconds, kMomentPattern, Culture::Invariant());
}

std::optional<double> ParseMomentText(std::string_view text, const Culture& culture,
                                      double local_offset) {
    if (auto utc = ParseDateTime(text, kMomentPattern, Culture::Invariant())) return utc;
    // Text in any other form is taken as local time, and the offset turns it into UTC: 10:00 local
    // with an offset of 7200 seconds is 08:00.
    if (auto local = ParseDateText(text, culture)) return *local - local_offset;
    return std::nullopt;
}

namespace {

// The longest money text read: WriteMoneyText never writes more than 24 characters.
constexpr size_t kLongestMoneyText = 64;

// Why the game cannot act on an amount, or nothing when it can.
const char* AmountFault(double value, AmountFloor floor) {
    // NaN has to be caught first: `value < 0` is false for it, so a floor of Zero would let it
    // through.
    if (std::isnan(value)) return "is not a number";
    if (std::isinf(value)) return "is not finite";
    if (floor == AmountFloor::Zero && value < 0) return "is below zero";
    if (floor == AmountFloor::AboveZero && !(value > 0)) return "is not above zero";
    return nullptr;
}

}  // namespace

double ReadMoneyPref(const PreferenceStore& prefs, std::string_view key,
                     std::string_view default_text, AmountFloor floor, Log& log) {
    std::string text = prefs.ReadText(key, default_text);
    const bool tooLong = text.size() > kLongestMoneyText;
    std::optional<double> value = tooLong ? std::nullopt : ParseMoneyText(text);
    const char* fault = tooLong ? "is too long for an amount"
                        : value ? AmountFault(*value, floor)
                                : "is not an amount";
    if (!fault) return *value;
    if (tooLong) text = text.substr(0, kLongestMoneyText) + "...";
    log.Warning(std::string(key) + ": stored text '" + text + "' " + fault +
                "; reading the default " + std::string(default_text));
    return ParseMoneyText(default_text).value_or(0.0);
}

std::optional<double> ReadDatePref(const PreferenceStore& prefs, std::string_view key,
                                   const Culture& culture, Log& log) {
    // The key's default is the empty text, so an empty text means no date was stored.
    std::string text = prefs.ReadText(key);
    if (text.empty()) return std::nullopt;
    std::optional<double> value = ParseDateText(text, culture);
    if (!value) log.Warning(std::string(key) + ": stored text '" + text + "' is not a date");
    return value;
}

int32_t ReadCountPref(const PreferenceStore& prefs, std::string_view key, int32_t fallback,
                      int32_t lowest, int32_t highest, Log& log) {
    const int32_t stored = prefs.ReadInt(key, fallback);
    const int32_t value = std::clamp(stored, lowest, highest);
    if (value != stored) {
        log.Warning(std::string(key) + ": stored " + std::to_string(stored) + " is outside " +
                    std::to_string(lowest) + " to " + std::to_string(highest) + "; reading " +
                    std::to_string(value));
    }
    return value;
}

float ReadWholeSecondsPref(const PreferenceStore& prefs, std::string_view key, float fallback,
                           float lowest, float highest, Log& log) {
    const float stored = prefs.ReadFloat(key, fallback);
    const float value =
        std::isnan(stored) ? fallback : std::clamp(std::floor(stored), lowest, highest);
    if (value != stored) {
        log.Warning(std::string(key) + ": stored " + FloatText(stored) +
                    " is not whole seconds from " + FloatText(lowest) + " to " +
                    FloatText(highest) + "; reading " + FloatText(value));
    }
    return value;
}

}  // namespace bh
