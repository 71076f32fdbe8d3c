// The short number text of every amount on screen: a few digits, two decimals and a
// suffix for the power of a thousand ("1.50K", "25.00Qa"), always with a decimal point.
// The player may read amounts in powers of ten instead: scientific ("1.23e15") or
// engineering, whose powers step by three ("12.3e15"); amounts below a thousand read the
// same whole number in every notation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bh {

enum class Notation : int32_t { Short = 0, Scientific = 1, Engineering = 2 };
inline constexpr std::array<std::string_view, 3> kNotationNames{"short", "scientific",
                                                                "engineering"};

struct FormattingNum {
    // Class-wide: the notation the player chose, which every amount on screen follows.
    static Notation notation;

    static std::string Get(double num) { return Get(num, notation); }
    static std::string Get(double num, Notation in);
};

}  // namespace bh
