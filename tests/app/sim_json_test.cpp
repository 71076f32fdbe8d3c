/*
 * Checks the text JsonNumber's result dumps to: finite doubles must match digit for digit, while
 * infinities and NaN must come out as quoted strings, since JSON has no number for them.
 */
#include "app/sim_json.h"

#include <gtest/gtest.h>

#include <limits>

namespace bh {
namespace {

TEST(SimJson, NumbersReadBackAndNonFiniteValuesAreStrings) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::string text;
    };
    // 1.0000000000000002 is the next double above 1, so fewer digits would read back as 1.0.
    const Case doubles[] = {{1.0, "1.0"},
                            {0.1, "0.1"},
                            {1.0000000000000002, "1.0000000000000002"},
                            {inf, "\"Infinity\""},
                            {-inf, "\"-Infinity\""},
                            {std::nan(""), "\"NaN\""}};
    for (const Case& c : doubles) EXPECT_EQ(JsonNumber(c.value).dump(), c.text);
    // Floats print as their shortest text.
    EXPECT_EQ(JsonNumber(0.7f).dump(), "0.7");
    EXPECT_EQ(JsonNumber(std::numeric_limits<float>::infinity()).dump(), "\"Infinity\"");
}

}  // namespace
}  // namespace bh
