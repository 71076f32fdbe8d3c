// The headless runner's stats object: how much the engine and the game hold now, so that a
// long run can show that none of it grows with the time played.
#pragma once

#include <nlohmann/json.hpp>

namespace bh {

class Engine;

nlohmann::ordered_json StatsJson(Engine& engine);

}  // namespace bh
