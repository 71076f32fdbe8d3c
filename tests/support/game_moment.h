// What a save must hold of a game: the part of `sim state` that a restart reads back.
// Two states with the same moment are the same game to the player.
#pragma once

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace bh::test {

// An amount as a save keeps it: to 15 significant digits.
inline std::string KeptAmount(const nlohmann::json& amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", amount.get<double>());
    return text;
}

inline nlohmann::json GameMoment(const nlohmann::json& state) {
    nlohmann::json moment;
    for (const char* member : {"diamonds", "kicks", "equipment", "hat", "boosters", "manual"})
        moment[member] = state[member];
    moment["coins"] = KeptAmount(state["coins"]);
    moment["damage"] = KeptAmount(state["damage"]);
    for (const auto& weapon : state["weapons"])
        moment["weapons"].push_back({weapon["id"], weapon["bought"], weapon["equipped"]});
    moment["weapon"] = state["weapon"]["equipped"];
    moment["enemyLevel"] = state["enemy"]["level"];
    moment["freeSpins"] = state["fortuneWheel"]["freeSpins"];
    moment["prestige"] = state["prestige"]["level"];
    moment["unpaid"] = state["offline"]["unpaid"];
    return moment;
}

}  // namespace bh::test
