#include "features/player_keys.h"

#include "core/player_switches.h"
#include "features/choise_category_controller.h"
#include "features/popup_closer.h"
#include "features/window.h"
#include "platform/drawing/visibility.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"
#include "shop/buy_amount.h"

namespace bh {

namespace {

using Action = PlayerKeys::Action;

// Every key and game-controller button the game answers, and what each does. The back
// action (Escape, the controller's B and Back) is the device's, answered by the popups.
struct Binding {
    std::optional<Key> key;
    std::optional<PadButton> pad;
    Action action;
};
constexpr Binding kBindings[] = {
    {Key::Space, std::nullopt, Action::Tap},
    {Key::Enter, PadButton::A, Action::Press},
    {Key::Tab, std::nullopt, Action::FocusNext},
    {Key::Left, PadButton::Left, Action::FocusLeft},
    {Key::Right, PadButton::Right, Action::FocusRight},
    {Key::Up, PadButton::Up, Action::FocusUp},
    {Key::Down, PadButton::Down, Action::FocusDown},
    {Key::S, PadButton::Y, Action::Shop},
    {Key::W, std::nullopt, Action::Wheel},
    {std::nullopt, PadButton::Start, Action::Settings},
    {Key::Digit1, std::nullopt, Action::ShopTab1},
    {Key::Digit2, std::nullopt, Action::ShopTab2},
    {Key::Digit3, std::nullopt, Action::ShopTab3},
    {Key::Digit4, std::nullopt, Action::ShopTab4},
    {Key::Digit5, std::nullopt, Action::ShopTab5},
    {std::nullopt, PadButton::LeftShoulder, Action::PreviousTab},
    {std::nullopt, PadButton::RightShoulder, Action::NextTab},
    {Key::B, PadButton::X, Action::BuyAmount},
    {Key::M, std::nullopt, Action::Mute},
};

}  // namespace

void PlayerKeys::DeclareOffers(OffersOf<PlayerKeys>& offers) {
    offers.Named("PlayerKeys").State(&PlayerKeys::WriteState);
}

void PlayerKeys::WriteState(StateWriter& out) const {
    const FocusRing& focus = engine().ui().focus();
    if (focus.shown())
        out.WriteText("focus", focus.focused()->node().Path());
    else
        out.WriteNull("focus");
}

std::optional<Key> PlayerKeys::KeyFor(Action action) {
    for (const Binding& b : kBindings)
        if (b.action == action) return b.key;
    return std::nullopt;
}

void PlayerKeys::OnFrame() {
    Input& input = engine().input();
    engine().ui().focus().SetScope(TopScreen());
    if (!input.AnyWentDown()) return;
    for (const Binding& b : kBindings)
        if ((b.key && input.WentDown(*b.key)) || (b.pad && input.PadWentDown(*b.pad))) Do(b.action);
}

const Node* PlayerKeys::TopScreen() const {
    if (const PopupCloser* top = PopupCloser::Topmost()) return &top->node();
    return Hud.get();
}

bool PlayerKeys::FightOnTop() const {
    return !PopupCloser::AnyOpen();
}

void PlayerKeys::Press(Button& button) {
    engine().ui().Click(button);
}

void PlayerKeys::TapFight() {
    if (!TapArea || !FightOnTop()) return;
    // The tap lands on the fight's middle, where a spark shows what it did.
    engine().ui().Click(*TapArea, ScreenBox(TapArea->node()).Center());
}

void PlayerKeys::Do(Action action) {
    FocusRing& focus = engine().ui().focus();
    const Input& input = engine().input();
    switch (action) {
        case Action::Tap:
            if (FightOnTop()) return TapFight();
            [[fallthrough]];
        case Action::Press:
            if (Button* focused = focus.focused(); focused && focus.shown()) return Press(*focused);
            if (FightOnTop()) return TapFight();
            return focus.Step(false);  // shows where the next press goes
        case Action::FocusNext:
            return focus.Step(input.IsHeld(Key::Shift));
        case Action::FocusLeft:
            return focus.Move({-1, 0});
        case Action::FocusRight:
            return focus.Move({1, 0});
        case Action::FocusUp:
            return focus.Move({0, -1});
        case Action::FocusDown:
            return focus.Move({0, 1});
        case Action::Shop:
            if (ShopButton) Toggle(*ShopButton, TypeWindow::Shop);
            return;
        case Action::Wheel:
            if (WheelButton) Toggle(*WheelButton, TypeWindow::FortuneWheel);
            return;
        case Action::Settings:
            if (SettingsButton) Toggle(*SettingsButton, TypeWindow::Settings);
            return;
        case Action::ShopTab1:
        case Action::ShopTab2:
        case Action::ShopTab3:
        case Action::ShopTab4:
        case Action::ShopTab5:
            return PickTab(int(action) - int(Action::ShopTab1));
        case Action::PreviousTab:
            return StepTab(-1);
        case Action::NextTab:
            return StepTab(1);
        case Action::BuyAmount: {
            BuyAmount* amount = BuyAmount::Instance;
            const Window* shop = Window::Of(TypeWindow::Shop);
            if (!amount || !shop || TopScreen() != &shop->node() || !amount->Switch ||
                !IsVisible(*amount->Switch))
                return;
            const size_t next = (size_t(amount->CurAmount) + 1) % amount->Faces.size();
            if (Button* face = amount->Faces[next]->node().FindComponent<Button>()) Press(*face);
            return;
        }
        case Action::Mute: {
            PlayerSettings& settings = engine().settings();
            const bool unmute = !settings.Get(kSoundSwitch) && !settings.Get(kMusicSwitch);
            settings.Set(kSoundSwitch, unmute);
            settings.Set(kMusicSwitch, unmute);
            return;
        }
    }
}

void PlayerKeys::Toggle(Button& opener, TypeWindow popup) {
    const Window* window = Window::Of(popup);
    if (window && TopScreen() == &window->node()) {
        PopupCloser::CloseTopmost();
        return;
    }
    if (FightOnTop()) Press(opener);
}

void PlayerKeys::PickTab(int index) {
    const ChoiseCategoryController* tabs = ChoiseCategoryController::Instance;
    const Window* shop = Window::Of(TypeWindow::Shop);
    // Only in the shop: on the fight the digits are the developer's, where they are on.
    if (!tabs || !shop || TopScreen() != &shop->node() ||
        index >= int(tabs->AllCategoryButton.size()))
        return;
    Node& tab = tabs->AllCategoryButton[size_t(index)]->node();
    if (Button* button = tab.FindComponent<Button>()) Press(*button);
}

void PlayerKeys::StepTab(int by) {
    const ChoiseCategoryController* tabs = ChoiseCategoryController::Instance;
    const Window* shop = Window::Of(TypeWindow::Shop);
    if (!tabs || !shop || TopScreen() != &shop->node() || !tabs->CurCategoryButton) return;
    const int count = int(tabs->AllCategoryButton.size());
    int at = 0;
    while (at < count && tabs->AllCategoryButton[size_t(at)] != tabs->CurCategoryButton) ++at;
    PickTab(((at + by) % count + count) % count);
}

}  // namespace bh
