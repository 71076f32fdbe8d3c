// The fortune wheel played through brukhold sim, and the lucky wheel's count across a kill.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/sim_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

TEST(FortuneWheelSim, ASpinFromTheMenuRestsOnAPrizeAndTheLuckyWheelsCountOutlivesAKill) {
    TempDir dir;
    const std::vector<std::string> args{"--data", dir.path().string(), "--seed", "7"};
    auto lines = SimAnswers(5,
                            "click CallWindowButton_FortuneWheel\n"
                            "frames 20\n"
                            "click FortuneWheelController.Spin\n"
                            "state\n"
                            "wait 5\n"
                            "state\n"
                            "label FreeSpinBtLabel\n"
                            "ads ready off\n"
                            "click FortuneWheelController.SpinWithAds\n"
                            "frames 1\n"
                            "state\n"
                            "ads ready on\n"
                            "click FortuneWheelController.SpinWithAds\n"
                            "frames 1\n"
                            "state\n"
                            "call LuckyWheelController.TurnWheel\n"
                            "kill\n",
                            args);
    EXPECT_EQ(lines[0]["windows"]["FortuneWheel"], 1.0);
    EXPECT_EQ(lines[0]["fortuneWheel"]["turning"], true);
    EXPECT_EQ(lines[0]["fortuneWheel"]["freeSpins"], 2);

    const auto& after = lines[1]["fortuneWheel"];
    EXPECT_EQ(after["turning"], false);
    const std::vector<double> rests{-22.5, -68, -112, -157, -202, -246, -290, -337};
    EXPECT_NE(std::find(rests.begin(), rests.end(), after["angle"].get<double>()), rests.end())
        << after;
    int spins = after["freeSpins"];
    EXPECT_EQ(lines[2]["text"], "FREE SPIN \n<size=12> STILL HAVE " + std::to_string(spins));
    EXPECT_EQ(lines[3]["fortuneWheel"], after);            // no video ready: nothing turns
    EXPECT_EQ(lines[4]["fortuneWheel"]["turning"], true);  // watched: a spin for free
    EXPECT_EQ(lines[4]["fortuneWheel"]["freeSpins"], spins);

    // The kill saved nothing of the fortune wheel; the lucky wheel's spin had saved its own
    // count under the same key, and that is what the fortune wheel finds.
    auto again = SimAnswers(1, "state\nquit\n", args);
    EXPECT_EQ(again[0]["fortuneWheel"]["freeSpins"], 2);
    EXPECT_EQ(again[0]["luckyWheel"]["freeSpins"], 3);
}

}  // namespace
}  // namespace bh::test
