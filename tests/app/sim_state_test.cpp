#include "app/sim_state.h"

#include "platform/state_writer.h"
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

using SimStateTest = GameTest;

TEST_F(SimStateTest, MembersComeInTheProtocolsOrderWhoeverWritesThem) {
    auto state = StateJson(engine);
    EXPECT_EQ(Keys(state),
              (Names{"time",     "coins",        "diamonds",   "damage",       "hit",
                     "canAttack", "mult",        "openedKicks", "enemy",       "environment",
                     "manual",   "kicks",        "weapons",    "weapon",       "equipment",
                     "hat",      "coefficients", "boosters",   "fortuneWheel", "luckyWheel",
                     "prestige", "x2",           "timeTravel", "offline",      "windows",
                     "cheatPanel", "settings"}));
    EXPECT_EQ(Keys(state["enemy"]),
              (Names{"level", "hp", "maxHp", "dying", "present", "dissolve", "model"}));
    ASSERT_EQ(state["kicks"].size(), 10u);
    EXPECT_EQ(Keys(state["kicks"][3]), (Names{"id", "lvl", "bought", "locked"}));
    EXPECT_EQ(state["kicks"][3]["id"], 3);
    EXPECT_EQ(Keys(state["windows"]), (Names{"FortuneWheel", "X2_Speed", "Prestige", "OfflineEarn",
                                             "TimeTravel", "Shop", "Settings"}));
    EXPECT_EQ(state["windows"]["Shop"], 0.0);
    scene().Destroy(*scene().Find("Canvas/Prestige"));
    Frames(1);
    EXPECT_EQ(StateJson(engine)["windows"]["Prestige"], nullptr);  // no such panel any more

    // Ahead of everything in the tree, still in its place in the object.
    scene().Find("GameManager")->Attach<Extra>();
    auto more = Keys(StateJson(engine));
    EXPECT_EQ(Names(more.end() - 3, more.end()), (Names{"cheatPanel", "settings", "zeta"}));
}

}  // namespace
}  // namespace bh::test
