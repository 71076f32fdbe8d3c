#include "features/player_keys.h"

#include "core/formatting_num.h"
#include "core/player_switches.h"
#include "features/choise_category_controller.h"
#include "features/fortune_wheel_controller.h"
#include "features/popup_closer.h"
#include "features/prestige_confirmation.h"
#include "features/prestige_controller.h"
#include "features/window.h"
#include "platform/drawing/visibility.h"
#include "shop/buy_amount.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class PlayerKeysTest : public GameTest {
protected:
    void Key(bh::Key key) {
        engine.input().SetKey(key, true);
        Frames(1);
        engine.input().SetKey(key, false);
    }
    void Pad(PadButton button) {
        engine.input().PressPad(button);
        Frames(1);
    }
    bool Open(TypeWindow type) { return Window::Of(type)->node().scale.x > 0.5f; }
    const Node* Focused() {
        const FocusRing& focus = engine.ui().focus();
        return focus.shown() ? &focus.focused()->node() : nullptr;
    }
    std::string FocusedName() { return Focused() ? Focused()->name() : "none"; }
};

TEST_F(PlayerKeysTest, TheFightTheShopAndItsSwitchesAnswerTheirKeys) {
    Frames(3 * 60);
    const float rest = game()._currentMult;
    Key(Key::Space);
    EXPECT_GT(game()._currentMult, rest);  // a tap
    Key(Key::S);
    Frames(30);
    ASSERT_TRUE(Open(TypeWindow::Shop));
    Key(Key::Space);  // no tap behind the shop
    for (int tab : {2, 4, 1}) {
        Key(bh::Key(int(Key::Digit0) + tab));
        EXPECT_EQ(ChoiseCategoryController::Instance->CurCategoryButton,
                  ChoiseCategoryController::Instance->AllCategoryButton[size_t(tab - 1)]);
    }
    Pad(PadButton::RightShoulder);
    EXPECT_EQ(ChoiseCategoryController::Instance->CurCategoryButton,
              ChoiseCategoryController::Instance->AllCategoryButton[1]);
    Pad(PadButton::LeftShoulder);
    Pad(PadButton::LeftShoulder);  // round to the last tab
    EXPECT_EQ(ChoiseCategoryController::Instance->CurCategoryButton,
              ChoiseCategoryController::Instance->AllCategoryButton.back());
    Key(Key::Digit1);
    for (auto expected : {BuyAmount::Amount::Ten, BuyAmount::Amount::Max, BuyAmount::Amount::One}) {
        Key(Key::B);
        EXPECT_EQ(BuyAmount::Instance->CurAmount, expected);
    }
    Key(Key::S);  // the shop's key closes it again
    Frames(30);
    EXPECT_FALSE(Open(TypeWindow::Shop));

    Key(Key::M);
    EXPECT_FALSE(engine.settings().Get(kSoundSwitch));
    EXPECT_FALSE(engine.settings().Get(kMusicSwitch));
    Key(Key::M);
    EXPECT_TRUE(engine.settings().Get(kSoundSwitch));
    EXPECT_TRUE(engine.settings().Get(kMusicSwitch));

    Key(Key::W);
    Frames(30);
    EXPECT_TRUE(Open(TypeWindow::FortuneWheel));
    Key(Key::Escape);
    Frames(30);
    EXPECT_FALSE(Open(TypeWindow::FortuneWheel));
}

