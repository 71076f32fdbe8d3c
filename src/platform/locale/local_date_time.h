// Local civil date and time, kept as seconds since 1970-01-01 00:00:00 on the proleptic
// Gregorian calendar with no time zone, and its texts under a culture's patterns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/locale/culture.h"

namespace bh {

struct LocalDateTime {
    int year = 1970;  // 1..9999
    int month = 1;    // 1..12
    int day = 1;      // 1..days in the month
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59
};

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Whether every field is in its range, the day included.
bool IsValid(const LocalDateTime& t);

// Days from 1970-01-01 to a civil date (negative before it), and back.
int64_t DaysFromCivil(int year, int month, int day);
LocalDateTime CivilFromDays(int64_t days);

// The seconds of a date-time; the fields are not checked.
double ToLocalSeconds(const LocalDateTime& t);
// The date-time a moment falls in (the fraction of its second dropped); nothing when the
// seconds are not finite or fall outside the years 1 to 9999.
std::optional<LocalDateTime> FromLocalSeconds(double seconds);

// Pattern tokens: d dd (day), M MM (month), yyyy (year), H HH (hour 0-23), h hh (hour 1-12),
// m mm (minute), s ss (second), tt (AM/PM designator). One letter writes the number as it
// is, two letters pad it to two digits. Text between quotes ('...' or "...") or after a
// backslash is literal, and so is every other character, other letter runs included.

// The moment under the pattern; the empty text for a moment FromLocalSeconds rejects.
std::string FormatDateTime(double seconds, std::string_view pattern, const Culture& culture);
// The whole text read under the pattern, or nothing when it does not match, a field is
// out of range or text is left over. One-letter numbers take one or two digits, two-letter
// ones exactly two, yyyy exactly four; designators match without regard to case. Fields
// the pattern lacks read as 1970-01-01 00:00:00.
std::optional<double> ParseDateTime(std::string_view text, std::string_view pattern,
                                    const Culture& culture);

}  // namespace bh
