#include "features/windows_controller.h"

#include "support/game_fixture.h"

namespace bh::test {
namespace {

class WindowsTest : public GameTest {
protected:
    WindowsController& windows() { return *WindowsController::Instance; }
    Node& shop() { return windows().Shop->node(); }
};

TEST_F(WindowsTest, PopupsStartClosedAndOpenAndCloseByScaleWithTheDim) {
    EXPECT_EQ(shop().scale, (Vec3{0, 0, 0}));
    windows().OpenWindow(TypeWindow::Shop);
    Frames(12);  // 0.15 s grow, counted from the next frame
    EXPECT_EQ(shop().scale, Vec3::One());
    EXPECT_LT(windows().BlackScreen->color.a, 0.7f);  // the dim takes a whole second
    Frames(60);
    EXPECT_EQ(windows().BlackScreen->color, windows().ColorBlack);

    windows().Shop->CloseWindow();
    Frames(18);
    EXPECT_EQ(shop().scale, (Vec3{0, 0, 0}));
    Frames(10);
    EXPECT_EQ(windows().BlackScreen->color, Color::Clear());
}

TEST_F(WindowsTest, AnUnknownKindDimsWithoutAPanel) {
    windows().OpenWindow(static_cast<TypeWindow>(9));
    Frames(62);
    EXPECT_EQ(windows().BlackScreen->color, windows().ColorBlack);
    EXPECT_EQ(shop().scale, (Vec3{0, 0, 0}));
}

TEST_F(WindowsTest, TheShopButtonOpensAndTheCloseButtonClosesIt) {
    Click("CallWindowButton_Shop");
    Frames(20);
    EXPECT_EQ(shop().scale, Vec3::One());
    Click("Shop/Close");
    Frames(20);
    EXPECT_EQ(shop().scale, (Vec3{0, 0, 0}));
}

TEST_F(WindowsTest, APopupClosedWhileItStillDimsLeavesTheGameTouchable) {
    Frames(150);
    Click("CallWindowButton_Shop");
    Frames(18);  // 0.3 s: the dim is a third of the way in
    Click("Shop/Close");
    Frames(120);
    EXPECT_EQ(windows().BlackScreen->color, Color::Clear());
    EXPECT_FALSE(windows().BlackScreen->takesTouches);
    float mult = game()._currentMult;
    Click("TapArea");
    EXPECT_GT(game()._currentMult, mult);  // the tap reached the fight
    Click("CallWindowButton_Shop");
    Frames(20);
    EXPECT_EQ(shop().scale, Vec3::One());
}

}  // namespace
}  // namespace bh::test