TEST_F(PlayerKeysTest, TheFocusRingWalksTheScreenOnTopAndEnterPressesIt) {
    Frames(3 * 60);
    EXPECT_EQ(FocusedName(), "none");  // no ring until a key asks for it
    Key(Key::Tab);
    EXPECT_EQ(FocusedName(), "GetMoney.Upgrade");  // the screen's largest button first
    Key(Key::Tab);
    EXPECT_EQ(FocusedName(), "CallWindowButton_Shop");
    engine.input().SetKey(Key::Shift, true);
    Key(Key::Tab);
    engine.input().SetKey(Key::Shift, false);
    EXPECT_EQ(FocusedName(), "GetMoney.Upgrade");
    Key(Key::Left);
    EXPECT_EQ(FocusedName(), "GetMoney.ClickGetMoney");
    Pad(PadButton::Down);
    ASSERT_NE(Focused(), nullptr);
    const Node* below = Focused();
    EXPECT_EQ(below->parent()->name(), "Menu");
    Pad(PadButton::Right);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_GT(ScreenBox(*Focused()).x, ScreenBox(*below).x);

    // Enter presses it; the ring follows onto the popup and stays inside it.
    Key(Key::Enter);
    Frames(30);
    ASSERT_TRUE(PopupCloser::AnyOpen());
    ASSERT_NE(Focused(), nullptr);
    const Node* popup = &PopupCloser::Topmost()->node();
    for (int i = 0; i < 6; ++i) {
        Key(Key::Tab);
        bool inside = false;
        for (const Node* n = Focused(); n && !inside; n = n->parent()) inside = n == popup;
        EXPECT_TRUE(inside) << FocusedName();
    }
    // A press of the pointer hides the ring.
    engine.input().AddPointer(PointerEvent::Kind::Press, {10, 10});
    engine.input().AddPointer(PointerEvent::Kind::Release, {10, 10});
    Frames(1);
    EXPECT_EQ(Focused(), nullptr);
}

TEST_F(PlayerKeysTest, AShopRowOutOfSightScrollsIntoViewWhenFocused) {
    Frames(3 * 60);
    Key(Key::S);
    Frames(30);
    Key(Key::Digit2);  // the weapons: every row open, none under a lock
    Frames(10);
    Key(Key::Tab);
    const Node* first = Focused();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent()->name(), "WeaponUiContainer_1");
    // Down the list: every focused row lies inside the list's visible part.
    const Node* list = scene().Find("ShopList");
    const Rect shown = ScreenBox(*list);
    int rows = 0;
    for (int i = 0; i < 8; ++i) {
        Key(Key::Down);
        ASSERT_NE(Focused(), nullptr);
        bool inList = false;
        for (const Node* n = Focused(); n && !inList; n = n->parent()) inList = n == list;
        if (!inList) break;  // past the last row: the buy-amount switch under the list
        ++rows;
        const Rect box = ScreenBox(*Focused());
        EXPECT_GE(box.y, shown.y) << i;
        EXPECT_LE(box.y + box.h, shown.y + shown.h) << i;
    }
    EXPECT_GE(rows, 5);
    EXPECT_LT(list->FindComponent<ScrollView>()->scrollFraction(), 1);  // it scrolled
}

TEST_F(PlayerKeysTest, AButtonUnderItsEntrysLockTakesNoFocus) {
    Frames(3 * 60);
    Key(Key::S);
    Frames(30);
    Key(Key::Tab);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(Focused(), nullptr) << i;
        EXPECT_NE(Focused()->parent()->name(), "UpgradeContainer_1");  // locked at the start
        Key(Key::Down);
    }
}

TEST_F(PlayerKeysTest, AListWithNothingToPressScrollsUnderTheArrows) {
    Frames(3 * 60);
    Click("CallWindowButton_Statistics");
    Frames(30);
    ASSERT_TRUE(PopupCloser::AnyOpen());
    const Node* popup = &PopupCloser::Topmost()->node();
    ScrollView* list = nullptr;
    VisitVisible(
        *popup, Affine{},
        [&](const Node& node, const Affine&) {
            if (!list) list = node.FindComponent<ScrollView>();
        },
        [](const Node&) {});
    ASSERT_NE(list, nullptr);
    const float top = list->scrollFraction();
    Key(Key::Down);  // the ring shows
    Key(Key::Down);
    Key(Key::Down);
    EXPECT_LT(list->scrollFraction(), top);
    const float lower = list->scrollFraction();
    Key(Key::Up);
    EXPECT_GT(list->scrollFraction(), lower);
}

