// Every value a save keeps comes back after a restart, for every class that keeps keys: the
// owners are found by what they declare (a writer of stored keys), not listed here, so an
// owner added later is held to it as well.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/offers.h"
#include "support/game_fixture.h"
#include "support/game_state.h"

namespace bh::test {
namespace {

// Every component whose class declares a writer of stored keys, by its node's path and its
// class's name (a node may carry more than one).
std::map<std::string, Component*> Owners(Node& node) {
    std::map<std::string, Component*> owners;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        const ClassOffers* offers = c.Offers();
        if (!offers || !offers->KeysWriter()) continue;
        EXPECT_TRUE(owners.emplace(node.Path() + " " + offers->name(), &c).second)
            << node.Path() << " carries two owners of one class";
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        std::map<std::string, Component*> below = Owners(node.Child(i));
        owners.merge(below);
        EXPECT_TRUE(below.empty()) << below.begin()->first << " names two owners";
    }
    return owners;
}

// The keys and values `owner` writes now, alone.
PrefMap KeysOf(Engine& engine, Component& owner) {
    engine.prefs().EraseAll();
    (*owner.Offers()->KeysWriter())(owner);
    return engine.prefs().values();
}

std::map<std::string, PrefMap> KeysOfOwners(Engine& engine) {
    std::map<std::string, PrefMap> keys;
    for (auto& [name, owner] : Owners(engine.scene().root())) keys[name] = KeysOf(engine, *owner);
    return keys;
}

// A value the game can hold that is not `value`: a number moved off it; a text that is a
// number likewise, any other (a date the game stamps at each save) as it is.
PrefValue Other(const PrefValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return *i + 1;
    if (auto* f = std::get_if<float>(&value)) return *f * 2 + 1.5f;
    const std::string& text = std::get<std::string>(value);
    double number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return text;
    return std::to_string(number * 3 + 7);
}

void Write(PreferenceStore& prefs, const std::string& key, const PrefValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>)
                prefs.WriteInt(key, v);
            else if constexpr (std::is_same_v<T, float>)
                prefs.WriteFloat(key, v);
            else
                prefs.WriteText(key, v);
        },
        value);
}

// The time played grows by the frame each start runs before it is read, so it comes back
// one frame on: left out of the comparison, in the state and in the keys.
bool GrowsWithEveryFrame(const std::string& name) {
    return name.ends_with("secondsPlayed");
}

nlohmann::ordered_json WithoutTimePlayed(nlohmann::ordered_json state) {
    for (auto& part : {"/statistics/run", "/statistics/allTime"}) {
        const nlohmann::ordered_json::json_pointer at(part);
        if (state.contains(at)) state[at].erase("secondsPlayed");
    }
    return state;
}

PrefMap WithoutTimePlayed(PrefMap keys) {
    std::erase_if(keys, [](const auto& entry) { return GrowsWithEveryFrame(entry.first); });
    return keys;
}

using RestartTest = GameTest;

TEST_F(RestartTest, EveryOwnersEveryKeyAndTheWholeStateComeBackAfterAQuit) {
    Frames(1);
    const std::map<std::string, PrefMap> defaults = KeysOfOwners(engine);
    ASSERT_FALSE(defaults.empty());

    // A game in which every owner holds values other than its defaults.
    Restart([&] {
        engine.prefs().EraseAll();
        for (const auto& [owner, keys] : defaults)
            for (const auto& [key, value] : keys) Write(engine.prefs(), key, Other(value));
    });
    Frames(1);
    const auto played = WithoutTimePlayed(GameState(engine));
    const std::map<std::string, PrefMap> kept = KeysOfOwners(engine);
    ASSERT_EQ(kept.size(), defaults.size());
    for (const auto& [owner, keys] : kept)
        EXPECT_NE(keys, defaults.at(owner)) << owner << " holds only its defaults";

    // Nothing of that store is left on the device: what the next start reads is what the
    // quit's save wrote, and nothing else.
    engine.prefs().EraseAll();
    engine.prefs().Save();
    ASSERT_TRUE(prefsBackend.ReadSaved().empty());
    Restart();
    const PrefMap onDevice = prefsBackend.ReadSaved();
    Frames(1);
    EXPECT_EQ(WithoutTimePlayed(GameState(engine)), played);
    for (const auto& [owner, keys] : KeysOfOwners(engine)) {
        SCOPED_TRACE(owner);
        EXPECT_EQ(WithoutTimePlayed(keys), WithoutTimePlayed(kept.at(owner)));
        for (const auto& [key, value] : kept.at(owner)) {
            auto saved = onDevice.find(key);
            if (saved == onDevice.end())
                ADD_FAILURE() << key << " was not saved";
            else if (!GrowsWithEveryFrame(key))
                EXPECT_EQ(saved->second, value) << key;
        }
    }
}

}  // namespace
}  // namespace bh::test
