// The headless runner's state object: the clock and what the game holds.
#pragma once

#include <nlohmann/json.hpp>

namespace bh {

class Engine;

nlohmann::ordered_json StateJson(Engine& engine);

}  // namespace bh
