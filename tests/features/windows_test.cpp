#include "features/windows_controller.h"

#include "support/game_fixture.h"

namespace bh::test {
namespace {

class WindowsTest : public GameTest {
protected:
    WindowsController& windows() { return *WindowsController::Instance; }
    Node& shop() { return windows().PanelOf(TypeWindow::Shop)->node(); }
};

TEST_F(WindowsTest, PopupsStartClosedAndOpenAndCloseByScaleWithTheDim) {
    EXPECT_EQ(shop().scale, (Vec3{0, 0, 0}));
    windows().OpenWindow(TypeWindow::Shop);
    Frames(12);  // 0.15 s grow, counted from the next frame
    EXPECT_EQ(shop().scale, Vec3::One());
    EXPECT_LT(windows().BlackScreen->color.a, 0.7f);  // the dim takes a whole second
    Frames(60);
    EXPECT_EQ(windows().BlackScreen->color, windows().ColorBlack);

    windows().PanelOf(TypeWindow::Shop)->CloseWindow();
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

TEST_F(WindowsTest, PanelsRegisterUnderTheirKindWhileTheyLive) {
    EXPECT_EQ(windows().PanelOf(TypeWindow::Shop)->node().name(), "Shop");
    scene().Destroy(*scene().Find("Canvas/Prestige"));
    Frames(1);
    EXPECT_EQ(windows().PanelOf(TypeWindow::Prestige), nullptr);  // no longer in the scene
    EXPECT_EQ(windows().PanelOf(static_cast<TypeWindow>(9)), nullptr);

    // A popup added later: its kind is all the wiring it needs.
    Node& canvas = *scene().Find("Canvas");
    auto AddPanel = [&](const char* name, TypeWindow type) -> Node& {
        auto panel = std::make_unique<Node>(name);
        panel->Attach<Window>().type = type;
        return canvas.AddChild(std::move(panel));
    };
    Node& prestige = AddPanel("Prestige", TypeWindow::Prestige);
    EXPECT_EQ(&windows().PanelOf(TypeWindow::Prestige)->node(), &prestige);
    windows().OpenWindow(TypeWindow::Prestige);
    Frames(12);
    EXPECT_EQ(prestige.scale, Vec3::One());

    // The last one created of a kind answers for it; once it goes, the earlier one again.
    Node& second_shop = AddPanel("SecondShop", TypeWindow::Shop);
    EXPECT_EQ(&windows().PanelOf(TypeWindow::Shop)->node(), &second_shop);
    scene().Destroy(second_shop);
    scene().Destroy(prestige);
    Frames(1);
    EXPECT_EQ(windows().PanelOf(TypeWindow::Shop)->node().name(), "Shop");
    EXPECT_EQ(windows().PanelOf(TypeWindow::Prestige), nullptr);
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
