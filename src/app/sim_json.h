// JSON for the headless runner's answers: numbers that read back exactly, non-finite
// values as strings.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/store/preference_store.h"

namespace bh {

// A double: as a number that reads back to the same double, or "Infinity", "-Infinity",
// "NaN".
nlohmann::ordered_json JsonNumber(double value);
// A float: its shortest decimal text, so 0.7f prints as 0.7.
nlohmann::ordered_json JsonNumber(float value);
nlohmann::ordered_json JsonPrefs(const PrefMap& values);

}  // namespace bh
