#include "platform/locale/culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/locale/local_date_time.h"

namespace bh {
namespace {

struct LocaleCase {
    const char* name;
    char decimalSeparator;
    const char* shortDate;
    const char* longTime;
};

// The rows also fix how a name is read. Underscore and hyphen both separate the region, letter
// case does not matter, and an encoding or "@euro" suffix changes nothing. A region without
// conventions of its own falls back to its language, so "en_NZ" gets the same patterns as "en_US",
// and an unknown language such as "xx" gets those of "C".
const LocaleCase kLocales[] = {
    {"C", '.', "MM/dd/yyyy", "HH:mm:ss"},
    {"POSIX", '.', "MM/dd/yyyy", "HH:mm:ss"},
    {"", '.', "MM/dd/yyyy", "HH:mm:ss"},
    {"C.UTF-8", '.', "MM/dd/yyyy", "HH:mm:ss"},
    {"en_US.UTF-8", '.', "M/d/yyyy", "h:mm:ss tt"},
    {"en_GB.UTF-8", '.', "dd/MM/yyyy", "HH:mm:ss"},
    {"en-GB", '.', "dd/MM/yyyy", "HH:mm:ss"},
    {"en_NZ.UTF-8", '.', "M/d/yyyy", "h:mm:ss tt"},
    {"de_DE.UTF-8", ',', "dd.MM.yyyy", "HH:mm:ss"},
    {"de_DE", ',', "dd.MM.yyyy", "HH:mm:ss"},
    {"de", ',', "dd.MM.yyyy", "HH:mm:ss"},
    {"DE_de@euro", ',', "dd.MM.yyyy", "HH:mm:ss"},
    {"de_AT.UTF-8", ',', "dd.MM.yyyy", "HH:mm:ss"},
    {"fr_FR.utf8", ',', "dd/MM/yyyy", "HH:mm:ss"},
    {"es_ES.UTF-8", ',', "dd/MM/yyyy", "H:mm:ss"},
    {"it_IT.UTF-8", ',', "dd/MM/yyyy", "HH:mm:ss"},
    {"pt_BR.UTF-8", ',', "dd/MM/yyyy", "HH:mm:ss"},
    {"pt_AO.UTF-8", ',', "dd/MM/yyyy", "HH:mm:ss"},
    {"ru_RU.UTF-8", ',', "dd.MM.yyyy", "H:mm:ss"},
    {"pl_PL.UTF-8", ',', "dd.MM.yyyy", "HH:mm:ss"},
    {"nl_NL.UTF-8", ',', "d-M-yyyy", "HH:mm:ss"},
    {"tr_TR.UTF-8", ',', "d.MM.yyyy", "HH:mm:ss"},
    {"ja_JP.UTF-8", '.', "yyyy/MM/dd", "H:mm:ss"},
    {"zh_CN.UTF-8", '.', "yyyy/M/d", "H:mm:ss"},
    {"xx_YY.UTF-8", '.', "MM/dd/yyyy", "HH:mm:ss"},
};

TEST(Culture, MapsLocaleNames) {
    for (const LocaleCase& c : kLocales) {
        Culture culture = Culture::FromLocaleName(c.name);
        EXPECT_EQ(culture.decimalSeparator, c.decimalSeparator) << c.name;
        EXPECT_EQ(culture.shortDatePattern, c.shortDate) << c.name;
        EXPECT_EQ(culture.longTimePattern, c.longTime) << c.name;
    }
}

TEST(Culture, InvariantDesignators) {
    Culture c = Culture::Invariant();
    EXPECT_EQ(c.amDesignator, "AM");
    EXPECT_EQ(c.pmDesignator, "PM");
}

struct CivilCase {
    LocalDateTime t;
    double seconds;
};

// Includes both sides of zero, a leap day in a century year, the day after the missing leap day of
// 1900, and the first and last seconds of the calendar.
const CivilCase kCivil[] = {
    {{1970, 1, 1, 0, 0, 0}, 0},
    {{1969, 12, 31, 23, 59, 59}, -1},
    {{2000, 2, 29, 12, 0, 0}, 951825600},
    {{2024, 3, 1, 0, 0, 0}, 1709251200},
    {{1900, 3, 1, 0, 0, 0}, -2203891200},
    {{1, 1, 1, 0, 0, 0}, -62135596800},
    {{9999, 12, 31, 23, 59, 59}, 253402300799},
};

TEST(LocalDateTime, ConvertsCivilFieldsBothWays) {
    for (const CivilCase& c : kCivil) {
        EXPECT_EQ(ToLocalSeconds(c.t), c.seconds) << c.t.year << "-" << c.t.month;
        // The added fraction must be dropped downwards, also before 1970: -1 + 0.75 is -0.25,
        // which belongs to second -1. Cutting towards zero would give the first second of 1970
        // instead.
        std::optional<LocalDateTime> back = FromLocalSeconds(c.seconds + 0.75);
        ASSERT_TRUE(back.has_value()) << c.seconds;
        EXPECT_EQ(ToLocalSeconds(*back), c.seconds);
        EXPECT_EQ(back->day, c.t.day);
        EXPECT_EQ(back->second, c.t.second);
    }
}

TEST(LocalDateTime, RejectsMomentsOutsideTheCalendar) {
    // The first value is half a second before year 1 and the second is one second after the last
    // one accepted, so both limits are tested from just outside.
    const double kRejected[] = {-62135596800.5, 253402300800, std::nan(""),
                                std::numeric_limits<double>::infinity()};
    for (double s : kRejected) {
        EXPECT_FALSE(FromLocalSeconds(s).has_value()) << s;
        EXPECT_EQ(FormatDateTime(s, "yyyy", Culture::Invariant()), "");
    }
}

TEST(LocalDateTime, KnowsLeapYears) {
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    // A century year is a leap year only when 400 divides it, so 1900 has 28 days and 2000 has 29.
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 2), 28);
}

