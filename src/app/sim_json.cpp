/*
 * Builds JSON values from numbers and preference maps; a map's floats go through the float
 * overload, which passes non-finite ones on to the double overload.
 */
#include "app/sim_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace bh {

nlohmann::ordered_json JsonNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

nlohmann::ordered_json JsonNumber(float value) {
    if (!std::isfinite(value)) return JsonNumber(double(value));
    // to_chars writes no terminator, so one byte is kept back for the one strtod needs.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
    *end = '\0';
    // Widening 0.7f directly would give about 0.699999988.
    return std::strtod(text, nullptr);
}

nlohmann::ordered_json JsonPrefs(const PrefMap& values) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int32_t>(&value)) out[key] = *i;
        if (auto* f = std::get_if<float>(&value)) out[key] = JsonNumber(*f);
        if (auto* s = std::get_if<std::string>(&value)) out[key] = *s;
    }
    return out;
}

}  // namespace bh
