// The short number text of every amount on screen: a few digits, two decimals and a
// suffix for the power of a thousand ("1.50K", "25.00Qa"), always with a decimal point.
#pragma once

#include <string>

namespace bh {

struct FormattingNum {
    static std::string Get(double num);
};

}  // namespace bh
