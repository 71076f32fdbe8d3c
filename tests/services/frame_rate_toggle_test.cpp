#include "services/frame_rate_toggle.h"

#include "support/game_fixture.h"

namespace bh::test {
namespace {

class FrameRateToggleTest : public GameTest {
protected:
    FrameRateToggle& toggle() { return *scene().Find("Canvas")->FindComponent<FrameRateToggle>(); }
    Node& frameRateLine() { return *scene().Find("debug_text"); }
};

TEST_F(FrameRateToggleTest, TheFrameRateLineFollowsTheToggleAcrossARestart) {
    Frames(1);
    EXPECT_FALSE(frameRateLine().activeFlag());
    EXPECT_EQ(toggle().frameRateState->text, "Frame rate: Off");

    toggle().ToggleFrameRate();
    EXPECT_TRUE(frameRateLine().activeFlag());
    EXPECT_EQ(toggle().frameRateState->text, "Frame rate: On");
    EXPECT_EQ(std::get<int32_t>(prefsBackend.ReadSaved().at("ShowFrameRate")),
              1);  // kept at once, not only on quit

    Restart();
    EXPECT_TRUE(frameRateLine().activeFlag());
    toggle().ToggleFrameRate();
    EXPECT_FALSE(frameRateLine().activeFlag());
}

class DeveloperFrameRateTest : public FrameRateToggleTest {
protected:
    // The option is set first so that it already holds while the base set-up runs.
    void SetUp() override {
        options.showDeveloperLine = true;
        FrameRateToggleTest::SetUp();
    }
};

TEST_F(DeveloperFrameRateTest, TheDeveloperOptionShowsTheLineUntilTheDeveloperChooses) {
    Frames(1);
    EXPECT_TRUE(frameRateLine().activeFlag());
    // The option had the line shown, so this first toggle saves "off".
    toggle().ToggleFrameRate();
    Restart();  // the choice outweighs the option
    EXPECT_FALSE(frameRateLine().activeFlag());
}

}  // namespace
}  // namespace bh::test
