#include "platform/locale/float_text.h"

#include <charconv>
#include <cmath>

namespace bh {

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7).ptr;
    std::string out(text, end);
    if (size_t e = out.find('e'); e != std::string::npos) out[e] = 'E';
    return out;
}

}  // namespace bh