TEST_F(PlayerKeysTest, DevelopersDigitsActOnlyWhereTheDeveloperKeysAreOn) {
    Frames(3 * 60);
    engine.input().developerKeys = false;
    const double coins = GameController::curMoney;
    engine.input().SetKey(Key::Digit1, true);
    Frames(5);
    engine.input().SetKey(Key::Digit1, false);
    EXPECT_EQ(GameController::curMoney, coins);
    EXPECT_FALSE(Open(TypeWindow::Shop));  // nor does a digit open the shop on the fight
}

// Glitches seen in play.
TEST_F(PlayerKeysTest, ATurningWheelStaysOpenForItsPrizeWhateverClosesIt) {
    Frames(3 * 60);
    Key(Key::W);
    Frames(30);
    FortuneWheelController& wheel = *FortuneWheelController::Instance;
    wheel.Spin();
    ASSERT_TRUE(wheel.turning());
    Frames(1);
    EXPECT_EQ(wheel.CloseButton->color, wheel.ColorCloseTurning);  // grey: it cannot close now
    Key(Key::Escape);
    Click("BlackScreen");
    wheel.CloseWindow();
    Frames(30);
    EXPECT_TRUE(Open(TypeWindow::FortuneWheel));
    ASSERT_TRUE(RunUntil([&] { return !wheel.turning(); }));
    Frames(30);
    EXPECT_EQ(wheel.CloseButton->color, wheel.ColorClose);
    Key(Key::Escape);  // the prize card first
    Key(Key::Escape);
    Frames(30);
    EXPECT_FALSE(Open(TypeWindow::FortuneWheel));
}

TEST_F(PlayerKeysTest, ThePrestigeQuestionFollowsTheGameAndCoversThePopupBehind) {
    Frames(3 * 60);
    PrestigeController::Instance->TempPrestigeLvl = 2;
    Click("CallWindowButton_Prestige");
    Frames(30);
    Click("PrestigeController.GetPrestige");
    Frames(30);
    Node* question = scene().Find("PrestigeConfirmation");
    ASSERT_GT(question->scale.x, 0.5f);
    auto& ask = *question->FindComponent<PrestigeConfirmation>();
    GameController::AddMoney(4.52e6);
    Frames(1);
    EXPECT_NE(ask.TakesLabel->text.find(FormattingNum::Get(GameController::curMoney)),
              std::string::npos)
        << ask.TakesLabel->text;
    // Its own dim lies over the prestige popup and its close button.
    const Rect cover = ScreenBox(*question);
    const Rect close = ScreenBox(*scene().Find("Prestige/Close"));
    EXPECT_LE(cover.x, close.x);
    EXPECT_GE(cover.x + cover.w, close.x + close.w);
    EXPECT_LE(cover.y, close.y);
    // A click beside it is its cancel; the dim beside it neither lights nor stays.
    engine.input().AddPointer(PointerEvent::Kind::Press, {20, 1260});
    engine.input().AddPointer(PointerEvent::Kind::Release, {20, 1260});
    Frames(1);
    Frames(30);
    EXPECT_EQ(question->scale.x, 0);
    EXPECT_TRUE(Open(TypeWindow::Prestige));
    const Image& dim = *scene().Find("PrestigeConfirmationDim")->FindComponent<Image>();
    EXPECT_EQ(dim.color.a, 0);
    EXPECT_FALSE(dim.takesTouches);
    EXPECT_FALSE(scene().Find("BlackScreen")->FindComponent<Button>()->showsState);
}

TEST_F(PlayerKeysTest, TheSoundHoldsWhileTheGameIsSentToTheBackground) {
    Frames(10);
    engine.Pause(true);
    EXPECT_TRUE(audio.paused);
    engine.Pause(false);
    EXPECT_FALSE(audio.paused);
}

}  // namespace
}  // namespace bh::test
