/*
 * Checks the short form of amounts: whole numbers below a thousand, then two decimals and a
 * suffix.
 */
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

}  // namespace
}  // namespace bh
