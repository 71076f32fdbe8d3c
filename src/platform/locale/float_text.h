// The default text of a single-precision number: general format, at most 7 significant
// digits, no trailing zeros, an exponent as "E+NN" when the general format asks for one.
// 1.05f reads "1.05", 1 reads "1", 1e10f reads "1E+10".
#pragma once

#include <string>

namespace bh {

std::string FloatText(float value);

}  // namespace bh
