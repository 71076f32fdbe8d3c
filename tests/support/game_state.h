// The whole state of a game in the tests' own process, as `sim state` shows it.
#pragma once

#include <nlohmann/json.hpp>

#include "app/sim_state.h"

namespace bh::test {

// The state, but for what every start makes afresh whatever the save holds: the run's clock,
// and the enemy's looks (a model drawn at random, a dissolve stepped by the run's physics
// clock).
inline nlohmann::ordered_json GameState(Engine& engine) {
    auto state = StateJson(engine);
    for (const char* member : {"/time", "/enemy/model", "/enemy/dissolve"}) {
        const nlohmann::ordered_json::json_pointer at(member);
        state[at.parent_pointer()].erase(at.back());
    }
    return state;
}

}  // namespace bh::test
