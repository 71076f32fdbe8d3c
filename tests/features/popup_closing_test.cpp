#include "features/popup_closer.h"

#include "features/get_prize.h"
#include "features/window_get_reward.h"
#include "features/windows_controller.h"
#include "platform/drawing/visibility.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

// A popup kind: how a player opens it and the panel that shows it.
struct PopupCase {
    std::string name;
    std::string panel;
    std::function<void(Scene&)> open;
};

void OpenByButton(Scene& scene, const std::string& button) {
    Node* node = scene.Find(button);
    ASSERT_NE(node, nullptr);
    node->FindComponent<Button>()->Click();
}

// Every kind on the menu, then the two popups the game opens by itself.
std::vector<PopupCase> PopupCases() {
    std::vector<PopupCase> kinds;
    for (const PopupKind& kind : PopupKinds())
        kinds.push_back(
            {std::string(kind.name), std::string(kind.name), [name = kind.name](Scene& s) {
                 OpenByButton(s, "CallWindowButton_" + std::string(name));
             }});
    kinds.push_back({"Reward", "WindowGetReward", [](Scene&) {
                         WindowGetReward::Instance->ShowWindow(TypeReward::Coins, 100);
                     }});
    kinds.push_back(
        {"Prize", "GetPrize/MainWindow", [](Scene& s) {
             s.Find("GameManager")->FindComponent<GetPrize>()->OpenWindow(TypePrize::Diamond, 5);
         }});
    return kinds;
}

enum class Closing { Back, TapBeside };

class PopupClosingTest : public GameTest,
                         public ::testing::WithParamInterface<std::tuple<PopupCase, Closing>> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Frames(150);  // the start-up screen is gone
    }
    Node& Panel() { return *scene().Find(std::get<0>(GetParam()).panel); }
    void CloseIt() {
        if (std::get<1>(GetParam()) == Closing::Back) {
            engine.input().PressBack();
            Frames(1);
        } else {
            TapAt({24, 1240});  // beside every panel, over the menu
        }
    }
    void TapAt(Vec2 at) {
        engine.input().AddPointer(PointerEvent::Kind::Press, at);
        engine.input().AddPointer(PointerEvent::Kind::Release, at);
        Frames(1);
    }
};

TEST_P(PopupClosingTest, BackAndATapBesideCloseTheOpenPopup) {
    std::get<0>(GetParam()).open(scene());
    Frames(30);
    ASSERT_EQ(Panel().scale.x, 1);
    ASSERT_TRUE(PopupCloser::AnyOpen());
    CloseIt();
    Frames(30);
    EXPECT_EQ(Panel().scale.x, 0);
    EXPECT_FALSE(PopupCloser::AnyOpen());
    EXPECT_TRUE(IsVisible(*scene().Find("Hud")));  // the wheel gives the fight screen back
    // Nothing else opened on the way: the tap beside landed on the dim, not on the menu.
    for (const PopupKind& kind : PopupKinds()) {
        if (Window* w = WindowsController::Instance->PanelOf(kind.type)) {
            EXPECT_EQ(w->node().scale.x, 0) << kind.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PopupClosingTest,
                         ::testing::Combine(::testing::ValuesIn(PopupCases()),
                                            ::testing::Values(Closing::Back, Closing::TapBeside)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Closing::Back ? "_Back"
                                                                              : "_TapBeside");
                         });

class PopupStackTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Frames(150);
    }
    float Scale(const char* panel) { return scene().Find(panel)->scale.x; }
    void Back() {
        engine.input().PressBack();
        Frames(1);
    }
};

TEST_F(PopupStackTest, BackClosesTheTopmostFirstAndNothingWhenNoneIsOpen) {
    Back();  // nothing open: nothing happens
    WindowsController::Instance->OpenWindow(TypeWindow::Settings);
    WindowsController::Instance->OpenWindow(TypeWindow::Shop);  // drawn under the settings
    Frames(20);
    Back();
    Frames(20);
    EXPECT_EQ(Scale("Canvas/Settings"), 0);
    EXPECT_EQ(Scale("Canvas/Shop"), 1);
    Back();
    Frames(20);
    EXPECT_EQ(Scale("Canvas/Shop"), 0);
}

TEST_F(PopupStackTest, ATapJustAfterAPopupStartsClosingReachesTheGame) {
    Click("CallWindowButton_Shop");
    Frames(30);
    Click("Shop/Close");
    Frames(2);  // 0.05 s after the close: the panel still shrinks over the fight, the dim fades
    ASSERT_GT(Scale("Canvas/Shop"), 0.3f);
    ASSERT_GT(WindowsController::Instance->BlackScreen->color.a, 0.3f);
    float mult = game()._currentMult;
    Click("TapArea");
    EXPECT_GT(game()._currentMult, mult);
}

}  // namespace
}  // namespace bh::test
