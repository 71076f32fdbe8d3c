#include "platform/locale/float_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace bh {
namespace {

TEST(FloatText, GeneralFormWithSevenDigits) {
    struct Case {
        float value;
        const char* text;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (Case c : {Case{1.05f, "1.05"}, Case{1, "1"}, Case{560, "560"}, Case{0.1f, "0.1"},
                   Case{-2.5f, "-2.5"}, Case{1234567.8f, "1234568"}, Case{1e10f, "1E+10"},
                   Case{1e-5f, "1E-05"}, Case{inf, "Infinity"}, Case{-inf, "-Infinity"},
                   Case{std::numeric_limits<float>::quiet_NaN(), "NaN"}})
        EXPECT_EQ(FloatText(c.value), c.text) << c.text;
}

}  // namespace
}  // namespace bh
