/*
 * Checks the cycle through the four environments. Each step raises LevelLvl, and the fifth resets
 * it to 0, moves CurLevelLvl on with wrap-around, pays five diamonds and applies the new
 * environment's sky and fog. Steps come from ChangeLevel or from a key.
 */
#include "core/level_controller.h"

#include "support/game_fixture.h"

namespace bh::test {
namespace {

class LevelControllerTest : public GameTest {};

TEST_F(LevelControllerTest, EveryFifthStepMovesOnAndPaysFiveDiamonds) {
    LevelController& levels = *LevelController::Instance;
    ASSERT_EQ(levels.AllLevel.size(), 4u);
    EXPECT_EQ(levels.LevelLvl, 1);  // the step taken at creation
    // Before any switch the first environment's sky and fog already hold.
    EXPECT_EQ(levels.MainCam->backgroundColor, levels.AllLevel[0]->EnvColor);
    EXPECT_EQ(engine.atmosphere().fogColor, levels.AllLevel[0]->EnvColor);
    EXPECT_EQ(engine.atmosphere().fogDensity, levels.AllLevel[0]->DensityFog);
    std::vector<int> order;
    // With the step taken at creation, 19 calls make 20 steps: four switches at five diamonds
    // each, ending back at the first environment.
    for (int kill = 1; kill <= 19; ++kill) {
        levels.ChangeLevel();
        // LevelLvl is 0 only right after a switch, so this records which environment each switch
        // chose.
        if (levels.LevelLvl == 0) order.push_back(levels.CurLevelLvl);
        if (kill < 4) {
            EXPECT_EQ(levels.CurLevelLvl, 0);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0}));  // kills 4, 9, 14, 19
    EXPECT_EQ(GameController::curDiamond, 20);
    EXPECT_EQ(haptics.medium, 4);
    // Only the current environment shows, and it sets the sky and the fog.
    for (size_t i = 0; i < levels.AllLevel.size(); ++i)
        EXPECT_EQ(levels.AllLevel[i]->node().activeFlag(), i == 0);
    EXPECT_EQ(levels.MainCam->backgroundColor, levels.AllLevel[0]->EnvColor);
    EXPECT_EQ(engine.atmosphere().fogDensity, levels.AllLevel[0]->DensityFog);
}

TEST_F(LevelControllerTest, KeyThreeTakesOneStepPerPress) {
    LevelController& levels = *LevelController::Instance;
    for (int i = 0; i < 4; ++i) {
        engine.input().SetKey(Key::Digit3, true);
        Frames(1);
        // The key has to be seen up for a frame, or the next round would be the same press held
        // on. Four presses complete the first five steps.
        engine.input().SetKey(Key::Digit3, false);
        Frames(1);
    }
    EXPECT_EQ(levels.CurLevelLvl, 1);
    EXPECT_EQ(GameController::curDiamond, 5);
}

}  // namespace
}  // namespace bh::test
