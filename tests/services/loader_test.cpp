#include "services/loader.h"

#include "platform/ui/ui.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class LoaderTest : public GameTest {
protected:
    Color screen() { return scene().root().FindComponentBelow<Loader>()->LoaderWhiteScreen->color; }
    // Frames of 1/60 s until `seconds` of game time have passed since the launch.
    void RunTo(double seconds) {
        while (engine.time().gameSeconds < seconds - 1e-9) Frames(1);
    }
};

TEST_F(LoaderTest, BlackForTwoSecondsThenFadedAwayByTwoPointThree) {
    EXPECT_EQ(screen(), Color::Black());
    RunTo(1);
    EXPECT_EQ(screen(), Color::Black());
    RunTo(2);
    EXPECT_EQ(screen(), Color::Black());
    RunTo(2.15);
    EXPECT_GT(screen().a, 0);
    EXPECT_LT(screen().a, 1);
    // Two frames late at most: the wait counts from the end of the first frame, and the fade
    // moves from the frame after the one that began it.
    RunTo(2.3 + 2.0 / 60);
    EXPECT_EQ(screen(), Color::Clear());
    // Fully transparent, it lets the game's touches through.
    EXPECT_FALSE(scene().Find("LoaderWhiteScreen")->FindComponent<Image>()->takesTouches);
}

TEST_F(LoaderTest, AReloadOfTheSceneShowsTheBlackScreenAgain) {
    RunTo(3);
    engine.RequestSceneReload();
    Frames(1);
    EXPECT_EQ(screen(), Color::Black());
}

}  // namespace
}  // namespace bh::test