struct FormatCase {
    const char* pattern;
    const char* text;
};

// 2024-03-05 09:07:03.9 and 21:07:03 the same day.
constexpr double kMorning = 1709629623.9;
constexpr double kEvening = kMorning + 12 * 3600;

// A single letter gives a number without padding and a double one pads to two digits. Quoted parts
// and a letter after a backslash are copied, and two quoted parts side by side simply join, so no
// apostrophe appears in "oclock". Letters that form no known token, such as "T" or "ddd", stay as
// they are. The 0.9 s of the moment is cut off, not rounded up.
const FormatCase kMorningFormats[] = {
    {"d/M/yyyy H:m:s", "5/3/2024 9:7:3"},
    {"dd.MM.yyyy HH:mm:ss", "05.03.2024 09:07:03"},
    {"h:mm tt", "9:07 AM"},
    {"hh 'o''clock' \\d", "09 oclock d"},
    {"yyyy-MM-ddTHH", "2024-03-05T09"},
    {"ddd yy", "ddd yy"},
};

TEST(LocalDateTime, FormatsPatternTokens) {
    Culture c = Culture::Invariant();
    for (const FormatCase& f : kMorningFormats) {
        EXPECT_EQ(FormatDateTime(kMorning, f.pattern, c), f.text) << f.pattern;
    }
    EXPECT_EQ(FormatDateTime(kEvening, "h:mm tt|H", c), "9:07 PM|21");
    // Midnight and noon of the same day: on the 12-hour clock hour 0 is written as 12 AM and hour
    // 12 as 12 PM.
    EXPECT_EQ(FormatDateTime(1709596800, "h tt", c), "12 AM");
    EXPECT_EQ(FormatDateTime(1709640000, "h tt", c), "12 PM");
}

TEST(LocalDateTime, PatternsRoundTripInEveryCulture) {
    const char* kNames[] = {"C",           "en_US.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8",
                            "fr_FR.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8",
                            "tr_TR.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "ko_KR.UTF-8"};
    const double kMoments[] = {0,          kMorning,    kEvening,     1709596800,
                               1709640000, 951868799.5, -62135596800, 253402300799};
    for (const char* name : kNames) {
        Culture c = Culture::FromLocaleName(name);
        std::string pattern = c.shortDatePattern + " " + c.longTimePattern;
        for (double s : kMoments) {
            std::string text = FormatDateTime(s, pattern, c);
            // The patterns hold no fraction of a second, so parsing can only give back the whole
            // second below: 951868799.5, half a second before 1 March 2000, returns as 951868799.
            EXPECT_EQ(ParseDateTime(text, pattern, c), std::floor(s)) << name << " " << text;
        }
    }
}

struct ParseCase {
    const char* text;
    const char* pattern;
    std::optional<double> seconds;
};

// Fields missing from the pattern take their value from the start of 1970, so "21:07" is 76020 s.
// Double letters demand two digits and "yyyy" four, and nothing may be left over at the end. A
// field given twice must agree with itself: with "d" repeated, the 5th matches "2024-03-05" and
// the 6th does not. In the same way hour 15 contradicts AM.
const ParseCase kParses[] = {
    {"3/5/2024 9:07:03 pm", "M/d/yyyy h:mm:ss tt", kEvening - 0.9},
    {"03/05/2024 12:00:00 AM", "MM/dd/yyyy hh:mm:ss tt", 1709596800},
    {"2024-03-05", "yyyy-MM-dd", 1709596800},
    {"21:07", "HH:mm", 21 * 3600 + 7 * 60},
    {"13/01/2024", "MM/dd/yyyy", std::nullopt},
    {"00/01/2024", "MM/dd/yyyy", std::nullopt},
    {"02/31/2024", "MM/dd/yyyy", std::nullopt},
    {"02/29/2023", "MM/dd/yyyy", std::nullopt},
    {"01/01/0000", "MM/dd/yyyy", std::nullopt},
    {"25:00:00", "HH:mm:ss", std::nullopt},
    {"23:60:00", "HH:mm:ss", std::nullopt},
    {"23:59:60", "HH:mm:ss", std::nullopt},
    {"13:00 PM", "h:mm tt", std::nullopt},
    {"0:00 AM", "h:mm tt", std::nullopt},
    {"9:00 XM", "h:mm tt", std::nullopt},
    {"1/01/2024", "MM/dd/yyyy", std::nullopt},
    {"01/01/24", "MM/dd/yyyy", std::nullopt},
    {"01/01/2024 ", "MM/dd/yyyy", std::nullopt},
    {"01/01/2024x", "MM/dd/yyyy", std::nullopt},
    {"01-01-2024", "MM/dd/yyyy", std::nullopt},
    {"", "MM/dd/yyyy", std::nullopt},
    {"2024-03-05 5", "yyyy-MM-dd d", 1709596800},
    {"2024-03-05 6", "yyyy-MM-dd d", std::nullopt},
    {"15 AM", "HH tt", std::nullopt},
};

TEST(LocalDateTime, ParsesOnlyWholeValidTexts) {
    Culture c = Culture::Invariant();
    for (const ParseCase& p : kParses) {
        EXPECT_EQ(ParseDateTime(p.text, p.pattern, c), p.seconds) << p.text;
    }
}

}  // namespace
}  // namespace bh
