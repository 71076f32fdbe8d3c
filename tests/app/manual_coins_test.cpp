// The coin button driven through brukhold sim, and its level across a real restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

TEST(ManualCoins, ScriptsTapAndUpgradeAndTheLevelOutlivesAKill) {
    TempDir dir;
    const std::vector<std::string> args{"--data", dir.path().string()};
    // Held for one frame, the developer key pays 1e9 coins.
    auto lines = SimAnswers(5,
                            "state\n"
                            "call GetMoney.ClickGetMoney\n"
                            "state\n"
                            "click GetMoney.ClickGetMoney\n"
                            "state\n"
                            "key press 1\n"
                            "frames 1\n"
                            "click GetMoney.Upgrade\n"
                            "state\n"
                            "label HowMuchLabel\n"
                            "kill\n",
                            args);
    EXPECT_EQ(lines[0]["manual"], nlohmann::json({{"level", 0}}));
    EXPECT_EQ(lines[1]["coins"], 7.0);
    EXPECT_EQ(lines[2]["coins"], 9.0);
    EXPECT_EQ(lines[3]["manual"]["level"], 1);
    EXPECT_EQ(lines[4]["text"], "+ 4");

    // The kill ran no quit: what comes back was saved by the upgrade itself.
    auto again = SimAnswers(2, "state\nlabel costUpgradeLabel\nquit\n", args);
    EXPECT_EQ(again[0]["manual"]["level"], 1);
    EXPECT_EQ(again[0]["coins"], lines[3]["coins"]);
    EXPECT_EQ(again[1]["text"], "UPGRADE \n $1.00K");
}

}  // namespace
}  // namespace bh::test
