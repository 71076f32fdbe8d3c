#include "common/pref_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/log.h"
#include "platform/store/preference_store.h"

namespace bh {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const Culture kC = Culture::FromLocaleName("C");
const Culture kDe = Culture::FromLocaleName("de_DE.UTF-8");
const Culture kUs = Culture::FromLocaleName("en_US.UTF-8");

struct WriteCase {
    double value;
    const char* invariant;
    const char* german;
};

// Fifteen significant digits, so 999999999999999.9, which has sixteen, rounds up to 1E+15. Plain
// digits serve from 0.0001 up to fifteen whole digits; outside that an exponent of at least two
// digits appears. German changes the decimal mark alone and adds no grouping: 1234.5 becomes
// 1234,5 and not 1.234,5.
const WriteCase kWrites[] = {
    {0, "0", "0"},
    {5, "5", "5"},
    {-2.5, "-2.5", "-2,5"},
    {0.1, "0.1", "0,1"},
    {1234.5, "1234.5", "1234,5"},
    {0.0001, "0.0001", "0,0001"},
    {0.00001, "1E-05", "1E-05"},
    {1.5e-7, "1.5E-07", "1,5E-07"},
    {1e14, "100000000000000", "100000000000000"},
    {123456789012345, "123456789012345", "123456789012345"},
    {999999999999999.9, "1E+15", "1E+15"},
    {1234567890123456, "1.23456789012346E+15", "1,23456789012346E+15"},
    {1e20, "1E+20", "1E+20"},
    {1e-300, "1E-300", "1E-300"},
    {std::numeric_limits<double>::max(), "1.79769313486232E+308", "1,79769313486232E+308"},
    {kInf, "Infinity", "Infinity"},
    {-kInf, "-Infinity", "-Infinity"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
};

TEST(PrefTexts, WritesMoneyWithFifteenDigits) {
    for (const WriteCase& w : kWrites) {
        EXPECT_EQ(WriteMoneyText(w.value, kC), w.invariant) << w.value;
        EXPECT_EQ(WriteMoneyText(w.value, kDe), w.german) << w.value;
    }
}

TEST(PrefTexts, MoneyRoundTripsToFifteenDigits) {
    struct Case {
        double value;
        // Differs from value where fifteen digits lose something: 12345678901234567 is written as
        // 1.23456789012346E+16 and comes back as that. The largest double is not in the table,
        // because its rounded text, 1.79769313486232E+308, lies above it.
        double readBack;
    };
    const Case kCases[] = {
        {1e20, 1e20},     {12345678901234567.0, 1.23456789012346e16},
        {-2.5, -2.5},     {0.1, 0.1},
        {1.5e-7, 1.5e-7}, {1.0 / 3, 0.333333333333333},
        {kInf, kInf},
    };
    // Read back whatever the culture at the next start: the amount is the same.
    for (const Culture& culture : {kC, kDe}) {
        for (const Case& c : kCases) {
            EXPECT_EQ(ParseMoneyText(WriteMoneyText(c.value, culture)), c.readBack)
                << c.value << " written in " << culture.name;
        }
    }
    // Ten digits before the comma and five after use up the fifteen exactly, so nothing is lost.
    EXPECT_EQ(ParseMoneyText("1999999739,45001"), 1999999739.45001);
    // NaN is unequal to itself and would fail the comparison in the table above, so it is tested
    // apart.
    std::optional<double> nan = ParseMoneyText(WriteMoneyText(std::nan(""), kDe));
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

struct ParseCase {
    const char* text;
    // Empty means the text was refused, which is a different answer from an amount of zero.
    std::optional<double> value;
};

// One point or one comma may stand as the decimal mark. A second mark of either kind refuses the
// text, so grouped numbers such as 1,000.5 are not guessed at. Too large an exponent gives an
// infinity and too small a one gives 0; both count as parsed, and it is left to ReadMoneyPref to
// turn the infinity away.
const ParseCase kParses[] = {
    {"+3", 3},
    {".5", 0.5},
    {",5", 0.5},
    {"5.", 5},
    {"1e-7", 1e-7},
    {"2,5e+3", 2500},
    {"1,5", 1.5},
    {"1.5", 1.5},
    {"-infinity", -kInf},
    {"1E+400", kInf},
    {"-1E+400", -kInf},
    {"1E-400", 0},
    {"", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {",", std::nullopt},
    {"1,000.5", std::nullopt},
    {"1.000,5", std::nullopt},
    {"1 000", std::nullopt},
    {" 5", std::nullopt},
    {"5 ", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"1.2.3", std::nullopt},
    {"1,2,3", std::nullopt},
    {"--5", std::nullopt},
    {"0x10", std::nullopt},
    {"inf", std::nullopt},
    {"five", std::nullopt},
};

TEST(PrefTexts, ParsesMoneyStrictlyWithEitherDecimalPoint) {
    for (const ParseCase& p : kParses)
        EXPECT_EQ(ParseMoneyText(p.text), p.value) << "'" << p.text << "'";
}

// 2024-03-05 21:07:03 and a fraction.
constexpr double kEvening = 1709672823.6;

TEST(PrefTexts, WritesDatesInTheCulture) {
    struct Case {
        // Points at cultures that must outlive the table: the ones at the top of the file and the
        // local one below.
        const Culture* culture;
        const char* text;
    };
    const Culture ja = Culture::FromLocaleName("ja_JP.UTF-8");
    // Day 5 and month 3 are both possible months, so a reader that swapped them would give 3 May
    // and fail the comparison.
    const Case kCases[] = {
        {&kC, "03/05/2024 21:07:03"},
        {&kUs, "3/5/2024 9:07:03 PM"},
        {&kDe, "05.03.2024 21:07:03"},
        {&ja, "2024/03/05 21:07:03"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(WriteDateText(kEvening, *c.culture), c.text) << c.culture->name;
        // The text carries whole seconds, so the .6 of kEvening is gone after reading and the
        // expected value is the floor.
        EXPECT_EQ(ParseDateText(c.text, *c.culture), std::floor(kEvening)) << c.culture->name;
    }
    // A date saved before the culture changed reads under the culture it was written in.
    for (const Case& saved : kCases)
        for (const Case& now : kCases)
            EXPECT_EQ(ParseDateText(saved.text, *now.culture), std::floor(kEvening))
                << saved.text << " read in " << now.culture->name;
    // A day the month does not have is refused, not carried over into March.
    EXPECT_EQ(ParseDateText("31.02.2024 21:07:03", kDe), std::nullopt);
}

class PrefTextsRead : public ::testing::Test {
protected:
    PrefTextsRead() { log.KeepRecent(16); }

    MemoryPrefsBackend backend;
    Log log;
    PreferenceStore prefs{backend, log};
};

TEST_F(PrefTextsRead, AmountsTheGameCannotActOnReadAsTheDefaultWithOneLogLine) {
    struct Case {
        std::optional<std::string> stored;  // none: the key is absent
        AmountFloor floor;
        double value;
        bool logged;
    };
    const Case kCases[] = {
        {std::nullopt, AmountFloor::Zero, 5, false},
        {"1,5", AmountFloor::Zero, 1.5, false},
        {"1.5", AmountFloor::Zero, 1.5, false},
        {"1E+20", AmountFloor::Zero, 1e20, false},
        {"0", AmountFloor::Zero, 0, false},
        {"Infinity", AmountFloor::Zero, 5, true},
        {"1.000,5", AmountFloor::Zero, 5, true},
        {"NaN", AmountFloor::Zero, 5, true},
        {"-3", AmountFloor::Zero, 5, true},
        {"0", AmountFloor::AboveZero, 5, true},
        {"-0", AmountFloor::AboveZero, 5, true},
        {"0,25", AmountFloor::AboveZero, 0.25, false},
        {"1E+400", AmountFloor::Zero, 5, true},
        {"-Infinity", AmountFloor::Zero, 5, true},
        {"1E+308", AmountFloor::AboveZero, 1e308, false},
    };
    for (const Case& c : kCases) {
        prefs.EraseAll();
        if (c.stored) prefs.WriteText("curMoney", *c.stored);
        EXPECT_EQ(ReadMoneyPref(prefs, "curMoney", "5", c.floor, log), c.value)
            << c.stored.value_or("absent");
        std::vector<std::string> lines = log.TakeRecent();
        ASSERT_EQ(lines.size(), c.logged ? 1u : 0u) << c.stored.value_or("absent");
        if (c.logged) {
            EXPECT_NE(lines[0].find("curMoney"), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find("'" + *c.stored + "'"), std::string::npos) << lines[0];
        }
    }
    // A megabyte of digits is no amount the game wrote, and its log line stays a line.
    prefs.WriteText("curMoney", std::string(1 << 20, '9'));
    EXPECT_EQ(ReadMoneyPref(prefs, "curMoney", "5", AmountFloor::Zero, log), 5);
    std::vector<std::string> lines = log.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), 200u);
}

TEST_F(PrefTextsRead, CountsAreBroughtIntoTheirRangeWithOneLogLine) {
    struct Case {
        std::optional<int32_t> stored;
        int32_t value;
        bool logged;
    };
    // Unlike money, a count out of range goes to the nearer end and not to the default. The row
    // with 100 shows it by giving 99; 0 and -7 cannot, as the default and the lower end are both
    // 1.
    const Case kCases[] = {
        {std::nullopt, 1, false}, {1, 1, false},   {40, 40, false}, {0, 1, true}, {-7, 1, true},
        {100, 99, true},          {99, 99, false},
    };
    for (const Case& c : kCases) {
        prefs.EraseAll();
        if (c.stored) prefs.WriteInt("LvlEnemy", *c.stored);
        EXPECT_EQ(ReadCountPref(prefs, "LvlEnemy", 1, 1, 99, log), c.value);
        std::vector<std::string> lines = log.TakeRecent();
        ASSERT_EQ(lines.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            // Compares the whole line, for example "LvlEnemy: stored 100 is outside 1 to 99;
            // reading 99".
            EXPECT_EQ(lines[0], "LvlEnemy: stored " + std::to_string(*c.stored) +
                                    " is outside 1 to 99; reading " + std::to_string(c.value));
        }
    }
}

TEST_F(PrefTextsRead, DateIsNothingWhenAbsentOrUnreadable) {
    struct Case {
        std::optional<std::string> stored;
        std::optional<double> value;
        bool logged;
    };
    // An empty text counts as no date and is not reported, just like an absent key. Text that is
    // there but lacks the seconds gives no date either, and is reported. The German row is read
    // under the US culture.
    const Case kCases[] = {
        {std::nullopt, std::nullopt, false},
        {"", std::nullopt, false},
        {"3/5/2024 9:07:03 PM", std::floor(kEvening), false},
        {"05.03.2024 21:07:03", std::floor(kEvening), false},
        {"05.03.2024 21:07", std::nullopt, true},
    };
    for (const Case& c : kCases) {
        prefs.EraseAll();
        if (c.stored) prefs.WriteText("TimeWhenGameClose", *c.stored);
        EXPECT_EQ(ReadDatePref(prefs, "TimeWhenGameClose", kUs, log), c.value);
        std::vector<std::string> lines = log.TakeRecent();
        ASSERT_EQ(lines.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_NE(lines[0].find("TimeWhenGameClose"), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(*c.stored), std::string::npos) << lines[0];
        }
    }
}

}  // namespace
}  // namespace bh
