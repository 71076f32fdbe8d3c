#include "app/sim_state.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "app/sim_json.h"
#include "platform/scene/engine.h"
#include "platform/scene/offers.h"
#include "platform/scene/state_writer.h"

namespace bh {

namespace {

using Json = nlohmann::ordered_json;

// The members of the state object in the order the protocol lists them; members it does
// not list follow in the order the scene's components wrote them.
constexpr std::array<std::string_view, 28> kProtocolOrder = {
    "coins",       "diamonds",  "damage",      "hit",          "canAttack", "mult",
    "openedKicks", "enemy",     "environment", "manual",       "kicks",     "weapons",
    "weapon",      "equipment", "hat",         "coefficients", "boosters",  "fortuneWheel",
    "luckyWheel",  "prestige",  "x2",          "timeTravel",   "offline",   "windows",
    "cheatPanel",  "settings",  "statistics",  "milestones"};

// Turns what the components write into JSON members of `root`.
class JsonStateWriter final : public StateWriter {
public:
    explicit JsonStateWriter(Json& root) : open_{&root} {}

    void Write(std::string_view key, double value) override { Slot(key) = JsonNumber(value); }
    void Write(std::string_view key, float value) override { Slot(key) = JsonNumber(value); }
    void Write(std::string_view key, int32_t value) override { Slot(key) = value; }
    void Write(std::string_view key, bool value) override { Slot(key) = value; }
    void WriteNull(std::string_view key) override { Slot(key) = nullptr; }
    void WriteText(std::string_view key, std::string_view value) override {
        Slot(key) = std::string(value);
    }
    void OpenObject(std::string_view key) override { Open(key, Json::object()); }
    void OpenList(std::string_view key) override { Open(key, Json::array()); }
    void Close() override { open_.pop_back(); }

    // Opens a new element of the top-level list `list`.
    void OpenItem(const std::string& list) {
        // List items hang from the root, not from the innermost container, so this is meant for
        // when the root alone is open. A list not seen before comes back as null and is made an
        // array here.
        Json& items = (*open_.front())[list];
        if (!items.is_array()) items = Json::array();
        items.push_back(Json::object());
        open_.push_back(&items.back());
    }

private:
    Json& Slot(std::string_view key) {
        Json& open = *open_.back();
        // A list has no keys, so inside one the key is dropped: writing "a" as 1 and then "b" as 2
        // gives [1, 2].
        if (open.is_array()) return open.emplace_back();
        return open[std::string(key)];
    }
    void Open(std::string_view key, Json shape) {
        Json& slot = Slot(key);
        slot = std::move(shape);
        open_.push_back(&slot);
    }
    // Outermost first, all pointing into the tree under the root. An ordered_json object keeps its
    // members in a vector, so adding one can move its siblings; the pointers stay good as long as
    // only the innermost open container grows.
    std::vector<Json*> open_;
};

// Every state part of the scene's components: members from the first component of a
// class, list elements from each.
Json SceneParts(const Scene& scene) {
    Json parts = Json::object();
    JsonStateWriter writer(parts);
    std::vector<const ClassOffers::StatePart*> written;
    ForEachOffering(scene.root(), [&](Component& component, const ClassOffers& offers) {
        for (const ClassOffers* level = &offers; level; level = level->base()) {
            for (const ClassOffers::StatePart& part : level->stateParts()) {
                if (!part.list.empty()) {
                    writer.OpenItem(part.list);
                    part.write(component, writer);
                    writer.Close();
                } else if (std::find(written.begin(), written.end(), &part) == written.end()) {
                    // Parts are told apart by address, not by name, so several parts of one class
                    // are all written, each once.
                    written.push_back(&part);
                    part.write(component, writer);
                }
            }
        }
    });
    return parts;
}

}  // namespace

Json StateJson(Engine& engine) {
    const FrameTime& time = engine.time();
    Json state;
    state["time"] = {{"game", JsonNumber(time.gameSeconds)},
                     {"real", JsonNumber(time.realSeconds)},
                     {"scale", JsonNumber(time.scale)}};
    Json parts = SceneParts(engine.scene());
    for (std::string_view key : kProtocolOrder)
        if (auto it = parts.find(std::string(key)); it != parts.end())
            state[it.key()] = std::move(it.value());
    // The members moved out above are still in `parts` as nulls; the `contains` test keeps those
    // from overwriting the real values, and keeps a component's own "time" from replacing the
    // clock.
    for (auto& member : parts.items())
        if (!state.contains(member.key())) state[member.key()] = std::move(member.value());
    return state;
}

}  // namespace bh
