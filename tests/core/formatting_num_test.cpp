#include "core/formatting_num.h"

#include <gtest/gtest.h>

#include <limits>

namespace bh {
namespace {

struct Case {
    double num;
    const char* text;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

const Case kCases[] = {
    {0, "0"},
    {5, "5"},
    {3.779, "4"},
    {266, "266"},
    {2.5, "3"},
    {0.5, "1"},
    {0.4999, "0"},
    {999.6, "1000"},
    {-1500, "-1500"},
    {-2.5, "-3"},
    {-0.4, "0"},
    {1000, "1.00K"},
    {1005, "1.01K"},
    {1234.5, "1.23K"},
    {1235, "1.24K"},
    {1500, "1.50K"},
    {54954.09, "54.95K"},
    {999999, "1000.00K"},
    {999999.99, "1000.00K"},
    {1e6, "1.00M"},
    {1e9, "1.00B"},
    {4.2e12, "4.20T"},
    {2.5e16, "25.00Qa"},
    {7e18, "7.00Qi"},
    {3e21, "3.00Sx"},
    {5e21, "5.00Sx"},
    {1e24, "1000.00Sx"},
    {1e25, "10000.00Sx"},
    {kInf, "InfinitySx"},
    {-kInf, "-Infinity"},
    {std::numeric_limits<double>::quiet_NaN(), "NaNSx"},
};

TEST(FormattingNum, ReadsAsDocumented) {
    for (const Case& c : kCases) {
        EXPECT_EQ(FormattingNum::Get(c.num), c.text) << "num " << c.num;
    }
}

TEST(FormattingNum, HugeAmountsKeepGrowingInFrontOfTheLastSuffix) {
    // 1e300 over 1e21 is 1e279. No double equals that exactly, so the zeros show that the text is
    // not the double's full expansion.
    std::string text = FormattingNum::Get(1e300);
    EXPECT_EQ(text, "1" + std::string(279, '0') + ".00Sx");
}

// Powers of ten: three significant digits, rounded as a person rounds the decimal number;
// the engineering power steps by three. Below a thousand, and for what is not finite, every
// notation reads as the short form.
struct NotationCase {
    double num;
    const char* scientific;
    const char* engineering;
};

const NotationCase kNotationCases[] = {
    {999.4, "999", "999"},
    {999.6, "1000", "1000"},
    {-1500, "-1500", "-1500"},
    {1000, "1.00e3", "1.00e3"},
    {1005, "1.01e3", "1.01e3"},
    {9995, "1.00e4", "10.0e3"},
    {12345, "1.23e4", "12.3e3"},
    {999999, "1.00e6", "1.00e6"},
    {123456, "1.23e5", "123e3"},
    {1.234e15, "1.23e15", "1.23e15"},
    {1.234e16, "1.23e16", "12.3e15"},
    {1.235e17, "1.24e17", "124e15"},
    {1e300, "1.00e300", "1.00e300"},
    {kInf, "InfinitySx", "InfinitySx"},
    {std::numeric_limits<double>::quiet_NaN(), "NaNSx", "NaNSx"},
};

TEST(FormattingNum, PowersOfTenReadInThreeDigits) {
    for (const NotationCase& c : kNotationCases) {
        EXPECT_EQ(FormattingNum::Get(c.num, Notation::Scientific), c.scientific) << c.num;
        EXPECT_EQ(FormattingNum::Get(c.num, Notation::Engineering), c.engineering) << c.num;
    }
}

TEST(FormattingNum, EveryAmountFollowsTheChosenNotation) {
    FormattingNum::notation = Notation::Engineering;
    EXPECT_EQ(FormattingNum::Get(2.5e16), "25.0e15");
    FormattingNum::notation = Notation::Short;
    EXPECT_EQ(FormattingNum::Get(2.5e16), "25.00Qa");
}

}  // namespace
}  // namespace bh
