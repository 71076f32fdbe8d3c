#include "app/sim_state.h"

#include <algorithm>

#include "platform/scene/state_writer.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

// Writes a member the protocol does not name before one it names last.
class Extra : public ComponentOf<Extra> {
public:
    static void DeclareOffers(OffersOf<Extra>& offers) {
        offers.Named("Extra").State(&Extra::WriteState);
    }
    void WriteState(StateWriter& out) const {
        out.Write("zeta", 1.5f);
        out.Write("cheatPanel", false);
    }
};

using Names = std::vector<std::string>;

Names Keys(const nlohmann::ordered_json& object) {
    Names keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}

// The members of `keys` that `known` names, in the order they come: a member added later
// anywhere leaves it as it is.
Names Known(const Names& keys, const Names& known) {
    Names found;
    for (const std::string& key : keys)
        if (std::find(known.begin(), known.end(), key) != known.end()) found.push_back(key);
    return found;
}

using SimStateTest = GameTest;

TEST_F(SimStateTest, MembersComeInTheProtocolsOrderWhoeverWritesThem) {
    auto state = StateJson(engine);
    const Names members{"time",       "coins",        "diamonds",    "damage",       "hit",
                        "canAttack",  "mult",         "openedKicks", "enemy",        "environment",
                        "manual",     "kicks",        "weapons",     "weapon",       "equipment",
                        "hat",        "coefficients", "boosters",    "fortuneWheel", "luckyWheel",
                        "prestige",   "x2",           "timeTravel",  "offline",      "windows",
                        "cheatPanel", "settings",     "buyAmount"};
    EXPECT_EQ(Known(Keys(state), members), members);
    const Names enemy{"level", "hp", "maxHp", "dying", "present", "dissolve", "model"};
    EXPECT_EQ(Known(Keys(state["enemy"]), enemy), enemy);
    ASSERT_EQ(state["kicks"].size(), 10u);
    const Names kick{"id", "lvl", "bought", "locked"};
    EXPECT_EQ(Known(Keys(state["kicks"][3]), kick), kick);
    EXPECT_EQ(state["kicks"][3]["id"], 3);
    const Names windows{"FortuneWheel", "X2_Speed", "Prestige", "OfflineEarn",
                        "TimeTravel",   "Shop",     "Settings"};
    EXPECT_EQ(Known(Keys(state["windows"]), windows), windows);
    EXPECT_EQ(state["windows"]["Shop"], 0.0);
    scene().Destroy(*scene().Find("Canvas/Prestige"));
    Frames(1);
    EXPECT_EQ(StateJson(engine)["windows"]["Prestige"], nullptr);  // no such panel any more

    // Ahead of everything in the tree, still in its place in the object; a member the
    // protocol does not name follows those it names, in tree order.
    scene().Find("GameManager")->Attach<Extra>();
    const Names around{"cheatPanel", "settings", "zeta", "buyAmount"};
    EXPECT_EQ(Known(Keys(StateJson(engine)), around), around);
}

}  // namespace
}  // namespace bh::test
